#include "menus/actions/CallModeMenu.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

constexpr int callModes[] = {CallModeMenu::CallFromComputer, CallModeMenu::CallFromDeskPhone,
                             CallModeMenu::CallThroughCallback};

QString callModeText(int mode)
{
    switch (mode) {
    case CallModeMenu::CallFromComputer:
        return CallModeMenu::tr("Call from This Computer");
    case CallModeMenu::CallFromDeskPhone:
        return CallModeMenu::tr("Call from My Desk Phone");
    case CallModeMenu::CallThroughCallback:
        return CallModeMenu::tr("Call Me Back First");
    default:
        return QString();
    }
}

} // namespace

CallModeMenu::CallModeMenu(QObject *owner)
    : QObject(owner)
{
}

CallModeMenu::~CallModeMenu()
{
    delete m_menu;
}

void CallModeMenu::attach(QObject *uiController)
{
    m_uiController = uiController;
}

bool CallModeMenu::setCurrentChoice(int mode)
{
    if (callModeText(mode).isEmpty()) {
        LOG(4) << "Call mode" << mode << "is not one the menu offers";
        return false;
    }
    if (mode == m_currentChoice)
        return true;
    m_currentChoice = mode;
    if (m_group) {
        const QList<QAction *> actions = m_group->actions();
        for (QAction *action : actions)
            action->setChecked(action->data().toInt() == mode);
    }
    emit choiceChanged(mode);
    return true;
}

bool CallModeMenu::isCurrentChoiceChecked() const
{
    if (!m_group)
        return false;
    const QList<QAction *> actions = m_group->actions();
    for (const QAction *action : actions) {
        if (action->data().toInt() == m_currentChoice)
            return action->isChecked();
    }
    return false;
}

QMenu *CallModeMenu::menu()
{
    if (m_menu)
        return m_menu;
    m_menu = new QMenu();
    m_group = new QActionGroup(m_menu);
    m_group->setExclusive(true);
    for (const int mode : callModes) {
        QAction *action = m_menu->addAction(callModeText(mode));
        action->setData(mode);
        action->setCheckable(true);
        action->setChecked(mode == m_currentChoice);
        m_group->addAction(action);
        CHECKED_CONNECT(action, &QAction::triggered, this, [this, mode] { setCurrentChoice(mode); });
    }
    retranslate();
    return m_menu;
}

void CallModeMenu::retranslate()
{
    if (!m_menu)
        return;
    m_menu->setTitle(tr("Call Mode"));
    const QList<QAction *> actions = m_group->actions();
    for (QAction *action : actions)
        action->setText(callModeText(action->data().toInt()));
}
