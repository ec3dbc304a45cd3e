#pragma once

#include <QAbstractListModel>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class CarouselController;

// The slides a carousel has built: a few slots around the centre, each showing one
// virtual page. A page keeps its slot while it stays in view, so a slide's picture is
// not rebuilt as the carousel moves.
class CarouselSlotModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a CarouselController")
public:
    enum Roles { PageRole = Qt::UserRole + 1, SlideIndexRole, SlideXRole, SlideScaleRole };
    explicit CarouselSlotModel(CarouselController *controller);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void refresh(); // after a move, a resize or a new count

private:
    CarouselController *m_controller;
    int m_rows = 0;
};

// An endless, snapping carousel of `count` slides: virtual pages ..., -1, 0, 1, ...
// show slide (page mod count). Positions are in pages; page 0 is the first slide.
class CarouselController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int initialPage READ initialPage WRITE setInitialPage NOTIFY initialPageChanged)
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY geometryChanged)
    Q_PROPERTY(double viewportFraction READ viewportFraction WRITE setViewportFraction NOTIFY geometryChanged)
    Q_PROPERTY(bool enlargeCenter READ enlargeCenter WRITE setEnlargeCenter NOTIFY geometryChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(int autoPlayInterval READ autoPlayInterval WRITE setAutoPlayInterval NOTIFY autoPlayChanged)
    Q_PROPERTY(int autoPlayAnimationDuration READ autoPlayAnimationDuration WRITE setAutoPlayAnimationDuration
                   NOTIFY autoPlayChanged)
    Q_PROPERTY(bool pauseOnTouch READ pauseOnTouch WRITE setPauseOnTouch NOTIFY autoPlayChanged)
    Q_PROPERTY(bool pauseOnManualNavigate READ pauseOnManualNavigate WRITE setPauseOnManualNavigate NOTIFY
                   autoPlayChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(double slideWidth READ slideWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY interactionChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY interactionChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY interactionChanged)
    Q_PROPERTY(bool autoPlayActive READ autoPlayActive NOTIFY interactionChanged)
    Q_PROPERTY(orvane::CarouselSlotModel *slideSlots READ slideSlots CONSTANT)
public:
    enum ChangeReason { Timed, Manual, Controller };
    Q_ENUM(ChangeReason)

    static constexpr double kEnlargeFalloff = 0.3; // before easing: scale lost per page from the centre
    static constexpr int kSettleDuration = 300;
    static constexpr double kFlingVelocity = 50; // px/s that count as a fling

    explicit CarouselController(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    [[nodiscard]] int initialPage() const { return m_initialPage; }
    void setInitialPage(int page);
    [[nodiscard]] double viewWidth() const { return m_viewWidth; }
    void setViewWidth(double w);
    [[nodiscard]] double viewportFraction() const { return m_viewportFraction; }
    void setViewportFraction(double f);
    [[nodiscard]] bool enlargeCenter() const { return m_enlargeCenter; }
    void setEnlargeCenter(bool on);
    [[nodiscard]] bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool on);
    [[nodiscard]] int autoPlayInterval() const { return m_autoPlayInterval; }
    void setAutoPlayInterval(int ms);
    [[nodiscard]] int autoPlayAnimationDuration() const { return m_autoPlayDuration; }
    void setAutoPlayAnimationDuration(int ms);
    [[nodiscard]] bool pauseOnTouch() const { return m_pauseOnTouch; }
    void setPauseOnTouch(bool on);
    [[nodiscard]] bool pauseOnManualNavigate() const { return m_pauseOnManual; }
    void setPauseOnManualNavigate(bool on);

    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] int currentIndex() const;
    [[nodiscard]] double slideWidth() const { return m_viewWidth * m_viewportFraction; }
    [[nodiscard]] bool pressed() const { return m_pressed; }
    [[nodiscard]] bool dragging() const { return m_dragging; }
    [[nodiscard]] bool animating() const { return m_animation.state() == QAbstractAnimation::Running; }
    [[nodiscard]] bool autoPlayActive() const { return m_autoTimer.isActive(); }
    [[nodiscard]] CarouselSlotModel *slideSlots() const { return m_slots; }

    // Rules, exposed for the view and for tests.
    [[nodiscard]] static int realIndex(int page, int count);
    [[nodiscard]] static int nearestPage(double position);
    // The page a snapping carousel settles on after a release at `position` moving at
    // `velocity` px/s (positive towards later pages).
    [[nodiscard]] static int snapTarget(double position, double velocity, double slideWidth);
    [[nodiscard]] static double enlargeScale(double pagesFromCentre);
    [[nodiscard]] static int slotCountFor(double viewportFraction);
    // The page shown in a slot when the carousel is centred near `centrePage`.
    [[nodiscard]] static int pageForSlot(int slot, int slotCount, int centrePage);

    [[nodiscard]] int slotCount() const { return slotCountFor(m_viewportFraction); }
    [[nodiscard]] double slideX(int page) const;
    [[nodiscard]] double slideScale(int page) const;
    // The slide under a point of the view (for taps).
    [[nodiscard]] Q_INVOKABLE int slideIndexAt(double x) const;

    Q_INVOKABLE void nextPage(int durationMs = -1);
    Q_INVOKABLE void previousPage(int durationMs = -1);
    // Moves to a slide: forwards to a later index, backwards to an earlier one.
    Q_INVOKABLE void animateToPage(int index, int durationMs = 300);
    Q_INVOKABLE void jumpToPage(int index);

    // Pointer input (touch or mouse), x in view coordinates. release() returns true
    // when the press was a tap rather than a drag.
    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double x);
    Q_INVOKABLE bool release(double x);
    Q_INVOKABLE void cancel();

signals:
    void countChanged();
    void initialPageChanged();
    void geometryChanged();
    void autoPlayChanged();
    void positionChanged();
    void currentIndexChanged();
    void interactionChanged();
    // The slide at the centre changed, and why.
    void pageChanged(int index, orvane::CarouselController::ChangeReason reason);

private:
    void setPosition(double position);
    void animateTo(double target, int durationMs, const QEasingCurve &curve, ChangeReason reason);
    void stopAnimation();
    void updateAutoPlay();
    void onAutoTick();
    void onAnimationFinished();
    void settle(double velocity);

    int m_count = 0;
    int m_initialPage = 0;
    double m_viewWidth = 0;
    double m_viewportFraction = 0.8;
    bool m_enlargeCenter = false;
    bool m_autoPlay = false;
    int m_autoPlayInterval = 4000;
    int m_autoPlayDuration = 800;
    bool m_pauseOnTouch = true;
    bool m_pauseOnManual = true;

    double m_position = 0;
    int m_lastIndex = 0;
    ChangeReason m_reason = Controller;

    bool m_pressed = false;
    bool m_dragging = false;
    bool m_manualSettling = false;
    double m_pressX = 0;
    double m_dragStartPosition = 0;
    double m_lastX = 0;
    double m_velocity = 0;
    qint64 m_lastMoveMs = 0;
    QElapsedTimer m_clock;

    QTimer m_autoTimer;
    QVariantAnimation m_animation;
    CarouselSlotModel *m_slots;
};

// Fast-out-slow-in (0.4, 0, 0.2, 1) as a Qt easing curve.
[[nodiscard]] QEasingCurve fastOutSlowInCurve();

} // namespace orvane
