#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The rules of the five-face rating: whole numbers 0..5, a tap chooses a face (a second tap
// on the first face clears it), a drag follows the finger along the row.
class SentimentRatingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int rating READ rating NOTIFY ratingChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(int itemCount READ itemCount CONSTANT)
    Q_PROPERTY(double itemSize READ itemSize CONSTANT)
    Q_PROPERTY(double itemExtent READ itemExtent CONSTANT)
    Q_PROPERTY(QColor unratedColor READ unratedColor CONSTANT)
    Q_PROPERTY(QColor glowColor READ glowColor CONSTANT)
    Q_PROPERTY(double glowSpread READ glowSpread CONSTANT)
public:
    static constexpr int kItemCount = 5;
    static constexpr double kItemSize = 40;
    // One face and the space after it: a drag counts faces in these steps.
    static constexpr double kItemExtent = 56;
    static constexpr double kGlowSpread = 2;

    explicit SentimentRatingController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] int rating() const { return m_rating; }
    [[nodiscard]] bool dragging() const { return m_dragging; }
    [[nodiscard]] static int itemCount() { return kItemCount; }
    [[nodiscard]] static double itemSize() { return kItemSize; }
    [[nodiscard]] static double itemExtent() { return kItemExtent; }
    // The light theme's disabled colour (black at 38 %) and its accent.
    [[nodiscard]] static QColor unratedColor() { return QColor::fromRgba(0x61000000); }
    [[nodiscard]] static QColor glowColor() { return QColor::fromRgba(0xFFE91E63); }
    [[nodiscard]] static double glowSpread() { return kGlowSpread; }

    // The rating after a tap on the face at position (1..5); other positions change nothing.
    [[nodiscard]] static int ratingAfterTap(int rating, int position);
    // The rating for a finger at distance from the row's left edge.
    [[nodiscard]] static int ratingAtDistance(double distance);

    // Colour and icon of the face at position (1..5).
    Q_INVOKABLE static QColor faceColor(int position);
    Q_INVOKABLE static QString faceIcon(int position);

    Q_INVOKABLE void tap(int position);
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragTo(double distance);
    Q_INVOKABLE void endDrag();

signals:
    void ratingChanged();
    void draggingChanged();
    // Each new rating, as the customer chooses it.
    void rated(int rating);

private:
    void setRating(int rating);
    void setDragging(bool dragging);

    int m_rating = 0;
    bool m_dragging = false;
};

} // namespace orvane
