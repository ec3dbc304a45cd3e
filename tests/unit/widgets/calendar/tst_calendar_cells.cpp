/*
 * Tests how a calendar cell gets its state, look and texts, and how a row model supplies the days
 * of a week page. Flags are first reduced to one state by precedence, the state decides text, fill
 * and border, and a progress value from 0 to 1 blends the old decoration into the new one. Inputs
 * given between classBegin() and componentComplete() take effect without a fade, later ones start
 * it. The row model reads its days and sizes from the core of a base controller, which is
 * therefore set up first and declared before the models, so that it is destroyed after them.
 */
#include "values/style.h"
#include "widgets/calendar/calendar_swipe_detector.h"
#include "widgets/calendar/shared/cldr_date_format.h"
#include "widgets/calendar/table_calendar_base_controller.h"
#include "widgets/calendar/widgets/calendar_page_row_model.h"
#include "widgets/calendar/widgets/cell_content.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;

// Both types travel through data table columns, and QFETCH can only read back types that the
// meta-type system knows.
Q_DECLARE_METATYPE(orvane::CellFlags)
Q_DECLARE_METATYPE(orvane::CellState)

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

const QColor kPrimary = QColor::fromRgba(0xFFDC349E);
const QColor kOnFill = QColor::fromRgba(0xFFFAFAFA);

// Starts from default flags and sets each listed member through a pointer to member, so a row
// names just the flags it needs. The defaults are not all false: todayHighlight is on from the
// start, which is why the last precedence row has to switch it off.
CellFlags flagsWith(std::initializer_list<bool CellFlags::*> set)
{
    CellFlags flags;
    for (auto flag : set)
        (flags.*flag) = true;
    return flags;
}

} // namespace

class TstCalendarCells : public QObject {
    Q_OBJECT
private slots:
    void statePrecedence_data();
    void statePrecedence();
    void looks_data();
    void looks();
    void selectionFadesInAndOut();
    void firstLookIsNotAnimated();
    void dayNumberAndLabel();
    void cldrTexts_data();
    void cldrTexts();
    void rowModel();
};

void TstCalendarCells::statePrecedence_data()
{
    QTest::addColumn<CellFlags>("flags");
    QTest::addColumn<CellState>("state");

    using F = CellFlags;
    // Read together, the rows fix the whole order: disabled, selected, range start, range end,
    // today, holiday, within range, outside, weekend, normal. A new state needs a row against both
    // of its neighbours to keep this chain closed.
    QTest::newRow("nothing") << CellFlags{} << CellState::normal;
    QTest::newRow("disabled beats all")
        << flagsWith({&F::disabled, &F::selected, &F::today, &F::rangeStart}) << CellState::disabled;
    QTest::newRow("disabled today") << flagsWith({&F::disabled, &F::today}) << CellState::disabled;
    QTest::newRow("selected today") << flagsWith({&F::selected, &F::today}) << CellState::selected;
    QTest::newRow("selected range start") << flagsWith({&F::selected, &F::rangeStart}) << CellState::selected;
    QTest::newRow("range start over end")
        << flagsWith({&F::rangeStart, &F::rangeEnd}) << CellState::rangeStart;
    QTest::newRow("range end over today") << flagsWith({&F::rangeEnd, &F::today}) << CellState::rangeEnd;
    QTest::newRow("today over holiday") << flagsWith({&F::today, &F::holiday}) << CellState::today;
    QTest::newRow("holiday over within") << flagsWith({&F::holiday, &F::withinRange}) << CellState::holiday;
    QTest::newRow("within over outside")
        << flagsWith({&F::withinRange, &F::outside}) << CellState::withinRange;
    QTest::newRow("outside weekend") << flagsWith({&F::outside, &F::weekend}) << CellState::outside;
    QTest::newRow("weekend") << flagsWith({&F::weekend}) << CellState::weekend;

    // With highlighting off the today flag is passed over, and the next flag that is set decides,
    // here weekend.
    CellFlags noHighlight = flagsWith({&F::today, &F::weekend});
    noHighlight.todayHighlight = false;
    QTest::newRow("today without highlighting") << noHighlight << CellState::weekend;
}

void TstCalendarCells::statePrecedence()
{
    QFETCH(CellFlags, flags);
    QFETCH(CellState, state);
    QCOMPARE(resolveCellState(flags), state);
}

void TstCalendarCells::looks_data()
{
    QTest::addColumn<CellState>("state");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<double>("borderWidth");

    // An invalid QColor marks "no colour" in the table. The cell itself reports transparent in
    // that case, so looks() converts before it compares.
    const QColor none;
    QTest::newRow("disabled") << CellState::disabled << kPrimary << 14 << none << none << 0.0;
    QTest::newRow("selected") << CellState::selected << kOnFill << 16 << kPrimary << none << 0.0;
    QTest::newRow("range start") << CellState::rangeStart << kOnFill << 16 << QColor::fromRgba(0xFF6699FF)
                                 << none << 0.0;
    QTest::newRow("range end") << CellState::rangeEnd << kOnFill << 16 << QColor::fromRgba(0xFF6699FF) << none
                               << 0.0;
    // Today has the primary colour at alpha 0xAA, 170 of 255, which keeps it apart from the opaque
    // fill of a selected day.
    QTest::newRow("today") << CellState::today << kOnFill << 16 << QColor::fromRgba(0xAADC349E) << none
                           << 0.0;
    QTest::newRow("holiday") << CellState::holiday << kPrimary << 14 << none << kPrimary << 1.4;
    QTest::newRow("within a range") << CellState::withinRange << QColor::fromRgba(0xDD000000) << 14 << none
                                    << none << 0.0;
    QTest::newRow("outside") << CellState::outside << kPrimary << 14 << none << none << 0.0;
    QTest::newRow("weekend") << CellState::weekend << kPrimary << 14 << none << none << 0.0;
    QTest::newRow("default") << CellState::normal << kPrimary << 14 << none << none << 0.0;
}

void TstCalendarCells::looks()
{
    QFETCH(CellState, state);
    QFETCH(QColor, text);
    QFETCH(int, size);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    QFETCH(double, borderWidth);

    // Drive a cell into the state through its flags.
    CellFlags flags;
    // Each state is reached by its one flag alone, so precedence plays no part here; normal is
    // what remains when none is set.
    switch (state) {
    case CellState::disabled:
        flags.disabled = true;
        break;
    case CellState::selected:
        flags.selected = true;
        break;
    case CellState::rangeStart:
        flags.rangeStart = true;
        break;
    case CellState::rangeEnd:
        flags.rangeEnd = true;
        break;
    case CellState::today:
        flags.today = true;
        break;
    case CellState::holiday:
        flags.holiday = true;
        break;
    case CellState::withinRange:
        flags.withinRange = true;
        break;
    case CellState::outside:
        flags.outside = true;
        break;
    case CellState::weekend:
        flags.weekend = true;
        break;
    case CellState::normal:
        break;
    }
    CellContentController cell;
    // Outside this bracket a change of look would start at progress 0, and fillColor() would still
    // give the old fill instead of the final one.
    cell.classBegin();
    cell.setDay(d(2026, 12, 16));
    cell.setFlags(flags);
    cell.componentComplete();

    QCOMPARE(cell.cellState(), state);
    QCOMPARE(cell.textColor(), text);
    QCOMPARE(cell.font().pixelSize(), size);
    QCOMPARE(cell.font().family(), Style::fontFamily());
    QCOMPARE(cell.fillColor(), fill.isValid() ? fill : QColor(Qt::transparent));
    QCOMPARE(cell.borderColor(), border.isValid() ? border : QColor(Qt::transparent));
    QCOMPARE(cell.borderWidth(), borderWidth);
    QCOMPARE(cell.margin(), 6.0);
}

// Follows one cell through selecting, deselecting and a reselection that is cut short. Each change
// of look emits decorationRetargeted and puts the progress back to 0. No animation runs in the
// test, so it calls setProgress() itself to move the fade along.
void TstCalendarCells::selectionFadesInAndOut()
{
    CellContentController cell;
    // Without classBegin() the cell counts as complete from the start, so the selection below is a
    // real change and fades.
    cell.setDay(d(2026, 12, 16));
    QSignalSpy retargeted(&cell, &CellContentController::decorationRetargeted);

    cell.setSelected(true);
    QCOMPARE(retargeted.count(), 1);
    // The number is ready at once; the circle starts from nothing.
    QCOMPARE(cell.textColor(), kOnFill);
    QCOMPARE(cell.progress(), 0.0);
    QCOMPARE(cell.fillColor().alpha(), 0);
    // Half-way the fill is the brand colour at half strength, never a darker tint.
    cell.setProgress(0.5);
    // rgb() ignores alpha, so colour and strength are compared apart: 0.5 * 255 is 127.5, which
    // rounds to 128.
    QCOMPARE(cell.fillColor().rgb(), kPrimary.rgb());
    QCOMPARE(cell.fillColor().alpha(), 128);
    cell.setProgress(1);
    QCOMPARE(cell.fillColor(), kPrimary);

    // Deselected: back to an empty circle, again through the brand colour.
    cell.setSelected(false);
    QCOMPARE(retargeted.count(), 2);
    // The text colour changes in one step, while the circle at progress 0 still shows the old
    // state in full.
    QCOMPARE(cell.textColor(), kPrimary);
    QCOMPARE(cell.fillColor(), kPrimary);
    cell.setProgress(0.25);
    QCOMPARE(cell.fillColor().rgb(), kPrimary.rgb());
    // A quarter of the way out, 0.75 * 255 = 191.25 is left, so 191.
    QCOMPARE(cell.fillColor().alpha(), 191);
    cell.setProgress(1);
    QCOMPARE(cell.fillColor().alpha(), 0);

    // A change that keeps the look (weekend on a plain day) moves nothing.
    cell.setWeekend(true);
    // Weekend and normal have the same text, fill and border in looks_data(), so there is nothing
    // to fade and the count stays at 2.
    QCOMPARE(retargeted.count(), 2);

    // Reselected mid-way: the new fade starts from the circle as it is drawn.
    cell.setSelected(true);
    cell.setProgress(0.5);
    // The circle is at alpha 128 when the direction turns. A fade that began from the full fill of
    // the selected state would make it jump to 255 first.
    cell.setSelected(false);
    QCOMPARE(cell.fillColor().alpha(), 128);
}

// Inputs set before componentComplete() must not emit decorationRetargeted, and the progress is at
// its end already. Otherwise a filled cell, such as today's, would fade in whenever its page is
// built.
void TstCalendarCells::firstLookIsNotAnimated()
{
    CellContentController cell;
    QSignalSpy retargeted(&cell, &CellContentController::decorationRetargeted);
    cell.classBegin();
    cell.setDay(d(2026, 12, 14));
    cell.setToday(true);
    cell.componentComplete();
    QCOMPARE(retargeted.count(), 0);
    QCOMPARE(cell.progress(), 1.0);
    QCOMPARE(cell.fillColor(), QColor::fromRgba(0xAADC349E));
}

// Both texts come from the day alone and follow a later setDay() on the same cell. The number has
// no leading zero.
void TstCalendarCells::dayNumberAndLabel()
{
    CellContentController cell;
    cell.setDay(d(2027, 3, 1));
    QCOMPARE(cell.dayText(), QStringLiteral("1"));
    QCOMPARE(cell.accessibleLabel(), QStringLiteral("Monday, March 1, 2027"));
    cell.setDay(d(2026, 12, 14));
    QCOMPARE(cell.dayText(), QStringLiteral("14"));
    QCOMPARE(cell.accessibleLabel(), QStringLiteral("Monday, December 14, 2026"));
}

void TstCalendarCells::cldrTexts_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("monthYear");

    // Seven days in a row cover each weekday name once and cross into 2027, so month and year have
    // to change in the middle of a week.
    QTest::newRow("Sun") << d(2026, 12, 27) << "Sun"
                         << "Sunday"
                         << "December 27, 2026"
                         << "Dec 2026";
    QTest::newRow("Mon") << d(2026, 12, 28) << "Mon"
                         << "Monday"
                         << "December 28, 2026"
                         << "Dec 2026";
    QTest::newRow("Tue") << d(2026, 12, 29) << "Tue"
                         << "Tuesday"
                         << "December 29, 2026"
                         << "Dec 2026";
    QTest::newRow("Wed") << d(2026, 12, 30) << "Wed"
                         << "Wednesday"
                         << "December 30, 2026"
                         << "Dec 2026";
    QTest::newRow("Thu") << d(2026, 12, 31) << "Thu"
                         << "Thursday"
                         << "December 31, 2026"
                         << "Dec 2026";
    QTest::newRow("Fri") << d(2027, 1, 1) << "Fri"
                         << "Friday"
                         << "January 1, 2027"
                         << "Jan 2027";
    QTest::newRow("Sat") << d(2027, 1, 2) << "Sat"
                         << "Saturday"
                         << "January 2, 2027"
                         << "Jan 2027";
    // The short month must be the three-letter Sep; some English locales in CLDR write Sept.
    QTest::newRow("September") << d(2026, 9, 14) << "Mon"
                               << "Monday"
                               << "September 14, 2026"
                               << "Sep 2026";
}

void TstCalendarCells::cldrTexts()
{
    QFETCH(QDate, day);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    QFETCH(QString, longDate);
    QFETCH(QString, monthYear);

    QCOMPARE(CldrDateFormat::weekdayShort(day), shortName);
    QCOMPARE(CldrDateFormat::weekdayLong(day), longName);
    QCOMPARE(CldrDateFormat::longDate(day), longDate);
    QCOMPARE(CldrDateFormat::monthYear(day), monthYear);
    // The label is the long weekday and the long date joined by a comma, for example "Monday,
    // September 14, 2026".
    QCOMPARE(CldrDateFormat::dayLabel(day), longName + QStringLiteral(", ") + longDate);
    // An invalid date gives an empty text. This does not depend on the row and simply runs with
    // each of them.
    QVERIFY(CldrDateFormat::monthYear(QDate()).isEmpty());
}

// Takes one model through a page, a focus change, a height change and a row change. Each step
// builds on the state left by the one before, so their order matters.
void TstCalendarCells::rowModel()
{
    TableCalendarBaseController body;
    body.classBegin();
    body.setEarliestDay(d(2026, 9, 14));
    body.setLatestDay(d(2027, 3, 14));
    body.setFocusedDay(d(2026, 12, 30));
    body.componentComplete();

    CalendarPageRowModel days;
    // The tester stays attached through the steps below and reports a breach of the item model
    // rules, such as rows changing without the proper signals, as a test failure.
    QAbstractItemModelTester tester(&days, QAbstractItemModelTester::FailureReportingMode::QtTest);
    days.setCore(body.core());
    // Page 0 starts on Sunday 13 September, and 15 * 7 = 105 days later is 27 December.
    days.setPage(15); // 27 December 2026 to 2 January 2027
    days.setRowWidth(420);

    QCOMPARE(days.rowCount(), 7);
    const QHash<int, QByteArray> roles = days.roleNames();
    // Finds a role by its name. An unknown name gives 0, which is Qt::DisplayRole, so a misspelt
    // one shows up in the value read and not here.
    auto role = [&](const char *name) { return roles.key(name); };
    QCOMPARE(days.index(0).data(role("day")).toDateTime(), toUtcMidnight(d(2026, 12, 27)));
    QCOMPARE(days.index(6).data(role("day")).toDateTime(), toUtcMidnight(d(2027, 1, 2)));
    QCOMPARE(days.index(3).data(role("focusedDay")).toDateTime(), toUtcMidnight(d(2026, 12, 30)));
    // The row width is split over 7 columns: 420 / 7 = 60. With no bounded height set yet, the row
    // has its own height of 52.
    QCOMPARE(days.index(0).data(role("cellWidth")).toDouble(), 60.0);
    QCOMPARE(days.index(0).data(role("cellHeight")).toDouble(), 52.0);

    // The focus moves with a page turn; the cells hear of it.
    QSignalSpy changed(&days, &QAbstractItemModel::dataChanged);
    // The focus goes from 30 December to 1 January inside the same week, so the rows keep their
    // days. One dataChanged has to do for the whole row, not one per cell.
    body.core()->setFocus(d(2027, 1, 1), 15);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(days.index(0).data(role("focusedDay")).toDateTime(), toUtcMidnight(d(2027, 1, 1)));

    // The 16 of the weekday row come off first, and the single week row gets the rest: 200 - 16 =
    // 184.
    body.setBoundedHeight(200);
    QCOMPARE(days.index(0).data(role("cellHeight")).toDouble(), 184.0);

    CalendarPageRowModel names;
    names.setWeekdayRow(true);
    names.setCore(body.core());
    names.setPage(0);
    QCOMPARE(names.rowCount(), 7);
    // A row covers the whole week, even where it reaches past the limits: 13 September is the day
    // before the earliest day. The cells here have the height of the weekday row, not that of the
    // week row, although the controller is still bounded to 200.
    QCOMPARE(names.index(0).data(role("day")).toDateTime(), toUtcMidnight(d(2026, 9, 13)));
    QCOMPARE(names.index(0).data(role("cellHeight")).toDouble(), 16.0);

    // Only whole rows of 7 are shown: there is no second row on a week page.
    days.setRow(1);
    // A week page has 8 days in its list, the eighth being the next Sunday. Row 1 would begin at
    // that day and could not be filled.
    QCOMPARE(days.rowCount(), 0);
}

// The cells hand out fonts, which need a GUI application, so the guiless main of the date and
// control tests would not do here.
QTEST_MAIN(TstCalendarCells)
#include "tst_calendar_cells.moc"
