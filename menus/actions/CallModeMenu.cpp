/*
 * Keeps one checkable action per way of calling and turns a click on one into the current choice,
 * a signal and a stored setting. The constructor makes all the choices; attach then drops those
 * for which the core has no command and reads the stored mode, so it belongs before the first call
 * of menu(). Clicks and setCurrentChoice both end in onChoiceTriggered. Checks are set by
 * showChecks, which stores nothing, while updateChecks calls it and then writes the choice.
 */
#include "menus/actions/CallModeMenu.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/CoreUiControllerBase.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/RegistryAction.h"
#include "menus/model/NativeQMenu.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QMenu>

namespace {

// Doubles as the index for no choice: indexOfCoreId returns it for an unknown id, and m_choices
// has no entry under it.
constexpr int choiceCount = 3;

} // namespace

CallModeMenu::CallModeMenu(QObject *owner)
    : CoreActionsSource(owner)
    , m_coreActionIds{CallFromComputer, CallFromDeskPhone, CallThroughCallback}
{
    for (int index = 0; index < choiceCount; ++index)
        addChoice(index);
}

CallModeMenu::~CallModeMenu()
{
    // The binding goes first: it must not see the choices go.
    delete m_commandBinding;
    m_commandBinding = nullptr;
    // The menu is made without a parent and has to be deleted here; the choices are children of
    // this object and go with its QObject base.
    delete m_menu.data();
}

void CallModeMenu::addChoice(int index)
{
    delete m_choices.take(index);
    auto *action = new RegistryAction(coreIdOfIndex(index), this);
    action->setCheckable(true);
    action->setChecked(false);
    action->setText(choiceText(index));
    // triggered comes from a click or trigger(), not from setChecked, so showChecks can move the
    // check mark without coming back into the slot.
    CHECKED_CONNECT(action, &QAction::triggered, this, &CallModeMenu::onChoiceTriggered);
    m_choices.insert(index, action);
}

int CallModeMenu::indexOfCoreId(int coreId)
{
    switch (coreId) {
    case CallFromComputer:
        return 0;
    case CallThroughCallback:
        return 1;
    case CallFromDeskPhone:
        return 2;
    default:
        return choiceCount;
    }
}

// The inverse of indexOfCoreId: 5 gives index 2, and index 2 gives 5. A change of the menu order
// has to be made in both and in choiceText.
int CallModeMenu::coreIdOfIndex(int index)
{
    static const int ids[choiceCount] = {CallFromComputer, CallThroughCallback, CallFromDeskPhone};
    return index >= 0 && index < choiceCount ? ids[index] : 0;
}

QString CallModeMenu::choiceText(int index)
{
    switch (index) {
    case 0:
        return tr("Call from This Computer");
    case 1:
        return tr("Video Call");
    case 2:
        return tr("Call from My Desk Phone");
    default:
        return QString();
    }
}

// Null when the controller is gone, since the QPointer clears itself, or when it is of another
// type.
CoreAccount *CallModeMenu::account() const
{
    auto *controller = qobject_cast<CoreUiControllerBase *>(m_uiController.data());
    return controller ? controller->coreContext() : nullptr;
}

void CallModeMenu::attach(QObject *uiController)
{
    m_uiController = uiController;
    CoreAccount *coreContext = account();
    if (!coreContext)
        LOG(4) << "The call-mode menu has no account to ask for its call modes";

    // Cleared as well as deleted, because without a controller no new binding follows and the loop
    // below tests the pointer; every choice is then dropped.
    delete m_commandBinding;
    m_commandBinding = nullptr;
    if (auto *controller = qobject_cast<CoreUiControllerBase *>(uiController)) {
        m_commandBinding = controller->createCommandBinding(this, 1, 0);
        m_commandBinding->registerActionIds(m_coreActionIds);
        m_commandBinding->setActionsSource(this);
        setSourceActive(coreContext != nullptr);
    } else {
        LOG(4) << "No UI controller: the call-mode menu cannot ask the core for its call modes";
    }

    // The core decides which ways of calling exist; the others go for good.
    QList<int> available;
    // Counting indices instead of iterating over the map lets the loop remove entries on the way.
    for (int index = 0; index < choiceCount; ++index) {
        const int coreId = coreIdOfIndex(index);
        QAction *action = m_choices.value(index);
        if (action && m_commandBinding && m_commandBinding->command(coreId)) {
            // The client keeps the choice; the core runs nothing for it.
            m_commandBinding->pairAction(action, coreId, CoreCommandBinding::ClientRuns);
            available.append(coreId);
        } else if (action) {
            m_choices.remove(index);
            if (m_menu)
                m_menu->removeAction(action);
            // The action lives on until the event loop runs, hence its removal from the menu just
            // before.
            action->deleteLater();
        }
    }
    LOG(0) << "Call-mode choices offered:" << available.size();

    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, coreContext ? coreContext->userSettings() : nullptr);
    // available is in menu order: with 6 and 5 offered, a stored 4 becomes 6. With nothing offered
    // the choice is 0.
    int choice = scope.read(scope.makeKey(CoreCallModes::StoredChoiceKey), int(CallFromComputer)).toInt();
    // A stored mode the account no longer offers falls back without being
    // written back, so it returns when the account offers it again.
    if (!available.contains(choice))
        choice = available.value(0, 0);
    // Announced even when the value is the same as before, unlike a click in onChoiceTriggered.
    m_currentChoice = choice;
    LOG(1) << "Call mode" << choice;
    emit currentChoiceChanged(choice);
    // An existing menu shows the new choice; what was read is not written.
    showChecks();
}

// Changes no state itself: the triggered action leads to onChoiceTriggered, as a click does. An
// unknown mode maps to index 3 and a dropped one has no action, so both are refused.
bool CallModeMenu::setCurrentChoice(int mode)
{
    QAction *action = m_choices.value(indexOfCoreId(mode));
    if (!action) {
        LOG(3) << "Call mode" << mode << "is not a choice of the menu";
        return false;
    }
    action->trigger();
    return true;
}

bool CallModeMenu::isCurrentChoiceChecked() const
{
    const QAction *action = m_choices.value(indexOfCoreId(m_currentChoice));
    return action && action->isChecked();
}

QAction *CallModeMenu::choiceAction(int index) const
{
    return m_choices.value(index);
}

QMenu *CallModeMenu::menu()
{
    if (m_menu)
        return m_menu;
    auto *menu = new NativeQMenu;
    menu->setTitle(tr("Call From"));
    for (QAction *action : qAsConst(m_choices))
        menu->addAction(action);
    // The actions belong to this object, so deleting the menu leaves them alive. m_menu stays
    // null, and the next call counts the choices again.
    if (menu->actions().size() < 2) {
        // One way of calling is no choice.
        delete menu;
        return nullptr;
    }
    m_menu = menu;
    updateChecks();
    return m_menu;
}

void CallModeMenu::onChoiceTriggered()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot ends
    // here.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        LOG(4) << "A call-mode choice came from an object that is no action";
        return;
    }
    const int index = m_choices.key(action, choiceCount);
    if (index < choiceCount) {
        const int choice = coreIdOfIndex(index);
        if (choice != m_currentChoice) {
            m_currentChoice = choice;
            emit currentChoiceChanged(choice);
        }
    }
    // Needed even for an unchanged choice: triggering a checkable action toggles it, so a click on
    // the checked entry has just unchecked it.
    updateChecks();
}

// Clears all the marks first, so at most one is left; they stay cleared when it returns false.
bool CallModeMenu::showChecks()
{
    for (QAction *action : qAsConst(m_choices))
        action->setChecked(false);
    QAction *current = m_choices.value(indexOfCoreId(m_currentChoice));
    if (!m_menu || m_currentChoice == 0 || !current)
        return false;
    current->setChecked(true);
    return true;
}

void CallModeMenu::updateChecks()
{
    // With no entry to check, as before the menu is built or with choice 0, the stored mode is
    // left alone.
    if (!showChecks())
        return;
    CoreAccount *coreContext = account();
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, coreContext ? coreContext->userSettings() : nullptr);
    if (!scope.write(scope.makeKey(CoreCallModes::StoredChoiceKey), m_currentChoice))
        LOG(3) << "The call mode could not be stored";
}

void CallModeMenu::retranslate()
{
    if (!m_menu)
        return;
    m_menu->setTitle(tr("Call From"));
    // The map's keys are the menu indices, so the remaining choices keep their own texts after
    // others were dropped.
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        it.value()->setText(choiceText(it.key()));
}
