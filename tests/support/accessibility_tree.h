#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

class QQuickItem;
class QQuickWindow;

// What an assistive tool reads of a window: its accessibility tree walked through QAccessible,
// the same interfaces the platform bridges (AT-SPI, UI Automation) serve.
struct AccessibleNode {
    QAccessibleInterface *iface = nullptr; // owned by QAccessible's cache
    QPointer<QQuickItem> item;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    QAccessible::State state;
    QRect rect;
    int depth = 0;
    int parent = -1; // index in the walk, -1 for the window

    [[nodiscard]] bool actionable() const;
    [[nodiscard]] QString describe() const;
};

namespace AccessibleTree {

// Makes Qt build the tree as it does when a screen reader is running.
void activate();

// Depth first, in the order a screen reader reads; without the subtrees of nodes that are not
// shown (invisible), unless asked.
QList<AccessibleNode> walk(QQuickWindow *window, bool shownOnly = true);

// The nodes under `item` (inclusive) of a walk.
QList<AccessibleNode> under(const QList<AccessibleNode> &tree, const QQuickItem *item);

// The walk as indented lines, for failure messages.
QString dump(const QList<AccessibleNode> &tree);

// Text as a person reads it: rich text stripped, blanks folded.
QString plain(const QString &text);

} // namespace AccessibleTree
