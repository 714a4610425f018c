#pragma once

// Records every warning or worse that Qt reports while it exists, and passes
// each message on to the handler that was installed before it. One at a
// time.
//
//   WarningRecorder warnings;
//   ... code under test ...
//   QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));

#include <QStringList>

class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();

    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    QStringList warnings() const { return m_warnings; }
    bool isEmpty() const { return m_warnings.isEmpty(); }
    QString text() const { return m_warnings.join(QLatin1Char('\n')); }
    void clear() { m_warnings.clear(); }

    // Used by the message handler.
    void add(const QString &warning) { m_warnings.append(warning); }

private:
    QStringList m_warnings;
};
