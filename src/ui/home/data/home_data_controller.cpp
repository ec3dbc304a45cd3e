/*
 * Starts the asynchronous load of a screen's lists and passes a good result to the subclass.
 */
#include "ui/home/data/home_data_controller.h"

namespace orvane {

HomeDataController::HomeDataController(QObject *parent) : QObject(parent) {}

void HomeDataController::setDocumentPath(const QString &path)
{
    if (path == m_documentPath)
        return;
    m_documentPath = path;
    emit documentPathChanged();
}

void HomeDataController::dummyDataLoad()
{
    loadHomeDocumentAsync(this, m_documentPath, neededKeys(), [this](const HomeLists &lists) {
        if (lists.ok) {
            // The lists are stored before any signal, so handlers find them filled; a failed
            // reload leaves the earlier ones.
            store(lists);
            if (!m_loaded) {
                m_loaded = true;
                emit loadedChanged();
            }
        }
        emit loadFinished(lists.ok);
    });
}

} // namespace orvane
