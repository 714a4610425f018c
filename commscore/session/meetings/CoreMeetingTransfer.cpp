/*
 * Keeps at most one meeting offer and ends a call that moves into it. offerMeeting() creates,
 * retitles or deletes the offer, and the other methods read it through a QPointer.
 */
#include "commscore/session/meetings/CoreMeetingTransfer.h"

#include "commscore/session/calls/Call.h"
#include "platform/Log.h"

CoreMeetingOffer::CoreMeetingOffer(const QString &title, QObject *parent)
    : QObject(parent)
    , m_title(title)
{
}

CoreMeetingOffer::~CoreMeetingOffer() = default;

void CoreMeetingOffer::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(title);
}

CoreMeetingTransfer::CoreMeetingTransfer(QObject *parent)
    : QObject(parent)
{
}

CoreMeetingTransfer::~CoreMeetingTransfer() = default;

QObject *CoreMeetingTransfer::meetingFor(const QString &party) const
{
    if (party.isEmpty())
        return nullptr;
    // The party is only checked for being empty; every other address gets the same offer.
    return m_offer.data();
}

bool CoreMeetingTransfer::moveCall(Call *call)
{
    if (!m_offer || !call || call->isFinished())
        return false;
    ++m_movedCalls;
    LOG_CAT(2, "core") << "A call moves into the offered meeting";
    call->hangUp();
    return true;
}

void CoreMeetingTransfer::offerMeeting(const QString &title)
{
    if (title.isEmpty()) {
        if (!m_offer)
            return;
        // Deleting the object clears the QPointer, so receivers of offerChanged already find no
        // offer.
        delete m_offer.data();
    } else if (m_offer) {
        // The object stays the same, so titleChanged reports this and offerChanged does not.
        m_offer->setTitle(title);
        return;
    } else {
        m_offer = new CoreMeetingOffer(title, this);
    }
    emit offerChanged();
}
