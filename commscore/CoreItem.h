#pragma once

// One item of the core service (a contact, a history entry's party, the
// signed-in user's own item with id 0). The client looks items up by id
// through the service (CoreService::item) and offers actions on them.

#include "commscore/actions/CoreActionTarget.h"
#include "commscore/model/CoreValueMap.h"

#include <QHash>
#include <QPointer>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class CorePresenceSource;
class CoreRoom;

class CoreItem : public CoreActionTarget
{
    Q_OBJECT

public:
    using AddressEntry = QPair<int, QString>; // (kind, text)
    // The field that holds the provider contact's id for items of the
    // user's contacts; avatar look-ups by that id find the item.
    static constexpr int ContactIdField = 31;

    CoreItem(int id, const QString &displayName, const QString &address, QObject *parent = nullptr);
    ~CoreItem() override;

    int id() const { return m_id; }
    QString displayName() const { return m_displayName; }
    QString address() const { return m_address; }
    // A text for log records: the id only, never a name or an address.
    QString logText() const;
    bool isListed() const { return m_listed; }
    bool isFollowed() const { return m_followed; }
    bool canOpenWithChoice() const { return m_canOpenWithChoice; }
    bool offersChoice() const { return m_offersChoice; }
    QVariant field(int parameter) const { return m_fields.value(parameter); }
    QList<AddressEntry> addressList() const { return m_addressList; }
    QString alternateText() const { return m_alternateText; }
    // The item's presence object, or null. An item whose presence comes
    // from a presence source (setPresenceSourceOnDemand) has it made there
    // when first asked for.
    QObject *presenceSource() const;
    // The meeting room of the person (the user's own item: the own room),
    // or null.
    CoreRoom *roomObject() const;
    void setRoomObject(CoreRoom *room);

    void follow();
    void unfollow();
    // The item's two group operations: it joins (value) or leaves (flag)
    // the contact group of that id.
    void setItemValue(int value);
    void setItemFlag(int flag);
    // The choice made for the item: its text first, then the chosen value.
    void setText(const QString &text);
    void apply(const QVariant &value, const QVariantMap &extra, int flags);

    // Control API and what the client did, for tests and the demo.
    void setListed(bool listed) { m_listed = listed; }
    void setCanOpenWithChoice(bool on) { m_canOpenWithChoice = on; }
    void setOffersChoice(bool on) { m_offersChoice = on; }
    // A change of ContactIdField is announced (contactIdChanged), so that
    // the service's index by contact id follows it.
    void setField(int parameter, const QVariant &value);
    void setAddressList(const QList<AddressEntry> &list) { m_addressList = list; }
    void setAlternateText(const QString &text) { m_alternateText = text; }
    void setPresenceSource(QObject *source);
    // The item's presence is the one the source publishes for the item's
    // address; it is looked up (and made) when first asked for.
    void setPresenceSourceOnDemand(CorePresenceSource *source);
    // The source the item's presence is still to be made from, or null once
    // it is made (or when the item has no such source).
    CorePresenceSource *pendingPresenceSource() const;
    int itemValue() const { return m_itemValue; }
    int itemFlag() const { return m_itemFlag; }
    QString text() const { return m_text; }
    QVariant appliedValue() const { return m_appliedValue; }
    int applyCount() const { return m_applyCount; }

signals:
    void presenceSourceChanged();
    // ContactIdField changed; previous: its value before.
    void contactIdChanged(const QVariant &previous);

private:
    int m_id;
    QString m_displayName;
    QString m_address;
    bool m_listed = false;
    bool m_followed = false;
    bool m_canOpenWithChoice = false;
    bool m_offersChoice = false;
    CoreValueMap m_fields;
    QList<AddressEntry> m_addressList;
    QString m_alternateText;
    mutable QPointer<QObject> m_presenceSource;
    QPointer<CorePresenceSource> m_presenceOrigin;
    QPointer<CoreRoom> m_roomObject;
    int m_itemValue = 0;
    int m_itemFlag = 0;
    QString m_text;
    QVariant m_appliedValue;
    int m_applyCount = 0;
};
