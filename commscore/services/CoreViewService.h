#pragma once

// The account's view service: the core's side of what the main window shows.
// The client asks it to refresh when the window's context menu forwards a
// command to the core; the stand-in counts the requests (control API).
// Owned by the account (CoreAccount::viewService).

#include <QObject>

class CoreViewService : public QObject
{
    Q_OBJECT

public:
    explicit CoreViewService(QObject *parent = nullptr);
    ~CoreViewService() override;

    int refreshCount() const { return m_refreshes; }

public slots:
    void refresh();

private:
    int m_refreshes = 0;
};
