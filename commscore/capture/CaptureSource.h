#pragma once

// Something the capture library can take a picture of besides applications
// and displays (a shared view, a video surface): the owner keeps its current
// picture here, and a request for the source copies it.

#include <QImage>
#include <QObject>

class CaptureSource : public QObject
{
    Q_OBJECT

public:
    explicit CaptureSource(QObject *parent = nullptr);
    ~CaptureSource() override;

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }

private:
    QImage m_picture;
};
