#pragma once

// One extension the core knows: its name, whether it starts with the
// client (a yes/no attribute), three detail texts (version, publisher,
// file), its state (1 on, 2 off) and whether it works with the signed-in
// account. The Extensions settings page shows one switch per extension and
// follows both change signals.

#include <QObject>
#include <QString>

class CoreExtension : public QObject
{
    Q_OBJECT

public:
    enum State { On = 1, Off = 2 };

    explicit CoreExtension(const QString &name, QObject *parent = nullptr);
    ~CoreExtension() override;

    QString name() const { return m_name; }
    bool startsWithClient() const { return m_startsWithClient; }
    QString version() const { return m_version; }
    QString publisher() const { return m_publisher; }
    QString fileName() const { return m_fileName; }
    int state() const { return m_state; }
    bool needsAccount() const { return m_needsAccount; }

    // Asks for On or Off; a locked extension keeps its state, and either
    // way stateChanged tells its followers to read it again.
    void setState(int state);

    // Control API.
    void setDetails(bool startsWithClient, const QString &version, const QString &publisher,
                    const QString &fileName);
    void setNeedsAccount(bool needs) { m_needsAccount = needs; }
    void setLocked(bool locked) { m_locked = locked; }

signals:
    void stateChanged();
    void detailsChanged();

private:
    QString m_name;
    bool m_startsWithClient = false;
    QString m_version;
    QString m_publisher;
    QString m_fileName;
    int m_state = On;
    bool m_needsAccount = false;
    bool m_locked = false;
};
