#pragma once

// A voter with two votes (enabled, visible) that QML pages bind to and that
// votes on one or more action state binders at once. Targets are held
// guarded: a binder that is gone is skipped.

#include <QObject>
#include <QPointer>
#include <QVector>

class ActionStateBinder;

class StateVoteSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setFirstVote)
    Q_PROPERTY(bool visible READ isVisible WRITE setSecondVote)

public:
    explicit StateVoteSource(QObject *parent = nullptr);
    // Votes on the binder for both kinds; the binder is the parent.
    explicit StateVoteSource(ActionStateBinder *binder);
    ~StateVoteSource() override;

    void addTarget(ActionStateBinder *binder, bool firstKind, bool secondKind);
    void removeTarget(ActionStateBinder *binder);

    bool isEnabled() const { return m_enabled; }
    bool isVisible() const { return m_visible; }
    void setFirstVote(bool value);
    void setSecondVote(bool value);

    // The live targets, once per listing.
    int targetCount() const;

private:
    struct Target
    {
        QPointer<ActionStateBinder> binder;
        bool firstKind;
        bool secondKind;
    };
    QVector<Target> m_targets;
    bool m_enabled = true;
    bool m_visible = true;
};
