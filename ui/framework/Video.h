#pragma once

// Draws the frames of one video stream of a session (the remote video of a
// call or the own preview). The frames come from a video renderer of the
// core library, which the item will own.

#include <QQuickItem>

class Video : public QQuickItem
{
    Q_OBJECT

public:
    explicit Video(QQuickItem *parent = nullptr);
    ~Video() override;
};
