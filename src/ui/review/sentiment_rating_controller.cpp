/*
 * Turns taps and drags into a rating from 0 to 5. Both tap and dragTo work out the next rating
 * with a static function and pass it to setRating, which signals real changes only. The dragging
 * flag is separate state: dragTo does not look at it.
 */
#include "ui/review/sentiment_rating_controller.h"

#include <QtMath>

#include <array>
#include <cmath>

namespace orvane {

namespace {

struct Face {
    const char *icon;
    QRgb color;
};

// Order matters: the face at position 1 is element 0, and position 5 is element 4.
constexpr std::array<Face, SentimentRatingController::kItemCount> kFaces{{
    {"sentiment_very_dissatisfied", 0xFFF44336},
    {"sentiment_dissatisfied", 0xFFFF5252},
    {"sentiment_neutral", 0xFFFFC107},
    {"sentiment_satisfied", 0xFF8BC34A},
    {"sentiment_very_satisfied", 0xFF4CAF50},
}};

bool isFace(int position)
{
    return position >= 1 && position <= SentimentRatingController::kItemCount;
}

} // namespace

int SentimentRatingController::ratingAfterTap(int rating, int position)
{
    if (!isFace(position))
        return rating;
    // The only way back to no choice by tapping: the first face again.
    if (position == 1 && rating == 1)
        return 0;
    return position;
}

int SentimentRatingController::ratingAtDistance(double distance)
{
    // Positive infinity gives 5; negative infinity and NaN give 0.
    if (!std::isfinite(distance))
        return distance > 0 ? kItemCount : 0;
    // With steps of 56, a distance of 27 gives 0, 28 gives 1 and 140 gives 3.
    const double steps = std::round(distance / kItemExtent);
    // Bounded while still a double, because converting a huge value to int is undefined.
    return int(qBound(0.0, steps, double(kItemCount)));
}

QColor SentimentRatingController::faceColor(int position)
{
    return isFace(position) ? QColor::fromRgba(kFaces[size_t(position - 1)].color) : unratedColor();
}

QString SentimentRatingController::faceIcon(int position)
{
    return isFace(position) ? QString::fromLatin1(kFaces[size_t(position - 1)].icon) : QString();
}

void SentimentRatingController::tap(int position)
{
    setRating(ratingAfterTap(m_rating, position));
}

void SentimentRatingController::beginDrag()
{
    setDragging(true);
}

void SentimentRatingController::dragTo(double distance)
{
    setRating(ratingAtDistance(distance));
}

void SentimentRatingController::endDrag()
{
    setDragging(false);
}

void SentimentRatingController::setRating(int rating)
{
    // A drag that stays on the same face therefore emits nothing.
    if (m_rating == rating)
        return;
    m_rating = rating;
    emit ratingChanged();
    emit rated(rating);
}

void SentimentRatingController::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

} // namespace orvane
