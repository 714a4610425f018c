#pragma once

// The other party of a call as the provider describes it: the text the
// provider shows for the party and the address of a web page with the
// party's information (a customer record, say), which the call menu's web
// entry opens. Both are outside texts; the provider may leave them empty.

#include <QObject>
#include <QString>

class CallRemoteParty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayText READ displayText NOTIFY changed)
    Q_PROPERTY(QString infoAddress READ infoAddress NOTIFY changed)

public:
    explicit CallRemoteParty(QObject *parent = nullptr);
    ~CallRemoteParty() override;

    QString displayText() const { return m_displayText; }
    QString infoAddress() const { return m_infoAddress; }
    // The party's address as the provider gives it (its second text form);
    // empty unless set.
    QString addressText() const { return m_addressText; }
    void setAddressText(const QString &address) { m_addressText = address; }
    // Control API; changed follows a change.
    void setDisplayText(const QString &text);
    void setInfoAddress(const QString &address);

signals:
    void changed();

private:
    QString m_displayText;
    QString m_infoAddress;
    QString m_addressText;
};
