/*
 * Keeps a set of the addresses of live QObjects by putting its own functions into Qt's add and
 * remove slots. install() saves whatever was in those slots, and the replacements pass each object
 * on to it. The hooks, counts and censuses share one table guarded by a mutex; differences() takes
 * no lock, since it reads only the two hashes it is given.
 */
#include "live_objects.h"

#include <QList>
#include <QObject>
#include <QPair>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_set>

// Qt's hook table (private/qhooks_p.h, whose headers are not installed here), exported by
// QtCore; QObject's constructor and destructor call the functions in slots 3 and 4.
extern quintptr Q_DECL_IMPORT qtHookData[];

namespace LiveObjects {

namespace {

constexpr int kAddQObject = 3;
constexpr int kRemoveQObject = 4;

struct Table {
    std::mutex lock;
    std::unordered_set<QObject *> objects;
    void (*nextAdd)(QObject *) = nullptr;
    void (*nextRemove)(QObject *) = nullptr;
    bool installed = false;
};

Table &table()
{
    static auto *t = new Table; // never freed: objects end after static destructors run
    return *t;
}

void added(QObject *o)
{
    Table &t = table();
    {
        // The guard ends before the next hook is called, so a hook that makes or ends a QObject
        // itself does not wait on a mutex this thread still holds.
        const std::lock_guard<std::mutex> guard(t.lock);
        t.objects.insert(o);
    }
    if (t.nextAdd)
        t.nextAdd(o);
}

void removed(QObject *o)
{
    Table &t = table();
    {
        const std::lock_guard<std::mutex> guard(t.lock);
        t.objects.erase(o);
    }
    if (t.nextRemove)
        t.nextRemove(o);
}

} // namespace

void install()
{
    Table &t = table();
    const std::lock_guard<std::mutex> guard(t.lock);
    // A second pass would save our own functions as the next hooks, and added() would then call
    // itself without end.
    if (t.installed)
        return;
    t.installed = true;
    // Hooks set before ours (a debugging tool's) still hear of every object.
    static_assert(sizeof(t.nextAdd) == sizeof(quintptr));
    std::memcpy(&t.nextAdd, &qtHookData[kAddQObject], sizeof(t.nextAdd));
    std::memcpy(&t.nextRemove, &qtHookData[kRemoveQObject], sizeof(t.nextRemove));
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

qsizetype count(const std::function<bool(QObject *)> &match)
{
    Table &t = table();
    const std::lock_guard<std::mutex> guard(t.lock);
    if (!match)
        return qsizetype(t.objects.size());
    // match runs under the lock, so it must not make or end a QObject: the hook would wait for
    // this same mutex.
    return qsizetype(std::count_if(t.objects.begin(), t.objects.end(), match));
}

QHash<QByteArray, int> byClass(const std::function<bool(QObject *)> &match)
{
    QHash<QByteArray, int> classes;
    Table &t = table();
    const std::lock_guard<std::mutex> guard(t.lock);
    for (QObject *o : t.objects) {
        if (!match || match(o))
            ++classes[QByteArray(o->metaObject()->className())];
    }
    return classes;
}

QByteArray differences(const QHash<QByteArray, int> &before, const QHash<QByteArray, int> &after, int limit)
{
    QList<QPair<int, QByteArray>> moved;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // A class missing from before counts as 0 there, so 3 now gives +3.
        const int delta = it.value() - before.value(it.key());
        if (delta != 0)
            moved.append({delta, it.key()});
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Classes that are gone altogether do not appear in after, so the first loop misses them;
        // 2 before becomes -2.
        if (!after.contains(it.key()))
            moved.append({-it.value(), it.key()});
    }
    std::sort(moved.begin(), moved.end(), [](const auto &a, const auto &b) {
        // Ties are ordered by class name, which keeps the hash's own order out of the result.
        return std::abs(a.first) != std::abs(b.first) ? std::abs(a.first) > std::abs(b.first)
                                                      : a.second < b.second;
    });
    QByteArray lines;
    for (qsizetype i = 0; i < std::min<qsizetype>(limit, moved.size()); ++i)
        lines += (moved.at(i).first > 0 ? "+" : "") + QByteArray::number(moved.at(i).first) + ' ' +
                 moved.at(i).second + '\n';
    return lines;
}

} // namespace LiveObjects
