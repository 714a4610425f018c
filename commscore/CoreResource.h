#pragma once

// A core resource bound to a name (a sound, a notifier, an indicator the core
// drives for the client). The client prepares it and then starts it with one
// flag; the start answers whether it succeeded.

#include <QObject>
#include <QString>

class CoreResource : public QObject
{
    Q_OBJECT

public:
    ~CoreResource() override;

    // The core's factory: a resource for the name; null for an empty name.
    static CoreResource *create(const QString &name, QObject *parent = nullptr);

    QString name() const { return m_name; }

    void prepare();
    bool start(bool flag);

    // What the resource saw, for tests and the demo.
    int prepareCount() const { return m_prepareCount; }
    int startCount() const { return m_startCount; }
    bool lastStartFlag() const { return m_lastStartFlag; }
    // Makes later starts answer false (or true again).
    void setStartFails(bool fails) { m_startFails = fails; }

signals:
    void started(bool flag);

private:
    CoreResource(const QString &name, QObject *parent);

    QString m_name;
    int m_prepareCount = 0;
    int m_startCount = 0;
    bool m_lastStartFlag = false;
    bool m_startFails = false;
};
