/*
 * Moves keyboard focus with Tab, keeps it inside the top pop-up or page, and scrolls the focused
 * control into view. All KeyboardFocus objects share one FocusState, and one of them filters the
 * application's events: a Tab press goes through moveFocus() and nextFocus(), a focus change leads
 * to a deferred revealItem(). openLayer() records a pop-up and its opener, and closeLayer()
 * removes it and gives focus back, so the calls go in pairs. scopeFor() decides from layers and
 * pages where keys may go. Lists that build items on demand are scrolled first, so that the next
 * item exists.
 */
#include "utils/keyboard_focus.h"

#include "widgets/staggered/staggered_grid_model.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace orvane {

namespace {

// One open pop-up: its object, the item that holds its controls, and where focus returns when it
// closes. QPointers are used because those objects can be destroyed while the entry stays. A null
// scope stands for a pop-up that gave no item of its own, such as a dialog of Qt's.
struct Layer {
    QPointer<QObject> layer;
    QPointer<QQuickItem> scope;
    QPointer<QQuickItem> opener;
    // Whether the opener showed keyboard focus, so that focus handed back looks the same.
    bool visual = false;
};

struct FocusState {
    // In order of opening, the top layer last; the searches for the top layer run from the back.
    QVector<Layer> layers;
    QVector<QPointer<QQuickItem>> pages;
    QVector<QPointer<QQuickItem>> covers;
    QVector<QPointer<KeyboardFocus>> instances;
    QPointer<KeyboardFocus> filter;
    // The last control that had focus outside every layer: the opener of a pop-up that takes
    // focus before it tells it has opened.
    QPointer<QQuickItem> lastOutside;
    QPointer<QQuickItem> keyScrolling;
};

FocusState &state()
{
    // Built on first use and shared by every KeyboardFocus, so a layer opened through one instance
    // is seen by all.
    static FocusState s;
    return s;
}

// A chain walk never needs more steps than a page has controls; this bounds a broken chain.
constexpr int kChainLimit = 4096;
// Room around a control for its focus ring when it is scrolled into view.
constexpr qreal kRingRoom = 8;
// One arrow key scrolls this far.
constexpr qreal kLineStep = 48;
// ListView.Contain
constexpr int kContain = 4;

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

bool takesTab(const QQuickItem *item)
{
    return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// Qt's own pop-ups (menus, the file dialog) keep Tab inside themselves.
bool inQtPopup(const QQuickItem *item)
{
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool insideLayer(const QQuickItem *item)
{
    const auto &layers = state().layers;
    return std::any_of(layers.cbegin(), layers.cend(),
                       [item](const Layer &l) { return isInside(item, l.scope); });
}

QQuickWindow *windowOf(const Layer &l)
{
    if (l.scope)
        return l.scope->window();
    // Without an item, the window comes from the dialog's parentWindow property. A null result is
    // taken by scopeFor() and topLayer() as a match for any window.
    return l.layer ? qobject_cast<QQuickWindow *>(l.layer->property("parentWindow").value<QObject *>())
                   : nullptr;
}

bool isShown(const Layer &l)
{
    if (!l.layer)
        return false;
    if (l.scope)
        return l.scope->isVisible() && l.scope->window();
    return l.layer->property("visible").toBool();
}

// Drops entries whose objects have been destroyed: a QPointer turns null by itself but keeps its
// place in the list.
void prune()
{
    auto &s = state();
    s.layers.erase(std::remove_if(s.layers.begin(), s.layers.end(), [](const Layer &l) { return !l.layer; }),
                   s.layers.end());
    s.pages.removeAll(nullptr);
    s.covers.removeAll(nullptr);
}

// The item that holds the keyboard in `window`: the top shown layer, else the top page, else
// nothing (the whole window). `blocked`: a layer of Qt's own is on top.
QQuickItem *scopeFor(QQuickWindow *window, bool *blocked)
{
    prune();
    *blocked = false;
    const auto &layers = state().layers;
    for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
        if (!isShown(*it))
            continue;
        QQuickWindow *w = windowOf(*it);
        if (w && w != window)
            continue;
        // The top shown layer ends the search even without an item; the null result then means
        // blocked, not the whole window.
        if (!it->scope)
            *blocked = true;
        return it->scope;
    }
    for (const auto &page : state().pages) {
        if (page && page->window() == window && page->isVisible())
            return page;
    }
    return nullptr;
}

// Where keys may go in `window`: the top layer, the top page or the whole window; null while a
// pop-up of Qt's own has the keyboard.
QQuickItem *keyboardScope(QQuickWindow *window)
{
    bool blocked = false;
    QQuickItem *scope = scopeFor(window, &blocked);
    if (blocked)
        return nullptr;
    return scope ? scope : window->contentItem();
}

const Layer *topLayer(QQuickWindow *window)
{
    prune();
    const auto &layers = state().layers;
    for (auto it = layers.crbegin(); it != layers.crend(); ++it) {
        QQuickWindow *w = windowOf(*it);
        // Points into the shared vector, so it is valid only until the layers next change.
        if (isShown(*it) && (!w || !window || w == window))
            return &*it;
    }
    return nullptr;
}

QQuickItem *firstIn(QQuickItem *scope)
{
    if (!scope)
        return nullptr;
    // Asking the chain from the scope itself gives its first control. With none inside, the chain
    // runs on to an item outside or back to the scope, and the result is null.
    QQuickItem *n = scope->nextItemInFocusChain(true);
    return (n && n != scope && isInside(n, scope) && takesTab(n)) ? n : nullptr;
}

QQuickItem *lastIn(QQuickItem *scope)
{
    QQuickItem *first = firstIn(scope);
    QQuickItem *last = first;
    // Walks forward from the first control until the chain leaves the scope or comes round to the
    // first again; the item before that is the last.
    for (int i = 0; last && i < kChainLimit; ++i) {
        QQuickItem *n = last->nextItemInFocusChain(true);
        if (!n || n == first || !isInside(n, scope))
            break;
        last = n;
    }
    return last;
}

// Where Tab enters an item: the item itself or its first control; Shift+Tab: its last.
QQuickItem *entryOf(QQuickItem *item, bool forward)
{
    if (forward)
        return takesTab(item) ? item : firstIn(item);
    QQuickItem *last = lastIn(item);
    return last ? last : (takesTab(item) ? item : nullptr);
}

// One step along Qt's focus chain, wrapping inside `scope`.
QQuickItem *step(QQuickItem *item, bool forward, QQuickItem *scope)
{
    QQuickItem *n = item->nextItemInFocusChain(forward);
    // The chain runs through the whole window, so leaving the scope means wrapping: forward to its
    // first control, back to its last.
    if (!n || n == scope || !isInside(n, scope) || !takesTab(n))
        n = forward ? firstIn(scope) : lastIn(scope);
    return n;
}

QQuickItem *contentOf(const QQuickItem *view)
{
    return view->property("contentItem").value<QQuickItem *>();
}

// A list that builds its items on demand: a ListView or GridView, or the staggered grid.
struct LazyView {
    QQuickItem *view = nullptr;
    QQuickItem *delegate = nullptr; // the item of the view that holds the control
    StaggeredGridModel *tiles = nullptr;

    [[nodiscard]] int count() const { return tiles ? tiles->tileCount() : view->property("count").toInt(); }

    [[nodiscard]] int indexOf(QQuickItem *d) const
    {
        if (tiles) {
            const QVariant v = d->property("tileIndex");
            return v.isValid() ? v.toInt() : -1;
        }
        // indexAt() takes content coordinates, and the item's centre lies clear of its neighbours'
        // edges. The index stays -1 when no item is found there.
        int index = -1;
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                                  Q_ARG(qreal, d->x() + d->width() / 2),
                                  Q_ARG(qreal, d->y() + d->height() / 2));
        return index;
    }

    // Scrolls item `index` into the view (making it) and returns it.
    [[nodiscard]] QQuickItem *bring(int index) const
    {
        // Called by name because Qt's item view classes are private. Positioning comes first,
        // since itemAtIndex() returns only items that exist.
        if (!tiles) {
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, kContain));
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                      Q_ARG(int, index));
            return item;
        }
        const QVariantMap r = tiles->tileRect(index);
        if (r.isEmpty())
            return nullptr;
        const bool horizontal = tiles->orientation() == Qt::Horizontal;
        const char *pos = horizontal ? "contentX" : "contentY";
        const qreal start = r.value(horizontal ? QStringLiteral("x") : QStringLiteral("y")).toReal();
        const qreal length =
            r.value(horizontal ? QStringLiteral("width") : QStringLiteral("height")).toReal();
        const qreal viewLength = horizontal ? view->width() : view->height();
        const qreal now = view->property(pos).toReal();
        // Moves no further than needed to show the tile: one from 900 to 1000, in a view 600 long
        // at position 0, sets the position to 900 + 100 - 600 = 400.
        if (start < now)
            view->setProperty(pos, start);
        else if (start + length > now + viewLength)
            view->setProperty(pos, start + length - viewLength);
        const auto children = contentOf(view)->childItems();
        for (QQuickItem *child : children) {
            const QVariant v = child->property("tileIndex");
            if (v.isValid() && v.toInt() == index)
                return child;
        }
        return nullptr;
    }
};

LazyView lazyViewOf(QQuickItem *view)
{
    if (view->inherits("QQuickItemView"))
        return {view, nullptr, nullptr};
    if (view->property("lazyFocusChain").toBool()) {
        if (auto *tiles = qobject_cast<StaggeredGridModel *>(view->property("layout").value<QObject *>()))
            return {view, nullptr, tiles};
    }
    return {};
}

// The innermost lazy list inside `scope` that holds `item`, with the item of it that does.
LazyView lazySlotOf(QQuickItem *item, QQuickItem *scope)
{
    // Climbs from the item until a parent is the content item of a view; the child of the content
    // reached there is the delegate. Views that are not lazy are passed by.
    for (QQuickItem *d = item; d && d != scope; d = d->parentItem()) {
        QQuickItem *content = d->parentItem();
        QQuickItem *view = content ? content->parentItem() : nullptr;
        if (!view || contentOf(view) != content)
            continue;
        LazyView lazy = lazyViewOf(view);
        if (lazy.view) {
            lazy.delegate = d;
            return lazy;
        }
    }
    return {};
}

// The outermost lazy list inside `scope` that holds `item` but not `from`.
LazyView enteredView(QQuickItem *item, QQuickItem *from, QQuickItem *scope)
{
    LazyView found;
    // Walks outward, so the last match is the outermost. Lists that also hold `from` do not count:
    // focus is moving within them, not entering them.
    for (LazyView v = lazySlotOf(item, scope); v.view; v = lazySlotOf(v.view, scope)) {
        if (!isInside(from, v.view))
            found = v;
    }
    return found;
}

QQuickItem *firstOutside(QQuickItem *view, QQuickItem *from, bool forward, QQuickItem *scope)
{
    // Steps on from `from`, which may be outside already. The limit ends the walk when all the
    // scope's controls lie in the view, as step() then wraps without end.
    QQuickItem *n = from;
    for (int i = 0; n && isInside(n, view) && i < kChainLimit; ++i)
        n = step(n, forward, scope);
    return (n && !isInside(n, view)) ? n : nullptr;
}

// Covers (snack bar, bottom bar) belong to one page: only those of the flickable's own
// route count.
QQuickItem *routeOf(QQuickItem *item)
{
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->objectName() == QLatin1String("routeSlot"))
            return p;
    }
    return nullptr;
}

struct Insets {
    qreal top = 0;
    qreal bottom = 0;
};

// How much of the flickable's top and bottom is hidden by covers. Skipped are covers that are not
// showing, belong to another window or route, hold the item themselves, or lie inside the
// flickable.
Insets coveredInsets(QQuickItem *flick, QQuickItem *item)
{
    Insets in;
    const QRectF area(0, 0, flick->width(), flick->height());
    QQuickItem *route = routeOf(flick);
    for (const auto &cover : state().covers) {
        if (!cover || !cover->isVisible() || cover->opacity() <= 0 || cover->window() != flick->window() ||
            routeOf(cover) != route || isInside(item, cover) || isInside(cover, flick))
            continue;
        const QRectF r = cover->mapRectToItem(flick, QRectF(0, 0, cover->width(), cover->height()));
        if (!r.intersects(area))
            continue;
        // The cover's centre tells its side. A bar from 540 to 600 over a flickable 600 high gives
        // a bottom inset of 600 - 540 = 60; the largest inset on each side wins.
        if (r.center().y() > area.center().y())
            in.bottom = std::max(in.bottom, area.bottom() - r.top());
        else
            in.top = std::max(in.top, r.bottom());
    }
    return in;
}

// The new content position that shows [start, end) between the insets, or `now`.
qreal shownAt(qreal now, qreal start, qreal end, qreal viewLength, qreal before, qreal after, qreal origin,
              qreal contentLength)
{
    const qreal room = viewLength - before - after;
    qreal to = now;
    // The start wins when the item is longer than the free room. Otherwise the move is the
    // smallest that shows it: in a view 600 high at 0 with 80 covered below, an item from 650 to
    // 700 gives 700 - 600 + 80 = 180.
    if (start < now + before || end - start > room)
        to = start - before;
    else if (end > now + viewLength - after)
        to = end - viewLength + after;
    // The inner maximum keeps the upper bound from falling below origin when the content is
    // shorter than the view; std::clamp needs its bounds in order.
    const qreal max = origin + std::max<qreal>(0, contentLength - viewLength);
    return std::clamp(to, origin, max);
}

// Where a flickable's content starts and how long it is along one axis, its margins included.
struct Extent {
    qreal start = 0;
    qreal length = 0;
};

Extent extentOf(const QQuickItem *flick, bool vertical)
{
    const qreal before = flick->property(vertical ? "topMargin" : "leftMargin").toReal();
    const qreal after = flick->property(vertical ? "bottomMargin" : "rightMargin").toReal();
    const qreal origin = flick->property(vertical ? "originY" : "originX").toReal();
    const qreal content = flick->property(vertical ? "contentHeight" : "contentWidth").toReal();
    // Margins widen the scrollable range: origin 0, content 1000 and margins of 10 and 20 give a
    // start of -10 and a length of 1030.
    return {origin - before, content + before + after};
}

void setKeyScrolling(QQuickItem *flick)
{
    if (state().keyScrolling == flick)
        return;
    state().keyScrolling = flick;
    for (const auto &instance : std::as_const(state().instances)) {
        if (instance)
            emit instance->keyScrollingChanged();
    }
}

// Sets a flickable's position as a key asked for, telling who watches that the person moved it.
void scrollByKeyTo(QQuickItem *flick, const char *position, qreal to)
{
    // The mark is set before the write and cleared after it, so handlers that run on the position
    // change can read keyScrolling() and find the flickable.
    setKeyScrolling(flick);
    flick->setProperty(position, to);
    setKeyScrolling(nullptr);
}

void setPosition(QQuickItem *flick, const char *position, qreal to, bool byKey)
{
    if (byKey)
        scrollByKeyTo(flick, position, to);
    else
        flick->setProperty(position, to);
}

void revealIn(QQuickItem *flick, QQuickItem *item, bool byKey)
{
    QQuickItem *content = contentOf(flick);
    if (!content || !content->isAncestorOf(item))
        return;
    // Mapped to the content, where the rectangle does not depend on the scroll position, and grown
    // by the ring's room on each side.
    const QRectF r =
        item->mapRectToItem(content, QRectF(-kRingRoom, -kRingRoom, item->width() + 2 * kRingRoom,
                                            item->height() + 2 * kRingRoom));
    const Extent down = extentOf(flick, true);
    if (down.length > flick->height()) {
        const Insets in = coveredInsets(flick, item);
        const qreal now = flick->property("contentY").toReal();
        const qreal to =
            shownAt(now, r.top(), r.bottom(), flick->height(), in.top, in.bottom, down.start, down.length);
        if (!qFuzzyCompare(now + 1, to + 1))
            setPosition(flick, "contentY", to, byKey);
    }
    const Extent across = extentOf(flick, false);
    if (across.length > flick->width()) {
        const qreal now = flick->property("contentX").toReal();
        const qreal to = shownAt(now, r.left(), r.right(), flick->width(), 0, 0, across.start, across.length);
        if (!qFuzzyCompare(now + 1, to + 1))
            setPosition(flick, "contentX", to, byKey);
    }
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

bool scrolls(const QQuickItem *flick, bool vertical)
{
    // Half a pixel of slack keeps rounding from making content that just fits count as scrolling.
    return extentOf(flick, vertical).length > (vertical ? flick->height() : flick->width()) + 0.5;
}

// The largest shown flickable inside `root` that scrolls that way.
QQuickItem *mainFlickable(QQuickItem *root, bool vertical)
{
    QQuickItem *best = nullptr;
    qreal bestArea = 0;
    QVector<QQuickItem *> queue{root};
    // Breadth first, the queue growing as it is read. A hidden item's children are left out, and
    // on equal areas the flickable found first stays.
    for (int i = 0; i < queue.size() && i < 20000; ++i) {
        QQuickItem *item = queue.at(i);
        if (!item->isVisible())
            continue;
        if (isFlickable(item) && scrolls(item, vertical) && item->width() * item->height() > bestArea) {
            best = item;
            bestArea = item->width() * item->height();
        }
        queue += item->childItems();
    }
    return best;
}

void broadcastLayers()
{
    for (const auto &instance : std::as_const(state().instances)) {
        if (instance)
            emit instance->layersChanged();
    }
}

Qt::FocusReason reasonFor(bool visual)
{
    // Qt Quick Controls show visual focus for the Tab reason and not for the other one.
    return visual ? Qt::TabFocusReason : Qt::OtherFocusReason;
}

bool mayTakeFocus(const QQuickItem *item)
{
    return item && item->window() && item->isVisible() && item->isEnabled();
}

} // namespace

KeyboardFocus::KeyboardFocus(QObject *parent) : QObject(parent)
{
    auto &s = state();
    s.instances.removeAll(nullptr);
    s.instances.append(this);
    // One instance filters for all, so a focus change is handled once. When that one is destroyed
    // the QPointer turns null, and the next instance built takes over.
    if (!s.filter && QCoreApplication::instance()) {
        s.filter = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
}

// Puts the layer on top, records its opener and moves focus in. The opener must be read before
// focus moves, as afterwards the active item is one of the layer's own.
void KeyboardFocus::openLayer(QObject *layer, QQuickItem *scope, QQuickItem *first)
{
    if (!layer)
        return;
    auto &layers = state().layers;
    Layer entry{layer, scope, nullptr, false};
    const auto it =
        std::find_if(layers.begin(), layers.end(), [layer](const Layer &l) { return l.layer == layer; });
    if (it != layers.end()) {
        // A layer opened again keeps its first opener and moves to the top with the new scope;
        // reading the opener now could pick an item inside the layer.
        entry = *it;
        entry.scope = scope;
        layers.erase(it);
    } else {
        QQuickWindow *window = scope ? scope->window() : windowOf(entry);
        QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
        // A pop-up may take focus before it tells it has opened.
        if ((isInside(focus, scope) || (focus && inQtPopup(focus))) && state().lastOutside &&
            state().lastOutside->window() == window)
            focus = state().lastOutside;
        // No opener is recorded when focus is nowhere, inside the layer, or on the window's bare
        // content; closeLayer() then hands focus to whatever scopeFor() names.
        if (focus && !isInside(focus, scope) && focus != (window ? window->contentItem() : nullptr)) {
            entry.opener = focus;
            entry.visual = hasVisualFocus(focus);
            // Opened from a layer that is closing (a menu's choice): focus goes back to that
            // layer's own opener.
            for (const Layer &l : std::as_const(layers)) {
                if (l.scope && isInside(focus, l.scope)) {
                    entry.opener = l.opener;
                    entry.visual = l.visual;
                }
            }
        }
    }
    layers.append(entry);
    broadcastLayers();
    // Falls back from the given item to the first control, then to the scope itself, so that keys
    // reach the layer even when it has no control.
    QQuickItem *target = first ? first : firstIn(scope);
    if (target)
        target->forceActiveFocus(reasonFor(entry.visual));
    else if (scope)
        scope->forceActiveFocus(Qt::OtherFocusReason);
}

void KeyboardFocus::closeLayer(QObject *layer)
{
    auto &layers = state().layers;
    const auto it =
        std::find_if(layers.begin(), layers.end(), [layer](const Layer &l) { return l.layer == layer; });
    if (it == layers.end())
        return;
    // Copied before the erase, as the deferred call below still needs the opener, the scope and
    // the visual flag.
    const Layer closed = *it;
    layers.erase(it);
    broadcastLayers();
    // A pop-up has left its window by the time it says it has closed: its opener's counts.
    QPointer<QQuickWindow> window = closed.opener ? closed.opener->window() : nullptr;
    if (!window && closed.scope)
        window = closed.scope->window();
    // Once the layer has finished closing: Qt's own pop-ups hand focus to the window's content
    // as they go.
    QTimer::singleShot(0, this, [closed, window] {
        if (!window)
            return;
        QQuickItem *opener = closed.opener;
        // Two more cases count as nowhere in the test below: focus on an item no longer visible,
        // and focus on an ancestor of the opener, such as a focus scope around it.
        QQuickItem *focus = window->activeFocusItem();
        // Focus goes back only when it was still with the layer, or nowhere.
        if (focus && focus != window->contentItem() && closed.scope && !isInside(focus, closed.scope) &&
            focus->isVisible() && !(opener && focus->isAncestorOf(opener)))
            return;
        if (mayTakeFocus(opener)) {
            opener->forceActiveFocus(reasonFor(closed.visual));
            return;
        }
        // Its opener has gone: the page takes it, so that Tab starts there.
        bool blocked = false;
        if (QQuickItem *scope = scopeFor(window, &blocked))
            scope->forceActiveFocus(Qt::OtherFocusReason);
    });
}

bool KeyboardFocus::dismissTopLayer(QQuickWindow *window)
{
    const Layer *top = topLayer(window);
    if (!top)
        return false;
    // Taken out of the entry before the call, which may close the layer and so erase the entry
    // that `top` points to.
    QObject *layer = top->layer;
    // dismiss() is preferred when the layer has one, with close() as the fallback. Focus is given
    // back by closeLayer(), not here.
    if (layer->metaObject()->indexOfMethod("dismiss()") >= 0)
        QMetaObject::invokeMethod(layer, "dismiss");
    else
        QMetaObject::invokeMethod(layer, "close");
    return true;
}

QQuickItem *KeyboardFocus::keyScrolling() const
{
    return state().keyScrolling;
}

int KeyboardFocus::layerCount() const
{
    prune();
    return static_cast<int>(state().layers.size());
}

void KeyboardFocus::setPage(QQuickItem *page)
{
    if (!page)
        return;
    auto &pages = state().pages;
    pages.removeAll(nullptr);
    // A window keeps one page, so the new page replaces the one recorded there, and a page set
    // again is not doubled.
    pages.erase(
        std::remove_if(pages.begin(), pages.end(),
                       [page](const QPointer<QQuickItem> &p) { return !p || p->window() == page->window(); }),
        pages.end());
    pages.append(page);
}

// Records the page, then gives focus in a fixed order: the opener if it lies in this page and can
// take it, the first control if asked for, and last the page itself. It leaves focus alone when a
// layer holds the keyboard.
void KeyboardFocus::pageShown(QQuickItem *page, QQuickItem *opener, bool visual, bool firstControl)
{
    if (!page || !page->window())
        return;
    setPage(page);
    QQuickWindow *window = page->window();
    bool blocked = false;
    if (scopeFor(window, &blocked) != page)
        return; // a layer has the keyboard
    QQuickItem *focus = window->activeFocusItem();
    if (focus && focus != page && isInside(focus, page) && focus->isVisible())
        return; // the page gave it to one of its controls itself
    if (mayTakeFocus(opener) && isInside(opener, page))
        opener->forceActiveFocus(reasonFor(visual));
    else if (!firstControl || !focusFirstIn(page, visual))
        page->forceActiveFocus(Qt::OtherFocusReason);
}

bool KeyboardFocus::focusFirstIn(QQuickItem *scope, bool visual)
{
    QQuickItem *first = firstIn(scope);
    if (!first)
        return false;
    first->forceActiveFocus(reasonFor(visual));
    return true;
}

void KeyboardFocus::addCover(QQuickItem *item)
{
    if (item && !state().covers.contains(item))
        state().covers.append(item);
}

// Finds where Tab goes without giving focus, though it may scroll lazy lists to make items. The
// plain step along the chain comes first and is then corrected for lazy lists, since the chain
// holds only items that exist.
QQuickItem *KeyboardFocus::nextFocus(QQuickItem *item, bool forward)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return nullptr;
    QQuickItem *scope = keyboardScope(window);
    if (!scope)
        return nullptr;

    // An item outside the scope, or the scope itself, is no place to step from, so the walk starts
    // at the scope's first or last control.
    const bool inScope = item != scope && isInside(item, scope);
    QQuickItem *next = inScope ? step(item, forward, scope) : (forward ? firstIn(scope) : lastIn(scope));
    if (!next)
        return nullptr;

    // Leaving an item of a lazy list: its neighbour comes next, made if need be; past the
    // list's end, whatever follows the list.
    if (inScope) {
        // Goes from the innermost list outward. A step that stays in the same delegate needs no
        // correction.
        for (LazyView v = lazySlotOf(item, scope); v.view; v = lazySlotOf(v.view, scope)) {
            if (isInside(next, v.delegate))
                return next;
            const int index = v.indexOf(v.delegate);
            const int count = v.count();
            const int delta = forward ? 1 : -1;
            // Items with nothing to focus are passed over: going forward from index 3 in a list of
            // 6, the tries are 4 and 5. An index of -1 tries none.
            for (int j = index + delta; index >= 0 && j >= 0 && j < count; j += delta) {
                if (QQuickItem *d = v.bring(j)) {
                    if (QQuickItem *entry = entryOf(d, forward))
                        return entry;
                }
            }
            // This list has no more to offer, so the step goes on past it, and the next list
            // outward is checked against that new target.
            next = firstOutside(v.view, next, forward, scope);
            if (!next)
                return nullptr;
        }
    }

    // Entering a lazy list from outside: at its first item (its last, going back).
    for (int depth = 0; depth < 8; ++depth) {
        LazyView v = enteredView(next, item, scope);
        if (!v.view || v.count() <= 0)
            break;
        const int index = forward ? 0 : v.count() - 1;
        QQuickItem *d = v.bring(index);
        QQuickItem *entry = d ? entryOf(d, forward) : nullptr;
        // Either the end item has nothing to focus or the chain already led to its entry; the
        // target stays as it is.
        if (!entry || entry == next)
            break;
        next = entry;
        item = v.view; // inner lists of that item are entered in turn
    }
    return next;
}

// The top shown pop-up of Qt's own in the window (the file dialog), for a layer that gave no
// item of its own.
static QQuickItem *shownQtPopup(QQuickWindow *window)
{
    const auto children = window->contentItem()->childItems();
    for (QQuickItem *child : children) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        const auto popups = child->childItems();
        for (auto it = popups.crbegin(); it != popups.crend(); ++it) {
            if ((*it)->isVisible() && (*it)->inherits("QQuickPopupItem"))
                return *it;
        }
    }
    return nullptr;
}

bool KeyboardFocus::moveFocus(QQuickWindow *window, bool forward)
{
    if (!window)
        return false;
    QQuickItem *current = window->activeFocusItem();
    bool blocked = false;
    scopeFor(window, &blocked);
    // With a pop-up of Qt's own on top, focus moves into it; once it is there, eventFilter()
    // leaves Tab to Qt.
    if (blocked) {
        QQuickItem *popup = shownQtPopup(window);
        QQuickItem *entry = popup ? (forward ? firstIn(popup) : lastIn(popup)) : nullptr;
        if (entry)
            entry->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return entry != nullptr;
    }
    QQuickItem *next = nextFocus(current ? current : window->contentItem(), forward);
    if (!next || next == current)
        return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardFocus::reveal(QQuickItem *item)
{
    revealItem(item, false);
}

void KeyboardFocus::revealItem(QQuickItem *item, bool byKey)
{
    if (!item)
        return;
    // Works from the inside out: each flickable moves before the next one maps the item, so the
    // outer one sees where the inner one left it.
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (isFlickable(p))
            revealIn(p, item, byKey);
    }
}

bool KeyboardFocus::scrollByKey(QQuickItem *item, int key)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    QQuickItem *scope = keyboardScope(window);
    if (!scope)
        return false;
    const bool vertical = key != Qt::Key_Left && key != Qt::Key_Right;
    QQuickItem *origin = isInside(item, scope) ? item : scope;
    QQuickItem *flick = nullptr;
    // The nearest flickable around the item that can scroll this way takes the key, and a list
    // already at its end does not pass it on.
    for (QQuickItem *p = origin; p && isInside(p, scope); p = p->parentItem()) {
        if (isFlickable(p) && scrolls(p, vertical) && p->property("interactive").toBool()) {
            flick = p;
            break;
        }
    }
    // Only vertical keys fall back to the scope's largest flickable; Left and Right need one
    // around the item that scrolls sideways.
    if (!flick && vertical)
        flick = mainFlickable(scope, vertical);
    if (!flick)
        return false;

    const char *pos = vertical ? "contentY" : "contentX";
    const qreal viewLength = vertical ? flick->height() : flick->width();
    const Extent e = extentOf(flick, vertical);
    const qreal origin0 = e.start;
    const qreal max = origin0 + std::max<qreal>(0, e.length - viewLength);
    const qreal now = flick->property(pos).toReal();
    // A page keeps one line step of the old view: 600 high moves by 552. A view shorter than 96
    // still moves by 48.
    const qreal page = std::max(kLineStep, viewLength - kLineStep);
    qreal to = now;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        to = now - kLineStep;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = now + kLineStep;
        break;
    case Qt::Key_PageUp:
        to = now - page;
        break;
    case Qt::Key_PageDown:
        to = now + page;
        break;
    case Qt::Key_Home:
        to = origin0;
        break;
    case Qt::Key_End:
        to = max;
        break;
    default:
        return false;
    }
    scrollByKeyTo(flick, pos, std::clamp(to, origin0, max));
    // True even at an end, where the position stays: the key counts as used.
    return true;
}

bool KeyboardFocus::hasVisualFocus(QQuickItem *item)
{
    return item && item->property("visualFocus").toBool();
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the application and sees events for all its objects; taking the key press
    // at the window stops it before an item gets it.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (!tab || !window || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QQuickItem *current = window->activeFocusItem();
        if (current && inQtPopup(current))
            return false;
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; both go back.
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        moveFocus(window, forward);
        // Consumed even when focus could not move, or Qt's own Tab handling could carry it out of
        // the scope.
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched->isQuickItemType()) {
        QPointer<QQuickItem> item = static_cast<QQuickItem *>(watched);
        if (!inQtPopup(item) && !insideLayer(item))
            state().lastOutside = item;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus from a click, from the window becoming active or from a pop-up does not scroll the
        // content.
        if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::PopupFocusReason)
            return false;
        // Once the item's own layout has settled (a list item just made).
        const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        QTimer::singleShot(0, this, [this, item, byKey] {
            // Focus may have moved on by now; only an item that still has it is revealed.
            if (item && item->hasActiveFocus())
                revealItem(item, byKey);
        });
    }
    return false;
}

} // namespace orvane
