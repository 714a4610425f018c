#pragma once

// Base of the core objects that actions are offered on (items, selections,
// lists of objects, links to items). The kind tells the core which
// confirmation an action on the object needs (CoreActionsProvider::kindOf);
// 7 is a multi-selection.

#include <QObject>

class CoreActionTarget : public QObject
{
    Q_OBJECT

public:
    explicit CoreActionTarget(int kind, QObject *parent = nullptr);
    ~CoreActionTarget() override;

    int targetKind() const { return m_kind; }
    // Control API.
    void setTargetKind(int kind) { m_kind = kind; }

private:
    int m_kind;
};
