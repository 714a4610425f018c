#pragma once

// The QML singleton UxConstants: the durations and easing curves that every
// animation of the pages shares, so that motion feels the same everywhere.

#include <QEasingCurve>
#include <QObject>

class UxConstants : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int motionSmall READ motionSmall CONSTANT)
    Q_PROPERTY(int motionLarge READ motionLarge CONSTANT)
    Q_PROPERTY(int motionExpressive READ motionExpressive CONSTANT)
    Q_PROPERTY(int easingOut READ easingOut CONSTANT)
    Q_PROPERTY(int easingIn READ easingIn CONSTANT)
    Q_PROPERTY(int easingInOut READ easingInOut CONSTANT)

public:
    explicit UxConstants(QObject *parent = nullptr);
    ~UxConstants() override;

    // Durations in milliseconds.
    int motionSmall() const { return 200; }
    int motionLarge() const { return 300; }
    int motionExpressive() const { return 500; }
    // Easing types (QEasingCurve::Type).
    int easingOut() const { return QEasingCurve::OutQuart; }
    int easingIn() const { return QEasingCurve::InQuart; }
    int easingInOut() const { return QEasingCurve::InOutQuart; }
};
