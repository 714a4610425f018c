#pragma once

// One service of a session's command context (CoreSessionContext::service):
// whether the session offers it now, with a signal when that changes.

#include <QObject>

class CoreSessionService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)

public:
    CoreSessionService(int id, QObject *parent);
    ~CoreSessionService() override;

    int id() const { return m_id; }
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available);

signals:
    void availableChanged(bool available);

private:
    const int m_id;
    bool m_available = false;
};
