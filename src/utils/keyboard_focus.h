#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace orvane {

// Where the keyboard is, for the whole app, decided in one place:
// - modal layers (dialogs, menus, the file dialog) own the keyboard while they are shown: focus
//   moves into them, Tab cycles inside, back closes the top one, and focus goes back to the
//   control that opened them;
// - without a layer, Tab stays inside the top page (a sheet is a page);
// - lists that build their items on demand are walked item by item, so Tab reaches every one;
// - a control that takes focus from the keyboard is scrolled fully into view, clear of what
//   covers the page (snack bar, bottom bar).
// The state is process-wide (one app window; tests make windows one after another), so every
// engine's singleton speaks to the same layers and one event filter serves every window.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int layerCount READ layerCount NOTIFY layersChanged)
    // The scrolling area that a key is moving right now (a scroll key, or Tab bringing a control
    // into view), else null: that scroll is the person's, as a drag or the wheel is.
    Q_PROPERTY(QQuickItem *keyScrolling READ keyScrolling NOTIFY keyScrollingChanged)
public:
    explicit KeyboardFocus(QObject *parent = nullptr);

    // A layer over the page. `scope` holds its controls (null where Qt keeps focus inside it,
    // as in the file dialog); `first` takes focus, else the first control of `scope`. The
    // layer is closed by calling its dismiss() (or close()).
    Q_INVOKABLE void openLayer(QObject *layer, QQuickItem *scope = nullptr, QQuickItem *first = nullptr);
    // The layer has closed: focus goes back to its opener.
    Q_INVOKABLE void closeLayer(QObject *layer);
    // Back: closes the top layer shown in that window; false when there is none.
    Q_INVOKABLE bool dismissTopLayer(QQuickWindow *window);
    [[nodiscard]] int layerCount() const;
    [[nodiscard]] QQuickItem *keyScrolling() const;

    // The top page of its window: Tab stays inside it when no layer is open.
    Q_INVOKABLE void setPage(QQuickItem *page);
    // A page has come on top (arrived, or shown again by a back): focus goes to `opener` when
    // it is on that page, else to its first control (`firstControl`: a sheet) or to the page
    // itself (so that Tab starts at its first control), unless something on the page has it.
    Q_INVOKABLE void pageShown(QQuickItem *page, QQuickItem *opener, bool visual, bool firstControl);
    // Focus on the first control inside `scope`; false when it has none.
    Q_INVOKABLE bool focusFirstIn(QQuickItem *scope, bool visual);

    // Items that cover part of a scrolling page (snack bar, bottom bar); focus is kept clear of them.
    Q_INVOKABLE void addCover(QQuickItem *item);

    // The control Tab (forward) or Shift+Tab would focus from `item` in its window.
    [[nodiscard]] Q_INVOKABLE QQuickItem *nextFocus(QQuickItem *item, bool forward);
    // Moves focus as Tab or Shift+Tab does; false when nothing takes it.
    Q_INVOKABLE bool moveFocus(QQuickWindow *window, bool forward);
    // Scrolls every Flickable that holds `item` so that the item (with its focus ring) is shown.
    Q_INVOKABLE void reveal(QQuickItem *item);
    // Up, Down, Page Up, Page Down, Home, End (and Left, Right on a sideways strip) scroll the
    // page or layer that holds `item`; false when there is nothing to scroll.
    Q_INVOKABLE bool scrollByKey(QQuickItem *item, int key);

    // Whether the control had its focus shown (a ring): set by the keyboard.
    [[nodiscard]] Q_INVOKABLE static bool hasVisualFocus(QQuickItem *item);

signals:
    void layersChanged();
    void keyScrollingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void revealItem(QQuickItem *item, bool byKey);
};

} // namespace orvane
