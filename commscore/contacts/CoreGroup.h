#pragma once

// A group of the user's contact list or of a conversation's participants.
// A few identifiers are reserved for the groups the core makes itself
// (above 0xFFFFF0); their names are the client's.

#include <QObject>
#include <QString>

class CoreGroup : public QObject
{
    Q_OBJECT

public:
    CoreGroup(quint32 id, const QString &name, QObject *parent = nullptr);
    ~CoreGroup() override;

    quint32 groupId() const { return m_id; }
    QString name() const { return m_name; }

private:
    quint32 m_id;
    QString m_name;
};
