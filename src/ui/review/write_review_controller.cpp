/*
 * Feeds picked pictures to the images model and removes one in two steps: askToRemove() remembers
 * an entry, then confirmRemoval() takes it out or keep() forgets it.
 */
#include "ui/review/write_review_controller.h"

namespace orvane {

WriteReviewController::WriteReviewController(QObject *parent)
    : QObject(parent), m_images(new ReviewImagesModel(this))
{
}

void WriteReviewController::addPicked(const QString &path)
{
    // The picker reports a path only on success; an empty one is no picture.
    if (path.isEmpty())
        return;
    // Picking the same path twice emits nothing the second time, but the picture is still
    // appended.
    if (m_lastPicked != path) {
        m_lastPicked = path;
        emit lastPickedChanged();
    }
    m_images->appendLocal(path);
}

void WriteReviewController::askToRemove(int row)
{
    // A row out of range clears the pending entry, so a later confirmation does nothing.
    m_pendingRemoval = row >= 0 && row < m_images->count() ? QPersistentModelIndex(m_images->index(row))
                                                           : QPersistentModelIndex();
}

void WriteReviewController::confirmRemoval()
{
    // Taken over and cleared first, so one question removes at most one entry.
    const QPersistentModelIndex pending = m_pendingRemoval;
    m_pendingRemoval = QPersistentModelIndex();
    if (pending.isValid())
        m_images->removeAt(pending.row());
}

void WriteReviewController::keep()
{
    m_pendingRemoval = QPersistentModelIndex();
}

} // namespace orvane
