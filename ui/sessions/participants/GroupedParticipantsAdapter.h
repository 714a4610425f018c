#pragma once

// The participants of one conference as the session's lists read them: the
// core's participants source, passed through, telling which entry is the
// user's own. The session UI data makes one per source.

#include <QIdentityProxyModel>
#include <QPointer>

class CommsSessionParticipant;
#include "commscore/session/CoreParticipantsSource.h"

class GroupedParticipantsAdapter : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    GroupedParticipantsAdapter(CoreParticipantsSource *source, QObject *parent = nullptr);
    ~GroupedParticipantsAdapter() override;

    CoreParticipantsSource *participantsSource() const { return m_source.data(); }
    CommsSessionParticipant *ownParticipant() const;
    // Whether the conference lists the user among its participants.
    bool marksOwnParticipant() const { return ownParticipant() != nullptr; }
    int count() const { return rowCount(); }

signals:
    void countChanged();

private:
    QPointer<CoreParticipantsSource> m_source;
};
