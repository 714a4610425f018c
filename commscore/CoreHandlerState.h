#pragma once

// Whether a program that handles the core's links is installed on this
// machine, as the client found out; the core offers its link actions only
// then.

#include <QObject>

class CoreHandlerState : public QObject
{
    Q_OBJECT

public:
    explicit CoreHandlerState(QObject *parent = nullptr);
    ~CoreHandlerState() override;

    void setHandlerInstalled(bool installed);
    bool isHandlerInstalled() const { return m_installed; }
    bool isKnown() const { return m_known; }

private:
    bool m_installed = false;
    bool m_known = false;
};
