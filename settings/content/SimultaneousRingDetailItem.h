#pragma once

// One number row of the simultaneous-ring group on the Incoming Calls page:
// a number that rings with the account's calls (its SimultaneousRingEntry)
// with its answer confirmation, or, without an entry, the free row where the
// user types a number to add. A row with an entry hands a changed number
// (an empty one takes the number away) or confirmation to its entry once the
// number passes the page's check; one that does not pass stays in the field
// with the error and is not sent. The free row keeps what is typed and
// announces it (phoneNumberChanged) for the page to add.

#include "settings/model/SettingsItem.h"

#include <QPointer>
#include <QString>

#include "commscore/services/callservices/SimultaneousRingEntry.h"

class SimultaneousRingDetailItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool showAnswerConfirmation READ showAnswerConfirmation CONSTANT)
    Q_PROPERTY(bool answerConfirmation READ answerConfirmation WRITE setAnswerConfirmation NOTIFY
                   answerConfirmationChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)

public:
    SimultaneousRingDetailItem(SimultaneousRingEntry *entry, bool showAnswerConfirmation,
                               SettingsPageContent *owner, int textId, QObject *parent);
    ~SimultaneousRingDetailItem() override;

    SimultaneousRingEntry *entry() const { return m_entry.data(); }
    // The answer-confirmation box shows on rows with an entry, when the
    // provider offers it.
    bool showAnswerConfirmation() const;
    bool answerConfirmation() const;
    void setAnswerConfirmation(bool confirmation);
    QString phoneNumber() const;
    void setPhoneNumber(const QString &number);

signals:
    void answerConfirmationChanged(bool confirmation);
    void phoneNumberChanged(const QString &number);

private:
    void onEntryNumberChanged(const QString &number);

    const QPointer<SimultaneousRingEntry> m_entry;
    const bool m_showAnswerConfirmation;
    // The free row's number, or a number typed on an entry's row that did
    // not pass the check.
    QString m_number;
};
