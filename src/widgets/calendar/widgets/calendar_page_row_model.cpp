/*
 * Supplies the cells of one calendar row to a view, from the visible days and focused day that the
 * core's geometry gives for a page. A change of core, page, row or weekday mode rebuilds the row
 * through reload, with a model reset. A new focus or size keeps the rows and announces just the
 * roles concerned. The days and the focused day are served from copies, while the cell height is
 * worked out afresh on each read.
 */
#include "widgets/calendar/widgets/calendar_page_row_model.h"

#include "widgets/calendar/widgets/calendar_core_controller.h"

namespace orvane {

int CalendarPageRowModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is an item of this flat list, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_days.size());
}

QVariant CalendarPageRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    // As date-times at 00:00 UTC: a QDate would reach a QML date as local midnight, another
    // instant than the date-only value the calendar reports.
    case DayRole:
        return toUtcMidnight(m_days.at(index.row()));
    case FocusedDayRole:
        return toUtcMidnight(m_focusedDay);
    case CellWidthRole:
        return m_rowWidth / CalendarCore::kDaysPerWeek;
    case CellHeightRole:
        return cellHeight();
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarPageRowModel::roleNames() const
{
    return {{DayRole, "day"},
            {FocusedDayRole, "focusedDay"},
            {CellWidthRole, "cellWidth"},
            {CellHeightRole, "cellHeight"}};
}

double CalendarPageRowModel::cellHeight() const
{
    if (m_weekdayRow)
        return CalendarCore::kDaysOfWeekHeight;
    // Without a core, or after it was destroyed, the default row height applies.
    return m_core ? m_core->rowHeight(m_page) : CalendarCore::kRowHeight;
}

void CalendarPageRowModel::setCore(CalendarCoreController *core)
{
    if (m_core == core)
        return;
    // Otherwise signals from the previous core would still trigger reloads here.
    if (m_core)
        disconnect(m_core, nullptr, this, nullptr);
    m_core = core;
    if (core) {
        connect(core, &CalendarCoreController::geometryChanged, this, &CalendarPageRowModel::reload);
        connect(core, &CalendarCoreController::focusChanged, this, &CalendarPageRowModel::refreshFocus);
        connect(core, &CalendarCoreController::boundedHeightChanged, this,
                &CalendarPageRowModel::refreshSizes);
    }
    emit coreChanged();
    reload();
}

void CalendarPageRowModel::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
    reload();
}

void CalendarPageRowModel::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit rowChanged();
    reload();
}

void CalendarPageRowModel::setWeekdayRow(bool weekdayRow)
{
    if (m_weekdayRow == weekdayRow)
        return;
    m_weekdayRow = weekdayRow;
    emit weekdayRowChanged();
    reload();
}

void CalendarPageRowModel::setRowWidth(double width)
{
    if (qFuzzyCompare(m_rowWidth + 1, width + 1))
        return;
    m_rowWidth = width;
    emit rowWidthChanged();
    refreshSizes();
}

void CalendarPageRowModel::reload()
{
    QList<QDate> days;
    QDate focused;
    if (m_core) {
        const CalendarCore &core = m_core->geometry();
        const QList<QDate> visible = core.visibleDays(m_page);
        // The weekday names come from the first row; rows past the whole rows of 7 stay empty.
        const int first = (m_weekdayRow ? 0 : m_row) * CalendarCore::kDaysPerWeek;
        // With 14 visible days, row 1 takes days 7 to 13 (7 + 7 <= 14); row 2 would need 21 days
        // and stays empty. A row is never partly filled.
        if (m_row >= 0 && first + CalendarCore::kDaysPerWeek <= visible.size())
            days = visible.mid(first, CalendarCore::kDaysPerWeek);
        focused = core.pageFocusedDay(m_page);
    }
    // Both values are worked out beforehand, so the reset swaps them in as a pair and views do not
    // read a half-changed row.
    beginResetModel();
    m_days = days;
    m_focusedDay = focused;
    endResetModel();
    // The height depends on the core, the page and the weekday mode, any of which may have led
    // here.
    emit cellHeightChanged();
}

void CalendarPageRowModel::refreshFocus()
{
    if (!m_core)
        return;
    const QDate focused = m_core->geometry().pageFocusedDay(m_page);
    if (focused == m_focusedDay)
        return;
    m_focusedDay = focused;
    // An empty row has no valid index range to announce, but the new focus is still stored.
    if (!m_days.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {FocusedDayRole});
}

void CalendarPageRowModel::refreshSizes()
{
    emit cellHeightChanged();
    if (!m_days.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {CellWidthRole, CellHeightRole});
}

} // namespace orvane
