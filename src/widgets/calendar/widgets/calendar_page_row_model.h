/*
 * Declares a list model that a QML view binds to for one row of a calendar page. The writable
 * properties choose the core, page, row, weekday mode and width. The private functions turn those
 * inputs, and signals from the core, into cached dates and change notices. Until a core is set the
 * model has no rows.
 */
#pragma once

#include "widgets/calendar/widgets/calendar_core_controller.h"

#include <QAbstractListModel>
#include <QDate>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One row of a week page: 7 cells, each with its day, the page's focused day (both as 00:00 UTC)
// and its size.
// The weekday-name row uses the first 7 visible days at the weekday-row height.
class CalendarPageRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::CalendarCoreController *core READ core WRITE setCore NOTIFY coreChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(bool weekdayRow READ weekdayRow WRITE setWeekdayRow NOTIFY weekdayRowChanged)
    Q_PROPERTY(double rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged)
    Q_PROPERTY(double cellHeight READ cellHeight NOTIFY cellHeightChanged)
public:
    // Starts past Qt::UserRole to stay clear of Qt's built-in roles.
    enum Role { DayRole = Qt::UserRole + 1, FocusedDayRole, CellWidthRole, CellHeightRole };
    Q_ENUM(Role)

    explicit CalendarPageRowModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] CalendarCoreController *core() const { return m_core; }
    void setCore(CalendarCoreController *core);
    [[nodiscard]] int page() const { return m_page; }
    void setPage(int page);
    [[nodiscard]] int row() const { return m_row; }
    void setRow(int row);
    [[nodiscard]] bool weekdayRow() const { return m_weekdayRow; }
    void setWeekdayRow(bool weekdayRow);
    [[nodiscard]] double rowWidth() const { return m_rowWidth; }
    void setRowWidth(double width);
    // Computed on each call, so changes of its inputs must be announced through cellHeightChanged.
    [[nodiscard]] double cellHeight() const;

signals:
    void coreChanged();
    void pageChanged();
    void rowChanged();
    void weekdayRowChanged();
    void rowWidthChanged();
    void cellHeightChanged();

private:
    void reload();
    void refreshFocus();
    void refreshSizes();

    // Not owned; turns null when the core is destroyed.
    QPointer<CalendarCoreController> m_core;
    int m_page = 0;
    // Counted from 0; a negative row gives an empty model, even in weekday mode.
    int m_row = 0;
    bool m_weekdayRow = false;
    double m_rowWidth = 0;
    // Either 7 days or empty; its size is the row count.
    QList<QDate> m_days;
    // Invalid when the last reload found no core.
    QDate m_focusedDay;
};

} // namespace orvane
