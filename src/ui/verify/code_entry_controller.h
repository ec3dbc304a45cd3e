#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The rules of the six-box code entry: what the hidden entry may hold (digits only, at most
// six, however they arrive) and how each box looks.
class CodeEntryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int length READ length CONSTANT)
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY codeChanged)
public:
    enum BoxLook {
        Blank,  // white, accent frame
        Next,   // takes the next digit while the entry has the focus
        Filled, // holds a digit
    };
    Q_ENUM(BoxLook)

    static constexpr int kLength = 6;

    explicit CodeEntryController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] static int length() { return kLength; }
    [[nodiscard]] QString code() const { return m_code; }
    [[nodiscard]] bool complete() const { return m_code.size() == kLength; }

    // The ASCII digits of a proposed text, in order, at most `maxLength` of them.
    [[nodiscard]] Q_INVOKABLE static QString filtered(const QString &proposed, int maxLength = kLength);
    // Takes what the hidden entry now holds and returns what it may hold; the code follows.
    // Emits completed() when the code reaches six digits.
    Q_INVOKABLE QString accept(const QString &proposed);

    [[nodiscard]] Q_INVOKABLE static orvane::CodeEntryController::BoxLook boxLook(int index, int filled,
                                                                                  bool focused);

signals:
    void codeChanged();
    void completed();

private:
    QString m_code;
};

} // namespace orvane
