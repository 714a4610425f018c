/*
 * Constructs an empty source; its picture is kept through the header's accessors.
 */
#include "commscore/capture/CaptureSource.h"

CaptureSource::CaptureSource(QObject *parent)
    : QObject(parent)
{
}

CaptureSource::~CaptureSource() = default;
