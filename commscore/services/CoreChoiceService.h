#pragma once

// The account's service of choices: makes the choice objects the client
// shows (CoreChoice), owned by the service.

#include <QList>
#include <QObject>
#include <QPointer>

class CoreChoice;

class CoreChoiceService : public QObject
{
    Q_OBJECT

public:
    explicit CoreChoiceService(QObject *parent = nullptr);
    ~CoreChoiceService() override;

    CoreChoice *createChoice(int mode, QObject *target, int origin, const QList<int> &kinds, int flags,
                             int extra, bool kindsFromList);

    // Control API: the choices made so far that are still alive.
    QList<CoreChoice *> choices() const;

    // How the user's own room runs its meetings: one of three options the
    // user picks from the own entry's menu, offered only while the
    // provider has room options for the account.
    enum RoomOption { FirstRoomOption, SecondRoomOption, ThirdRoomOption };
    bool hasRoomOptions() const { return m_roomOptions; }
    RoomOption roomOption() const { return m_roomOption; }
    // Control API: the provider offers room options, or not.
    void setRoomOptionsOffered(bool on) { m_roomOptions = on; }

public slots:
    void chooseFirstRoomOption() { setRoomOption(FirstRoomOption); }
    void chooseSecondRoomOption() { setRoomOption(SecondRoomOption); }
    void chooseThirdRoomOption() { setRoomOption(ThirdRoomOption); }

signals:
    void roomOptionChanged();

private:
    void setRoomOption(RoomOption option);

    QList<QPointer<CoreChoice>> m_choices;
    bool m_roomOptions = false;
    RoomOption m_roomOption = ThirdRoomOption;
};
