#pragma once

// Base of the client objects that hand widget actions to the core (the
// application's action registry, the call-mode menu). A command binding
// (CoreCommandBinding) works on one source: the source names the core
// actions it offers and says whether the account it serves is wired; its
// actions may run only while it is.

#include <QList>
#include <QObject>

class CoreActionsSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreActionsSource(QObject *parent = nullptr);
    ~CoreActionsSource() override;

    // The core action ids the source offers, in its order.
    virtual QList<int> coreActions() const = 0;
    // How the core tells the kinds of sources apart.
    virtual int sourceKind() const = 0;
    // The core object that gates some of the source's actions, or null.
    virtual QObject *companionObject() const { return nullptr; }

    bool isSourceActive() const { return m_active; }
    // The account the source serves was wired (true) or went (false).
    virtual void setSourceActive(bool active);

signals:
    // The actions the source offers, or whether they may run, may have changed.
    void actionsChanged();

private:
    bool m_active = false;
};
