#pragma once

// The signed-in account's busy-lamp field: the contacts whose lines the
// provider lets the user monitor, the state of each line (Contact::lineState)
// and the lines that ring now with a text about the call. The account makes
// it when the provider gives the account monitored lines; the client then
// opens its busy-lamp-field window when the source asks for it.
//
// The control API rings and stops lines (CoreControl::ringBlfLine and
// stopBlfLine) and adds or removes them while the account runs.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Contact;
class CoreContactsModel;
class CoreItem;

class CoreBusyLampSource : public QObject
{
    Q_OBJECT

public:
    // One ringing line: the monitored contact and the text about the call.
    struct AlertedEntry
    {
        int contactKey = 0;
        QString text;
    };

    explicit CoreBusyLampSource(QObject *parent = nullptr);
    ~CoreBusyLampSource() override;

    // Whether the provider gives the account monitored lines.
    bool isAvailable() const;
    // The monitored lines, one contact a row (owned by the source).
    CoreContactsModel *lines() const { return m_lines; }
    // The text that turns a line's pickup target into the provider's pickup
    // call; empty when the provider needs none.
    QString pickupText() const { return m_pickupText; }
    void setPickupText(const QString &text) { m_pickupText = text; }
    // The pickup call's target: the pickup text followed by the line's target.
    static QString combinePickupTarget(const QString &pickupText, const QString &target);

    // The ringing lines, oldest first.
    QList<AlertedEntry> alertedEntries() const { return m_alerted; }
    // The text about the call on a ringing line (by its contact key in
    // decimal); empty for a line that does not ring.
    QString alertedContactText(const QString &contactId) const;

    // The core's side: a line joins or leaves the field (its contact keeps
    // its last line state); lineItem is the line's item in the core service, reported with
    // each line event.
    void addLine(Contact *contact, CoreItem *lineItem);
    void removeLine(Contact *contact);
    // A line starts ringing with a text about the call, or stops; false for
    // a contact that is not a monitored line.
    bool ring(Contact *contact, const QString &text);
    bool stop(Contact *contact);
    // The line's state outside a ring (Contact::LineIdle, LineOutgoing or
    // LineBusy): a call the line makes or takes. A ringing line stops
    // ringing first. False for a contact that is not a monitored line or
    // another state.
    bool setLineState(Contact *contact, int state);
    // What the provider last reported for the line (from the provider file,
    // a ring or setLineState): what the line does apart from the user's own
    // calls with its contact. LineIdle for a contact that is no line.
    int providerState(const Contact *contact) const;
    // The line shows the user's own calls with its contact (LineBusy or
    // LineOutgoing), or, with LineIdle, what the provider reports for it
    // again. The provider's state stays as it is. False for a contact that
    // is not a monitored line or another state.
    bool showOwnCallState(Contact *contact, int state);
    // The monitored line of a contact key, or null.
    Contact *line(int contactKey) const;

    // Asks the client, on the next event-loop turn, to open its window.
    void announce();

    // Whether the provider's list of monitored lines has arrived; ready as
    // the account makes the source. Control API: the list goes (false) or
    // arrives again; readyChanged follows a change.
    bool isReady() const { return m_ready; }
    void setReady(bool ready);

signals:
    // The client opens (true) its busy-lamp-field window.
    void windowRequested(bool open);
    // The list of monitored lines changed.
    void listNotification();
    // Something happened on a line (a call rings on it); the item is the
    // line's core item.
    void lineEvent(CoreItem *item);
    void readyChanged(bool ready);

private:
    // Puts the line into the state, a ring stopped first.
    void applyState(Contact *contact, int state);

    CoreContactsModel *m_lines;
    // The provider's state of each line, by contact key.
    QHash<int, int> m_providerStates;
    QList<AlertedEntry> m_alerted;
    QList<QPair<QPointer<Contact>, QPointer<CoreItem>>> m_items;
    QString m_pickupText;
    bool m_ready = true;
};
