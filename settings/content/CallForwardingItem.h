#pragma once

// One call forwarding of the Incoming Calls page: whether it is on, the
// number calls go to and, for the forwarding of unanswered calls, the number
// of rings. It shows its CallService and hands every change the user makes
// to it; a number the user types is checked first, and one that does not
// pass stays in the field with an error and is not sent. Nothing the service
// announces is sent back.

#include "settings/model/SettingsItem.h"

#include <QPointer>
#include <QString>

class CallService;

class CallForwardingItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(QString forwardToPhoneNumber READ forwardToPhoneNumber WRITE setForwardToPhoneNumber NOTIFY
                   forwardToPhoneNumberChanged)
    Q_PROPERTY(bool useNumberOfRings READ useNumberOfRings NOTIFY numberOfRingsChanged)
    Q_PROPERTY(QString numberOfRings READ numberOfRings WRITE setNumberOfRings NOTIFY numberOfRingsChanged)
    Q_PROPERTY(int numberOfRingsRangeMin READ numberOfRingsRangeMin CONSTANT)
    Q_PROPERTY(int numberOfRingsRangeMax READ numberOfRingsRangeMax CONSTANT)

public:
    CallForwardingItem(CallService *service, SettingsPageContent *owner, int textId, QObject *parent);
    ~CallForwardingItem() override;

    CallService *service() const;
    // The service's number, or the number the user typed while it does not
    // pass the check.
    QString forwardToPhoneNumber() const;
    void setForwardToPhoneNumber(const QString &number);
    bool useNumberOfRings() const;
    QString numberOfRings() const;
    // A whole number within the range goes to the service; anything else is
    // not sent and the shown count stays.
    void setNumberOfRings(const QString &rings);
    int numberOfRingsRangeMin() const;
    int numberOfRingsRangeMax() const;

    bool isActive() const override;
    // Switching on needs a number that passes the check.
    void setActive(bool active) override;

signals:
    void forwardToPhoneNumberChanged(const QString &number);
    void numberOfRingsChanged(const QString &rings);

private slots:
    void onNumberOfRingsChanged(int rings);
    void onForwardNumberChanged(const QString &number);

private:
    void refuseNumber(const QString &typed);

    QPointer<CallService> m_service;
    // A number typed that did not pass; empty when none.
    QString m_typedNumber;
};
