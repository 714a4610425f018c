/*
 * Fixes the close code at construction; nothing changes it later.
 */
#include "commscore/session/meetings/MeetingEndInfo.h"

MeetingEndInfo::MeetingEndInfo(int closeCode, QObject *parent)
    : QObject(parent)
    , m_closeCode(closeCode)
{
}

MeetingEndInfo::~MeetingEndInfo() = default;
