#pragma once

// The core library's helper object: the client tells it where its companion
// files lie, how it was started and which build runs, then starts it. The
// stand-in keeps what it is told so tests can read it back.

#include <QObject>
#include <QStringList>

class CoreHelper : public QObject
{
    Q_OBJECT

public:
    explicit CoreHelper(QObject *parent = nullptr);

    void setDirectory(const QString &path) { m_directory = path; }
    void setProgram(const QString &program, const QStringList &arguments)
    {
        m_program = program;
        m_arguments = arguments;
    }
    void setVersion(const QString &version) { m_version = version; }
    // Starts the helper from location; false for an empty location or a
    // second start.
    bool start(const QString &location, const QString &text);

    QString directory() const { return m_directory; }
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    QString version() const { return m_version; }
    QString startLocation() const { return m_startLocation; }
    bool isStarted() const { return m_started; }

private:
    QString m_directory;
    QString m_program;
    QStringList m_arguments;
    QString m_version;
    QString m_startLocation;
    bool m_started = false;
};
