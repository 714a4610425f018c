/*
 * Makes choice objects and keeps only guarded pointers to them, so a choice may be deleted without
 * telling the service. It also holds the room option, which the three public slots set through
 * setRoomOption() while options are offered.
 */
#include "commscore/services/CoreChoiceService.h"

#include "commscore/services/CoreChoice.h"
#include "platform/Log.h"

CoreChoiceService::CoreChoiceService(QObject *parent)
    : QObject(parent)
{
}

CoreChoiceService::~CoreChoiceService() = default;

CoreChoice *CoreChoiceService::createChoice(int mode, QObject *target, int origin,
                                            const QList<int> &kinds, int flags, int extra,
                                            bool kindsFromList)
{
    Q_UNUSED(mode)
    Q_UNUSED(origin)
    Q_UNUSED(flags)
    Q_UNUSED(extra)
    auto *choice = new CoreChoice(target, kinds, kindsFromList, this);
    m_choices.append(choice);
    return choice;
}

QList<CoreChoice *> CoreChoiceService::choices() const
{
    QList<CoreChoice *> alive;
    // A deleted choice leaves a null entry behind: after three choices made and one deleted,
    // m_choices has three entries and the result two.
    for (const QPointer<CoreChoice> &choice : m_choices) {
        if (choice)
            alive.append(choice.data());
    }
    return alive;
}

void CoreChoiceService::setRoomOption(RoomOption option)
{
    if (!m_roomOptions) {
        LOG_CAT(3, "core") << "No room options to choose from";
        return;
    }
    // Picking the current option again, such as the initial ThirdRoomOption, is neither logged nor
    // announced.
    if (m_roomOption == option)
        return;
    m_roomOption = option;
    LOG_CAT(2, "core") << "Room option" << int(option) << "chosen";
    emit roomOptionChanged();
}
