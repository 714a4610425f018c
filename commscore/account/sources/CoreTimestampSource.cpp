#include "commscore/account/sources/CoreTimestampSource.h"

CoreTimestampSource::CoreTimestampSource(QObject *parent)
    : QObject(parent)
{
}

CoreTimestampSource::~CoreTimestampSource() = default;

qint64 CoreTimestampSource::currentTimestamp()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Needs a directly connected receiver to get an answer; with several, Qt returns the value of the
// last slot called.
QDateTime CoreTimestampSource::requestTimestamp()
{
    return emit timestampRequested();
}
