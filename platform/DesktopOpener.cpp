/*
 * Runs an external program on an address and turns the way it ends into one finished signal.
 * open() starts a child process; a failed start or an exit leads to report(), which sends the
 * answer once and frees the place for the next run. While a process is held, a further open() is
 * only logged and gets no signal of its own.
 */
#include "platform/DesktopOpener.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QProcess>
#include <QUrl>

DesktopOpener::DesktopOpener(QObject *parent)
    : QObject(parent)
    , m_program(QStringLiteral("xdg-open"))
{
}

void DesktopOpener::setProgram(const QString &program)
{
    m_program = program;
}

void DesktopOpener::open(const QUrl &url)
{
    if (m_process) {
        LOG(4) << "The desktop opener is already at work";
        return;
    }
    m_reported = false;
    m_process = new QProcess(this);
    // The opener's messages name the address: they stay out of the client's
    // output and log.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    CHECKED_CONNECT(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            LOG(3) << "The desktop's opener program could not be started";
            report(false);
        }
    });
    CHECKED_CONNECT(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                    [this](int exitCode, QProcess::ExitStatus status) {
                        const bool opened = status == QProcess::NormalExit && exitCode == 0;
                        if (!opened)
                            LOG(3) << "The desktop's opener found no program for the address, exit code"
                                   << exitCode;
                        report(opened);
                    });
    m_process->start(m_program, {url.toString(QUrl::FullyEncoded)});
}

void DesktopOpener::report(bool opened)
{
    if (m_reported)
        return;
    m_reported = true;
    if (m_process) {
        // report() runs inside a signal of this very process, so the deletion is put off; clearing
        // the pointer before the emit lets a receiver call open() again at once.
        m_process->deleteLater();
        m_process = nullptr;
    }
    emit finished(opened);
}
