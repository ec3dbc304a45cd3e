/*
 * Copies what QAccessible reports for a window into a flat list of records that tests can filter,
 * print and check. walk() queries the window's interface and visit() appends its descendants,
 * parent before child, so `parent` can be an index into the same list. under() picks nodes out of
 * such a list but leaves their depth and parent as they were in the full walk. Text, state and
 * rectangle are read at the visit, so a change in the window needs a new walk.
 */
#include "accessibility_tree.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// The role decides first: a listed control counts even when it is disabled or invisible, and plain
// text, headings and graphics never count, even if focusable.
bool AccessibleNode::actionable() const
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
        return true;
    case QAccessible::StaticText:
    case QAccessible::Heading:
    case QAccessible::Graphic:
        return false;
    default:
        return state.focusable && !state.invisible;
    }
}

QString AccessibleNode::describe() const
{
    // Both values go into one arg() call, so a name that itself holds "%1" is not expanded again.
    QString text = QStringLiteral("%1 \"%2\"").arg(qAccessibleRoleString(role), name);
    if (!description.isEmpty())
        text += QStringLiteral(" desc=\"%1\"").arg(description);
    if (!value.isEmpty())
        text += QStringLiteral(" value=\"%1\"").arg(value);
    QStringList states;
    if (state.checkable)
        states << QStringLiteral("checkable");
    if (state.checked)
        states << QStringLiteral("checked");
    if (state.focused)
        states << QStringLiteral("focused");
    if (state.offscreen)
        states << QStringLiteral("offscreen");
    if (state.invisible)
        states << QStringLiteral("invisible");
    if (state.passwordEdit)
        states << QStringLiteral("password");
    if (!states.isEmpty())
        text += QLatin1String(" [") + states.join(QLatin1Char(' ')) + QLatin1Char(']');
    if (item && !item->objectName().isEmpty())
        text += QStringLiteral(" #%1").arg(item->objectName());
    return text;
}

namespace AccessibleTree {

void activate()
{
    // The platform plugin may offer no accessibility object; then nothing is switched on.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}

static void visit(QAccessibleInterface *iface, int depth, int parent, bool shownOnly,
                  QList<AccessibleNode> &out)
{
    for (int i = 0, n = iface->childCount(); i < n; ++i) {
        QAccessibleInterface *child = iface->child(i);
        // Skipping a child here, or for being invisible below, drops everything under it too.
        if (!child || !child->isValid())
            continue;
        const QAccessible::State state = child->state();
        if (shownOnly && state.invisible)
            continue;
        AccessibleNode node;
        node.iface = child;
        // Null for an accessible object that is not a QQuickItem; under() can then never match the
        // node.
        node.item = qobject_cast<QQuickItem *>(child->object());
        node.role = child->role();
        node.name = child->text(QAccessible::Name);
        node.description = child->text(QAccessible::Description);
        node.value = child->text(QAccessible::Value);
        node.state = state;
        node.rect = child->rect();
        node.depth = depth;
        node.parent = parent;
        out.append(node);
        // The index is taken right after the append. With A holding A1, then B: A is 0, A1 is 1
        // with parent 0, B is 2 with parent -1.
        visit(child, depth + 1, static_cast<int>(out.size()) - 1, shownOnly, out);
    }
}

QList<AccessibleNode> walk(QQuickWindow *window, bool shownOnly)
{
    QList<AccessibleNode> out;
    // Without an interface the list stays empty. The window itself gets no node.
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        visit(root, 0, -1, shownOnly, out);
    return out;
}

QList<AccessibleNode> under(const QList<AccessibleNode> &tree, const QQuickItem *item)
{
    QList<AccessibleNode> out;
    for (const AccessibleNode &node : tree) {
        // Climbs the visual parents, starting at the node's own item. A null `item` matches
        // nothing.
        for (const QQuickItem *i = node.item; i; i = i->parentItem()) {
            if (i == item) {
                out.append(node);
                break;
            }
        }
    }
    return out;
}

QString dump(const QList<AccessibleNode> &tree)
{
    QString text;
    for (const AccessibleNode &node : tree)
        text += QString(node.depth * 2, QLatin1Char(' ')) + node.describe() + QLatin1Char('\n');
    return text;
}

QString plain(const QString &text)
{
    QString s = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    s.replace(QChar::LineSeparator, QLatin1Char(' '));
    s.replace(QChar::Nbsp, QLatin1Char(' '));
    return s.simplified();
}

} // namespace AccessibleTree
