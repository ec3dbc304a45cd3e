#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The part of the booking form that the rescheduling form repeats: the calendar's range and
// focus, the picked day and the time slot. Every change that redraws the form emits rebuilt();
// a turned page only records its focused day, to be used at the next rebuild.
class BookingFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Local start of day: a JavaScript date that keeps its local date in every zone.
    Q_PROPERTY(QDateTime kFirstDay READ kFirstDay CONSTANT)
    Q_PROPERTY(QDateTime kLastDay READ kLastDay CONSTANT)
    Q_PROPERTY(QDateTime today READ today CONSTANT)
    Q_PROPERTY(QDateTime focusedDay READ focusedDay NOTIFY rebuilt)
    // Invalid while no day is picked.
    Q_PROPERTY(QDateTime selectedDay READ selectedDay NOTIFY rebuilt)
    Q_PROPERTY(int selectedSlot READ selectedSlot NOTIFY rebuilt)
    Q_PROPERTY(int slotCount READ slotCount CONSTANT)
public:
    static constexpr int kSlotCount = 9;
    static constexpr int kMonthsEachWay = 3;

    // Takes today from the calendar clock.
    explicit BookingFormController(QObject *parent = nullptr);
    BookingFormController(const QDateTime &today, QObject *parent);

    // The first and last day offered around `today`: its month minus and plus three, the
    // day of the month kept and rolled over (31 May gives 3 March, 2 March in a leap year).
    [[nodiscard]] static QDate firstDayFor(QDate today);
    [[nodiscard]] static QDate lastDayFor(QDate today);

    [[nodiscard]] QDateTime kFirstDay() const { return m_firstDay.startOfDay(); }
    [[nodiscard]] QDateTime kLastDay() const { return m_lastDay.startOfDay(); }
    [[nodiscard]] QDate firstDay() const { return m_firstDay; }
    [[nodiscard]] QDate lastDay() const { return m_lastDay; }
    [[nodiscard]] QDateTime today() const { return m_today; }
    [[nodiscard]] QDateTime focusedDay() const;
    [[nodiscard]] QDate focusedDate() const { return m_focusedDay; }
    [[nodiscard]] QDateTime selectedDay() const;
    [[nodiscard]] QDate selectedDate() const { return m_selectedDay; }
    [[nodiscard]] int selectedSlot() const { return m_selectedSlot; }
    [[nodiscard]] static int slotCount() { return kSlotCount; }

    // The calendar's handlers. Days come as JavaScript dates that stand for their local date.
    Q_INVOKABLE void onDayPicked(const QDateTime &picked, const QDateTime &focused);
    Q_INVOKABLE void onPageTurned(const QDateTime &focused);
    [[nodiscard]] Q_INVOKABLE bool isDaySelected(QDate day) const;

    // A tap on a slot; an index outside the grid is ignored.
    Q_INVOKABLE void selectSlot(int index);
    // Redraws the form with its current state.
    Q_INVOKABLE void rebuild();

signals:
    void rebuilt();

private:
    void init(const QDateTime &today);

    QDateTime m_today;
    QDate m_firstDay;
    QDate m_lastDay;
    QDate m_focusedDay;
    QDate m_selectedDay;
    int m_selectedSlot = -1;
};

} // namespace orvane
