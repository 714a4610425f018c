#pragma once

// The conference information of the user's personal room: dial-in number,
// conference id, moderator PIN and guest PIN, as the provider sends them.
// Attached to its account (of). Each report is kept in the account's user
// settings (user keys 16 to 19) and told through changed, with the four
// texts in key order and a fifth value the client does not use.

#include <QObject>
#include <QString>
#include <QVariant>

class CoreAccount;

class CoreRoomInformation : public QObject
{
    Q_OBJECT

public:
    static CoreRoomInformation *of(CoreAccount *account);
    ~CoreRoomInformation() override;

    // Control API: the provider reports the room's information (user keys
    // 16, 17, 18 and 19 in this order).
    void report(const QString &dialIn, const QString &conferenceId, const QString &moderatorPin,
                const QString &guestPin);

signals:
    void changed(const QString &key16, const QString &key17, const QString &key18, const QString &key19,
                 const QVariant &fifth);

private:
    explicit CoreRoomInformation(CoreAccount *account);

    CoreAccount *m_account;
};
