#pragma once

#include "widgets/calendar/widgets/calendar_core.h"
#include "widgets/calendar/widgets/calendar_page_controller.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The week pager's inputs and geometry as the pager view sees them: how many pages, what each
// page shows, how high its rows are. When the controller reports a page, the pager's report
// carries that page's focused day.
class CalendarCoreController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the calendar body")
    Q_PROPERTY(int pageCount READ pageCount NOTIFY geometryChanged)
    Q_PROPERTY(double boundedHeight READ boundedHeight WRITE setBoundedHeight NOTIFY boundedHeightChanged)
    Q_PROPERTY(double daysOfWeekHeight READ daysOfWeekHeight CONSTANT)
    Q_PROPERTY(bool swipeEnabled READ swipeEnabled CONSTANT)
    Q_PROPERTY(orvane::CalendarPageController *controller READ controller CONSTANT)
public:
    explicit CalendarCoreController(CalendarPageController *controller, QObject *parent = nullptr);

    [[nodiscard]] const CalendarCore &geometry() const { return m_core; }
    [[nodiscard]] int pageCount() const { return m_core.pageCount(); }
    [[nodiscard]] double boundedHeight() const { return m_boundedHeight; }
    void setBoundedHeight(double height);
    [[nodiscard]] static double daysOfWeekHeight() { return CalendarCore::kDaysOfWeekHeight; }
    [[nodiscard]] static bool swipeEnabled() { return true; }
    [[nodiscard]] CalendarPageController *controller() const { return m_controller; }

    void setBounds(QDate earliestDay, QDate latestDay);
    void setFocus(QDate focusedDay, int previousIndex);

    [[nodiscard]] Q_INVOKABLE int rowsOnPage(int pageIndex) const { return m_core.rowsOnPage(pageIndex); }
    [[nodiscard]] double rowHeight(int pageIndex) const
    {
        return m_core.rowHeight(m_boundedHeight, pageIndex);
    }

signals:
    void geometryChanged();
    void focusChanged();
    void boundedHeightChanged();
    // The page-change report: the new page and the focused day that goes with it.
    void pageChangeReported(int index, QDate focusedDay);

private:
    CalendarCore m_core;
    QPointer<CalendarPageController> m_controller;
    double m_boundedHeight;
};

} // namespace orvane
