#pragma once

// Combines the votes of many parties into an action's enabled and visible
// state. Each voter (any QObject) has at most one vote of each kind; a voter
// is forgotten when it is destroyed. Enabled: no votes, or (requireAllEnabled)
// no false vote, or (not requireAllEnabled) at least one true vote. Visible:
// no false vote. The binder is a child of the action or menu it drives.

#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

class ActionStateBinder : public QObject
{
    Q_OBJECT

public:
    ActionStateBinder(QObject *target, bool requireAllEnabled);
    ~ActionStateBinder() override;

    void attachToAction(QAction *action);
    void attachToMenu(QMenu *menu);

    void setFirstKindVote(bool vote, QObject *voter);
    void setSecondKindVote(bool vote, QObject *voter);
    void forgetVoter(QObject *voter);
    // Makes this binder one voter of each kind on the follower.
    void followBinder(ActionStateBinder *follower);
    bool hasVoter(QObject *voter) const;

    bool isEnabled() const { return m_enabled; }
    bool isVisible() const { return m_visible; }
    bool requiresAllEnabled() const { return m_requireAllEnabled; }

signals:
    void enabledChanged(bool enabled);
    void disabledChanged(bool disabled);
    void visibleChanged(bool visible);
    void hiddenChanged(bool hidden);

public slots:
    void voteFromSender(bool vote);
    void voteAgainstFromSender(bool vote);
    void voteSecondFromSender(bool vote);
    void voteSecondAgainstFromSender(bool vote);
    void forgetSender();

private:
    void recordVote(QHash<QObject *, bool> &votes, bool vote, QObject *voter);
    void recompute();

    QHash<QObject *, bool> m_enabledVotes;
    QHash<QObject *, bool> m_visibleVotes;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_requireAllEnabled;
};
