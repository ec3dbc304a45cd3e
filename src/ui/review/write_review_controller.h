#pragma once

#include "ui/review/review_images_model.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// What the review page keeps while it is open: the picked pictures and the one a remove
// dialog asks about. Entries, rating and texts live in their own controls.
class WriteReviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReviewImagesModel *images READ images CONSTANT)
    Q_PROPERTY(QString lastPicked READ lastPicked NOTIFY lastPickedChanged)
public:
    explicit WriteReviewController(QObject *parent = nullptr);

    [[nodiscard]] ReviewImagesModel *images() const { return m_images; }
    [[nodiscard]] QString lastPicked() const { return m_lastPicked; }

    // A picture the picker returned: it goes at the end of the row.
    Q_INVOKABLE void addPicked(const QString &path);
    // The remove dialog opens for the entry at row; the entry is followed, not its row.
    Q_INVOKABLE void askToRemove(int row);
    // "Yes": the entry asked about goes, if it is still there.
    Q_INVOKABLE void confirmRemoval();
    // "No" or a tap outside: nothing goes.
    Q_INVOKABLE void keep();

signals:
    void lastPickedChanged();

private:
    ReviewImagesModel *m_images;
    QString m_lastPicked;
    QPersistentModelIndex m_pendingRemoval;
};

} // namespace orvane
