/*
 * Derives the pager's current page from a continuous position and tells which page a control may
 * go to. Only setPosition moves the current page. A page change started by a control is bracketed
 * by beginControlMove, which hands out a number, and endControlMove, which needs that number back.
 */
#include "ui/intro/intro_controller.h"

#include "values/style.h"

#include <cmath>

namespace orvane {

IntroController::IntroController(QObject *parent) : QObject(parent) {}

QStringList IntroController::titles()
{
    return {tr("Multiple types of services  "), tr("Easy online payment"),
            tr("Book your appointment online")};
}

QString IntroController::body()
{
    return tr("It is a long established fact that a reader will be distracted by the readable "
              "content of a page when looking at its layout");
}

QStringList IntroController::images()
{
    return {QStringLiteral("intro_c.png"), QStringLiteral("intro_b.png"), QStringLiteral("intro_a.png")};
}

QString IntroController::imageSource(int page)
{
    const QStringList names = images();
    if (page < 0 || page >= names.size())
        return {};
    return QStringLiteral("qrc:/assets/") + names.at(page);
}

void IntroController::setPosition(double position)
{
    // NaN and infinity count as 0, because lround below has no defined result for them.
    const double clamped = std::isfinite(position) ? position : 0.0;
    // Both sides are shifted by 1 because qFuzzyCompare does not work when one value is 0.
    if (qFuzzyCompare(clamped + 1, m_position + 1))
        return;
    m_position = clamped;
    emit positionChanged();
    // The current page is the one nearest to the position (overscroll stays on an end page).
    const int page = qBound(0, static_cast<int>(std::lround(m_position)), pageCount() - 1);
    // Position 1.4 gives page 1 and 1.5 gives page 2. The controls are signalled too, as
    // skipVisible and doneShown are computed from the page.
    if (page != m_currentPage) {
        m_currentPage = page;
        emit currentPageChanged();
        emit controlsChanged();
    }
}

int IntroController::nextTarget() const
{
    if (m_controlMoving || doneShown())
        return -1;
    return m_currentPage + 1;
}

int IntroController::skipTarget() const
{
    return skipVisible() ? pageCount() - 1 : -1;
}

int IntroController::dotTarget(int page) const
{
    return (page >= 0 && page < pageCount()) ? page : -1;
}

int IntroController::beginControlMove(bool isSkip)
{
    m_controlMoving = true;
    // A running skip stays a skip when another control takes over, so skipVisible remains false
    // until the latest move ends.
    m_skipping = m_skipping || isSkip;
    emit controlsChanged();
    return ++m_lastMove;
}

void IntroController::endControlMove(int move)
{
    // With moves 1 and 2 begun, ending 1 changes nothing; ending 2 twice signals once.
    if (move != m_lastMove || (!m_controlMoving && !m_skipping))
        return;
    m_controlMoving = false;
    m_skipping = false;
    emit controlsChanged();
}

double IntroController::blend(int page, double position)
{
    // 0 at the current look, 1 a full page away or more.
    return qBound(0.0, std::abs(position - page), 1.0);
}

double IntroController::dotWidth(int page, double position)
{
    // Half a page away the width is 22 - 12 × 0.5 = 16.
    return 22.0 + (10.0 - 22.0) * blend(page, position);
}

double IntroController::dotRadius(int page, double position)
{
    Q_UNUSED(page)
    Q_UNUSED(position)
    // A radius of 25 on a 10-high pill draws as a fully round end, as does the circle's 5.
    return 5.0;
}

QColor IntroController::dotColor(int page, double position)
{
    const double t = blend(page, position);
    const QColor a = QColor::fromRgba(0xFFE3E2E2);
    const QColor b = Style::colorAccent();
    // Mixes each channel linearly; the result is opaque whatever the accent's alpha.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, 1.0);
}

} // namespace orvane
