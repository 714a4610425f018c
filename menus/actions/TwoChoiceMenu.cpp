/*
 * Builds a submenu of two audio choices on first use and keeps its checks in step with the audio
 * helper. A picked entry goes to the helper through onChoiceTriggered; the helper's
 * usingHeadsetChanged comes back to setHeadsetChoice, which moves both checks together. The helper
 * is called by method name, so a missing method shows up at run time as a log line, not as a build
 * error.
 */
#include "menus/actions/TwoChoiceMenu.h"

#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QEvent>

TwoChoiceMenu::TwoChoiceMenu(int titleVariant, QObject *audioHelper, QObject *parent)
    : QObject(parent)
    , m_titleVariant(titleVariant)
    , m_audioHelper(audioHelper)
    , m_stateBinder(new ActionStateBinder(this, true))
{
    // Not a widget: the language change reaches it through the application.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TwoChoiceMenu::~TwoChoiceMenu() = default;

MenuBarItem *TwoChoiceMenu::menuItem()
{
    if (m_rootItem)
        return m_rootItem;
    // The root item comes first because addChoice takes the parent of each entry from its menu
    // model.
    m_rootItem = new MenuBarItem(this, -1);
    m_rootItem->setCheckable(true);
    m_stateBinder->followBinder(m_rootItem->stateBinder());
    MenuModel *model = m_rootItem->ensureMenuModel(false);
    m_firstChoice = addChoice();
    m_secondChoice = addChoice();
    if (model) {
        model->insertItem(m_firstChoice, -1);
        model->insertItem(m_secondChoice, -1);
    } else {
        LOG(4) << "The audio submenu has no model for its entries";
    }
    // The entries are made without text; this call needs all three items and gives them their
    // first titles.
    retranslate();
    // The helper's signal reports later changes, so the starting state has to be asked for once.
    setHeadsetChoice(headsetConnected());
    if (!m_audioHelper
        || !connect(m_audioHelper, SIGNAL(usingHeadsetChanged(bool)), this, SLOT(setHeadsetChoice(bool))))
        LOG(4) << "The audio submenu cannot follow the audio device";
    return m_rootItem;
}

MenuBarItem *TwoChoiceMenu::addChoice()
{
    auto *item = new MenuBarItem(QString(), m_rootItem->menuModel(), -1);
    item->setCheckable(true);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, this, &TwoChoiceMenu::onChoiceTriggered);
    m_stateBinder->followBinder(item->stateBinder());
    return item;
}

bool TwoChoiceMenu::headsetConnected() const
{
    // Stays false without a helper or when the call fails, and then Speakers is the checked entry.
    bool connected = false;
    if (m_audioHelper
        && !QMetaObject::invokeMethod(m_audioHelper, "isHeadsetConnected", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, connected)))
        LOG(4) << "The audio helper does not tell whether a headset is connected";
    return connected;
}

void TwoChoiceMenu::onChoiceTriggered(bool checked)
{
    QObject *sender = this->sender();
    if (sender != m_firstChoice && sender != m_secondChoice) {
        LOG(3) << "An audio choice came from an object that is no entry of the menu";
        return;
    }
    // The first entry stands for the headset, so this bool is also the argument the helper gets.
    const bool first = sender == m_firstChoice;
    if (checked) {
        if (!m_audioHelper
            || !QMetaObject::invokeMethod(m_audioHelper, "setIsUsingHeadset", Qt::DirectConnection,
                                          Q_ARG(bool, first)))
            LOG(4) << "The audio helper did not take the device choice";
        return;
    }
    // Unchecking the current choice picks nothing: the check stays.
    const bool headset = headsetConnected();
    // Clicking Headset while a headset is connected would clear its check and leave neither entry
    // checked, so the check is put back. The same goes for Speakers without a headset.
    if (first && headset)
        m_firstChoice->setChecked(true);
    else if (!first && !headset)
        m_secondChoice->setChecked(true);
}

void TwoChoiceMenu::setHeadsetChoice(bool headset)
{
    // The entries do not exist before menuItem(), which sets the checks itself once they do.
    if (!m_firstChoice || !m_secondChoice)
        return;
    m_firstChoice->setChecked(headset);
    m_secondChoice->setChecked(!headset);
}

void TwoChoiceMenu::retranslate()
{
    if (!m_rootItem)
        return;
    //: The submenu that chooses where the call audio goes.
    m_rootItem->setText(m_titleVariant != 0 ? tr("Audio Device") : tr("&Audio Device"));
    //: Where the call audio goes.
    m_firstChoice->setText(tr("Headset"));
    //: Where the call audio goes.
    m_secondChoice->setText(tr("Speakers"));
}

bool TwoChoiceMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application sees the events of its other objects too; the check of watched
    // keeps one language change from setting the texts many times.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        retranslate();
    return QObject::eventFilter(watched, event);
}
