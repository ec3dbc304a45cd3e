/*
 * Exposes three inputs and five derived read-only flags to QML. Each input has its own change
 * signal, while the flags share one and are cached, so reading a flag costs no date work. The
 * inputs may be set in any order: a flag stays false until the inputs it depends on are valid.
 */
#pragma once

#include "widgets/calendar/table_calendar_controller.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The flags of one day cell, from the calendar's state: today, selected, disabled, weekend, and
// outside (another month than the page's focused day). They follow the calendar's changes.
class DayCellFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        orvane::TableCalendarController *calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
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
    // Emitted once per recalculation that changes at least one flag, so bindings on unchanged
    // flags are read again too.
    void flagsChanged();

private:
    void refresh();

    // Not owned. QPointer turns null when the calendar is destroyed, so refresh() can test it
    // before use.
    QPointer<TableCalendarController> m_calendar;
    QDate m_day;
    QDate m_focusedDay;
    // The flags start false, which is also the result without a day, so a refresh at that stage
    // signals nothing.
    bool m_today = false;
    bool m_selected = false;
    bool m_disabled = false;
    bool m_weekend = false;
    bool m_outside = false;
};

} // namespace orvane
