#pragma once

// Hands an address to the desktop's opener program and tells whether the
// desktop had a program to show it. QDesktopServices reports success as soon
// as the opener has started, even when the opener then finds no browser at
// all; the opener's own exit status is the only place that says so.

#include <QObject>
#include <QString>

class QProcess;
class QUrl;

class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    explicit DesktopOpener(QObject *parent = nullptr);

    // Starts the opener for the address; finished follows once. An opener
    // still running when this object goes is ended, not what it started.
    void open(const QUrl &url);

    // The opener program; xdg-open unless a test names another.
    void setProgram(const QString &program);

signals:
    // True when the opener handed the address on; false when it could not
    // start or found no program for it.
    void finished(bool opened);

private:
    void report(bool opened);

    QString m_program;
    QProcess *m_process = nullptr;
    bool m_reported = false;
};
