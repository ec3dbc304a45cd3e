#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// How a read-more text is cut: by a number of characters or by a number of lines.
namespace TrimMode {
Q_NAMESPACE
QML_ELEMENT
enum Mode { Length, Line };
Q_ENUM_NS(Mode)
} // namespace TrimMode

// What a read-more text shows for one width: the part of the text, and the link after it.
struct ReadMoreCut {
    bool trimmed = false;       // the text does not fit: a link is shown
    int cut = 0;                // characters of the text shown while collapsed
    bool linkOnOwnLine = false; // the link is as wide as a line: it goes on a line of its own
};

struct ReadMoreInput {
    QString text;
    QString linkText; // the link shown in the current state
    QFont font;
    QFont linkFont;
    double width = 0;
    int trimLines = 2;
    int trimLength = 240;
    TrimMode::Mode mode = TrimMode::Line;
};

// The cut, measured with QTextLayout in the given fonts at the given width, wrapping
// and metrics as Qt Quick's Text lays them out, so that the text and link shown fit in
// the trim lines.
[[nodiscard]] ReadMoreCut computeReadMoreCut(const ReadMoreInput &input);

// Width a text takes on one line (line breaks in it start new lines).
[[nodiscard]] double naturalTextWidth(const QString &text, const QFont &font);

// The layout side of ReadMoreText: inputs from QML, the text to show, and the
// collapsed flag, which lives as long as the element (relayouts keep it).
class ReadMoreLayout : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY inputChanged)
    Q_PROPERTY(QFont linkFont READ linkFont WRITE setLinkFont NOTIFY inputChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY inputChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputChanged)
    Q_PROPERTY(int trimLines READ trimLines WRITE setTrimLines NOTIFY inputChanged)
    Q_PROPERTY(int trimLength READ trimLength WRITE setTrimLength NOTIFY inputChanged)
    Q_PROPERTY(orvane::TrimMode::Mode trimMode READ trimMode WRITE setTrimMode NOTIFY inputChanged)
    Q_PROPERTY(
        QString trimCollapsedText READ trimCollapsedText WRITE setTrimCollapsedText NOTIFY inputChanged)
    Q_PROPERTY(QString trimExpandedText READ trimExpandedText WRITE setTrimExpandedText NOTIFY inputChanged)
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY collapsedChanged)
    // Outputs
    Q_PROPERTY(bool trimmed READ trimmed NOTIFY layoutChanged)
    Q_PROPERTY(bool linkOnOwnLine READ linkOnOwnLine NOTIFY layoutChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY layoutChanged)
    Q_PROPERTY(QString linkText READ linkText NOTIFY layoutChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY layoutChanged)
    Q_PROPERTY(QString richText READ richText NOTIFY layoutChanged)
public:
    static constexpr auto kLinkHref = "readmore:toggle";

    explicit ReadMoreLayout(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_in.text; }
    void setText(const QString &v);
    [[nodiscard]] QFont font() const { return m_in.font; }
    void setFont(const QFont &v);
    [[nodiscard]] QFont linkFont() const { return m_in.linkFont; }
    void setLinkFont(const QFont &v);
    [[nodiscard]] QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &v);
    [[nodiscard]] double width() const { return m_in.width; }
    void setWidth(double v);
    [[nodiscard]] int trimLines() const { return m_in.trimLines; }
    void setTrimLines(int v);
    [[nodiscard]] int trimLength() const { return m_in.trimLength; }
    void setTrimLength(int v);
    [[nodiscard]] TrimMode::Mode trimMode() const { return m_in.mode; }
    void setTrimMode(TrimMode::Mode v);
    [[nodiscard]] QString trimCollapsedText() const { return m_collapsedText; }
    void setTrimCollapsedText(const QString &v);
    [[nodiscard]] QString trimExpandedText() const { return m_expandedText; }
    void setTrimExpandedText(const QString &v);
    [[nodiscard]] bool collapsed() const { return m_collapsed; }

    [[nodiscard]] bool trimmed() const { return m_cut.trimmed; }
    [[nodiscard]] bool linkOnOwnLine() const { return m_cut.trimmed && m_collapsed && m_cut.linkOnOwnLine; }
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QString linkText() const;
    // What is shown as one string (the own-line break as U+2028).
    [[nodiscard]] QString plainText() const;
    // The same as rich text for Qt Quick's Text, the link as an anchor in its own style.
    [[nodiscard]] QString richText() const;

    // Flips collapsed and expanded (the link's tap).
    Q_INVOKABLE void toggle();

signals:
    void inputChanged();
    void collapsedChanged();
    void layoutChanged();

protected:
    // Built from QML, the inputs arrive one by one: the text is laid out once, when all are in.
    void classBegin() override { m_building = true; }
    void componentComplete() override
    {
        m_building = false;
        relayout();
    }

private:
    template <typename T> void setInput(T &field, const T &value);
    void relayout();

    ReadMoreInput m_in;
    QColor m_linkColor;
    QString m_collapsedText = QStringLiteral(" Read More");
    QString m_expandedText = QStringLiteral(" Read Less");
    bool m_collapsed = true;
    ReadMoreCut m_cut;
    bool m_building = false;
};

} // namespace orvane
