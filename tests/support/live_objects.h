#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

#include <functional>

class QObject;

// Every QObject alive in the process, on every thread, counted through Qt's object hooks
// (qtHookData's AddQObject and RemoveQObject slots, which QObject's constructor and destructor
// call in every build of Qt 6). Objects made before install() are not counted, nor is their
// end. For tests and benchmarks that look for objects outliving what made them.
namespace LiveObjects {

// Starts counting; once is enough, later calls do nothing.
void install();

// The objects alive now that match (all when match is empty). Call while no other thread makes
// or ends objects in a way that matters (the picture decoders and the thread pool idle).
[[nodiscard]] qsizetype count(const std::function<bool(QObject *)> &match = {});
// The same, by class name (the most derived one: a QML type's own name, such as
// "AppPage_QMLTYPE_12").
[[nodiscard]] QHash<QByteArray, int> byClass(const std::function<bool(QObject *)> &match = {});

// Lines "+3 QQuickRectangle" for each class whose count differs between two censuses, most
// changed first, at most `limit` of them.
[[nodiscard]] QByteArray differences(const QHash<QByteArray, int> &before,
                                     const QHash<QByteArray, int> &after, int limit = 20);

} // namespace LiveObjects
