#pragma once

#include "widgets/calendar/customization/calendar_format.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The state of the calendar control that screens place: its inputs (normalised to date-only
// values), its own focused day that the header follows, today, and what taps on days and
// chevrons do. A screen says which day is selected and hears about picked days and turned pages.
class TableCalendarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate earliestDay READ earliestDay WRITE setEarliestDay NOTIFY earliestDayChanged)
    Q_PROPERTY(QDate latestDay READ latestDay WRITE setLatestDay NOTIFY latestDayChanged)
    Q_PROPERTY(QDate focusedDay READ focusedDay WRITE setFocusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(QDate selectedDay READ selectedDay WRITE setSelectedDay NOTIFY selectedDayChanged)
    Q_PROPERTY(QDate currentFocusedDay READ currentFocusedDay NOTIFY currentFocusedDayChanged)
    Q_PROPERTY(QDateTime today READ today NOTIFY todayChanged)
    Q_PROPERTY(orvane::CalendarPageController *pageController READ pageController WRITE setPageController
                   NOTIFY pageControllerChanged)
    Q_PROPERTY(int pageAnimationDuration READ pageAnimationDuration CONSTANT)
public:
    explicit TableCalendarController(QObject *parent = nullptr);

    [[nodiscard]] QDate earliestDay() const { return m_earliestDay; }
    void setEarliestDay(QDate day);
    void setEarliestDay(const QDateTime &day);
    [[nodiscard]] QDate latestDay() const { return m_latestDay; }
    void setLatestDay(QDate day);
    void setLatestDay(const QDateTime &day);
    // The focused day as the screen last gave it.
    [[nodiscard]] QDate focusedDay() const { return m_focusedDayInput; }
    void setFocusedDay(QDate day);
    void setFocusedDay(const QDateTime &day);
    // The day drawn as selected; invalid when none is.
    [[nodiscard]] QDate selectedDay() const { return m_selectedDay; }
    void setSelectedDay(QDate day);
    // The calendar's own focused day: follows taps, page turns and new inputs.
    [[nodiscard]] QDate currentFocusedDay() const { return _focusedDay; }
    [[nodiscard]] QDateTime today() const { return m_today; }
    [[nodiscard]] CalendarPageController *pageController() const { return _pageController; }
    void setPageController(CalendarPageController *controller);
    [[nodiscard]] static int pageAnimationDuration() { return 300; }
    [[nodiscard]] RangeSelectionMode rangeSelectionMode() const { return _rangeSelectionMode; }
    [[nodiscard]] QDate pendingRangeStart() const { return m_rangeStart; }

    Q_INVOKABLE [[nodiscard]] bool _isDayDisabled(QDate day) const;
    Q_INVOKABLE [[nodiscard]] static bool _isWeekend(QDate day);
    Q_INVOKABLE [[nodiscard]] bool isDaySelected(QDate day) const;
    Q_INVOKABLE [[nodiscard]] bool isToday(QDate day) const;

    Q_INVOKABLE void _onDayTapped(QDate day);
    Q_INVOKABLE void _onDayLongPressed(QDate day);
    Q_INVOKABLE void _onLeftChevronTap();
    Q_INVOKABLE void _onRightChevronTap();
    Q_INVOKABLE void _swipeCalendarFormat(int direction);
    // The body turned to another week.
    Q_INVOKABLE void _onPageTurned(QDate focusedDay);

signals:
    void earliestDayChanged();
    void latestDayChanged();
    void focusedDayChanged();
    void selectedDayChanged();
    void currentFocusedDayChanged();
    void todayChanged();
    void pageControllerChanged();
    // A day that is not disabled was tapped; the focused day is then that day as well.
    void dayPicked(QDate selectedDay, QDate focusedDay);
    void pageTurned(QDate focusedDay);

private:
    void _updateFocusOnTap(QDate day);
    void setCurrentFocusedDay(QDate day);
    // The screen gave new inputs: take today again and drop any range in progress.
    void rebuild();

    QDate m_earliestDay;
    QDate m_latestDay;
    QDate m_focusedDayInput;
    QDate m_selectedDay;
    QDate _focusedDay;
    QDateTime m_today;
    QPointer<CalendarPageController> _pageController;
    RangeSelectionMode _rangeSelectionMode = RangeSelectionMode::toggledOff;
    QDate m_rangeStart;
};

// The flags of one day cell, from the calendar's state: today, selected, disabled, weekend, and
// outside (another month than the page's focused day). They follow the calendar's changes.
class DayCellFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::TableCalendarController *calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    Q_PROPERTY(QDate day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(QDate focusedDay READ focusedDay WRITE setFocusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(bool today READ today NOTIFY flagsChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY flagsChanged)
    Q_PROPERTY(bool disabled READ disabled NOTIFY flagsChanged)
    Q_PROPERTY(bool weekend READ weekend NOTIFY flagsChanged)
    Q_PROPERTY(bool outside READ outside NOTIFY flagsChanged)
public:
    explicit DayCellFlags(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] TableCalendarController *calendar() const { return m_calendar; }
    void setCalendar(TableCalendarController *calendar);
    [[nodiscard]] QDate day() const { return m_day; }
    void setDay(QDate day);
    [[nodiscard]] QDate focusedDay() const { return m_focusedDay; }
    void setFocusedDay(QDate day);

    [[nodiscard]] bool today() const { return m_today; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] bool disabled() const { return m_disabled; }
    [[nodiscard]] bool weekend() const { return m_weekend; }
    [[nodiscard]] bool outside() const { return m_outside; }

signals:
    void calendarChanged();
    void dayChanged();
    void focusedDayChanged();
    void flagsChanged();

private:
    void refresh();

    QPointer<TableCalendarController> m_calendar;
    QDate m_day;
    QDate m_focusedDay;
    bool m_today = false;
    bool m_selected = false;
    bool m_disabled = false;
    bool m_weekend = false;
    bool m_outside = false;
};

} // namespace orvane
