/*
 * Builds the sections of the General settings page and carries each edit on to the account, the
 * settings store, the credential store or the mode service. fillSection() binds the context's
 * account first, then creates the items of one section and connects them. The items ask the page
 * for their texts, values and choices by text id, and hand edits back through valueEdited() and
 * currentIndexEdited(). The items a later step must reach are kept in members that may be null,
 * because a section may not be filled yet or an item may be gone. Values coming from the core are
 * shown through the showCore functions, so that they are not mistaken for a choice of the user.
 */
#include "settings/content/GeneralSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/GlobalSettingKey.h"
#include "menus/actions/ConfigValueEntry.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/StartWithWindowsRegistration.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsLanguageFollower.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The global setting that holds the code of the language last chosen.
constexpr int uiLanguageSetting = 61;
// The vote kind that follows the account's sign-in service.
constexpr int signInVoteKind = 2;
// Global settings of the sign-in switches: the login is saved, the password
// is remembered, the client signs in automatically.
constexpr int saveLoginSetting = 27;
constexpr int rememberPasswordSetting = 28;
constexpr int signInAutomaticallySetting = 26;
// The stored state of the mode switch.
constexpr int modeSwitchSetting = 91;
// The current mode while none is chosen.
constexpr int noMode = 4;

// One set of hooks for the whole process, created on first use and handed out by reference, so
// that setLanguageHooks() can replace it in place. Each page object reads the same set.
SettingsLanguageHooks &languageHooks()
{
    static SettingsLanguageHooks hooks;
    return hooks;
}

// Falls back to "en" while the hooks name no default, for instance before setLanguageHooks() has
// run, so callers get a code that is not empty.
QString defaultLanguageCode()
{
    const QString code = languageHooks().defaultCode;
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Opens the store on each call instead of caching, so a code written by onLanguageChosen() is seen
// by the next reader, such as the help page link. The default code is passed along as the fallback
// for a setting that was never written.
QString storedLanguageCode()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(GlobalSettingKey(uiLanguageSetting), defaultLanguageCode()).toString();
}

} // namespace

// The current mode starts at noMode, which is 4. modeName() has no name for 4, so until the
// service reports a mode the lookup of the current one finds nothing and gives index -1.
GeneralSettingsContent::GeneralSettingsContent(QObject *parent)
    : SettingsPageContent(parent), m_currentMode(noMode)
{
    SettingsLanguageFollower::addObject(this);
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

// Replaces the hooks for all page objects at once. A language list that was already filled stays
// as it is, because the names are read from the hooks only while the language section is being
// filled.
void GeneralSettingsContent::setLanguageHooks(const SettingsLanguageHooks &hooks)
{
    languageHooks() = hooks;
}

// The code "en" gives ":/translations/lumeris_en.qm". The leading ":/" is Qt's resource prefix, so
// the existence test in fillLanguageSection() looks at resources built into or registered with the
// program, not at the disk.
QString GeneralSettingsContent::cataloguePath(const QString &code)
{
    // The client's own catalogue of the language, as the start routine
    // installs it.
    return QStringLiteral(":/translations/lumeris_%1.qm").arg(code);
}

// May run before any section is filled: both refreshes return at once while their item does not
// exist.
void GeneralSettingsContent::setActive(bool active)
{
    SettingsPageContent::setActive(active);
    // Both refresh whether the page comes or goes: the number of modes and
    // the start-up registration may have changed meanwhile.
    updateModeChoice();
    refreshStartWithWindows();
}

// The mode names are translated when they are stored, so a language change has to rebuild them.
// keys() returns a list of its own, which is why onModesChanged() can clear the map while that
// list is still being used. The event goes on to the base class in either case.
bool GeneralSettingsContent::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        onModesChanged(m_modeNames.keys());
    return SettingsPageContent::event(event);
}

// An empty result means that the page does not know the mode. onModesChanged() leaves such kinds
// out of the choice, so a new mode has to get its name here before it can be offered.
QString GeneralSettingsContent::modeName(int kind)
{
    switch (kind) {
    case 0:
        return tr("At the desk");
    case 1:
        return tr("On the move");
    case 2:
        return tr("Working from home");
    default:
        return QString();
    }
}

// The account is bound before the section is chosen, because the sign-in section uses the
// credential store and the vote aggregator that bindAccount() sets up. The order of the sections
// does not matter for this, since each fill binds first.
void GeneralSettingsContent::fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent)
{
    bindAccount(context);
    using namespace SettingsSectionType;
    switch (section->type()) {
    case Language:
        fillLanguageSection(section, parent);
        break;
    case StartAndSignIn:
        fillStartAndSignInSection(section, context, parent);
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
        // The page has no wording of its own for this label: description() returns an empty string
        // for it on purpose.
        section->addItem(new SettingsItem(SettingsItemType::SelectableLabel, this,
                                          SettingsItemTextId::CoreNoticeText, parent));
        break;
    case DisplayOptions:
        fillDisplayOptionsSection(section, context, parent);
        break;
    case CoreModeChoice:
        fillCoreModeSection(section, context, parent);
        break;
    default:
        LOG(4) << "The General page has no section of kind" << section->type();
        break;
    }
}

// Runs with each section but takes effect once per account, since the bound account is compared
// first. Without that test each further section would add the two password connections again, and
// one request would reach the account several times. A context without an account leaves the
// present binding alone.
void GeneralSettingsContent::bindAccount(const SettingsContext &context)
{
    CoreAccount *account = context.account();
    // The account itself says whether it is bound: an account without login
    // data of its own is bound as well, once.
    if (!account || account == m_account)
        return;
    if (m_voteAggregator)
        LOG(4) << "The General page was bound to another account before";
    m_voteAggregator = new VoteAggregator(account, signInVoteKind, this);
    m_account = account;
    m_credentialStore = account->credentialStore();
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(this, &GeneralSettingsContent::passwordChangeRequested,
                                                          account, &CoreAccount::changePassword)),
                        QStringLiteral("Handing a new password to the account:"), SettingsItemTextId::ChangePassword);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(account, &CoreAccount::passwordChangeResult, this,
                                                          &GeneralSettingsContent::onPasswordChangeFinished)),
                        QStringLiteral("Following the account's password change:"), SettingsItemTextId::ChangePassword);
}

// The order of the calls is the order of the items in the section. Without the login object
// nothing is added at all. The password change is offered only in a context of the Account kind.
void GeneralSettingsContent::fillStartAndSignInSection(SettingsSection *section, const SettingsContext &context,
                                                       QObject *parent)
{
    LoginHandler *login = context.loginObject();
    if (!login) {
        LOG(4) << "The sign-in settings need the login object";
        return;
    }
    // In the two sign-in modes without a password of the client's own there
    // is nothing to remember, unless the login as a whole is saved.
    if (login->saveLoginTest() || (!login->signInModeTest1() && !login->signInModeTest2())) {
        // If the login as a whole is saved, the switch appears in any sign-in mode; otherwise it
        // is left out as soon as one of the two mode tests is true. The helper returns null for
        // the save-login variant, so the automatic sign-in switch appears only together with the
        // remember-password switch it depends on.
        if (SettingsItem *remember = addKeepSignInSwitch(section, context, parent))
            addSignInAutomaticallySwitch(remember, section, context, parent);
    }
    addStartWithWindowsSwitch(section, parent);
    if (context.kind() == SettingsContext::Account)
        addChangePasswordGroup(section, context, parent);
}

// Adds one switch that plays one of two parts. With saveLoginTest() true it shows SaveLogin on
// setting 27, is kept in m_saveLoginSwitch and null is returned. With it false it shows
// RememberPassword on setting 28 and is returned, so that the caller can tie the automatic sign-in
// to it.
SettingsItem *GeneralSettingsContent::addKeepSignInSwitch(SettingsSection *section, const SettingsContext &context,
                                                          QObject *parent)
{
    const bool saveLogin = context.loginObject()->saveLoginTest();
    const int textId = saveLogin ? SettingsItemTextId::SaveLogin : SettingsItemTextId::RememberPassword;
    const int setting = saveLogin ? saveLoginSetting : rememberPasswordSetting;
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, parent);
    SettingsItem *remember = nullptr;
    if (saveLogin)
        m_saveLoginSwitch = item;
    else
        remember = item;
    bindOn(item, ConfigValueEntry::ConfigValueEntryFromSetting(setting, false, context.account(), this));
    // Connected after bindOn(), so a change made while the stored value is first applied is not
    // taken for a toggle by the user and does not rewrite the credential record.
    if (!saveLogin && m_credentialStore) {
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &SettingsItem::onChanged, this,
                                                              &GeneralSettingsContent::onRememberPasswordToggled)),
                            QStringLiteral("Handing the remembered password to the credential store:"), textId);
    }
    section->addItem(item);
    return remember;
}

// Adds a switch that is usable only while the password is remembered. Its first state is read from
// the other switch directly, because the connection below reports later changes only.
void GeneralSettingsContent::addSignInAutomaticallySwitch(SettingsItem *rememberSwitch, SettingsSection *section,
                                                          const SettingsContext &context, QObject *parent)
{
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this,
                                  SettingsItemTextId::SignInAutomatically, parent);
    // The connection below has the page as its context, so it can outlive this item. The guarded
    // pointer lets the lambda notice that the item is gone.
    const QPointer<SettingsItem> guardedItem(item);
    bindOn(item, ConfigValueEntry::ConfigValueEntryFromSetting(signInAutomaticallySetting, false,
                                                                context.account(), this));
    item->setEnabled(rememberSwitch->isOn());
    // Without a remembered password there is nothing to sign in with.
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(rememberSwitch, &SettingsItem::onChanged, this,
                                                          [guardedItem](bool on) {
                                                              if (!guardedItem)
                                                                  return;
                                                              // Turning the remembered password off both locks
                                                              // this switch and turns it off. Turning it on again
                                                              // only unlocks it, so the automatic sign-in stays
                                                              // off until the user asks for it anew.
                                                              guardedItem->setEnabled(on);
                                                              if (!on)
                                                                  guardedItem->setOn(false);
                                                          })),
                        QStringLiteral("Tying the automatic sign-in to the remembered password:"),
                        SettingsItemTextId::SignInAutomatically);
    section->addItem(item);
}

// The flag is set before the record is written back, so that saveRecord() runs under the new
// choice. If no current record can be loaded, only the flag changes.
void GeneralSettingsContent::onRememberPasswordToggled(bool on)
{
    if (!m_credentialStore) {
        LOG(4) << "The credential store went before the remembered password could be handed over";
        return;
    }
    m_credentialStore->setRememberPassword(on);
    QStringList record;
    if (m_credentialStore->loadCurrentRecord(&record))
        m_credentialStore->saveRecord(record);
}

// Unlike the other switches of the section, this one is not bound to a stored setting: its state
// is read from the start-up registration. The member is set before the refresh, because
// refreshStartWithWindows() finds the item through it and also makes the connection that follows
// the toggles.
void GeneralSettingsContent::addStartWithWindowsSwitch(SettingsSection *section, QObject *parent)
{
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::StartWithWindows,
                                  parent);
    m_startWithWindowsSwitch = item;
    item->setShowColumnContentAlways(true);
    refreshStartWithWindows();
    section->addItem(item);
}

// The registration decides and the switch follows. If the switch shows on but the registration has
// meanwhile been removed, isOn() is true and enabled is false, so the switch is set to off without
// calling the registration. An old error text is dropped as well. Both branches end in
// followStartWithWindows(), so the switch is connected after any refresh.
void GeneralSettingsContent::refreshStartWithWindows()
{
    SettingsItem *item = m_startWithWindowsSwitch;
    if (!item)
        return;
    const bool enabled = StartWithWindowsRegistration::isStartWithWindowsEnabled();
    item->setErrorTextId(SettingsItemTextId::NoError);
    // The switch follows the registration without registering again.
    if (item->isOn() != enabled)
        setStartWithWindowsSilently(enabled);
    else
        followStartWithWindows();
}

// Carries a toggle to the registration and takes it back if that fails. If the user turns the
// switch on and applyStartWithWindows() returns false, the switch goes back to off silently; a
// plain setOn() would run this slot again and ask the registration to switch off. The message is
// set last and is NoError unless the call put another id into it.
void GeneralSettingsContent::onStartWithWindowsToggled(bool on)
{
    SettingsItem *item = m_startWithWindowsSwitch;
    if (!item || !item->isEnabled())
        return;
    int messageId = SettingsItemTextId::NoError;
    if (!StartWithWindowsRegistration::applyStartWithWindows(on, &messageId))
        setStartWithWindowsSilently(!on);
    item->setErrorTextId(messageId);
}

// Cuts only the connection to onStartWithWindowsToggled(), so other listeners of the item still
// hear the change. followStartWithWindows() must come after setOn(), or the change would be
// applied to the registration.
void GeneralSettingsContent::setStartWithWindowsSilently(bool on)
{
    SettingsItem *item = m_startWithWindowsSwitch;
    if (!item)
        return;
    disconnect(item, &SettingsItem::onChanged, this, &GeneralSettingsContent::onStartWithWindowsToggled);
    item->setOn(on);
    followStartWithWindows();
}

// On the first call the disconnect finds nothing and does no harm. Without it, each refresh would
// add a connection and one toggle would apply the registration several times.
void GeneralSettingsContent::followStartWithWindows()
{
    SettingsItem *item = m_startWithWindowsSwitch;
    if (!item)
        return;
    // Exactly one connection, however often the switch is refreshed.
    disconnect(item, &SettingsItem::onChanged, this, &GeneralSettingsContent::onStartWithWindowsToggled);
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &SettingsItem::onChanged, this,
                                                          &GeneralSettingsContent::onStartWithWindowsToggled)),
                        QStringLiteral("Following the start-up switch:"), item->textId());
}

// Builds the switch that opens the password change, with three fields and, where a help page
// exists, a link as its children. Needs an account and configuration value 487; otherwise nothing
// is added. The new password and its confirmation start locked and are opened by
// onPasswordFieldEdited() as the user types.
void GeneralSettingsContent::addChangePasswordGroup(SettingsSection *section, const SettingsContext &context,
                                                    QObject *parent)
{
    const CoreConfiguration *configuration = context.configuration();
    if (!context.account() || !configuration || !configuration->boolValue(487))
        return;
    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::ChangePassword,
                                  parent);
    // Must be set before the fields are added, since addPasswordField() takes its parent and group
    // from this member.
    m_changePasswordSwitch = item;
    checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &SettingsItem::onChanged, this,
                                                          &GeneralSettingsContent::onChangePasswordToggled)),
                        QStringLiteral("Following the password change switch:"), item->textId());
    // The switch is usable only while the account's sign-in service is.
    if (m_voteAggregator)
        m_voteAggregator->addVoter(item);
    section->addItem(item);

    addPasswordField(&m_currentPasswordField, SettingsItemTextId::CurrentPassword);
    if (!CoreDocuments::passwordHelpPagePath().isEmpty()) {
        auto *link = new SettingsItem(SettingsItemType::Link, this, SettingsItemTextId::PasswordHelpLink, item);
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(link, &SettingsItem::clicked, this,
                                                              &GeneralSettingsContent::openPasswordHelpPage)),
                            QStringLiteral("Opening the password help:"), link->textId());
        item->addChild(link);
    }
    addPasswordField(&m_newPasswordField, SettingsItemTextId::NewPassword);
    if (m_newPasswordField)
        m_newPasswordField->setEnabled(false);
    addPasswordField(&m_confirmationField, SettingsItemTextId::ConfirmNewPassword);
    if (m_confirmationField)
        m_confirmationField->setEnabled(false);
}

// Creates one field under the password switch and stores it through the given member, so the slots
// can reach it. The two signals serve different steps: editedTextChanged comes with typing and
// opens the next field, valueChanged comes with a finished value and starts the checks.
void GeneralSettingsContent::addPasswordField(QPointer<SettingsItem> *member, int textId)
{
    SettingsItem *group = m_changePasswordSwitch;
    auto *field = new SettingsItem(SettingsItemType::PasswordInputField, this, textId, group);
    *member = field;
    bool ok = CHECKED_CONNECT(field, &SettingsItem::editedTextChanged, this,
                              &GeneralSettingsContent::onPasswordFieldEdited);
    // The connection stands before "&& ok", so it is attempted even if the first one failed. With
    // the operands swapped, one failure would skip the second connection.
    ok = CHECKED_CONNECT(field, &SettingsItem::valueChanged, this,
                         &GeneralSettingsContent::onPasswordFieldCommitted)
         && ok;
    checkItemConnection(ok, QStringLiteral("Following a password field:"), textId);
    if (group)
        group->addChild(field);
}

// Maps a field to the member that holds its finished text. The null result for other items also
// serves value() and valueEdited() as the test for a password field, so a pointer to an empty
// string still means that the item is one.
QString *GeneralSettingsContent::passwordText(int textId)
{
    switch (textId) {
    case SettingsItemTextId::CurrentPassword:
        return &m_currentPassword;
    case SettingsItemTextId::NewPassword:
        return &m_newPassword;
    case SettingsItemTextId::ConfirmNewPassword:
        return &m_confirmation;
    default:
        return nullptr;
    }
}

// Judges the text being typed, not the finished values. With text in the current field and none in
// the new one, the new field is open and the confirmation locked. Emptying the current field locks
// both others, even if the new one still holds text.
void GeneralSettingsContent::onPasswordFieldEdited()
{
    if (!m_currentPasswordField || !m_newPasswordField || !m_confirmationField) {
        LOG(4) << "A password field of the General page is missing";
        return;
    }
    // Each field opens once the one before it holds text.
    const bool current = !m_currentPasswordField->editedText().isEmpty();
    const bool fresh = !m_newPasswordField->editedText().isEmpty();
    m_newPasswordField->setEnabled(current);
    m_confirmationField->setEnabled(current && fresh);
}

// Runs when any of the three fields is finished and sends the request once everything fits. It
// compares the members filled by valueEdited(), and an error is shown only at the field the user
// has just left. With "abc" as the new password and no confirmation yet, finishing the new field
// returns without a message; a confirmation "abd" then shows the mismatch, and "abc" sends the
// request.
void GeneralSettingsContent::onPasswordFieldCommitted()
{
    if (!m_changePasswordSwitch || !m_newPasswordField || !m_confirmationField) {
        LOG(4) << "The password change of the General page lacks its switch or fields";
        return;
    }
    if (!m_changePasswordSwitch->isOn() || m_currentPassword.isEmpty())
        return;
    // sender() names the field only while the slot runs from a signal. Called directly it gives
    // null; the checks would still hold, but no field would get an error of its own.
    auto *from = qobject_cast<SettingsItem *>(sender());
    bool ok = true;
    // An empty new password does not return at once, so that the comparison below still updates
    // the confirmation's error. If both are empty they are equal, the mismatch text is cleared,
    // and the ok flag then stops the request.
    if (m_newPassword.isEmpty()) {
        ok = false;
        if (from == m_newPasswordField && m_newPasswordField->isEnabled())
            m_newPasswordField->setErrorTextId(SettingsItemTextId::NewPasswordEmpty);
    } else {
        m_newPasswordField->setErrorTextId(SettingsItemTextId::NoError);
    }
    if (m_newPassword != m_confirmation) {
        if (from == m_confirmationField && m_confirmationField->isEnabled())
            m_confirmationField->setErrorTextId(SettingsItemTextId::NewPasswordMismatch);
        return;
    }
    m_confirmationField->setErrorTextId(SettingsItemTextId::NoError);
    if (!ok)
        return;
    // The waiting state and the old error are settled before the signal goes out. An account that
    // answers within the emit would otherwise have its answer overwritten here, leaving the switch
    // waiting or its error text lost.
    m_changePasswordSwitch->setWaiting(true);
    m_changePasswordSwitch->setErrorTextId(SettingsItemTextId::NoError);
    m_passwordErrorCode = 0;
    m_passwordErrorMessage.clear();
    LOG(2) << "Asking the account for a new password";
    emit passwordChangeRequested(m_currentPassword, m_newPassword);
}

// Turning the switch on needs no work here. Turning it off discards the attempt: texts, stored
// copies and error messages, so the group opens empty the next time.
void GeneralSettingsContent::onChangePasswordToggled(bool on)
{
    if (!m_changePasswordSwitch || !m_currentPasswordField || !m_newPasswordField || !m_confirmationField) {
        LOG(4) << "The password change of the General page lacks its switch or fields";
        return;
    }
    if (on)
        return;
    // Switched off, the typed passwords go.
    clearPasswordFields();
    m_newPasswordField->setErrorTextId(SettingsItemTextId::NoError);
    m_confirmationField->setErrorTextId(SettingsItemTextId::NoError);
    m_changePasswordSwitch->setErrorTextId(SettingsItemTextId::NoError);
}

// A field holds a finished value and, apart from it, the text being typed, so both are emptied.
// The members are cleared separately as well, so the passwords leave the page even if a field no
// longer exists.
void GeneralSettingsContent::clearPasswordFields()
{
    for (SettingsItem *field : {m_currentPasswordField.data(), m_newPasswordField.data(), m_confirmationField.data()}) {
        if (!field)
            continue;
        field->setValue(QString());
        field->setEditedText(QString());
    }
    m_currentPassword.clear();
    m_newPassword.clear();
    m_confirmation.clear();
}

// Ends the waiting state and handles the account's answer. After a success the record is updated
// first, because clearPasswordFields() empties m_newPassword, which the record needs. After a
// refusal the typed texts stay, so the user can correct them without starting over.
void GeneralSettingsContent::onPasswordChangeFinished(bool ok, const QString &message, int code)
{
    if (m_changePasswordSwitch)
        m_changePasswordSwitch->setWaiting(false);
    LOG(2) << "The account answered the password change:" << (ok ? "changed" : "refused") << "code" << code;
    if (ok) {
        // A saved password is replaced by the new one; none is saved anew.
        QStringList record;
        // The order of the tests matters: the size is checked before at() reads the password
        // entry, which must not be asked for beyond the end of the list. An empty entry means that
        // no password was saved, and the record is then left untouched.
        if (m_credentialStore
            && m_credentialStore->readRecord(m_credentialStore->currentUser(), &record)
            && record.size() > CoreCredentialStore::RecordPassword
            && !record.at(CoreCredentialStore::RecordPassword).isEmpty()) {
            record[CoreCredentialStore::RecordPassword] = m_newPassword;
            m_credentialStore->writeRecord(m_credentialStore->currentUser(), record);
        }
        if (m_saveLoginSwitch)
            m_saveLoginSwitch->setEnabled(false);
        // Once changed, no password stays in the page: the fields are
        // empty for a next change.
        clearPasswordFields();
        // Matches what onPasswordFieldEdited() would decide for empty texts: with no current
        // password, the two later fields are locked.
        if (m_newPasswordField)
            m_newPasswordField->setEnabled(false);
        if (m_confirmationField)
            m_confirmationField->setEnabled(false);
        return;
    }
    if (m_changePasswordSwitch) {
        // Code and message are stored before the error id is set, because errorText() builds the
        // shown text from these two members as soon as it is asked.
        m_passwordErrorCode = code;
        m_passwordErrorMessage = message;
        m_changePasswordSwitch->setErrorTextId(SettingsItemTextId::PasswordChangeFailed);
    }
}

// Asks for the path again when the link is clicked, since the answer may differ from the one given
// when the link was added. The stored language code travels in the query, so with "en" the address
// ends in "?lang=en".
void GeneralSettingsContent::openPasswordHelpPage()
{
    const QString path = CoreDocuments::passwordHelpPagePath();
    if (path.isEmpty()) {
        LOG(3) << "There is no password help page to open";
        return;
    }
    // The client's own page on this computer, in the chosen language.
    QUrl url = QUrl::fromLocalFile(path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), storedLanguageCode());
    url.setQuery(query);
    LOG(2) << "Opening the password help page" << url.toString();
    if (!QDesktopServices::openUrl(url))
        LOG(3) << "The password help page could not be opened";
}

// Two configuration values decide. Without 212 the section stays empty. With 212 but without 215
// the switch appears, but off and locked. The switch stands first, followed by a column that holds
// the mode drop-down whenever there is a choice to make.
void GeneralSettingsContent::fillCoreModeSection(SettingsSection *section, const SettingsContext &context,
                                                 QObject *parent)
{
    CoreAccount *account = context.account();
    if (!account) {
        LOG(4) << "The mode choice needs a signed-in account";
        return;
    }
    const CoreConfiguration *configuration = context.configuration();
    const bool offered = configuration && configuration->boolValue(215);
    if (!configuration || !configuration->boolValue(212))
        return;
    CoreModeService *service = account->modeService();
    m_modeService = service;

    auto *item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::ModeSwitch, parent);
    m_modeSwitch = item;
    auto *stored = ConfigValueEntry::ConfigValueEntryFromSetting(modeSwitchSetting, true, account, this);
    // Without the offer the switch shows off; the stored choice stays.
    showCoreOn(item, stored->boolValue() && offered);
    item->setEnabled(offered);
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<ConfigValueEntry> guardedStored(stored);
    bool ok = CHECKED_CONNECT(stored, &ConfigValueEntry::changed, item, [guardedItem](bool value) {
        if (guardedItem)
            showCoreOn(guardedItem, value);
    });
    // A change made while the item is showing a core value is not written back. Without this test,
    // a value shown as off merely because the mode is not offered, or one just reported by the
    // store, could be saved as the user's choice.
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, stored,
                         [guardedItem, guardedStored](bool on) {
                             if (guardedItem && guardedStored && !guardedItem->isShowingCoreValue())
                                 guardedStored->setBoolValue(on);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the mode switch to its stored value:"), item->textId());
    if (!service) {
        LOG(4) << "The account has no mode service";
    } else {
        // Made after the first showCoreOn(), so that displaying the stored value does not call
        // setEnabled() on the service.
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(item, &SettingsItem::onChanged, service,
                                                              &CoreModeService::setEnabled)),
                            QStringLiteral("Switching the mode service:"), item->textId());
    }
    section->addItem(item);

    if (service && service != m_boundModeService) {
        // Once per service, not once per fill: a refill would otherwise hand
        // every choice to the service once more.
        m_boundModeService = service;
        ok = CHECKED_CONNECT(service, &CoreModeService::modesChanged, this, &GeneralSettingsContent::onModesChanged);
        ok = CHECKED_CONNECT(service, &CoreModeService::availableChanged, this,
                             &GeneralSettingsContent::onModeAvailableChanged)
             && ok;
        ok = CHECKED_CONNECT(this, &GeneralSettingsContent::modeChosen, service, &CoreModeService::setMode) && ok;
        ok = CHECKED_CONNECT(service, &CoreModeService::modeChanged, this, &GeneralSettingsContent::onModeChanged)
             && ok;
        checkItemConnection(ok, QStringLiteral("Following the mode service:"), SettingsItemTextId::ModeChoice);
    }
    if (service) {
        // Names and current mode must both be known before updateModeChoice() runs below, because
        // it needs the names to decide on a drop-down and the mode to select its entry. Names that
        // are already there are kept, since onModesChanged() follows the service.
        if (m_modeNames.isEmpty())
            onModesChanged(service->modes());
        m_currentMode = service->mode();
    }

    // The column is always added, even when empty. The drop-down can then come and go inside it
    // later without the section having to be filled again.
    auto *container = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, parent);
    m_modeContainer = container;
    // The choice goes with the service.
    if (!service || !CHECKED_CONNECT(service, &QObject::destroyed, container, &QObject::deleteLater))
        checkItemConnection(false, QStringLiteral("Removing the mode choice with its service:"),
                            SettingsItemTextId::ModeChoice);
    updateModeChoice();
    section->addItem(container);
}

// Keeps the drop-down only while there is a real choice: two named modes create it, one or none
// removes it. An existing drop-down is left alone, so repeated calls add no second one; its
// entries follow modeNamesChanged. The calls come from filling the section and from setActive(),
// so a change in the number of modes shows in the column at the next of these.
void GeneralSettingsContent::updateModeChoice()
{
    SettingsItem *container = m_modeContainer;
    if (!container)
        return;
    if (m_modeNames.size() > 1) {
        if (container->childCount() > 0)
            return;
        auto *dropDown = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::ModeChoice, container);
        m_modeDropDown = dropDown;
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(this, &GeneralSettingsContent::modeNamesChanged,
                                                              dropDown, &SettingsItem::valuesChanged)),
                            QStringLiteral("Following the mode names:"), dropDown->textId());
        container->addChild(dropDown);
        // keys() and values() of the map run in the same order, so a position among the kinds is
        // also the row among the names. With the kinds 0 and 2 in that order, mode 2 gives row 1,
        // while noMode gives -1.
        showCoreCurrentIndex(dropDown, m_modeNames.keys().indexOf(m_currentMode));
    } else if (container->childCount() > 0) {
        container->deleteChild(0);
    }
}

// Rebuilds the names from the kinds and drops those without one: 0, 2 and 7 leave two entries. The
// current mode is not touched. The new names are announced before the index is set, because the
// index counts in the new list and would point to the wrong row in the old one.
void GeneralSettingsContent::onModesChanged(const QList<int> &modes)
{
    m_modeNames.clear();
    for (const int kind : modes) {
        const QString name = modeName(kind);
        if (!name.isEmpty())
            m_modeNames.insert(kind, name);
    }
    emit modeNamesChanged(m_modeNames.values());
    if (m_modeDropDown)
        showCoreCurrentIndex(m_modeDropDown, m_modeNames.keys().indexOf(m_currentMode));
}

// Takes over a mode set by the service. A kind without a name could not be shown, so it is logged
// and the previous mode stays. The drop-down is updated through showCoreCurrentIndex(), as this is
// a report and not a choice to be sent back to the service.
void GeneralSettingsContent::onModeChanged(int kind)
{
    const QString name = m_modeNames.value(kind);
    if (name.isEmpty()) {
        LOG(4) << "The mode service reports a mode without a name:" << kind;
        return;
    }
    m_currentMode = kind;
    if (m_modeDropDown)
        showCoreCurrentIndex(m_modeDropDown, m_modeNames.keys().indexOf(kind));
}

// Uses setOn() and not showCoreOn(), so the change passes through the switch's own connections in
// the same way as a toggle by hand.
void GeneralSettingsContent::onModeAvailableChanged(bool available)
{
    SettingsItem *item = m_modeSwitch;
    if (!item)
        return;
    // Unavailable, the service is switched off; available again, a switch
    // the user left off stays off.
    if (item->isOn())
        item->setOn(available);
    item->setEnabled(available);
}

void GeneralSettingsContent::fillLanguageSection(SettingsSection *section, QObject *parent)
{
    // The user's choice arrives through valueEdited. The drop-down's value
    // also changes when it re-reads its texts after a language change, even
    // at exit while the translators go: that is no choice.
    auto *item = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::UiLanguage, parent);
    section->addItem(item);

    // Read once before the loop, so all languages are compared with the same code and the store is
    // not opened for each of them.
    const QString stored = storedLanguageCode();
    const QMap<QString, QString> languages =
        languageHooks().languages ? languageHooks().languages() : QMap<QString, QString>();
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        // A language without an installed catalogue is not offered. If that applies to the stored
        // one, no entry matches it here, and value() falls back to the first name in the list
        // unless a listed language was already current.
        if (!QFile::exists(cataloguePath(it.key())))
            continue;
        // The hooks list names by code, while the page keeps codes by name, because the drop-down
        // works with names. The map sorts by name, which also gives the order of the entries. If
        // two languages had the same name, the later one would replace the earlier.
        m_languageNames.insert(it.value(), it.key());
        if (it.key() == stored)
            m_currentLanguage = it.value();
    }
    // The drop-down shows its choice by index.
    showCoreCurrentIndex(item, m_languageNames.keys().indexOf(value(item, false)));
}

// Takes the name shown in the drop-down, stores its code and switches the running client over.
// valueEdited() lets only listed names through, so the lookup of the code succeeds for calls from
// there. Choosing the language that is already stored ends early, without writing or installing
// anything.
void GeneralSettingsContent::onLanguageChosen(const QString &name)
{
    if (name != m_currentLanguage && m_languageNames.contains(name))
        m_currentLanguage = name;
    const QString code = m_languageNames.value(m_currentLanguage);
    if (storedLanguageCode() == code)
        return;

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // A failed write is logged and does not stop the switch, so the language changes for this run
    // in any case. The write comes before the translators are installed, so texts rebuilt by that
    // step can already read the new code.
    if (!scope.write(GlobalSettingKey(uiLanguageSetting), code))
        LOG(4) << "The chosen language could not be stored";
    CoreServices::instance()->setLanguage(code);
    const SettingsLanguageHooks &hooks = languageHooks();
    if (hooks.storeChoice)
        hooks.storeChoice(code);

    // The catalogue to install is chosen apart from the stored code. If the hooks do not list
    // "de", for example, "de" stays stored but the default language is installed.
    const bool known = hooks.languages && hooks.languages().contains(code);
    const QString installed = known ? code : defaultLanguageCode();
    LOG(2) << "Language chosen:" << installed;
    if (!hooks.installTranslators || !hooks.installTranslators(installed))
        LOG(4) << "No application installs the translators of the chosen language";
}

// Creates a switch bound to one setting of the account. Inverted, both directions negate: setting
// 8 with its default true shows the switch off; turning it on stores false, and the report of
// false shows the switch on again. Negating only one direction would make the switch jump back
// after each toggle. The entry belongs to the page, and the item is returned for callers that need
// to adjust it.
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

// The calls fix the order of the switches. Without a configuration each test is false and only
// setting 35 appears. With 124 alone the section has 35, 38 and 36; with 357 alone it has 35 and
// 38. Setting 75 needs value 157 and a context of the Account kind.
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

// The global feature splits the switches: with it, 42 and 44 are shown; without it, 41 may be,
// provided that 384 and 157 are both set. Setting 43 depends on the second feature alone, so it
// can appear in either case.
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
        // The dependent switch takes its first state from the stored value of the other one, as
        // the connection below reports later changes only.
        second->setEnabled(first->isOn());
        const QPointer<SettingsItem> guardedSecond(second);
        checkItemConnection(static_cast<bool>(CHECKED_CONNECT(first, &SettingsItem::onChanged, second,
                                                              [guardedSecond](bool on) {
                                                                  if (!guardedSecond)
                                                                      return;
                                                                  // Turning setting 45 off locks the second switch and
                                                                  // turns it off too, so 46 cannot stay on by itself.
                                                                  // Turning 45 on again only unlocks it.
                                                                  guardedSecond->setEnabled(on);
                                                                  if (!on)
                                                                      guardedSecond->setOn(false);
                                                              })),
                            QStringLiteral("Tying automatic capitals to spell checking:"), AccountSetting46);
    } else {
        // Without value 495, or without any configuration, neither switch is shown, so both
        // settings are forced off; otherwise a value stored earlier could stay on with no switch
        // to change it. This happens at each such fill, so the former choices do not come back
        // when 495 is set again. The entries are local because they are needed only for the
        // writes.
        ConfigValueEntry first(45, false, context.account());
        ConfigValueEntry second(46, false, context.account());
        first.setBoolValue(false);
        second.setBoolValue(false);
    }
}

// Gives the label of an item by its text id. Ids that have no label on purpose are listed with an
// empty result, which keeps them out of the report in the default branch. That report is made only
// on the first reading, not each time the texts are read again after a language change.
QString GeneralSettingsContent::description(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->textId()) {
    case NoText:
    case UiLanguage:
        return QString();
    case SignInAutomatically:
        return tr("Sign in automatically");
    case StartWithWindows:
        return tr("Start Lumeris when I log in to the computer");
    case ChangePassword:
        return tr("Change password");
    case CurrentPassword:
        return tr("Current password");
    case NewPassword:
        return tr("New password");
    case PasswordHelpLink:
        return tr("What makes a good password?");
    case ConfirmNewPassword:
        return tr("Confirm the new password");
    case RememberPassword:
        return tr("Remember my password");
    case SaveLogin:
        return tr("Save my sign-in details");
    case ModeSwitch:
        return tr("Use work modes");
    case ModeChoice:
        return tr("Work mode");
    case AccountSetting35:
        return tr("Ask before deleting a contact");
    case AccountSetting37:
        return tr("Ask before clearing a chat history");
    case AccountSetting8Off:
        return tr("Ask for a note when I change my presence");
    case AccountSetting38:
        return tr("Ask before leaving a call");
    case AccountSetting36:
        return tr("Ask before starting a call or taking up a waiting session");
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
        return tr("Check spelling as I type");
    case AccountSetting46:
        return tr("Capitalize the first word of a sentence");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No description on the General page:"), item->textId());
        return QString();
    }
}

// Items carry the id of an error rather than its text, so the message can be built anew in another
// language while the error stands.
QString GeneralSettingsContent::errorText(SettingsItem *item, bool retranslate)
{
    using namespace SettingsItemTextId;
    switch (item->errorTextId()) {
    case NoError:
        return QString();
    case NewPasswordEmpty:
        return tr("Enter a new password.");
    case NewPasswordMismatch:
        return tr("The two new passwords differ.");
    case PasswordChangeFailed:
        // Joins the account's own message, which is not translated here, with the translated code:
        // "Refused" and 5 give "Refused (error 5)".
        return m_passwordErrorMessage + QStringLiteral(" ") + tr("(error %1)").arg(m_passwordErrorCode);
    case StartWithWindowsNotRun:
        return tr("The start with the computer could not be set up.");
    case StartWithWindowsFailed:
        return tr("Setting up the start with the computer failed.");
    default:
        if (!retranslate)
            checkItemConnection(false, QStringLiteral("No error text on the General page:"), item->errorTextId());
        return QString();
    }
}

// Gives the text an item shows. A current language that is not in the list yields the first name,
// and an empty list yields an empty string. For the modes, noMode has no entry in the map and also
// gives an empty string.
QString GeneralSettingsContent::value(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::UiLanguage) {
        if (m_languageNames.contains(m_currentLanguage))
            return m_currentLanguage;
        return m_languageNames.isEmpty() ? QString() : m_languageNames.firstKey();
    }
    if (const QString *text = passwordText(item->textId()))
        return *text;
    if (item->textId() == SettingsItemTextId::ModeChoice)
        return m_modeNames.value(m_currentMode);
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No value on the General page:"), item->textId());
    return QString();
}

// Receives the edits of the language, the passwords and the mode; the result tells whether the
// edit was accepted. Texts that are not among the offered choices are refused, so they cannot
// change the stored state.
bool GeneralSettingsContent::valueEdited(SettingsItem *item, const QString &text)
{
    if (item->textId() == SettingsItemTextId::UiLanguage) {
        if (!m_languageNames.contains(text))
            return false;
        onLanguageChosen(text);
        return true;
    }
    if (QString *stored = passwordText(item->textId())) {
        // An unchanged text is refused, except for an empty one: clearing a field has to go
        // through even if the stored copy is already empty.
        if (text == *stored && !text.isEmpty())
            return false;
        *stored = text;
        return true;
    }
    if (item->textId() == SettingsItemTextId::ModeChoice) {
        // The reverse lookup gives noMode for a text that names no mode, and this is refused
        // below.
        const int kind = m_modeNames.key(text, noMode);
        LOG(2) << "Mode chosen:" << kind;
        if (kind == noMode)
            return false;
        if (kind != m_currentMode) {
            // Set before the signal, so a modeChanged report sent back during the emit already
            // finds the new mode in place. Choosing the current mode again is accepted but not
            // sent to the service.
            m_currentMode = kind;
            emit modeChosen(kind);
        }
        return true;
    }
    checkItemConnection(false, QStringLiteral("No edit on the General page:"), item->textId());
    return false;
}

// Turns a row into its name and then follows the same path as an edited text. A mode goes straight
// to valueEdited(); a language is set on the item, so that the item takes over the value as well.
// Rows outside the list are refused, including -1 for no selection.
bool GeneralSettingsContent::currentIndexEdited(SettingsItem *item, int index)
{
    if (item->textId() == SettingsItemTextId::ModeChoice) {
        const QStringList names = m_modeNames.values();
        return index >= 0 && index < names.size() && valueEdited(item, names.at(index));
    }
    if (item->textId() != SettingsItemTextId::UiLanguage)
        return SettingsPageContent::currentIndexEdited(item, index);
    const QStringList names = m_languageNames.keys();
    if (index < 0 || index >= names.size())
        return false;
    item->setValue(names.at(index));
    return true;
}

// The order returned here must match the order in which the indexes are looked up: kinds and names
// of the modes come from the same map, and so do the language names. Sorting one side only would
// select the wrong entry.
QStringList GeneralSettingsContent::values(SettingsItem *item, bool retranslate)
{
    if (item->textId() == SettingsItemTextId::UiLanguage)
        return m_languageNames.keys();
    if (item->textId() == SettingsItemTextId::ModeChoice)
        return m_modeNames.values();
    if (!retranslate)
        checkItemConnection(false, QStringLiteral("No choices on the General page:"), item->textId());
    return QStringList();
}

// Turns the shown name of a language into its code, such as "de" for the entry that carries it, so
// the result does not depend on the wording shown. A text that is not a listed language name gives
// an empty string.
QString GeneralSettingsContent::reportText(const QString &shownText)
{
    return m_languageNames.value(shownText);
}
