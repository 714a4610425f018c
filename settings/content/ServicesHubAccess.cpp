// The hub section of the Services page: one switch on the global setting
// that shows the hub, with the hub's description and a link to it. Whatever
// changes the setting, the account's list option follows it in the store and
// in the main window. The watchers of the two settings belong to the switch,
// so that a refill of the section leaves none behind.

#include "settings/content/ServicesSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/ServicesMainWindowHooks.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

namespace {

ServicesMainWindowHooks &mainWindowHooks()
{
    static ServicesMainWindowHooks hooks;
    return hooks;
}

} // namespace

void ServicesSettingsContent::setMainWindowHooks(const ServicesMainWindowHooks &hooks)
{
    mainWindowHooks() = hooks;
}

void ServicesSettingsContent::fillHubAccess(SettingsSection *section)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    QObject *userSettings = account ? account->userSettings() : nullptr;

    auto *hubSwitch = new SettingsItem(SettingsItemType::SwitchWithColumn, this, HubSwitch, section);
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool hubShown = global.read(GlobalSettingKey(HubSetting), true).toBool();
    ConfigValueEntry *hubEntry = ConfigValueEntry::ConfigValueEntryFromSetting(HubSetting, hubShown, account, hubSwitch);
    bool ok = bindOn(hubSwitch, hubEntry);

    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings);
    const bool listOption = user.read(UserSettingKey(ListOptionSetting), true).toBool();
    auto *listEntry = new ConfigValueEntry(ListOptionSetting, listOption, account, hubSwitch);
    // Every change of the hub setting, from this page or elsewhere, reaches
    // the account's list option and the main window.
    const QPointer<ConfigValueEntry> guardedList(listEntry);
    ok = CHECKED_CONNECT(hubEntry, &ConfigValueEntry::changed, this,
                         [guardedList](bool on) {
                             if (guardedList)
                                 guardedList->setBoolValue(on);
                             if (mainWindowHooks().setListOption)
                                 mainWindowHooks().setListOption(on);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the hub switch:"), HubSwitch);
    section->addItem(hubSwitch);

    auto *description = new SettingsItem(SettingsItemType::Label, this, LinkHubDesc, section);
    auto *link = new SettingsItem(SettingsItemType::Link, this, LinkHub, section);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(hubSwitch, &SettingsItem::onChanged, description,
                                                          &SettingsItem::setEnabled)),
                        QStringLiteral("Following the hub switch:"), LinkHubDesc);
    checkItemConnection(
        static_cast<bool>(CHECKED_CONNECT(hubSwitch, &SettingsItem::onChanged, link, &SettingsItem::setEnabled)),
        QStringLiteral("Following the hub switch:"), LinkHub);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(link, &SettingsItem::clicked, this,
                                                          [] {
                                                              if (mainWindowHooks().showHubView)
                                                                  mainWindowHooks().showHubView();
                                                          })),
                        QStringLiteral("Following the hub link:"), LinkHub);
    hubSwitch->addChild(description);
    hubSwitch->addChild(link);
}
