#pragma once

// Whether the provider offers the user's own room to be opened from the
// menus now. Owned by the account (CoreAccount::roomState); the account's
// room check reads it. The provider withdraws and offers the room again
// through the control API (changed).

#include <QObject>

class CoreRoomState : public QObject
{
    Q_OBJECT

public:
    explicit CoreRoomState(QObject *parent = nullptr);
    ~CoreRoomState() override;

    // True until the provider withdraws the room.
    bool isOffered() const { return m_offered; }
    // Control API; announces only a change.
    void setOffered(bool offered);

signals:
    void changed();

private:
    bool m_offered = true;
};
