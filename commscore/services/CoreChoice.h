#pragma once

// One choice the core offers the user (which address of an item to use).
// The client shows it and reports the result; `chosen` follows once.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreChoice : public QObject
{
    Q_OBJECT

public:
    CoreChoice(QObject *target, const QList<int> &kinds, bool kindsFromList, QObject *parent = nullptr);
    ~CoreChoice() override;

    QObject *target() const { return m_target.data(); }
    QList<int> kinds() const { return m_kinds; }
    bool kindsFromList() const { return m_kindsFromList; }
    bool isCancelled() const { return m_cancelled; }
    QVariant chosenValue() const { return m_chosenValue; }

    // The user's answer (control API for tests and the demo).
    void choose(const QVariant &value);
    void cancel();

signals:
    void chosen();

private:
    QPointer<QObject> m_target;
    QList<int> m_kinds;
    bool m_kindsFromList;
    bool m_cancelled = false;
    QVariant m_chosenValue;
};
