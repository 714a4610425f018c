#pragma once

// Records every warning or worse that Qt reports while it exists (or only
// those its filter accepts), and passes each message on to the handler that
// was installed before it. Recorders nest: the newest sees a message first
// and hands it to the one before.
//
//   WarningRecorder warnings;
//   ... code under test ...
//   QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));

#include <QStringList>
#include <QtGlobal>

#include <functional>

class WarningRecorder
{
public:
    using Filter = std::function<bool(const QMessageLogContext &context, const QString &message)>;

    explicit WarningRecorder(Filter filter = Filter());
    ~WarningRecorder();

    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    QStringList warnings() const { return m_warnings; }
    bool isEmpty() const { return m_warnings.isEmpty(); }
    QString text() const { return m_warnings.join(QLatin1Char('\n')); }
    void clear() { m_warnings.clear(); }

    void add(const QString &warning) { m_warnings.append(warning); }

    // Used by the message handler.
    void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

private:
    Filter m_filter;
    QStringList m_warnings;
    WarningRecorder *m_previousRecorder = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
};
