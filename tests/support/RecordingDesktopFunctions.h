#pragma once

// A DesktopFunctions for tests: records every call with its arguments and
// answers with values the test sets. Handles it hands out are distinct,
// non-null and owned by this object.

#include "platform/DesktopFunctions.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

class RecordingDesktopFunctions : public DesktopFunctions
{
public:
    struct Call
    {
        QString function;        // e.g. "createNamedMutex"
        QVariantList arguments;  // windows as QObject *, handles as quintptr
    };

    RecordingDesktopFunctions();
    ~RecordingDesktopFunctions() override;

    MutexHandle createNamedMutex(const QByteArray &name, bool initiallyOwned) override;
    void releaseMutex(MutexHandle handle) override;
    void closeHandle(MutexHandle handle) override;
    int lastError() const override;
    void activateWindow(QWindow *window) override;
    bool setWindowTopmost(QWindow *window, bool on) override;
    QString userLocaleName() const override;

    QList<Call> calls() const { return m_calls; }
    // The calls of one function, in order.
    QList<Call> calls(const QString &function) const;
    int count(const QString &function) const;
    void clear() { m_calls.clear(); }

    // Answers: createNamedMutex fails (null) when mutexCreatable is false.
    void setMutexCreatable(bool creatable) { m_mutexCreatable = creatable; }
    void setLastError(int error) { m_lastError = error; }
    void setTopmostResult(bool result) { m_topmostResult = result; }
    void setLocaleName(const QString &name) { m_localeName = name; }

    static quintptr handleValue(MutexHandle handle) { return reinterpret_cast<quintptr>(handle); }

private:
    void record(const char *function, const QVariantList &arguments) const;

    mutable QList<Call> m_calls;
    std::vector<std::unique_ptr<char>> m_handles;
    bool m_mutexCreatable = true;
    int m_lastError = 0;
    bool m_topmostResult = true;
    QString m_localeName = QStringLiteral("en_US");
};
