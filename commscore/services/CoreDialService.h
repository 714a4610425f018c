#pragma once

// The account's dial service as the busy-lamp field uses it: for a line's
// core item it makes a call-details object, which gathers the details of the
// call on that line and reports them with ready(). The values are keyed by
// the core's detail numbers (5: the caller's name, 7: the caller's number).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class CoreItem;

// Where a call's details go: the two fields the client fills in.
class CoreCallDetailsTarget : public QObject
{
    Q_OBJECT

public:
    explicit CoreCallDetailsTarget(QObject *parent = nullptr);
    ~CoreCallDetailsTarget() override;

    QVariant firstField() const { return m_first; }
    QVariant secondField() const { return m_second; }
    void setFirstField(const QVariant &value) { m_first = value; }
    void setSecondField(const QVariant &value) { m_second = value; }

private:
    QVariant m_first;
    QVariant m_second;
};

class CoreCallDetails : public QObject
{
    Q_OBJECT

public:
    enum Key { CallerNameKey = 5, CallerNumberKey = 7 };

    explicit CoreCallDetails(QObject *parent = nullptr);
    ~CoreCallDetails() override;

    QVariantMap values() const { return m_values; }
    // Where the details go; null when the call has no target for them.
    CoreCallDetailsTarget *detailsTarget() const { return m_target.data(); }

    // The core's side: the details arrived (ready follows).
    void complete(const QVariantMap &values, CoreCallDetailsTarget *target);

signals:
    void ready();

private:
    QVariantMap m_values;
    QPointer<CoreCallDetailsTarget> m_target;
};

class CoreDialService : public QObject
{
    Q_OBJECT

public:
    explicit CoreDialService(QObject *parent = nullptr);
    ~CoreDialService() override;

    // A call-details object for a line's item (owned by parent, or by the
    // service without one); its details come on a later event-loop turn.
    // Null for a null item.
    CoreCallDetails *createCallDetails(CoreItem *item, const QString &number, QObject *parent);

    // Control API: the target every details object fills (owned by the
    // service) and how many objects were made.
    CoreCallDetailsTarget *lastTarget() const { return m_target; }
    int detailsMade() const { return m_made; }

private:
    CoreCallDetailsTarget *m_target;
    int m_made = 0;
};
