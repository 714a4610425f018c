#include "ui/mainwindow/lists/ErrorInfoModel.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int AutoShowSettingId = 39;
constexpr int LastPasswordReminderSettingId = 69;
// Settings page, section and item of the stored credentials.
constexpr int CredentialsPage = 7;
constexpr int CredentialsSection = 25;
constexpr int CredentialsItem = 164;
// Client configuration: the call-settings services (forwarding, voice
// mail), encryption offered and on, and the days before expiry from which
// the password reminder shows.
constexpr int ForwardingSettingsConfiguration = 236;
constexpr int VoiceMailSettingsConfiguration = 412;
constexpr int EncryptionOfferedConfiguration = 199;
constexpr int EncryptionOnConfiguration = 198;
constexpr int PasswordReminderDaysConfiguration = 488;

// A connection's states in which it carries nothing: down, connecting,
// closing and closed.
bool connectionDown(int state)
{
    return state == 0 || state == 1 || state == 4 || state == 5;
}

} // namespace

ErrorInfoModel::ErrorInfoModel(CoreAccount *coreContext, QObject *parent)
    : QAbstractListModel(parent)
    , m_coreContext(coreContext)
    , m_status(coreContext ? coreContext->errorStatus() : nullptr)
{
    LOG(0) << "Banner model made";
    wireCoreSources();
    if ((!parent || !parent->isWidgetType()) && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// The order matters: one core signal may reach two handlers, which then run
// in the order they were connected.
void ErrorInfoModel::wireCoreSources()
{
    if (!m_coreContext || !m_status)
        return;
    CoreErrorStatus *status = m_status.data();
    CHECKED_CONNECT(status, &CoreErrorStatus::statusChanged, this, &ErrorInfoModel::synchronize);
    CHECKED_CONNECT(status, &CoreErrorStatus::suppressionChanged, this, &ErrorInfoModel::setSuppressed);
    CHECKED_CONNECT(status, &CoreErrorStatus::undeliveredMessagesChanged, this,
                    &ErrorInfoModel::onUndeliveredMessages);

    if (CoreDeviceCheckSource *devices = status->deviceCheckSource()) {
        CHECKED_CONNECT(devices, &CoreDeviceCheckSource::deviceCheckCleared, this,
                        &ErrorInfoModel::clearDeviceProblem);
        CHECKED_CONNECT(devices, &CoreDeviceCheckSource::deviceChecked, this, &ErrorInfoModel::onDeviceChecked);
    }

    {
        CoreHandle handle = status->networkQualityHandle();
        if (auto *quality = handle.as<CoreLiveSwitch>())
            CHECKED_CONNECT(quality, &CoreLiveSwitch::valueChanged, this, &ErrorInfoModel::onNetworkQuality);
        handle.release();
    }

    if (CorePasswordExpiry *password = status->passwordExpiry()) {
        CHECKED_CONNECT(this, &ErrorInfoModel::passwordExpiryActionRequested, password,
                        &CorePasswordExpiry::onExpiryAction);
        CHECKED_CONNECT(this, &ErrorInfoModel::passwordReminderDismissed, password,
                        &CorePasswordExpiry::onReminderDismissed);
        CHECKED_CONNECT(password, &CorePasswordExpiry::recheckRequested, this,
                        &ErrorInfoModel::recheckPasswordReminder);
        CHECKED_CONNECT(password, &CorePasswordExpiry::reminderWithdrawn, this,
                        [this] { removeKind(PasswordExpiring); });
        CHECKED_CONNECT(password, &CorePasswordExpiry::reminderCleared, this,
                        &ErrorInfoModel::onPasswordReminderCleared);
    }

    if (CoreUpdateService *upgrade = m_coreContext->updateService()) {
        CHECKED_CONNECT(upgrade, &CoreUpdateService::upgradeResult, this, &ErrorInfoModel::onUpgradeResult);
        // A ready upgrade first shows its own line, then takes away the
        // failure line of an earlier attempt.
        CHECKED_CONNECT(upgrade, &CoreUpdateService::upgradeReady, this, &ErrorInfoModel::raiseUpgradeReady);
        CHECKED_CONNECT(upgrade, &CoreUpdateService::upgradeReady, this, &ErrorInfoModel::clearUpgradeFailed);
        CHECKED_CONNECT(upgrade, &CoreUpdateService::upgradeDone, this, &ErrorInfoModel::clearUpgradeReady);
    }

    CHECKED_CONNECT(status, &CoreErrorStatus::noticeRaised, this, &ErrorInfoModel::raiseNotice);
    CHECKED_CONNECT(this, &ErrorInfoModel::noticeActionRequested, status, &CoreErrorStatus::onNoticeAction);

    if (LoginHandler *login = m_coreContext->loginObject())
        CHECKED_CONNECT(login, &LoginHandler::signInAgainRaised, this, &ErrorInfoModel::raiseSignInAgain);

    // The core may drop this computer's system for a feature level the
    // account uses.
    m_supported = !((status->supportsFeature(83, 3) || status->supportsFeature(84, 2))
                    && !CoreErrorStatus::isPlatformSupported());

    if (CoreLiveSwitch *forwarding = status->callForwarding())
        CHECKED_CONNECT(forwarding, &CoreLiveSwitch::valueChanged, this, &ErrorInfoModel::onCallForwarding);
}

ErrorInfoModel::~ErrorInfoModel()
{
    LOG(0) << "Banner model goes";
}

int ErrorInfoModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ErrorInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const ErrorInfoItem &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::StatusTipRole:
        return row.extendedText;
    case AllowIgnoreRole:
        return row.allowIgnore;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorInfoModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(AllowIgnoreRole, QByteArrayLiteral("allowIgnore"));
    return names;
}

QString ErrorInfoModel::kindText(int kind)
{
    const QMetaEnum meta = QMetaEnum::fromType<ErrorInfoKind>();
    const char *key = meta.valueToKey(kind);
    return QStringLiteral("%1::%2::%3")
        .arg(QLatin1String(meta.scope()), QLatin1String(meta.enumName()),
             key ? QString::fromLatin1(key) : QString::number(kind));
}

QString ErrorInfoModel::supportedSystemsLink()
{
    return QStringLiteral("https://www.kestrana.example/lumeris/supported-systems");
}

bool ErrorInfoModel::configurationFlag(int id) const
{
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

void ErrorInfoModel::fillCredentialsTexts(ErrorInfoItem &row) const
{
    if (row.variant == RetryingVariant) {
        row.acceptAction = NoAction;
        row.text = tr("Signing in again with your new details...");
        row.extendedText = tr("The client is signing in with the details you entered.");
        return;
    }
    // Where the provider's configuration service hands out the sign-in
    // details, the settings cannot help: the line says whom to ask and
    // offers no way into the settings.
    const CoreConfiguration *configuration = WindowServices::coreConfiguration();
    const bool managed = configuration && configuration->managesSignInDetails();
    const QString hint = managed ? tr("Contact your service provider to renew your sign-in details.")
                                 : tr("Enter your password again under %1 > Advanced.")
                                       .arg(LeftPaneButtonsModel::settingsWord());
    row.acceptAction = managed ? NoAction : CredentialsAction;
    row.text = row.variant == SignInFailedVariant
        ? tr("Sign-in failed. %1").arg(hint)
        : tr("Your sign-in details were not accepted. %1").arg(hint);
    row.extendedText = managed
        ? tr("The service refused the stored sign-in details. %1").arg(hint)
        : tr("The service refused the stored sign-in details. %1 Open the settings now?").arg(hint);
}

void ErrorInfoModel::fillTexts(ErrorInfoItem &row) const
{
    switch (row.kind) {
    case TelephonyUnavailable:
        row.text = tr("Calls are not available right now.", "banner line");
        row.extendedText = tr("The connection to the telephone service is down. The client keeps trying; calls "
                              "work again as soon as the service answers.",
                              "banner details");
        break;
    case MessagingUnavailable:
        row.text = tr("Chat and presence are not available right now.", "banner line");
        row.extendedText = tr("The connection to the messaging service is down. The client keeps trying; chat "
                              "and presence work again as soon as the service answers.",
                              "banner details");
        break;
    case CallSettingsUnavailable:
        if (configurationFlag(ForwardingSettingsConfiguration)) {
            row.text = tr("Your call forwarding settings cannot be reached.", "banner line");
            row.extendedText = tr("The call forwarding settings of your account cannot be read or changed "
                                  "right now. Try again later.",
                                  "banner details");
        } else if (configurationFlag(VoiceMailSettingsConfiguration)) {
            row.text = tr("Your voice mail settings cannot be reached.", "banner line");
            row.extendedText = tr("The voice mail settings of your account cannot be read or changed right "
                                  "now. Try again later.",
                                  "banner details");
        }
        break;
    case DeviceProblem:
        row.text = tr("There is a problem with your audio device.", "banner line");
        row.extendedText = tr("Check that your headset, microphone and speakers are connected and switched on.",
                              "banner details");
        break;
    case CredentialsRefused:
        fillCredentialsTexts(row);
        break;
    case SetupIncomplete:
        row.text = tr("Your account lacks details. Enter them under %1.", "banner line")
                       .arg(LeftPaneButtonsModel::settingsWord());
        row.extendedText = tr("Some services of your account, such as voice mail, need details that only you "
                              "can enter. Enter them under %1 > Advanced.",
                              "banner details")
                               .arg(LeftPaneButtonsModel::settingsWord());
        break;
    case CallsUnencrypted:
        row.text = tr("Your calls and messages are not encrypted.", "banner line");
        row.extendedText = tr("Your service provider offers encryption but has not switched it on for your "
                              "account. Others on the network may be able to listen in.",
                              "banner details");
        break;
    case NetworkQualityPoor:
        row.text = tr("Your network connection is poor.", "banner line");
        row.extendedText = tr("Calls may break up or drop. Move closer to your wireless access point or use a "
                              "wired connection.",
                              "banner details");
        break;
    case ContactsUnavailable:
        row.text = tr("Your contacts cannot be loaded right now.", "banner line");
        row.extendedText = tr("The contact list shows again as soon as the service answers.", "banner details");
        break;
    case PasswordExpiring: {
        CorePasswordExpiry *password = m_status ? m_status->passwordExpiry() : nullptr;
        if (!password)
            break;
        row.text = password->daysLeft() < 0 ? tr("Your password has expired. Change it now.", "banner line")
                                            : tr("Your password expires soon. Change it now.", "banner line");
        row.extendedText = QStringLiteral(" ");
        break;
    }
    case UpgradeFailed:
        row.text = tr("The update could not be prepared.", "banner line");
        row.extendedText = tr("Preparing the update failed. The client tries again later.", "banner details");
        break;
    case UpgradeReady:
        row.text = tr("An update is ready to install.", "banner line");
        row.extendedText = tr("The update is installed when you quit the client.", "banner details");
        break;
    case CallForwardingOn:
        row.text = tr("Your calls are forwarded.", "banner line");
        row.extendedText = tr("Incoming calls are forwarded to another number. Switch call forwarding off?",
                              "banner details");
        row.acceptAction = SwitchOffAction;
        break;
    case ExtensionMissing:
        row.text = tr("The add-in of your service provider is missing.", "banner line");
        row.extendedText = tr("%1 cannot find the add-in your service provider set up for it. Ask your "
                              "administrator to install it again.",
                              "banner details")
                               .arg(QGuiApplication::applicationDisplayName());
        break;
    case ProviderNotice:
        row.text = tr("Your service provider has a message for you.");
        row.extendedText = QStringLiteral(" ");
        break;
    case SystemUnsupported:
        row.text = tr("Your operating system is no longer supported.", "banner line");
        row.extendedText = tr("Some features may stop working. The supported systems are listed at %1.",
                              "banner details")
                               .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(supportedSystemsLink()));
        row.linksClickable = true;
        break;
    case UndeliveredMessages: {
        const int count = m_status ? m_status->undeliveredCount() : -1;
        if (count == 0)
            row.text = tr("Some of your messages could not be delivered.", "banner line");
        else if (count > 0)
            row.text = tr("Messages not delivered: %1", "banner line").arg(count);
        break;
    }
    case SignInAgain:
        row.text = tr("Sign in again to keep your services running.", "banner line");
        row.extendedText = tr("Your service provider asks you to sign in again. Sign out and sign in with your "
                              "details when it suits you.",
                              "banner details");
        break;
    default:
        break;
    }
}

bool ErrorInfoModel::autoShow() const
{
    if (!m_coreContext)
        return false;
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    return scope.read(scope.makeKey(AutoShowSettingId), false).toBool();
}

bool ErrorInfoModel::hasKind(int kind) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [kind](const ErrorInfoItem &row) { return row.kind == kind; });
}

void ErrorInfoModel::raiseKind(int kind, bool allowIgnore)
{
    ErrorInfoItem row;
    row.kind = kind;
    row.allowIgnore = allowIgnore;
    fillTexts(row);
    if (!row.text.isEmpty())
        addRow(row);
}

void ErrorInfoModel::appendExpected(QVector<ErrorInfoItem> &list, int kind, bool allowIgnore) const
{
    ErrorInfoItem row;
    row.kind = kind;
    row.allowIgnore = allowIgnore;
    fillTexts(row);
    if (!row.text.isEmpty())
        list.append(row);
}

void ErrorInfoModel::addRow(const ErrorInfoItem &row)
{
    if (hasKind(row.kind))
        return;
    LOG(2) << "Banner line" << kindText(row.kind) << "of length" << row.text.size();
    const int index = m_rows.size();
    beginInsertRows(QModelIndex(), index, index);
    m_rows.append(row);
    endInsertRows();
    if (autoShow())
        showExtendedInfo(index);
}

void ErrorInfoModel::removeKind(int kind)
{
    LOG(0) << "Removing banner line" << kindText(kind);
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows.at(index).kind == kind) {
            LOG(0) << "Banner line found at" << index;
            removeRowAt(index);
            return;
        }
    }
}

void ErrorInfoModel::removeRowAt(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    const ErrorInfoItem row = m_rows.takeAt(index);
    endRemoveRows();
    LOG(2) << "Banner line" << kindText(row.kind) << "removed";
    if (row.messageBox)
        row.messageBox->close();
}

int ErrorInfoModel::kindAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : -1;
}

MessageBoxDialog *ErrorInfoModel::messageBoxAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).messageBox.data() : nullptr;
}

bool ErrorInfoModel::isUsable(const CoreConnectionState *connection)
{
    if (!connection || !connection->isWatched())
        return true;
    if (connectionDown(connection->connectionState()))
        return false;
    return !connection->hasError();
}

bool ErrorInfoModel::passwordReminderDue() const
{
    bool due = false;
    CorePasswordExpiry *password = m_status ? m_status->passwordExpiry() : nullptr;
    if (password) {
        const int days = password->daysLeft();
        const int limit = m_coreContext && m_coreContext->configuration()
            ? m_coreContext->configuration()->intValue(PasswordReminderDaysConfiguration)
            : 0;
        due = days < 0 || days <= limit;
    }
    // Remind at most once a day: not on the day of the last reminder.
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    const qint64 last = scope.read(scope.makeKey(LastPasswordReminderSettingId), 0).toLongLong();
    if (due) {
        const QDate lastDay = QDateTime::fromMSecsSinceEpoch(last).date();
        due = qAbs(lastDay.daysTo(password->currentDateTime().date())) >= 1;
    }
    return due;
}

QVector<ErrorInfoModel::ErrorInfoItem> ErrorInfoModel::expectedRows()
{
    QVector<ErrorInfoItem> expected;
    if (!m_status)
        return expected;
    CoreErrorStatus *status = m_status.data();

    // Every reading comes first, whatever the suppression.
    bool messagingReady = false;
    if (CoreLiveSwitch *client = status->messagingClient())
        messagingReady = client->value();
    if (!messagingReady) {
        if (CoreConnectionState *link = status->messagingLink())
            messagingReady = link->isActive() ? isUsable(link) : true;
    }
    bool telephonyOk = false;
    if (CoreConnectionState *telephony = status->telephonyConnection())
        telephonyOk = telephony->isActive() ? isUsable(telephony) : true;
    const bool unencrypted =
        configurationFlag(EncryptionOfferedConfiguration) && !configurationFlag(EncryptionOnConfiguration);

    if (!m_suppressed) {
        CoreConnectionState *callSettings = status->callSettingsConnection();
        if (callSettings && callSettings->isActive()
            && (configurationFlag(VoiceMailSettingsConfiguration)
                || configurationFlag(ForwardingSettingsConfiguration))
            && !isUsable(callSettings))
            appendExpected(expected, CallSettingsUnavailable);
        if (!messagingReady)
            appendExpected(expected, MessagingUnavailable);
        if (!telephonyOk)
            appendExpected(expected, TelephonyUnavailable);
        if (unencrypted)
            appendExpected(expected, CallsUnencrypted);
        LOG(0) << "Asking for the state of the credentials";
        bool fresh = false;
        if (!status->credentialsAccepted(&fresh)) {
            ErrorInfoItem row;
            row.kind = CredentialsRefused;
            row.variant = fresh ? SignInFailedVariant : RefusedVariant;
            fillTexts(row);
            expected.append(row);
        }
    }
    {
        LOG_SCOPE();
        if (status->hasUndeliveredMessages())
            appendExpected(expected, UndeliveredMessages);
    }
    LoginHandler *login = m_coreContext ? m_coreContext->loginObject() : nullptr;
    if (login && login->isSignInAgainDue())
        appendExpected(expected, SignInAgain, true);
    if ((!m_suppressed || hasKind(PasswordExpiring)) && passwordReminderDue()) {
        // A fresh reminder at the end of the strip, each time it is due.
        removeKind(PasswordExpiring);
        appendExpected(expected, PasswordExpiring, true);
    }
    if (!status->isSetupComplete())
        appendExpected(expected, SetupIncomplete);
    {
        CoreHandle handle = status->networkQualityHandle();
        auto *quality = handle.as<CoreLiveSwitch>();
        const bool poor = quality && quality->value();
        handle.release();
        if (poor)
            appendExpected(expected, NetworkQualityPoor);
    }
    if (status->noticePending())
        appendExpected(expected, ProviderNotice);
    if (CoreLiveSwitch *forwarding = status->callForwarding(); forwarding && forwarding->value())
        appendExpected(expected, CallForwardingOn);
    if (WindowServices::extensionMissing())
        appendExpected(expected, ExtensionMissing);
    if (!m_supported)
        appendExpected(expected, SystemUnsupported);
    return expected;
}

void ErrorInfoModel::synchronize()
{
    if (!m_status || m_status->state() != CoreErrorStatus::SettledState) {
        LOG(0) << "Banner not synchronised before the account settled";
        return;
    }
    const QVector<ErrorInfoItem> expected = expectedRows();
    if (expected.isEmpty() && m_rows.isEmpty())
        return;
    for (int index = m_rows.size() - 1; index >= 0; --index) {
        const int kind = m_rows.at(index).kind;
        const bool stays = std::any_of(expected.cbegin(), expected.cend(),
                                       [kind](const ErrorInfoItem &row) { return row.kind == kind; });
        if (!stays) {
            LOG(0) << "Banner line" << index << "no longer expected";
            removeRowAt(index);
        }
    }
    for (const ErrorInfoItem &row : expected) {
        LOG(0) << "Expected banner line" << kindText(row.kind);
        addRow(row);
    }
}

void ErrorInfoModel::setSuppressed(int reason, bool suppressed)
{
    Q_UNUSED(reason)
    m_suppressed = suppressed;
    // The lines that only show while not suppressed go at once, whichever
    // way the suppression turned; the next synchronisation brings back those
    // still expected.
    for (int kind : {CredentialsRefused, CallSettingsUnavailable, MessagingUnavailable, TelephonyUnavailable,
                     CallsUnencrypted}) {
        LOG(0) << "Banner suppression" << suppressed << "removes" << kindText(kind);
        removeKind(kind);
    }
}

void ErrorInfoModel::addCredentialsRow(int variant)
{
    ErrorInfoItem row;
    row.kind = CredentialsRefused;
    row.variant = variant;
    fillTexts(row);
    addRow(row);
}

void ErrorInfoModel::onCredentialsState(bool retrying)
{
    LOG(0) << "Credentials state" << retrying;
    addCredentialsRow(retrying ? RetryingVariant : SignInFailedVariant);
}

void ErrorInfoModel::onCredentialsCleared()
{
    LOG(0) << "Credentials accepted again";
    removeKind(CredentialsRefused);
}

void ErrorInfoModel::refreshSetupLine()
{
    QVector<ErrorInfoItem> rows;
    if (m_status && !m_status->isSetupComplete())
        appendExpected(rows, SetupIncomplete);
    if (rows.isEmpty())
        removeKind(SetupIncomplete);
    else
        addRow(rows.first());
}

void ErrorInfoModel::onItemSourceChanged()
{
    auto *source = qobject_cast<CoreSession *>(sender());
    if (!source)
        return;
    if (source->isItemSourceReady(ContactsItemSource))
        removeKind(ContactsUnavailable);
    else
        raiseKind(ContactsUnavailable);
}

void ErrorInfoModel::onUndeliveredMessages(bool on)
{
    LOG(1) << "Undelivered messages" << (on ? "true" : "false");
    if (on)
        raiseKind(UndeliveredMessages);
    else
        removeKind(UndeliveredMessages);
}

void ErrorInfoModel::raiseSignInAgain()
{
    raiseKind(SignInAgain, true);
}

void ErrorInfoModel::onNetworkQuality(bool poor)
{
    if (poor)
        raiseKind(NetworkQualityPoor);
    else
        removeKind(NetworkQualityPoor);
}

void ErrorInfoModel::clearDeviceProblem()
{
    removeKind(DeviceProblem);
}

void ErrorInfoModel::onDeviceChecked(int device, bool &handled)
{
    Q_UNUSED(device)
    Q_UNUSED(handled)
    CoreDeviceMonitor *monitor = CoreDeviceMonitor::instance();
    if (monitor && monitor->hasProblem())
        raiseKind(DeviceProblem);
}

void ErrorInfoModel::recheckPasswordReminder()
{
    removeKind(PasswordExpiring);
    if (passwordReminderDue())
        raiseKind(PasswordExpiring, true);
}

void ErrorInfoModel::onPasswordReminderCleared(bool cleared)
{
    if (cleared)
        removeKind(PasswordExpiring);
}

void ErrorInfoModel::switchOffFeature()
{
    if (CoreLiveSwitch *forwarding = m_status ? m_status->callForwarding() : nullptr)
        forwarding->setValue(false);
}

void ErrorInfoModel::onUpgradeResult(bool ok)
{
    if (!ok)
        raiseKind(UpgradeFailed);
}

void ErrorInfoModel::clearUpgradeFailed()
{
    removeKind(UpgradeFailed);
}

void ErrorInfoModel::clearUpgradeReady()
{
    removeKind(UpgradeReady);
}

void ErrorInfoModel::raiseAndShow(int kind)
{
    raiseKind(kind);
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows.at(index).kind == kind) {
            showExtendedInfo(index);
            return;
        }
    }
}

void ErrorInfoModel::raiseUpgradeReady()
{
    raiseAndShow(UpgradeReady);
}

void ErrorInfoModel::raiseNotice()
{
    raiseAndShow(ProviderNotice);
}

void ErrorInfoModel::onCallForwarding(bool on)
{
    if (on)
        raiseKind(CallForwardingOn);
    else
        removeKind(CallForwardingOn);
}

void ErrorInfoModel::requestCredentialsSettings()
{
    emit openSettingsRequested(CredentialsPage, CredentialsSection, CredentialsItem);
}

void ErrorInfoModel::showExtendedInfo(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    ErrorInfoItem item = m_rows.at(row);
    LOG(2) << "More on banner line" << kindText(item.kind);
    if (item.kind == PasswordExpiring) {
        if (CorePasswordExpiry *password = m_status ? m_status->passwordExpiry() : nullptr) {
            const int days = password->daysLeft();
            LOG(2) << "Password expires in" << days << "days";
            emit passwordExpiryActionRequested(days, true);
        }
        return;
    }
    if (item.kind == ProviderNotice) {
        emit noticeActionRequested();
        return;
    }
    if (!item.messageBox) {
        const QDialogButtonBox::StandardButtons buttons = item.acceptAction != NoAction
            ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
            : QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok);
        item.messageBox = new MessageBoxDialog(nullptr, item.text, item.extendedText, false, buttons,
                                               false, false, false, true);
        m_rows[row] = item;
    }
    MessageBoxDialog *box = item.messageBox.data();
    if (item.linksClickable)
        box->setLinksClickable();
    QTimer::singleShot(0, box, [box] {
        box->show();
        box->raise();
        box->activateWindow();
    });
    // Bind the accept action once, however often "More" is asked.
    disconnect(box, nullptr, this, nullptr);
    if (item.acceptAction == NoAction)
        return;
    // Only an answered OK counts: finish() reports accepted(false) without
    // the user's consent.
    const int action = item.acceptAction;
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this, action](bool accepted, bool) {
            if (!accepted)
                return;
            if (action == CredentialsAction)
                requestCredentialsSettings();
            else if (action == SwitchOffAction)
                switchOffFeature();
        }))
        LOG(4) << "Banner box cannot run its action";
}

void ErrorInfoModel::infoIgnored(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const int kind = m_rows.at(row).kind;
    removeRowAt(row);
    if (kind == PasswordExpiring)
        emit passwordReminderDismissed();
}

void ErrorInfoModel::retranslateRows()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        ErrorInfoItem row = m_rows.at(index);
        fillTexts(row);
        m_rows[index] = row;
        emit dataChanged(this->index(index, 0), this->index(index, 0));
    }
}

bool ErrorInfoModel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        retranslateRows();
    return QAbstractListModel::eventFilter(watched, event);
}
