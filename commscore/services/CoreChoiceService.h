#pragma once

// The account's service of choices: makes the choice objects the client
// shows (CoreChoice), owned by the service.

#include <QList>
#include <QObject>
#include <QPointer>

class CoreChoice;

class CoreChoiceService : public QObject
{
    Q_OBJECT

public:
    explicit CoreChoiceService(QObject *parent = nullptr);
    ~CoreChoiceService() override;

    CoreChoice *createChoice(int mode, QObject *target, int origin, const QList<int> &kinds, int flags,
                             int extra, bool kindsFromList);

    // Control API: the choices made so far that are still alive.
    QList<CoreChoice *> choices() const;

private:
    QList<QPointer<CoreChoice>> m_choices;
};
