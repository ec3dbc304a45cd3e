#pragma once

#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class QQuickItem;

// The check of one rendered screen in the pseudo-locale (scripts/pseudo_translate.py): every
// shown text must have come through a translation (its brackets show) unless it is data, and
// none may leave the screen in a direction in which nothing scrolls.
class TextCheck {
public:
    // dataTexts: the strings the screens show as they are (the catalogue's, and the properties a
    // page is opened with).
    explicit TextCheck(const QSet<QString> &dataTexts);

    // The findings on the items under root, in a window of the given size; empty when all is well.
    [[nodiscard]] QStringList check(QQuickItem *root, const QRectF &window, int *shownTexts = nullptr) const;

    // Whether a shown text needs no translation: only data, numbers, codes (capitals and digits,
    // such as SAL70) and the locale's month and day names.
    [[nodiscard]] bool isData(const QString &text) const;

private:
    void visit(QQuickItem *item, const QRectF &window, qreal opacity, bool scrollsX, bool scrollsY,
               QRectF clip, QStringList &findings, int &shownTexts) const;

    QStringList m_data; // longest first
    QSet<QString> m_words;
};
