#pragma once

// The account's mode service: a service the user switches on and off that
// offers up to three modes (kinds 0 to 2) and takes the user's choice of
// one. The simulated provider offers kinds 0 and 1 with 0 current; the
// control API changes what it offers, whether it is available and which
// mode it reports as current. GUI thread.

#include <QList>
#include <QObject>

class CoreModeService : public QObject
{
    Q_OBJECT

public:
    // The mode the provider starts with.
    static constexpr int DefaultMode = 0;

    explicit CoreModeService(QObject *parent = nullptr);
    ~CoreModeService() override;

    QList<int> modes() const { return m_modes; }
    int mode() const { return m_mode; }
    bool isEnabled() const { return m_enabled; }
    bool isAvailable() const { return m_available; }

    // What the provider does (CoreAccountControl).
    void setModes(const QList<int> &modes);
    void setAvailable(bool available);
    void reportMode(int kind);

public slots:
    void setEnabled(bool enabled);
    // The user's choice; a kind the service does not offer is refused.
    void setMode(int kind);

signals:
    void modesChanged(const QList<int> &modes);
    void availableChanged(bool available);
    void modeChanged(int kind);
    void enabledChanged(bool enabled);

private:
    QList<int> m_modes{0, 1};
    int m_mode = DefaultMode;
    bool m_enabled = true;
    bool m_available = true;
};
