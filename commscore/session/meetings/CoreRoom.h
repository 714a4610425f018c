#pragma once

// A meeting room of the signed-in account: its name, its address (the link
// guests open), the dial-in number and the access code callers key in. The
// account owns its rooms (CoreAccount::myRoom, CoreAccount::roomObject); the
// user's own item answers its room (CoreItem::roomObject).
//
// The access code works like a PIN: it never reaches the log.

#include <QHash>
#include <QObject>
#include <QString>

class CoreRoom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(QString dialInNumber READ dialInNumber CONSTANT)

public:
    CoreRoom(const QString &name, const QString &address, const QString &dialInNumber,
             const QString &accessCode, QObject *parent = nullptr);
    ~CoreRoom() override;

    QString name() const { return m_name; }
    QString address() const { return m_address; }
    QString dialInNumber() const { return m_dialInNumber; }
    QString accessCode() const { return m_accessCode; }

    // The room's state as the core reports it (2: the room is set up and
    // can be joined), its title (the name when none was set) and its
    // further text fields by id (54 and 55: more dial-in lines, 57: the
    // id of the live meeting under way); an empty text for other ids.
    enum { ReadyState = 2 };
    int state() const { return m_state; }
    QString title() const { return m_title.isEmpty() ? m_name : m_title; }
    QString field(int id) const { return m_fields.value(id); }
    // Control API.
    void setState(int state) { m_state = state; }
    void setTitle(const QString &title) { m_title = title; }
    void setField(int id, const QString &text) { m_fields.insert(id, text); }
    void setAddress(const QString &address) { m_address = address; }
    void setName(const QString &name) { m_name = name; }

    // Whether the room takes guests now (true until the control API says
    // otherwise); invitations and new guest links need it.
    bool isActive() const { return m_active; }
    // Control API: the room stops or starts taking guests (activeChanged),
    // and its invitation changes (invitationChanged).
    void setActive(bool active);
    void changeInvitation() { emit invitationChanged(); }

    // Whether guests wait in the room's lobby until the host lets them in;
    // false until the control API turns it on. Decides which notice the
    // main window shows before the room is confirmed.
    static bool guestLobbyEnabled();
    static void setGuestLobbyEnabled(bool on);

    // What the client asked of the room, for the control API.
    int startCount() const { return m_startCount; }
    int confirmCount() const { return m_confirmCount; }

public slots:
    // Opens the room as its host (its meeting: the account's room service
    // runs it), in the meeting of that id where one is given; an empty id
    // is the room's own meeting, the only one the simulated provider runs.
    virtual void start(const QString &meetingId = QString());
    // The user agreed to the room's notice.
    virtual void confirm();

signals:
    void started();
    void confirmed();
    void invitationChanged();
    void activeChanged(bool active);

private:
    QString m_name;
    QString m_address;
    QString m_dialInNumber;
    bool m_active = true;
    QString m_accessCode;
    int m_state = ReadyState;
    QString m_title;
    QHash<int, QString> m_fields;
    int m_startCount = 0;
    int m_confirmCount = 0;
};
