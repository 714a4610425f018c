/*
 * Keeps one core item's fields and links it to its service, presence source and room. Group
 * requests are not carried out here but emitted on the parent service. The presence source is
 * either set directly or fetched from an origin on first reading.
 */
#include "commscore/CoreItem.h"
#include "commscore/services/CoreService.h"

#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/session/meetings/CoreRoom.h"

CoreItem::CoreItem(int id, const QString &displayName, const QString &address, QObject *parent)
    : CoreActionTarget(0, parent)
    , m_id(id)
    , m_displayName(displayName)
    , m_address(address)
{
}

CoreItem::~CoreItem() = default;

QString CoreItem::logText() const
{
    return QStringLiteral("item#%1").arg(m_id);
}

void CoreItem::follow()
{
    m_followed = true;
}

void CoreItem::unfollow()
{
    m_followed = false;
}

void CoreItem::setField(int parameter, const QVariant &value)
{
    // Only the contact id is announced when it changes; other fields are stored silently.
    if (parameter != ContactIdField) {
        m_fields.insert(parameter, value);
        return;
    }
    const QVariant previous = m_fields.value(parameter);
    m_fields.insert(parameter, value);
    if (previous != value)
        emit contactIdChanged(previous);
}

void CoreItem::setItemValue(int value)
{
    m_itemValue = value;
    // The request goes out only when the parent is a CoreService; the last argument is true for a
    // value and false for a flag.
    if (auto *service = qobject_cast<CoreService *>(parent()))
        emit service->itemGroupRequested(m_id, value, true);
}

void CoreItem::setItemFlag(int flag)
{
    m_itemFlag = flag;
    if (auto *service = qobject_cast<CoreService *>(parent()))
        emit service->itemGroupRequested(m_id, flag, false);
}

void CoreItem::setText(const QString &text)
{
    m_text = text;
}

void CoreItem::apply(const QVariant &value, const QVariantMap &extra, int flags)
{
    Q_UNUSED(extra)
    Q_UNUSED(flags)
    m_appliedValue = value;
    // Counts calls, so applying the same value twice adds two.
    ++m_applyCount;
}

QObject *CoreItem::presenceSource() const
{
    // Asked for on first reading and then kept; if the origin answers null, the next reading asks
    // again.
    if (!m_presenceSource && m_presenceOrigin)
        m_presenceSource = m_presenceOrigin->presenceFor(m_address);
    return m_presenceSource.data();
}

void CoreItem::setPresenceSource(QObject *source)
{
    // Cleared before the comparison, so setting null also ends the on-demand lookup, even when no
    // source had been fetched yet.
    m_presenceOrigin.clear();
    if (source == m_presenceSource)
        return;
    m_presenceSource = source;
    emit presenceSourceChanged();
}

CorePresenceSource *CoreItem::pendingPresenceSource() const
{
    // Names the origin only while no source is held, so a caller can check without causing the
    // lookup.
    return m_presenceSource ? nullptr : m_presenceOrigin.data();
}

void CoreItem::setPresenceSourceOnDemand(CorePresenceSource *source)
{
    // The held source is dropped so that the next reading asks the new origin; no change signal is
    // sent.
    m_presenceSource.clear();
    m_presenceOrigin = source;
}

CoreRoom *CoreItem::roomObject() const
{
    return m_roomObject.data();
}

void CoreItem::setRoomObject(CoreRoom *room)
{
    m_roomObject = room;
}
