#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The profile page's state: the last picked picture and which sections are open.
class ProfileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pickedPath READ pickedPath NOTIFY pictureChanged)
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicked READ hasPicked NOTIFY pictureChanged)
    Q_PROPERTY(bool profileDetailsExpanded READ profileDetailsExpanded NOTIFY profileDetailsExpandedChanged)
    Q_PROPERTY(bool addressDetailsExpanded READ addressDetailsExpanded NOTIFY addressDetailsExpandedChanged)
public:
    static constexpr auto kPackagedPicture = "qrc:/assets/user_profile.jpg";

    explicit ProfileController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QString pickedPath() const { return m_pickedPath; }
    [[nodiscard]] bool hasPicked() const { return !m_pickedPath.isEmpty(); }
    // The picked file, or the packaged portrait until a pick.
    [[nodiscard]] QUrl pictureSource() const;
    [[nodiscard]] bool profileDetailsExpanded() const { return m_profileDetailsExpanded; }
    [[nodiscard]] bool addressDetailsExpanded() const { return m_addressDetailsExpanded; }

    // A later pick replaces the earlier one; an empty path is no pick.
    Q_INVOKABLE void setPicked(const QString &path);
    Q_INVOKABLE void toggleProfileDetails();
    Q_INVOKABLE void toggleAddressDetails();

signals:
    void pictureChanged();
    void profileDetailsExpandedChanged();
    void addressDetailsExpandedChanged();

private:
    QString m_pickedPath;
    bool m_profileDetailsExpanded = true;
    bool m_addressDetailsExpanded = true;
};

} // namespace orvane
