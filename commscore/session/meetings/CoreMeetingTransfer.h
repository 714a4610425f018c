#pragma once

// The account's service that moves a running call into a meeting, as a
// call's Transfer menu uses it: the provider offers a meeting (its title)
// for calls with a party, looked up by the party's address; a call moved
// into it ends here and goes on in the meeting.

#include <QObject>
#include <QPointer>
#include <QString>

class Call;

// The meeting on offer: the menu shows its title.
class CoreMeetingOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit CoreMeetingOffer(const QString &title, QObject *parent = nullptr);
    ~CoreMeetingOffer() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

signals:
    void titleChanged(const QString &title);

private:
    QString m_title;
};

class CoreMeetingTransfer : public QObject
{
    Q_OBJECT

public:
    explicit CoreMeetingTransfer(QObject *parent = nullptr);
    ~CoreMeetingTransfer() override;

    // The meeting offered for a call with the party (an address), or null
    // while none is offered or without a party.
    Q_INVOKABLE QObject *meetingFor(const QString &party) const;
    // Moves a call into the offered meeting: the call ends here. False,
    // with nothing changed, without an offer or for a call that is over.
    Q_INVOKABLE bool moveCall(Call *call);
    int movedCalls() const { return m_movedCalls; }

    // Control API: the provider offers a meeting with the title (an empty
    // title takes the offer back); offerChanged follows a change.
    void offerMeeting(const QString &title);

signals:
    void offerChanged();

private:
    QPointer<CoreMeetingOffer> m_offer;
    int m_movedCalls = 0;
};
