#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Drives the week pager and reports the page it settles on. The view (a horizontal list, one
// page per viewport width) tells the controller its width and scroll offset; the controller
// asks the view to jump or to animate, and reports a page whenever the rounded position
// changes — at once for a jump, later (past the middle of the move) for an animation.
class CalendarPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the calendar body")
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(double page READ page NOTIFY pageChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
public:
    explicit CalendarPageController(QObject *parent = nullptr) : QObject(parent) {}

    // Before the view attaches: the page it opens on, without animation or report.
    void setInitialPage(int page);
    void setPageCount(int count);
    // Both at once, the page first: pages built as the count arrives are built for the page
    // opened on, not for page 0 and then again.
    void setPages(int count, int initialPage);

    [[nodiscard]] int pageCount() const { return m_pageCount; }
    // Position in pages (fractional while moving).
    [[nodiscard]] double page() const { return m_position; }
    // The page last reported (or opened on).
    [[nodiscard]] int currentPage() const { return m_reportedPage; }

    Q_INVOKABLE void jumpToPage(int page);
    Q_INVOKABLE void animateToPage(int page, int durationMs);
    // One page on or back from the nearest page; nothing beyond the first or last page.
    Q_INVOKABLE void nextPage(int durationMs);
    Q_INVOKABLE void previousPage(int durationMs);

    // View side.
    Q_INVOKABLE void attachView(double viewportWidth);
    Q_INVOKABLE void setViewportWidth(double width);
    // The view's offset, with the width it was laid out for: a resize can move the offset
    // (the content shrank) before the view hears of its new width.
    Q_INVOKABLE void setViewOffset(double offset, double width = -1);
    // A finger took the pager: nothing is reported until it lets go.
    Q_INVOKABLE void beginGesture();
    // Released: reports the page the pager will settle on (once, if it is another page) and
    // returns it; reports stay off until endGesture(), while the view settles.
    Q_INVOKABLE int releaseGesture(int startPage, double velocity);
    Q_INVOKABLE void endGesture();
    [[nodiscard]] Q_INVOKABLE double offsetForPage(int page) const { return page * m_width; }
    // Where a released drag settles: the next or previous page after a quick fling (velocity
    // in pixels per second, positive towards later pages), else the nearest page; never more
    // than one page from where the drag began.
    [[nodiscard]] Q_INVOKABLE int snapTarget(int startPage, double velocity) const;

signals:
    void pageCountChanged();
    void pageChanged();
    void currentPageChanged();
    // Requests to the view: move there now (the view reports its new offset before returning),
    // or animate there over the given time.
    void jumpRequested(int page);
    void animateRequested(int page, int durationMs);
    // The view's rounded page changed.
    void pageReported(int index);

private:
    [[nodiscard]] bool hasView() const { return m_attached && m_width > 0; }
    [[nodiscard]] int clampPage(int page) const;
    void setPosition(double position);
    void report(int page);

    int m_pageCount = 0;
    double m_position = 0;
    int m_reportedPage = 0;
    double m_width = 0;
    bool m_attached = false;
    bool m_silent = false;  // repositioning after a resize: same page, nothing to report
    bool m_gesture = false; // a finger drag and the settling after it: reported at release
    static constexpr double kFlingVelocity = 300;
};

} // namespace orvane
