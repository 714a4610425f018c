#pragma once

// One further number that the account's calls ring at the same time, as the
// provider holds it, with whether the callee is asked to confirm the answer.
// A change goes to the provider through the service that owns the entry; an
// empty number takes the entry away. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

class SimultaneousRingService;

class SimultaneousRingEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(bool answerConfirmation READ answerConfirmation WRITE setAnswerConfirmation NOTIFY
                   answerConfirmationChanged)

public:
    ~SimultaneousRingEntry() override;

    QString number() const { return m_number; }
    bool answerConfirmation() const { return m_answerConfirmation; }

public slots:
    void setNumber(const QString &number);
    void setAnswerConfirmation(bool confirmation);

signals:
    void numberChanged(const QString &number);
    void answerConfirmationChanged(bool confirmation);

private:
    friend class SimultaneousRingService;
    SimultaneousRingEntry(const QString &number, bool answerConfirmation, SimultaneousRingService *service);
    // What the provider holds now; announced when it differs.
    void take(const QString &number, bool answerConfirmation);

    QString m_number;
    bool m_answerConfirmation = false;
    QPointer<SimultaneousRingService> m_service;
};
