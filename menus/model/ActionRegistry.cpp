#include "menus/model/ActionRegistry.h"

#include "menus/model/EnumText.h"
#include "menus/model/RegistryAction.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>

ActionRegistry::ActionRegistry(QObject *parent)
    : QObject(parent)
{
    for (int id = FirstActionId; id <= LastActionId; ++id)
        insertAction(id, new RegistryAction(id, this));

    // The options of the contact list always carry a check mark.
    for (int id : {ActionOptionFirstValue, ActionOptionSecondValue, ActionShowOfflineContacts,
                   ActionShowProfilePictures})
        m_actions.value(id)->setCheckable(true);

    // Menus built before the first language change must not show blank entries.
    retranslateActions();
}

ActionRegistry::~ActionRegistry()
{
    // An action that someone reparented is still ours to delete.
    for (const QPointer<RegistryAction> &action : qAsConst(m_actions))
        delete action.data();
}

QAction *ActionRegistry::action(int id) const
{
    // value() does not insert a missing key.
    return m_actions.value(id).data();
}

void ActionRegistry::insertAction(int id, RegistryAction *action)
{
    const auto existing = m_actions.find(id);
    if (existing != m_actions.end()) {
        RegistryAction *old = existing.value().data();
        m_actions.erase(existing);
        delete old;
    }
    m_actions.insert(id, action);
}

QString ActionRegistry::actionText(int id) const
{
    const QString applicationName = QCoreApplication::applicationName();

    switch (id) {
    case ActionAbout:
        return tr("About %1", "about window").arg(applicationName, 0, QLatin1Char(' '));
    case ActionSettings:
        return tr("Settings", "application menu");
    case ActionServiceSettings:
        return tr("Call Services", "call services settings");
    case ActionIncomingCallSettings:
        return tr("Incoming Call Settings", "calls");
    case ActionOutgoingCallSettings:
        return tr("Outgoing Call Settings", "calls");
    case ActionShowMainWindow:
        return tr("Show Main Window");
    case ActionAddContact:
        return tr("Add to Contacts");
    case ActionCallFirst:
    case ActionCallSecond: {
        // With both call entries shown they sit in a submenu and need telling
        // apart; a single one reads as the plain call command.
        const QAction *first = action(ActionCallFirst);
        const QAction *second = action(ActionCallSecond);
        const bool bothShown = first && second && first->isVisible() && second->isVisible();
        if (!bothShown)
            return tr("Call", "calls");
        if (id == ActionCallFirst)
            return tr("Call with %1", "first call entry").arg(applicationName, 0, QLatin1Char(' '));
        return tr("Call from Desk Phone", "second call entry");
    }
    case ActionCallThird:
        return tr("Dial a Number", "calls");
    case ActionOptionFirstValue:
        return tr("Sort by Name", "contact list option");
    case ActionOptionSecondValue:
        return tr("Sort by Availability", "contact list option");
    case ActionShowOfflineContacts:
        return tr("Show Offline Contacts", "contact list option");
    case ActionShowProfilePictures:
        return tr("Show Profile Pictures", "contact list option");
    case ActionSignOut:
        return tr("Sign Out");
    case ActionExit:
        return tr("Exit");
    case ActionHelp:
        return tr("Help", "context help");
    case ActionWebPortal:
        return tr("Web Portal", "application menu");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionStartMeeting:
        return tr("Start a Meeting", "personal room");
    case ActionCopyMeetingLink:
        return tr("Copy Meeting Link", "personal room");
    case ActionEmailMeetingLink:
        return tr("Email Meeting Link", "personal room");
    case ActionCopyGuestInvitation:
        return tr("Copy Guest Invitation", "personal room");
    case ActionEmailGuestInvitation:
        return tr("Email Guest Invitation", "personal room");
    case ActionResetGuestLink:
        return tr("Reset Guest Link", "personal room");
    case ActionChatHistoryEntry1:
        return tr("Chat History Entry 1", "chat history");
    case ActionChatHistoryEntry2:
        return tr("Chat History Entry 2", "chat history");
    case ActionChatHistoryEntry3:
        return tr("Chat History Entry 3", "chat history");
    case ActionChatHistoryEntry4:
        return tr("Chat History Entry 4", "chat history");
    case ActionChatHistoryEntry5:
        return tr("Chat History Entry 5", "chat history");
    case ActionChatHistoryEntry6:
        return tr("Chat History Entry 6", "chat history");
    case ActionChatHistoryEntry7:
        return tr("Chat History Entry 7", "chat history");
    case ActionRoomChoiceFirst:
        return tr("Meeting Room Option 1");
    case ActionRoomChoiceSecond:
        return tr("Meeting Room Option 2");
    case ActionRoomChoiceThird:
        return tr("Meeting Room Option 3");
    case ActionRoomConfirmedFirst:
        return tr("Meeting Room Action 1");
    case ActionRoomConfirmedSecond:
        return tr("Meeting Room Action 2");
    case ActionCheckVoiceMail:
        return tr("Call Voice Mail", "calls");
    default:
        break;
    }

    LOG(4) << "No text for action id" << id;
    return QString();
}

void ActionRegistry::retranslateActions()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (RegistryAction *action = it.value().data())
            action->setText(actionText(it.key()));
    }
}

QString ActionRegistry::actionIdName(int id)
{
    return EnumText::describe(QMetaEnum::fromType<MenuActionId>(), id);
}

ActionRegistry *createAppActionRegistry(QObject *owner)
{
    return new ActionRegistry(owner);
}
