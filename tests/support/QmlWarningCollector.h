#pragma once

// Collects every QML warning while it lives, for tests that must fail on
// any: the engine's warnings (errors, binding loops, type errors) and the
// messages written by QML code or about QML files (console.warn, the
// framework's warnings that name a .qml file). Only one collector may live
// at a time; it restores the previous message handler when it goes.
//
//   QmlWarningCollector warnings(sharedQmlEngine());
//   ... load and use components ...
//   QVERIFY2(warnings.isEmpty(), qPrintable(warnings.text()));

#include <QObject>
#include <QStringList>

class QQmlEngine;

class QmlWarningCollector : public QObject
{
    Q_OBJECT

public:
    explicit QmlWarningCollector(QQmlEngine *engine);
    ~QmlWarningCollector() override;

    QStringList warnings() const { return m_warnings; }
    bool isEmpty() const { return m_warnings.isEmpty(); }
    QString text() const { return m_warnings.join(QLatin1Char('\n')); }
    void clear() { m_warnings.clear(); }

    // Used by the message handler.
    void add(const QString &warning) { m_warnings.append(warning); }

private:
    QStringList m_warnings;
};
