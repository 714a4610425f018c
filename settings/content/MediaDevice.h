#pragma once

// One device a drop-down of the Audio and Video page offers: the name shown
// and the core's id of the device.

#include <QByteArray>
#include <QString>

struct MediaDevice
{
    QString name;
    QByteArray id;
};
