/*
 * Passes the core's participants source through to views unchanged, turning row inserts, removals
 * and resets into one count notification. The source sits behind a guarded pointer, so the own
 * participant reads as null once the source is gone.
 */
#include "ui/sessions/participants/GroupedParticipantsAdapter.h"

#include "commscore/session/CoreParticipantsSource.h"

GroupedParticipantsAdapter::GroupedParticipantsAdapter(CoreParticipantsSource *source, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
    connect(this, &QAbstractItemModel::rowsInserted, this, &GroupedParticipantsAdapter::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &GroupedParticipantsAdapter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &GroupedParticipantsAdapter::countChanged);
}

GroupedParticipantsAdapter::~GroupedParticipantsAdapter() = default;

CommsSessionParticipant *GroupedParticipantsAdapter::ownParticipant() const
{
    return m_source ? m_source->ownParticipant() : nullptr;
}
