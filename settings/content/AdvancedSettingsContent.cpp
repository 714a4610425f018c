/*
 * Fills the sections of the Advanced settings page and answers for the text and value of their
 * items. fillSection() keeps the account in m_account and passes each section on by type; the fill
 * functions make the items, set their state from the stored settings and connect them. The room
 * fields run through m_text166 to m_text169, which value() reads, valueEdited() changes and
 * onRoomInfoChanged() refreshes. Work that belongs to the application leaves as signals, which the
 * constructor forwards to hooks shared by all instances.
 */
#include "settings/content/AdvancedSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreRoomInformation.h"
#include "commscore/account/CoreWebPopEngine.h"
#include "commscore/settings/CoreAdvancedQueries.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "commscore/settings/UserSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/AdvancedSettingsItems.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/window/QmlWindow.h"

#include <QGuiApplication>

namespace {

// Stored settings of the page (global scope unless said).
constexpr int detailedLoggingSetting = 55;
constexpr int webContentLoggingSetting = 56;
// The gate decides whether the web-pop switch can be used, the setting after it whether the switch
// is on. An unset gate takes its value from the client configuration.
constexpr int webPopGateSetting = 78;
constexpr int webPopSetting = 79;
constexpr int serverUserNameSetting = 12;
constexpr int diagnosticsServerSetting = 30;
// User settings of the room's information, by field.
constexpr int dialInKey = 16;
constexpr int conferenceIdKey = 17;
constexpr int moderatorCodeKey = 18;
constexpr int guestCodeKey = 19;
// Client configuration.
constexpr int webPopOfferedConfiguration = 469;
constexpr int webPopOptionConfiguration = 494;
constexpr int webPopGateConfiguration = 459;
constexpr int roomInformationConfiguration = 95;
constexpr int roomInformationReadOnlyConfiguration = 105;

// One set of hooks for the process, made on first use. Each hook starts out unset, which is why
// the constructor's lambdas test a hook before calling it.
AdvancedSettingsHooks &hooks()
{
    static AdvancedSettingsHooks hooks;
    return hooks;
}

// A context without a configuration also gives false, so a caller that must tell "off" from "no
// configuration" has to test configuration() itself, as fillWebPopSwitch() does.
bool configurationValue(const SettingsContext &context, int id)
{
    const CoreConfiguration *configuration = context.configuration();
    return configuration && configuration->boolValue(id);
}

} // namespace

AdvancedSettingsContent::AdvancedSettingsContent(QObject *parent)
    : SettingsPageContent(parent)
{
    // The application's answers, where it set them.
    CHECKED_CONNECT(this, &AdvancedSettingsContent::storedSetting55Changed, this, [](bool on) {
        // The hook is looked up when the signal arrives, not when the page is made, so setHooks()
        // may be called before or after the page exists.
        if (hooks().setDetailedLogging)
            hooks().setDetailedLogging(on);
    });
    CHECKED_CONNECT(this, &AdvancedSettingsContent::storedSetting56Changed, this, [](bool on) {
        if (hooks().setDiagnosticOption)
            hooks().setDiagnosticOption(on);
    });
    // Emitted by confirmDiagnostics() once the user has agreed, so the hook does not need to ask
    // again.
    CHECKED_CONNECT(this, &AdvancedSettingsContent::diagnosticsConfirmed, this, [] {
        if (hooks().applyDiagnosticSettings)
            hooks().applyDiagnosticSettings();
    });
    CHECKED_CONNECT(this, &AdvancedSettingsContent::dataFolderRequested, this, [] {
        if (hooks().openDataPath)
            hooks().openDataPath();
    });
}

AdvancedSettingsContent::~AdvancedSettingsContent() = default;

// Replaces the whole set: a hook left empty in newHooks is switched off, even if it was set
// before.
void AdvancedSettingsContent::setHooks(const AdvancedSettingsHooks &newHooks)
{
    hooks() = newHooks;
}

// Not translated, as it has to match the stored text exactly, including the space at its end.
// fillRoomInformation() removes it from the number.
QString AdvancedSettingsContent::dialInPrefix()
{
    // The provider stores the number behind a label of its own.
    return QStringLiteral("Dial-in: ");
}

void AdvancedSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    // Must be set before the switch: the credentials and room functions take the account from
    // here, and so do the edit handlers that run long after the section was filled.
    m_account = context.account();
    switch (section->type()) {
    case SettingsSectionType::Diagnostics:
        fillDiagnostics(section, context, parent);
        break;
    case SettingsSectionType::Proxy:
        section->addItem(new ProxySelectionItem(this, SettingsItemTextId::ProxySettings, parent));
        break;
    case SettingsSectionType::Credentials:
        fillCredentials(section, context, parent);
        break;
    // A known type that adds no items; it has its own case so that it is not logged as unknown.
    case SettingsSectionType::AdvancedReserved:
        break;
    default:
        LOG(4) << "The Advanced page has no section of kind" << section->type();
        break;
    }
}

// Items appear in the order they are added. The detailed logging switch is made first because the
// second switch takes its enabled state from it.
void AdvancedSettingsContent::fillDiagnostics(SettingsSection *section, const SettingsContext &context,
                                              QObject *parent)
{
    using namespace SettingsItemTextId;
    QObject *account = context.account();
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);

    auto *detailed = new SettingsItem(SettingsItemType::SwitchWithColumn, this, DetailedLogging, parent);
    // Detailed logging counts as on until a value is stored, web content logging as off.
    detailed->setOn(global.read(GlobalSettingKey(detailedLoggingSetting), true).toBool());
    bool ok = bindOn(detailed, ConfigValueEntry::ConfigValueEntryFromSetting(detailedLoggingSetting, detailed->isOn(),
                                                                             account, detailed));
    // The connect stands to the left of && so that it is made even when an earlier step failed;
    // written the other way round, a failed binding would also skip the connection. The same order
    // is kept for the other switches.
    ok = CHECKED_CONNECT(detailed, &SettingsItem::onChanged, this, &AdvancedSettingsContent::storedSetting55Changed)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding detailed logging:"), DetailedLogging);
    section->addItem(detailed);

    auto *second = new SettingsItem(SettingsItemType::SwitchWithColumn, this, WebContentLogging, parent);
    second->setOn(global.read(GlobalSettingKey(webContentLoggingSetting), false).toBool());
    // Sets the starting state; the connection below reacts only to later changes of the first
    // switch.
    second->setEnabled(detailed->isOn());
    ok = bindOn(second, ConfigValueEntry::ConfigValueEntryFromSetting(webContentLoggingSetting, second->isOn(),
                                                                      account, second));
    ok = CHECKED_CONNECT(second, &SettingsItem::onChanged, this, &AdvancedSettingsContent::storedSetting56Changed)
         && ok;
    // The second switch only adds to detailed logging: off with it.
    const QPointer<SettingsItem> guardedSecond(second);
    // Turning detailed logging off disables this switch and turns it off. Turning detailed logging
    // on again only enables it, so web content logging stays off until the user asks for it.
    ok = CHECKED_CONNECT(detailed, &SettingsItem::onChanged, second, [guardedSecond](bool on) {
             if (!guardedSecond)
                 return;
             guardedSecond->setEnabled(on);
             if (!on)
                 guardedSecond->setOn(false);
         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the second logging switch:"), WebContentLogging);
    section->addItem(second);

    // May add nothing; the switch then simply does not appear between the logging switches and the
    // buttons.
    fillWebPopSwitch(section, context, parent);

    auto *folder = new SettingsItem(SettingsItemType::ButtonSecondary, this, OpenDataFolder, parent);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(folder, &SettingsItem::clicked, this,
                                                          &AdvancedSettingsContent::dataFolderRequested)),
                        QStringLiteral("Opening the data folder:"), OpenDataFolder);
    section->addItem(folder);

    // The click only opens a question; diagnosticsConfirmed is emitted when that question is
    // accepted.
    auto *send = new SettingsItem(SettingsItemType::ButtonSecondary, this, SendDiagnostics, parent);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(send, &SettingsItem::clicked, this,
                                                          &AdvancedSettingsContent::confirmDiagnostics)),
                        QStringLiteral("Sending diagnostics:"), SendDiagnostics);
    section->addItem(send);
}

// Adds the switch for opening web pages and ties three things together: the stored setting, the
// gate that enables the item and, when signed in, the account's engine.
void AdvancedSettingsContent::fillWebPopSwitch(SettingsSection *section, const SettingsContext &context,
                                               QObject *parent)
{
    using namespace SettingsItemTextId;
    // Either of the two configuration values is enough to show the switch. With both off, or
    // without a configuration, the section gets no item.
    if (!context.configuration()
        || !(configurationValue(context, webPopOfferedConfiguration)
             || configurationValue(context, webPopOptionConfiguration)))
        return;
    QObject *account = context.account();
    CoreSettingsScope global = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A stored gate wins over the configuration, which serves only as the default: with false
    // stored and true configured, the gate is closed.
    const bool gate = global.read(GlobalSettingKey(webPopGateSetting),
                                  configurationValue(context, webPopGateConfiguration))
                          .toBool();
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, MediaEngine, parent);
    item->setOn(global.read(GlobalSettingKey(webPopSetting), true).toBool());

    // Without an account there is no engine. The switch is still shown and stored then, and the
    // gate alone decides whether it is enabled.
    CoreWebPopEngine *engine = account ? CoreWebPopEngine::of(account) : nullptr;
    if (engine) {
        engine->setOption(configurationValue(context, webPopOptionConfiguration));
        // An engine that is already active keeps the switch usable behind a closed gate: gate
        // false and isActive() true gives an enabled item.
        item->setEnabled(gate || engine->isActive());
        // Hands over the current state, because the connection below passes on only later changes.
        engine->setSwitchedOn(item->isOn());
    } else {
        item->setEnabled(gate);
    }

    auto *stored = ConfigValueEntry::ConfigValueEntryFromSetting(webPopSetting, item->isOn(), account, item);
    bool ok = bindOn(item, stored);
    if (engine) {
        // The connection's context is the page, not the engine, so the lambda needs a guarded
        // pointer in case the engine goes first.
        const QPointer<CoreWebPopEngine> guardedEngine(engine);
        ok = CHECKED_CONNECT(stored, &ConfigValueEntry::changed, this,
                             [guardedEngine](bool on) {
                                 if (guardedEngine)
                                     guardedEngine->setSwitchedOn(on);
                             })
             && ok;
    } else {
        LOG(4) << "The web-pop switch has no engine to switch";
    }
    auto *gateEntry = ConfigValueEntry::ConfigValueEntryFromSetting(webPopGateSetting, gate, account, item);
    // From here on, a change of the stored gate sets the enabled state directly.
    ok = CHECKED_CONNECT(gateEntry, &ConfigValueEntry::changed, item, &SettingsItem::setEnabled) && ok;
    checkItemConnection(ok, QStringLiteral("Binding the web-pop switch:"), MediaEngine);
    section->addItem(item);
}

// Adds, in this order, the server user name, the credentials, the room information and the
// diagnostics server. Each part has its own condition, so the section may stay partly or wholly
// empty.
void AdvancedSettingsContent::fillCredentials(SettingsSection *section, const SettingsContext &context,
                                              QObject *parent)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    CoreAccountCredentials *credentials = account ? CoreAccountCredentials::of(account) : nullptr;
    if (credentials) {
        // Connects signal to signal: what onCredentialsEdited() emits goes out again from the
        // account's credentials object, whose listeners need not know this page.
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(this, &AdvancedSettingsContent::credentialsChanged,
                                                              credentials,
                                                              &CoreAccountCredentials::credentialsChanged)),
                            QStringLiteral("Handing changed credentials to the account:"), CredentialsKind3);
    } else if (context.kind() == SettingsContext::Account) {
        // Only an account context is expected to have credentials; the signed-out page comes here
        // without any and is not logged.
        LOG(4) << "The credentials of the Advanced page have no account";
    }

    // Exported text hides the server user name and the read-only credentials of kinds 0 to 2. The
    // service credentials do not depend on it.
    const bool showAll = CoreAdvancedQueries::exportedText().isEmpty();
    if (showAll) {
        section->addItem(new SettingsItem(SettingsItemType::Label, this, ServerUserName, parent));
        // The label and its field share one text id; description() tells them apart by item type.
        // The field is read-only, matching valueEdited(), which refuses this id.
        addField(section, ServerUserName, true, parent);
    }

    if (credentials) {
        for (const int kind : credentials->kinds()) {
            const CoreCredential credential = credentials->credential(kind);
            if (kind == CoreAccountCredentials::ServiceKind) {
                // Skips only this kind; the loop goes on with the others.
                if (credentials->hidesServiceCredentials())
                    continue;
                auto *item = new CredentialsItem(this, CredentialsKind3, parent);
                item->setUsername(credential.userName);
                // The stored password stays with the account: the field only
                // says that there is one.
                item->setPasswordStored(!credential.password.isEmpty());
                checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &CredentialsItem::editingFinished, this,
                                                                      &AdvancedSettingsContent::onCredentialsEdited)),
                                    QStringLiteral("Storing the service credentials:"), CredentialsKind3);
                section->addItem(item);
            } else if (kind >= 0 && kind <= 2 && showAll) {
                // Relies on the text ids of the kinds following one another: kind 2 gives
                // CredentialsKind0 + 2, the id for the directory credentials. These items are for
                // display only, so they get no edit connection and no word about a password.
                auto *item = new CredentialsItem(this, CredentialsKind0 + kind, parent);
                item->setUsername(credential.userName);
                item->setReadOnly(true);
                section->addItem(item);
            }
        }
    }

    fillRoomInformation(section, context, parent);

    // Both the server and the upload must be available, as the address is of use only for sending.
    // This field can be edited.
    if (CoreAdvancedQueries::diagnosticsServerAvailable() && CoreAdvancedQueries::diagnosticsUploadAvailable()) {
        section->addItem(new SettingsItem(SettingsItemType::Label, this, DiagnosticsServer, parent));
        addField(section, DiagnosticsServer, false, parent);
    }
}

// Loads the four room texts from the account's user settings, follows later changes and adds a
// label with four fields.
void AdvancedSettingsContent::fillRoomInformation(SettingsSection *section, const SettingsContext &context,
                                                  QObject *parent)
{
    using namespace SettingsItemTextId;
    CoreAccount *account = m_account.data();
    // The account is tested before it is used below, where both the room source and the user
    // settings are taken from it.
    if (!CoreAdvancedQueries::roomInformationAvailable() || !account
        || !configurationValue(context, roomInformationConfiguration))
        return;
    CoreRoomInformation *source = CoreRoomInformation::of(account);
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    // The texts are loaded before the fields are made, because value() answers for the fields from
    // these members and does not read the store.
    m_text166 = user.read(UserSettingKey(dialInKey), QString()).toString().remove(dialInPrefix());
    m_text167 = user.read(UserSettingKey(moderatorCodeKey), QString()).toString();
    m_text168 = user.read(UserSettingKey(conferenceIdKey), QString()).toString();
    m_text169 = user.read(UserSettingKey(guestCodeKey), QString()).toString();
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(source, &CoreRoomInformation::changed, this,
                                                          &AdvancedSettingsContent::onRoomInfoChanged)),
                        QStringLiteral("Following the room information:"), MyRoomInformation);

    section->addItem(new SettingsItem(SettingsItemType::Label, this, MyRoomInformation, parent));
    // One configuration value decides for all four fields together.
    const bool readOnly = configurationValue(context, roomInformationReadOnlyConfiguration);
    addField(section, MyRoomDialInNumber, readOnly, parent);
    addField(section, MyRoomModeratorCode, readOnly, parent);
    addField(section, MyRoomConferenceId, readOnly, parent);
    addField(section, MyRoomGuestCode, readOnly, parent);
}

// Makes one input field and, for the four room fields, keeps it up to date with its text. Its
// starting value is not set here: value() supplies it by text id.
void AdvancedSettingsContent::addField(SettingsSection *section, int textId, bool readOnly, QObject *parent)
{
    using namespace SettingsItemTextId;
    auto *field = new SettingsItem(SettingsItemType::InputField, this, textId, parent);
    field->setReadOnly(readOnly);
    // A field reads its value again when its text changes here.
    void (AdvancedSettingsContent::*signal)(const QString &) = nullptr;
    // The four signals have the same signature, so one member pointer can hold whichever belongs
    // to the field. For the server user name and the diagnostics server it stays null, and those
    // fields are not followed.
    switch (textId) {
    case MyRoomDialInNumber: signal = &AdvancedSettingsContent::text166Changed; break;
    case MyRoomModeratorCode: signal = &AdvancedSettingsContent::text167Changed; break;
    case MyRoomConferenceId: signal = &AdvancedSettingsContent::text168Changed; break;
    case MyRoomGuestCode: signal = &AdvancedSettingsContent::text169Changed; break;
    default: break;
    }
    if (signal) {
        const QPointer<SettingsItem> guarded(field);
        // The field is the connection's context, so the connection ends with the field even though
        // the page, which sends the signal, lives on.
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(this, signal, field,
                                                              [guarded](const QString &text) {
                                                                  if (guarded)
                                                                      showCoreValue(guarded, text);
                                                              })),
                            QStringLiteral("Following a room field:"), textId);
    }
    section->addItem(field);
}

// Asks before anything is sent. The function returns with the question still open; the answer
// comes later through the dialog's finished signal.
void AdvancedSettingsContent::confirmDiagnostics()
{
    // The cast gives null when no window has the focus or when it is of another class; the
    // question is then opened without staying on top. Otherwise it follows the window it belongs
    // to, so that it is not hidden behind it.
    auto *window = qobject_cast<QmlWindow *>(QGuiApplication::focusWindow());
    const bool alwaysOnTop = window && window->isAlwaysOnTop();
    // Opened without standard buttons; the two added below carry texts that name the action.
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        tr("Send diagnostics"),
        tr("The client's logs of the last days go to your service provider to help find a fault. They hold no "
           "passwords. Send them now?"),
        alwaysOnTop, QDialogButtonBox::NoButton, false, true);
    if (!box) {
        LOG(4) << "The diagnostics question could not be opened";
        return;
    }
    box->addButton(tr("Don't send"), QDialogButtonBox::NoRole, true);
    box->addButton(tr("Send"), QDialogButtonBox::YesRole, false);
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
            if (accepted)
                emit diagnosticsConfirmed();
        }))
        LOG(4) << "The diagnostics question cannot be followed";
}

// Stores an edited service sign-in. It works only as a slot: the item comes from sender(), which
// is null on a direct call, and the function then does nothing.
void AdvancedSettingsContent::onCredentialsEdited()
{
    auto *item = qobject_cast<CredentialsItem *>(sender());
    if (!item)
        return;
    CoreAccountCredentials *credentials = m_account ? CoreAccountCredentials::of(m_account.data()) : nullptr;
    if (!credentials) {
        LOG(4) << "Credentials were edited without an account";
        return;
    }
    // The whole set is read, one kind replaced and the whole set written back, so the other kinds
    // survive. If reading fails, nothing is written, as that would drop them.
    CoreCredentialSet set;
    if (!credentials->readSet(&set))
        return;
    const int kind = CoreAccountCredentials::ServiceKind;
    const CoreCredential previous = set.value(kind);
    // Example: the user changes only the user name while a password is stored. The field's
    // password is empty, so the previous one is filled in, and the new name is saved with the old
    // password.
    CoreCredential fresh{item->username(), item->password()};
    // An empty password field keeps the stored password: the page empties it
    // when the user name is edited, and it never shows the stored one.
    if (fresh.password.isEmpty() && item->isPasswordStored())
        fresh.password = previous.password;
    // Tested after the stored password was filled in, so clearing the user name of a sign-in that
    // has a password still counts as an edit.
    if (fresh.userName.isEmpty() && fresh.password.isEmpty())
        return;
    // Finishing an edit does not mean that something changed; without this test, leaving the field
    // untouched would write and signal again.
    if (fresh == previous)
        return;
    set.insert(kind, fresh);
    credentials->writeSet(set);
    // Once written, the typed password is cleared from the item, which keeps only the fact that
    // there is one. The next edit then follows the empty-field rule above.
    item->setPassword(QString());
    item->setPasswordStored(!fresh.password.isEmpty());
    // Emitted after the write, so a listener that reads the stored set finds the new entry. The
    // previous entry goes along for comparison.
    emit credentialsChanged(set, previous, kind);
}

// The arguments come in the order dial-in number, conference ID, moderator code, guest code, while
// the members hold the moderator code in m_text167 and the conference ID in m_text168. That is why
// text3 is used before text2.
void AdvancedSettingsContent::onRoomInfoChanged(const QString &text1, const QString &text2, const QString &text3,
                                                const QString &text4, const QVariant &fifth)
{
    Q_UNUSED(fifth)
    m_text166 = text1;
    // Each member is set before its signal, so a slot that calls value() for that field gets the
    // new text. The fields further down still hold their old text at this moment.
    emit text166Changed(m_text166);
    m_text167 = text3;
    emit text167Changed(m_text167);
    m_text168 = text2;
    emit text168Changed(m_text168);
    m_text169 = text4;
    emit text169Changed(m_text169);
}

// Gives the text of an item by its id. Labels are looked at first, because the server user name
// and diagnostics server ids are used by both a label and a field.
QString AdvancedSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    // The label above a field says what the field is for; the field names it.
    if (item->type() == SettingsItemType::Label) {
        if (item->textId() == ServerUserName)
            return tr("The name the service's server knows you by. Your provider sets it.");
        if (item->textId() == DiagnosticsServer)
            return tr("Where diagnostics go when you send them.");
    }
    // Fields, switches and buttons come here, and so do labels without a text of their own, such
    // as the room information heading.
    switch (item->textId()) {
    case DetailedLogging: return tr("Detailed logging");
    case WebContentLogging: return tr("Also log web content");
    case MediaEngine: return tr("Open web pages for calls");
    case SendDiagnostics: return tr("Send diagnostics…");
    case OpenDataFolder: return tr("Open data folder");
    case ProxySettings: return tr("Proxy server");
    case ServerUserName: return tr("Server user name");
    case CredentialsKind0: return tr("Account");
    case CredentialsKind1: return tr("Voicemail");
    case CredentialsKind2: return tr("Directory");
    case CredentialsKind3: return tr("Service sign-in");
    case MyRoomInformation: return tr("My room's conference information");
    case MyRoomDialInNumber: return tr("Dial-in number");
    case MyRoomModeratorCode: return tr("Moderator PIN");
    case MyRoomConferenceId: return tr("Conference ID");
    case MyRoomGuestCode: return tr("Guest PIN");
    case DiagnosticsServer: return tr("Diagnostics server");
    // An item may have no text on purpose; it gets an empty string and is not reported as missing.
    case NoText: return QString();
    default:
        // A missing text is reported when first asked for and not again on each change of
        // language.
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description for item:"), item->textId());
        return QString();
    }
}

// No item of this page shows an error text, so the answer is empty for each of them.
QString AdvancedSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return QString();
}

// The two server fields are read from the global store on each call, so they show what is stored
// now. The room fields come from the members, which stay empty until fillRoomInformation() has
// loaded them.
QString AdvancedSettingsContent::value(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    Q_UNUSED(retranslate)
    switch (item->textId()) {
    case ServerUserName:
        return CoreSettingsStore::open(CoreSettingsStore::GlobalScope)
            .read(GlobalSettingKey(serverUserNameSetting), QString())
            .toString();
    case MyRoomDialInNumber: return m_text166;
    case MyRoomModeratorCode: return m_text167;
    case MyRoomConferenceId: return m_text168;
    case MyRoomGuestCode: return m_text169;
    case DiagnosticsServer:
        return CoreSettingsStore::open(CoreSettingsStore::GlobalScope)
            .read(GlobalSettingKey(diagnosticsServerSetting), QString())
            .toString();
    // Switches, buttons and labels of other ids have no text value.
    default: return QString();
    }
}

// Stores an edited text and returns whether it was stored. The switch either finishes the work
// itself or picks a user setting and the member that mirrors it; for a room field both are set
// when the code after the switch runs.
bool AdvancedSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    using namespace SettingsItemTextId;
    int key = -1;
    QString *kept = nullptr;
    switch (item->textId()) {
    // Refused without a log entry, as the field is read-only and the provider sets the name.
    case ServerUserName: return false;
    case MyRoomDialInNumber: key = dialInKey; kept = &m_text166; break;
    case MyRoomModeratorCode: key = moderatorCodeKey; kept = &m_text167; break;
    case MyRoomConferenceId: key = conferenceIdKey; kept = &m_text168; break;
    case MyRoomGuestCode: key = guestCodeKey; kept = &m_text169; break;
    case DiagnosticsServer:
        // A global setting, so it can be stored without an account.
        return CoreSettingsStore::open(CoreSettingsStore::GlobalScope)
            .write(GlobalSettingKey(diagnosticsServerSetting), text);
    default:
        LOG(3) << "The Advanced page takes no value for item" << SettingsItem::textIdName(item->textId());
        return false;
    }
    // Tested before the member is changed, so an edit refused for want of an account leaves the
    // text that value() returns as it was.
    CoreAccount *account = m_account.data();
    if (!account) {
        LOG(4) << "A room field was edited without an account";
        return false;
    }
    *kept = text;
    CoreSettingsScope user = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account->userSettings());
    return user.write(UserSettingKey(key), text);
}

// No item of this page offers a list of choices.
QStringList AdvancedSettingsContent::values(SettingsItem *item, bool retranslate)
{
    Q_UNUSED(item)
    Q_UNUSED(retranslate)
    return QStringList();
}
