#pragma once

#include "widgets/calendar/customization/calendar_style.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The ten facts a day cell is drawn from.
struct CellFlags {
    bool todayHighlight = true;
    bool today = false;
    bool selected = false;
    bool rangeStart = false;
    bool rangeEnd = false;
    bool withinRange = false;
    bool outside = false;
    bool disabled = false;
    bool holiday = false;
    bool weekend = false;
};

// Disabled beats selected, which beats the range ends, then today (when highlighted), holiday,
// within a range and outside; anything else is a weekend or plain day.
[[nodiscard]] CellState resolveCellState(const CellFlags &flags);

// What one day cell shows: the number, its style, the circle behind it and the label a screen
// reader speaks. A change of the circle is animated by the view through `progress` (0 → 1 over
// `decorationDuration`, started on decorationRetargeted); the number's style changes at once.
class CellContentController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QDate day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(QDate focusedDay MEMBER m_focusedDay NOTIFY focusedDayChanged)
    Q_PROPERTY(bool todayHighlight READ todayHighlight WRITE setTodayHighlight NOTIFY flagsChanged)
    Q_PROPERTY(bool today READ today WRITE setToday NOTIFY flagsChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY flagsChanged)
    Q_PROPERTY(bool rangeStart READ rangeStart WRITE setRangeStart NOTIFY flagsChanged)
    Q_PROPERTY(bool rangeEnd READ rangeEnd WRITE setRangeEnd NOTIFY flagsChanged)
    Q_PROPERTY(bool withinRange READ withinRange WRITE setWithinRange NOTIFY flagsChanged)
    Q_PROPERTY(bool outside READ outside WRITE setOutside NOTIFY flagsChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY flagsChanged)
    Q_PROPERTY(bool holiday READ holiday WRITE setHoliday NOTIFY flagsChanged)
    Q_PROPERTY(bool weekend READ weekend WRITE setWeekend NOTIFY flagsChanged)

    Q_PROPERTY(int cellState READ cellStateValue NOTIFY lookChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY dayChanged)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY dayChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY lookChanged)
    Q_PROPERTY(QFont font READ font NOTIFY lookChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY decorationChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY decorationChanged)
    Q_PROPERTY(double borderWidth READ borderWidth NOTIFY decorationChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY decorationChanged)
    Q_PROPERTY(double margin READ margin CONSTANT)
    Q_PROPERTY(int decorationDuration READ decorationDuration CONSTANT)
public:
    explicit CellContentController(QObject *parent = nullptr);

    void classBegin() override { m_complete = false; }
    void componentComplete() override { m_complete = true; }

    [[nodiscard]] QDate day() const { return m_day; }
    void setDay(QDate day);

    [[nodiscard]] const CellFlags &flags() const { return m_flags; }
    void setFlags(const CellFlags &flags);

    [[nodiscard]] bool todayHighlight() const { return m_flags.todayHighlight; }
    void setTodayHighlight(bool v) { setFlag(&CellFlags::todayHighlight, v); }
    [[nodiscard]] bool today() const { return m_flags.today; }
    void setToday(bool v) { setFlag(&CellFlags::today, v); }
    [[nodiscard]] bool selected() const { return m_flags.selected; }
    void setSelected(bool v) { setFlag(&CellFlags::selected, v); }
    [[nodiscard]] bool rangeStart() const { return m_flags.rangeStart; }
    void setRangeStart(bool v) { setFlag(&CellFlags::rangeStart, v); }
    [[nodiscard]] bool rangeEnd() const { return m_flags.rangeEnd; }
    void setRangeEnd(bool v) { setFlag(&CellFlags::rangeEnd, v); }
    [[nodiscard]] bool withinRange() const { return m_flags.withinRange; }
    void setWithinRange(bool v) { setFlag(&CellFlags::withinRange, v); }
    [[nodiscard]] bool outside() const { return m_flags.outside; }
    void setOutside(bool v) { setFlag(&CellFlags::outside, v); }
    [[nodiscard]] bool disabled() const { return m_flags.disabled; }
    void setDisabled(bool v) { setFlag(&CellFlags::disabled, v); }
    [[nodiscard]] bool holiday() const { return m_flags.holiday; }
    void setHoliday(bool v) { setFlag(&CellFlags::holiday, v); }
    [[nodiscard]] bool weekend() const { return m_flags.weekend; }
    void setWeekend(bool v) { setFlag(&CellFlags::weekend, v); }

    [[nodiscard]] CellState cellState() const { return m_state; }
    [[nodiscard]] int cellStateValue() const { return static_cast<int>(m_state); }
    [[nodiscard]] QString dayText() const;
    [[nodiscard]] QString accessibleLabel() const;
    [[nodiscard]] QColor textColor() const;
    [[nodiscard]] QFont font() const;

    // The circle as drawn now: between the previous and the new look while animating.
    [[nodiscard]] CellDecoration decoration() const;
    [[nodiscard]] CellDecoration targetDecoration() const { return m_target; }
    // For drawing: no fill or no border is a transparent colour.
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] QColor borderColor() const;
    [[nodiscard]] double borderWidth() const { return decoration().borderWidth; }
    [[nodiscard]] double progress() const { return m_progress; }
    void setProgress(double progress);
    [[nodiscard]] static double margin() { return CalendarStyle::cellMargin(); }
    [[nodiscard]] static int decorationDuration() { return 250; }

signals:
    void dayChanged();
    void focusedDayChanged();
    void flagsChanged();
    void lookChanged();
    void decorationChanged();
    // The circle has a new look to move to; the view runs `progress` from 0 to 1.
    void decorationRetargeted();

private:
    void setFlag(bool CellFlags::*flag, bool value);
    void updateLook();

    QDate m_day;
    QDate m_focusedDay;
    CellFlags m_flags;
    CellState m_state = CellState::normal;
    CellLook m_look;
    CellDecoration m_from;
    CellDecoration m_target;
    double m_progress = 1;
    bool m_complete = true;
};

} // namespace orvane
