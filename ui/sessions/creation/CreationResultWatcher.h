#pragma once

// A pending text operation on one core session: the people (contact keys
// joined with ",") a drop question offers to add to the session, kept until
// the user answers. apply adds them when the keys pass the drag payload's
// checks and the session still runs; clear forgets both. A child of the
// object that asks the question.

#include <QObject>
#include <QPointer>
#include <QString>

class CommunicationSession;

class CreationResultWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CreationResultWatcher(QObject *parent = nullptr);

    CommunicationSession *target() const { return m_target.data(); }
    void setTarget(CommunicationSession *target);
    QString text() const { return m_text; }
    void setText(const QString &text);

public slots:
    // Adds the people to the target; without a target or with keys that are
    // no drag payload, nothing happens (logged) and applied is not emitted.
    void apply();
    void clear();

signals:
    void applied();
    void cleared();

private:
    QPointer<CommunicationSession> m_target;
    QString m_text;
};
