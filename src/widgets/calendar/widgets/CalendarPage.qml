pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Shared

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type import

// One week page: the row of weekday names, then the rows of days, 7 equal columns.
Column {
    id: root

    required property CalendarCoreController core
    required property int pageIndex
    required property Component weekdayBuilder
    required property Component dayBuilder
    // Off for pages far from the one shown: they keep no rows.
    property bool built: true

    Repeater {
        model: root.built ? 1 : 0

        Row {
            Repeater {
                model: CalendarPageRowModel {
                    core: root.core
                    page: root.pageIndex
                    weekdayRow: true
                    rowWidth: root.width
                }
                delegate: root.weekdayBuilder
            }
        }
    }

    Repeater {
        model: root.built && root.core ? root.core.rowsOnPage(root.pageIndex) : 0

        Row {
            id: dayRow

            required property int index

            Repeater {
                model: CalendarPageRowModel {
                    core: root.core
                    page: root.pageIndex
                    row: dayRow.index
                    rowWidth: root.width
                }
                delegate: root.dayBuilder
            }
        }
    }
}
