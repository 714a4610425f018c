#pragma once

// One offered action of an actions provider as an object the client can
// hold: its kind (the core action id), whether it may run now, and a
// trigger. changed follows every change of the provider's target, of the
// action's availability or of which action is the default; an item that
// the client holds across such a change should be looked at again.
// Owned by its provider.

#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreActionsProvider;

class CoreActionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QVariant argument READ argument WRITE setArgument)

public:
    CoreActionItem(int actionId, CoreActionsProvider *provider);
    ~CoreActionItem() override;

    int kind() const { return m_actionId; }
    // Offered, not switched off, and the provider has a target.
    bool isEnabled() const;
    // Carries the action out on the provider's current target; nothing
    // while the item is not enabled.
    Q_INVOKABLE void trigger();
    // The argument the next trigger carries (invalid: none).
    QVariant argument() const { return m_argument; }
    void setArgument(const QVariant &argument) { m_argument = argument; }

signals:
    void changed();

private:
    const int m_actionId;
    QPointer<CoreActionsProvider> m_provider;
    QVariant m_argument;
};
