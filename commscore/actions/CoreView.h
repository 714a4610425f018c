#pragma once

// A view that the core library makes for the client's menus
// (AccountContext::createObject(-1)). The client switches it on and hands
// it the core's view text under TextKey; it then serves the menus of the
// actions provider it is attached to (CoreActionsProvider::setView).

#include <QHash>
#include <QObject>
#include <QVariant>

class CoreView : public QObject
{
    Q_OBJECT

public:
    static constexpr int TextKey = 20;

    explicit CoreView(QObject *parent = nullptr);
    ~CoreView() override;

    virtual void setSwitchedOn(bool on);
    bool isSwitchedOn() const { return m_switchedOn; }
    virtual void setViewProperty(int key, const QVariant &value);
    QVariant viewProperty(int key) const { return m_properties.value(key); }

signals:
    void changed();

private:
    bool m_switchedOn = false;
    QHash<int, QVariant> m_properties;
};
