/*
 * Filters what is typed or pasted into the code and tells how each box looks; accept() runs the
 * text through filtered() and signals only when the kept digits differ.
 */
#include "ui/verify/code_entry_controller.h"

namespace orvane {

QString CodeEntryController::filtered(const QString &proposed, int maxLength)
{
    QString digits;
    for (const QChar c : proposed) {
        if (digits.size() >= maxLength)
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QString CodeEntryController::accept(const QString &proposed)
{
    QString kept = filtered(proposed);
    if (kept != m_code) {
        // Taken before m_code changes, so that completed() marks the step from incomplete to
        // complete, not one full code replacing another.
        const bool wasComplete = complete();
        m_code = kept;
        emit codeChanged();
        if (complete() && !wasComplete)
            emit completed();
    }
    return kept;
}

CodeEntryController::BoxLook CodeEntryController::boxLook(int index, int filled, bool focused)
{
    if (index < filled)
        return Filled;
    // The box for the next digit, or the last one once all are filled.
    if (focused && index == qMin(filled, kLength - 1))
        return Next;
    return Blank;
}

} // namespace orvane
