import QtQuick
import Orvane.Shared

// Qt 6.4's type information has no QAbstractItemModel or QDate, so the linter cannot see
// the C++ models and date properties used here.
// qmllint disable type import
// Not bound: Qt 6.4's Loader instantiates its component in a context of its own, which a bound
// component refuses, so the rows reach the page's properties through its id.
// qmllint disable unqualified

// One week page: the row of weekday names, then the rows of days, 7 equal columns.
Item {
    id: root

    required property CalendarCoreController core
    required property int pageIndex
    required property Component weekdayBuilder
    required property Component dayBuilder
    // Off for pages far from the one shown: they keep no rows.
    property bool built: true
    // A page out of view builds its rows over the next frames, so the week shown is drawn
    // first; shown before they are done, it finishes them at once.
    property bool deferred: false
    readonly property bool ready: rows.status === Loader.Ready

    implicitHeight: rows.implicitHeight

    Loader {
        id: rows

        width: root.width
        active: root.built
        asynchronous: root.deferred

        sourceComponent: Column {
            Repeater {
                model: 1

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
                model: root.core ? root.core.rowsOnPage(root.pageIndex) : 0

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
    }
}
