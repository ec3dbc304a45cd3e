#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The onboarding pager's rules: which page is current, which controls show, how each
// progress dot looks at a page position, and what a control-started page change may do.
class IntroController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QStringList images READ images CONSTANT)
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool skipping READ skipping NOTIFY controlsChanged)
    Q_PROPERTY(bool controlMoving READ controlMoving NOTIFY controlsChanged)
    Q_PROPERTY(bool skipVisible READ skipVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool doneShown READ doneShown NOTIFY controlsChanged)
public:
    explicit IntroController(QObject *parent = nullptr);

    [[nodiscard]] static int pageCount() { return 3; }
    [[nodiscard]] static QStringList titles();
    [[nodiscard]] static QString body();
    [[nodiscard]] static QStringList images();
    // Pictures of the first two pages sit inside 16 of padding; the third has none.
    Q_INVOKABLE static double imagePadding(int page) { return page < 2 ? 16 : 0; }
    // "assets/" + name, the way _buildImage finds a page picture.
    Q_INVOKABLE static QString imageSource(int page);

    [[nodiscard]] double position() const { return m_position; }
    void setPosition(double position);
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] bool skipping() const { return m_skipping; }
    [[nodiscard]] bool controlMoving() const { return m_controlMoving; }
    [[nodiscard]] bool skipVisible() const { return m_currentPage < pageCount() - 1 && !m_skipping; }
    [[nodiscard]] bool doneShown() const { return m_currentPage == pageCount() - 1; }

    // The target of a control, or -1 when the control must not react now.
    [[nodiscard]] Q_INVOKABLE int nextTarget() const;
    [[nodiscard]] Q_INVOKABLE int skipTarget() const;
    [[nodiscard]] Q_INVOKABLE int dotTarget(int page) const;
    [[nodiscard]] Q_INVOKABLE bool doneEnabled() const { return doneShown() && !m_controlMoving; }
    // Bracket a page change started by a control. A new change replaces a running one, so
    // only the end of the latest change (by its number) clears the moving and skipping state.
    Q_INVOKABLE int beginControlMove(bool isSkip);
    Q_INVOKABLE void endControlMove(int move);

    // Each dot blends between the current look (a 22 × 10 pill in 0xFFE3E2E2) and the plain
    // look (a 10 × 10 circle in the accent colour) by its distance from the page position.
    Q_INVOKABLE static double dotWidth(int page, double position);
    Q_INVOKABLE static double dotRadius(int page, double position);
    Q_INVOKABLE static QColor dotColor(int page, double position);

signals:
    void positionChanged();
    void currentPageChanged();
    void controlsChanged();

private:
    [[nodiscard]] static double blend(int page, double position);

    double m_position = 0;
    int m_currentPage = 0;
    bool m_skipping = false;
    bool m_controlMoving = false;
    int m_lastMove = 0;
};

} // namespace orvane
