#pragma once

#include "widgets/calendar/shared/date_utils.h"
#include "widgets/calendar/widgets/calendar_core_controller.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The calendar body's state: it owns the week pager's controller, remembers the page and the
// focused day it last showed, and keeps pager and focused day in step both ways. A swipe to
// another week is reported upwards; a new focused day from above moves the pager. While the body
// moves the pager itself, the report that move causes at once is swallowed.
class TableCalendarBaseController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QDate earliestDay READ earliestDay WRITE setEarliestDay NOTIFY earliestDayChanged)
    Q_PROPERTY(QDate latestDay READ latestDay WRITE setLatestDay NOTIFY latestDayChanged)
    Q_PROPERTY(QDate focusedDay READ focusedDay WRITE setFocusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(double boundedHeight READ boundedHeight WRITE setBoundedHeight NOTIFY boundedHeightChanged)
    Q_PROPERTY(double pageHeight READ pageHeight NOTIFY pageHeightChanged)
    Q_PROPERTY(double boxHeight READ boxHeight NOTIFY boxHeightChanged)
    Q_PROPERTY(int heightAnimationDuration READ heightAnimationDuration CONSTANT)
    Q_PROPERTY(int previousIndex READ previousIndex NOTIFY previousIndexChanged)
    Q_PROPERTY(orvane::CalendarCoreController *core READ core CONSTANT)
    Q_PROPERTY(orvane::CalendarPageController *pageController READ pageController CONSTANT)
public:
    static constexpr int kPageAnimationMs = 300;

    explicit TableCalendarBaseController(QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;

    [[nodiscard]] QDate earliestDay() const { return m_earliestDay; }
    void setEarliestDay(QDate day);
    [[nodiscard]] QDate latestDay() const { return m_latestDay; }
    void setLatestDay(QDate day);
    // The focused day as this body last knew it.
    [[nodiscard]] QDate focusedDay() const { return _focusedDay; }
    // A new focused day from above: moves the pager to its week.
    void setFocusedDay(QDate day);
    [[nodiscard]] double boundedHeight() const { return m_boundedHeight; }
    void setBoundedHeight(double height);
    [[nodiscard]] double pageHeight() const { return _pageHeight; }
    // The height the body takes: all of a bounded height, else its natural height.
    [[nodiscard]] double boxHeight() const;
    [[nodiscard]] static int heightAnimationDuration() { return 200; }
    [[nodiscard]] int previousIndex() const { return _previousIndex; }
    [[nodiscard]] bool pageCallbackDisabled() const { return _pageCallbackDisabled; }
    [[nodiscard]] CalendarCoreController *core() const { return m_core; }
    [[nodiscard]] CalendarPageController *pageController() const { return _pageController; }

    // Week geometry of the body (Sunday start).
    [[nodiscard]] int _getDaysBefore(QDate day) const;
    [[nodiscard]] QDate _firstDayOfWeek(QDate day) const;
    [[nodiscard]] int _getWeekCount(QDate first, QDate last) const;
    // The page that shows `focusedDay` when page 0 shows the week of `startDay`.
    [[nodiscard]] int _calculateFocusedPage(QDate startDay, QDate focusedDay) const;
    [[nodiscard]] static double _getPageHeight(int rowCount);

    void _updatePage(bool animate);
    // The pager's page-change report.
    void onPageReported(int index, QDate focusedDay);

signals:
    void earliestDayChanged();
    void latestDayChanged();
    void focusedDayChanged();
    void boundedHeightChanged();
    void pageHeightChanged();
    void boxHeightChanged();
    void previousIndexChanged();
    // The user turned to another week.
    void pageTurned(QDate focusedDay);
    // Once, when the body is first shown.
    void controllerReady(orvane::CalendarPageController *controller);

private:
    void syncCore();
    void syncBounds();
    void setPreviousIndex(int index);
    void setPageHeight(double height);

    StartingDayOfWeek m_startingDay = StartingDayOfWeek::sunday;
    QDate m_earliestDay;
    QDate m_latestDay;
    QDate _focusedDay;
    double _pageHeight;
    double m_boundedHeight;
    CalendarPageController *_pageController;
    CalendarCoreController *m_core;
    int _previousIndex = 0;
    bool _pageCallbackDisabled = false;
    bool m_created = false;
};

} // namespace orvane
