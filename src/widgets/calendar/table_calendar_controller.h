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
    // Inputs as a screen's JavaScript dates: each stands for its local date, read exactly
    // (QML's own date conversion reads a local time in the first second of a UTC day as
    // that UTC day).
    Q_PROPERTY(QDateTime earliestInput READ earliestInput WRITE setEarliestInput NOTIFY earliestDayChanged)
    Q_PROPERTY(QDateTime latestInput READ latestInput WRITE setLatestInput NOTIFY latestDayChanged)
    Q_PROPERTY(QDateTime focusedInput READ focusedInput WRITE setFocusedInput NOTIFY focusedDayChanged)
    Q_PROPERTY(QDateTime selectedInput READ selectedInput WRITE setSelectedInput NOTIFY selectedDayChanged)
    Q_PROPERTY(QDate currentFocusedDay READ currentFocusedDay NOTIFY currentFocusedDayChanged)
    Q_PROPERTY(QDateTime currentFocusedLocal READ currentFocusedLocal NOTIFY currentFocusedDayChanged)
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
    // The focused day as the screen last gave it. Giving a day that differs from the
    // calendar's own focused day brings the calendar back to it, even when it equals the
    // previous input.
    [[nodiscard]] QDate focusedDay() const { return m_focusedDayInput; }
    void setFocusedDay(QDate day);
    void setFocusedDay(const QDateTime &day);
    // The day drawn as selected; invalid when none is.
    [[nodiscard]] QDate selectedDay() const { return m_selectedDay; }
    void setSelectedDay(QDate day);
    // The calendar's own focused day: follows taps, page turns and new inputs.
    [[nodiscard]] QDate currentFocusedDay() const { return _focusedDay; }
    // The same as a local start of day, the form in which JavaScript keeps a date.
    [[nodiscard]] QDateTime currentFocusedLocal() const { return _focusedDay.startOfDay(); }
    [[nodiscard]] QDateTime today() const { return m_today; }
    [[nodiscard]] CalendarPageController *pageController() const { return _pageController; }
    void setPageController(CalendarPageController *controller);
    [[nodiscard]] static int pageAnimationDuration() { return 300; }
    [[nodiscard]] RangeSelectionMode rangeSelectionMode() const { return _rangeSelectionMode; }
    [[nodiscard]] QDate pendingRangeStart() const { return m_rangeStart; }

    [[nodiscard]] QDateTime earliestInput() const { return m_earliestDay.startOfDay(); }
    void setEarliestInput(const QDateTime &day) { setEarliestDay(localDate(day)); }
    [[nodiscard]] QDateTime latestInput() const { return m_latestDay.startOfDay(); }
    void setLatestInput(const QDateTime &day) { setLatestDay(localDate(day)); }
    [[nodiscard]] QDateTime focusedInput() const { return m_focusedDayInput.startOfDay(); }
    void setFocusedInput(const QDateTime &day) { setFocusedDay(localDate(day)); }
    [[nodiscard]] QDateTime selectedInput() const
    {
        return m_selectedDay.isValid() ? m_selectedDay.startOfDay() : QDateTime();
    }
    void setSelectedInput(const QDateTime &day) { setSelectedDay(localDate(day)); }
    // The local date of a date-time that has no zone of its own meaning (a JavaScript date).
    [[nodiscard]] static QDate localDate(const QDateTime &day);

    // The screen redrew: its inputs arrive again, today is taken again.
    Q_INVOKABLE void rebuildWith(const QDateTime &focusedDay);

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
    // The same reports with each day as a local start of day, for screens written in QML.
    void localDayPicked(QDateTime selectedDay, QDateTime focusedDay);
    void localPageTurned(QDateTime focusedDay);

private:
    void _updateFocusOnTap(QDate day);
    void setCurrentFocusedDay(QDate day);
    // The screen gave new inputs: take today again and drop any range in progress.
    void rebuild();
    void takeToday();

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

} // namespace orvane
