#pragma once

// What a communication session offers beyond its call (its chat's features,
// who may join, what may be shared), as the core keeps it for the session.
// The client only hears that it changed: the conversation's features may no
// longer all be there, which its chat then says.

#include <QObject>

class CoreSessionFeatures : public QObject
{
    Q_OBJECT

public:
    explicit CoreSessionFeatures(QObject *parent = nullptr);
    ~CoreSessionFeatures() override;

    // Control API: the provider changed the session's features.
    void reportChange();
    int changeCount() const { return m_changeCount; }

signals:
    void changed();

private:
    int m_changeCount = 0;
};
