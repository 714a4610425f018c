#pragma once

// The core's companion of the UI controller: the mail client link through
// which invitations are sent. Actions that send mail may run only while it
// is ready. Owned by the UI-controller base.

#include <QObject>

class CoreCompanion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)

public:
    explicit CoreCompanion(QObject *parent = nullptr);
    ~CoreCompanion() override;

    bool isReady() const { return m_ready; }
    // Control API.
    void setReady(bool ready);

signals:
    void readyChanged(bool ready);

private:
    bool m_ready = true;
};
