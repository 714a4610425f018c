/*
 * Logs platform calls in m_calls and returns the answers a test has set, without touching the
 * system. The overrides go through record(), which is const so that const queries can log as well.
 * Tests then read the log back whole or by function name.
 */
#include "tests/support/RecordingDesktopFunctions.h"

#include <QObject>
#include <QWindow>

RecordingDesktopFunctions::RecordingDesktopFunctions() = default;
RecordingDesktopFunctions::~RecordingDesktopFunctions() = default;

void RecordingDesktopFunctions::record(const char *function, const QVariantList &arguments) const
{
    m_calls.append(Call{QString::fromLatin1(function), arguments});
}

QList<RecordingDesktopFunctions::Call> RecordingDesktopFunctions::calls(const QString &function) const
{
    QList<Call> found;
    for (const Call &call : m_calls) {
        if (call.function == function)
            found.append(call);
    }
    return found;
}

int RecordingDesktopFunctions::count(const QString &function) const
{
    return calls(function).size();
}

DesktopFunctions::MutexHandle RecordingDesktopFunctions::createNamedMutex(const QByteArray &name,
                                                                          bool initiallyOwned)
{
    // Recorded before the check, so a refused creation appears in the log too.
    record("createNamedMutex", {name, initiallyOwned});
    if (!m_mutexCreatable)
        return nullptr;
    // The handle is the address of a heap byte. Growth of the vector moves its pointers but not
    // the bytes, so earlier handles stay valid.
    m_handles.push_back(std::make_unique<char>(0));
    return m_handles.back().get();
}

void RecordingDesktopFunctions::releaseMutex(MutexHandle handle)
{
    record("releaseMutex", {QVariant::fromValue(handleValue(handle))});
}

void RecordingDesktopFunctions::closeHandle(MutexHandle handle)
{
    // The byte is not freed here: its address cannot be handed out again, and handle values in the
    // log stay distinct.
    record("closeHandle", {QVariant::fromValue(handleValue(handle))});
}

int RecordingDesktopFunctions::lastError() const
{
    record("lastError", {});
    return m_lastError;
}

void RecordingDesktopFunctions::activateWindow(QWindow *window)
{
    record("activateWindow", {QVariant::fromValue<QObject *>(window)});
}

bool RecordingDesktopFunctions::setWindowTopmost(QWindow *window, bool on)
{
    record("setWindowTopmost", {QVariant::fromValue<QObject *>(window), on});
    return m_topmostResult;
}

QString RecordingDesktopFunctions::userLocaleName() const
{
    record("userLocaleName", {});
    return m_localeName;
}
