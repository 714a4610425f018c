#include "settings/content/GeneralSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

#include <QFile>

namespace {

// The global setting that holds the code of the language last chosen.
constexpr int uiLanguageSetting = 61;
// The vote kind that follows the account's sign-in service.
constexpr int signInVoteKind = 2;

SettingsLanguageHooks &languageHooks()
{
    static SettingsLanguageHooks hooks;
    return hooks;
}

QString defaultLanguageCode()
{
    const QString code = languageHooks().defaultCode;
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString storedLanguageCode()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(uiLanguageSetting), defaultLanguageCode()).toString();
}

} // namespace

GeneralSettingsContent::GeneralSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
}

GeneralSettingsContent::~GeneralSettingsContent() = default;

CoreAccount *GeneralSettingsContent::boundAccount() const
{
    return m_account.data();
}

VoteAggregator *GeneralSettingsContent::voteAggregator() const
{
    return m_voteAggregator.data();
}

void GeneralSettingsContent::setLanguageHooks(const SettingsLanguageHooks &hooks)
{
    languageHooks() = hooks;
}

QString GeneralSettingsContent::cataloguePath(const QString &code)
{
    // The client's own catalogue of the language, as the start routine
    // installs it.
    return QStringLiteral(":/translations/lumeris_%1.qm").arg(code);
}

void GeneralSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    // The start-up switch and the mode choice refresh here once their
    // sections exist.
}

void GeneralSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    bindAccount(context);
    using namespace SettingsSectionType;
    switch (section->type()) {
    case Language:
        fillLanguageSection(section, parent);
        break;
    case StartAndSignIn:
        LOG(2) << "The sign-in and start-up settings are not offered yet";
        break;
    case SessionOptions:
        fillSessionOptionsSection(section, context, parent);
        break;
    case GeneralReserved:
        break;
    case LayoutOptions:
        fillLayoutOptionsSection(section, context, parent);
        break;
    case CoreNotice:
        section->addItem(new SettingsItem(SettingsItemType::SelectableLabel, this,
                                          SettingsItemTextId::CoreNoticeText, parent));
        break;
    case DisplayOptions:
        fillDisplayOptionsSection(section, context, parent);
        break;
    case CoreModeChoice:
        LOG(2) << "The application mode choice is not offered yet";
        break;
    default:
        LOG(4) << "The General page has no section of kind" << section->type();
        break;
    }
}

void GeneralSettingsContent::bindAccount(const SettingsContext &context)
{
    CoreAccount *account = context.account();
    // The account itself says whether it is bound: an account without login
    // data of its own is bound as well.
    if (!account || account == m_account)
        return;
    if (m_voteAggregator)
        LOG(4) << "The General page was bound to another account before";
    m_voteAggregator = new VoteAggregator(account, signInVoteKind, this);
    m_account = account;
    LOG(2) << "The password change of the General page waits for its sign-in section";
}

void GeneralSettingsContent::fillLanguageSection(SettingsSection *section, QObject *parent)
{
    auto *item = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::UiLanguage, parent);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &SettingsItem::valueChanged, this,
                                                          &GeneralSettingsContent::onLanguageChosen)),
                        QStringLiteral("Following the language choice:"), item->textId());
    section->addItem(item);

    const QString stored = storedLanguageCode();
    const QMap<QString, QString> languages =
        languageHooks().languages ? languageHooks().languages() : QMap<QString, QString>();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        if (!QFile::exists(cataloguePath(it.key())))
            continue;
        m_languageNames.insert(it.value(), it.key());
        if (it.key() == stored)
            m_currentLanguage = it.value();
    }
    // The drop-down shows its choice by index.
    showCoreCurrentIndex(item, m_languageNames.keys().indexOf(value(item, false)));
}

void GeneralSettingsContent::onLanguageChosen(const QString &name)
{
    if (name != m_currentLanguage && m_languageNames.contains(name))
        m_currentLanguage = name;
    const QString code = m_languageNames.value(m_currentLanguage);
    if (storedLanguageCode() == code)
        return;

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.write(scope.makeKey(uiLanguageSetting), code))
        LOG(4) << "The chosen language could not be stored";
    CoreServices::instance()->setLanguage(code);
    const SettingsLanguageHooks &hooks = languageHooks();
    if (hooks.storeChoice)
        hooks.storeChoice(code);

    const bool known = hooks.languages && hooks.languages().contains(code);
    const QString installed = known ? code : defaultLanguageCode();
    LOG(2) << "Language chosen:" << installed;
    if (!hooks.installTranslators || !hooks.installTranslators(installed))
        LOG(4) << "No application installs the translators of the chosen language";
}

SettingsItem *GeneralSettingsContent::addAccountSwitch(SettingsSection *section, const SettingsContext &context,
                                                       QObject *parent, int textId, int settingId,
                                                       bool defaultValue, bool inverted)
{
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, parent);
    auto *stored = new ConfigValueEntry(settingId, defaultValue, context.account(), this);
    if (!inverted) {
        bindOn(item, stored);
    } else {
        showCoreOn(item, !stored->boolValue());
        const QPointer<SettingsItem> guardedItem(item);
        const QPointer<ConfigValueEntry> guardedStored(stored);
        bool ok = CHECKED_CONNECT(stored, &ConfigValueEntry::changed, item, [guardedItem](bool value) {
            if (guardedItem)
                showCoreOn(guardedItem, !value);
        });
        ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, stored,
                             [guardedItem, guardedStored](bool on) {
                                 if (guardedItem && guardedStored && !guardedItem->isShowingCoreValue())
                                     guardedStored->setBoolValue(!on);
                             })
             && ok;
        checkItemConnection(ok, QStringLiteral("Binding an inverted switch to its stored value:"), textId);
    }
    section->addItem(item);
    return item;
}

void GeneralSettingsContent::fillSessionOptionsSection(SettingsSection *section, const SettingsContext &context,
                                                       QObject *parent)
{
    if (!context.account()) {
        LOG(4) << "The conversation options need a signed-in account";
        return;
    }
    using namespace SettingsItemTextId;
    const CoreConfiguration *configuration = context.configuration();
    const auto on = [configuration](int id) { return configuration && configuration->boolValue(id); };
    addAccountSwitch(section, context, parent, AccountSetting35, 35, true);
    if (on(157))
        addAccountSwitch(section, context, parent, AccountSetting37, 37, true);
    if (on(421))
        addAccountSwitch(section, context, parent, AccountSetting8Off, 8, true, true);
    if (on(124) || on(357))
        addAccountSwitch(section, context, parent, AccountSetting38, 38, true);
    if (on(124))
        addAccountSwitch(section, context, parent, AccountSetting36, 36, true);
    if (context.kind() == SettingsContext::Account && configuration && on(157))
        addAccountSwitch(section, context, parent, AccountSetting75, 75, true);
}

void GeneralSettingsContent::fillLayoutOptionsSection(SettingsSection *section, const SettingsContext &context,
                                                      QObject *parent)
{
    if (!context.account()) {
        LOG(4) << "The layout options need a signed-in account";
        return;
    }
    using namespace SettingsItemTextId;
    const CoreConfiguration *configuration = context.configuration();
    const auto on = [configuration](int id) { return configuration && configuration->boolValue(id); };
    const bool feature = CommsCore::hasGlobalFeature();
    if (!feature && on(384) && on(157)) {
        SettingsItem *item = addAccountSwitch(section, context, parent, AccountSetting41, 41, false);
        item->setTooltipText(tr("Opens a conversation with one click instead of two."));
    }
    if (feature)
        addAccountSwitch(section, context, parent, AccountSetting42, 42, true);
    if (!CommsCore::hasSecondFeature())
        addAccountSwitch(section, context, parent, AccountSetting43, 43, false);
    if (feature)
        addAccountSwitch(section, context, parent, AccountSetting44, 44, false);
}

void GeneralSettingsContent::fillDisplayOptionsSection(SettingsSection *section, const SettingsContext &context,
                                                       QObject *parent)
{
    if (!context.account()) {
        LOG(4) << "The display options need a signed-in account";
        return;
    }
    using namespace SettingsItemTextId;
    addAccountSwitch(section, context, parent, AccountSetting39, 39, false);
    addAccountSwitch(section, context, parent, AccountSetting40, 40, true);
    const CoreConfiguration *configuration = context.configuration();
    if (configuration && configuration->boolValue(495)) {
        SettingsItem *first = addAccountSwitch(section, context, parent, AccountSetting45, 45, false);
        SettingsItem *second = addAccountSwitch(section, context, parent, AccountSetting46, 46, false);
        second->setEnabled(first->isOn());
        const QPointer<SettingsItem> guardedSecond(second);
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(first, &SettingsItem::onChanged, second,
                                                              [guardedSecond](bool on) {
                                                                  if (!guardedSecond)
                                                                      return;
                                                                  guardedSecond->setEnabled(on);
                                                                  if (!on)
                                                                      guardedSecond->setOn(false);
                                                              })),
                            QStringLiteral("Tying the second device switch to the first:"), AccountSetting46);
    } else {
        ConfigValueEntry first(45, false, context.account());
        ConfigValueEntry second(46, false, context.account());
        first.setBoolValue(false);
        second.setBoolValue(false);
    }
}

QString GeneralSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case UiLanguage:
        return QString();
    case AccountSetting35:
        return tr("Ask before deleting a contact");
    case AccountSetting37:
        return tr("Ask before closing a conversation");
    case AccountSetting8Off:
        return tr("Ask for a note when I change my presence");
    case AccountSetting38:
        return tr("Ask before leaving a call");
    case AccountSetting36:
        return tr("Ask before starting a call from a contact");
    case AccountSetting75:
        return tr("Play a sound for new conversations");
    case CoreNoticeText:
        return QString();
    case AccountSetting39:
        return tr("Show error and information banners at once");
    case AccountSetting40:
        return tr("Show tooltips");
    case AccountSetting41:
        return tr("Open conversations with a single click");
    case AccountSetting42:
        return tr("Show favorites at the top");
    case AccountSetting43:
        return tr("Dark mode");
    case AccountSetting44:
        return tr("Compact list rows");
    case AccountSetting45:
        return tr("Ring on a separate device");
    case AccountSetting46:
        return tr("Ring on both devices");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description on the General page:"), item->textId());
        return QString();
    }
}

QString GeneralSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    // The General page's own errors come with its sign-in section.
    return QString();
}

QString GeneralSettingsContent::value(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::UiLanguage) {
        if (m_languageNames.contains(m_currentLanguage))
            return m_currentLanguage;
        return m_languageNames.isEmpty() ? QString() : m_languageNames.firstKey();
    }
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No value on the General page:"), item->textId());
    return QString();
}

bool GeneralSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    if (item->textId() == SettingsItemTextId::UiLanguage) {
        if (!m_languageNames.contains(text))
            return false;
        m_currentLanguage = text;
        return true;
    }
    checkItemConnection(false, QStringLiteral("No edit on the General page:"), item->textId());
    return false;
}

bool GeneralSettingsContent::currentIndexEdited(SettingsItem *item, int index)
{
    if (item->textId() != SettingsItemTextId::UiLanguage)
        return SettingsPageContent::currentIndexEdited(item, index);
    const QStringList names = m_languageNames.keys();
    if (index < 0 || index >= names.size())
        return false;
    item->setValue(names.at(index));
    return true;
}

QStringList GeneralSettingsContent::values(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::UiLanguage)
        return m_languageNames.keys();
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices on the General page:"), item->textId());
    return QStringList();
}

QString GeneralSettingsContent::reportText(const QString &shownText)
{
    return m_languageNames.value(shownText);
}
