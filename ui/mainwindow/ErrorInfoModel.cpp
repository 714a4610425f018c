/*
 * Keeps a list of banner lines, one per kind, in step with the account's error status. Status
 * signals lead to synchronize(), which compares the listed kinds with those expectedRows()
 * computes, removes the stale ones and adds the new ones. Rows enter through addRow() and leave
 * through removeRowAt(), which tell the views about the change. The wording comes from
 * fillTexts(), which works from a row's kind and variant, so the same call also serves a change of
 * language. A row may hold a message box, built when more information is first asked for.
 */
#include "ErrorInfoModel.h"

#include "CheckedConnect.h"
#include "CoreAccount.h"
#include "CoreConfiguration.h"
#include "CoreErrorStatus.h"
#include "CoreSettingsStore.h"
#include "LeftPaneButtonsModel.h"
#include "Log.h"
#include "MessageBoxDialog.h"
#include "WindowServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int AutoShowSettingId = 39;
// Settings page, section and item of the stored credentials.
constexpr int CredentialsPage = 7;
constexpr int CredentialsSection = 25;
constexpr int CredentialsItem = 164;

} // namespace

// The status object is taken from the account once, here. Without an account or a status nothing
// is connected, and synchronize() returns before it touches the rows.
ErrorInfoModel::ErrorInfoModel(CoreAccount *coreContext, QObject *parent)
    : QAbstractListModel(parent)
    , m_coreContext(coreContext)
    , m_status(coreContext ? coreContext->errorStatus() : nullptr)
{
    LOG(0) << "Banner model made";
    if (m_status) {
        CHECKED_CONNECT(m_status.data(), &CoreErrorStatus::statusChanged, this, &ErrorInfoModel::synchronize);
        CHECKED_CONNECT(m_status.data(), &CoreErrorStatus::suppressionChanged, this,
                        &ErrorInfoModel::setSuppressed);
        CHECKED_CONNECT(m_status.data(), &CoreErrorStatus::noticeRaised, this, &ErrorInfoModel::raiseNotice);
        CHECKED_CONNECT(this, &ErrorInfoModel::noticeActionRequested, m_status.data(),
                        &CoreErrorStatus::onNoticeAction);
    }
    // A filter on the application object sees the language change that Qt sends there when
    // translators change. It is installed only when the parent is not a widget.
    if ((!parent || !parent->isWidgetType()) && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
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

// Kind 8 gives "ErrorInfoModel::ErrorInfoKind::CredentialsRefused". A value outside the enum, such
// as 5, has no key and ends in "::5".
QString ErrorInfoModel::kindText(int kind)
{
    const QMetaEnum meta = QMetaEnum::fromType<ErrorInfoKind>();
    const char *key = meta.valueToKey(kind);
    return QStringLiteral("%1::%2::%3")
        .arg(QLatin1String(meta.scope()), QLatin1String(meta.enumName()),
             key ? QString::fromLatin1(key) : QString::number(kind));
}

// Derives the texts and, for credentials, the accept action from kind and variant, so both must be
// set before the call. A kind not handled here keeps its empty text, which raiseKind() and
// appendExpected() take as "no line". It must stay repeatable, because retranslateRows() runs it
// again on rows already shown.
void ErrorInfoModel::fillTexts(ErrorInfoItem &row) const
{
    switch (row.kind) {
    case CredentialsRefused: {
        // While the sign-in is being retried there is nothing to confirm, so the box gets no
        // action and the hint below is skipped.
        if (row.variant == RetryingVariant) {
            row.acceptAction = NoAction;
            row.text = tr("Signing in again with your new details...");
            row.extendedText = tr("The client is signing in with the details you entered.");
            break;
        }
        // Where the provider's configuration service hands out the sign-in
        // details, the settings cannot help: the line says whom to ask and
        // offers no way into the settings.
        const CoreConfiguration *configuration = WindowServices::coreConfiguration();
        const bool managed = configuration && configuration->managesSignInDetails();
        const QString hint = managed ? tr("Contact your service provider to renew your sign-in details.")
                                     : tr("Enter your password again under %1 > Advanced.")
                                           .arg(LeftPaneButtonsModel::settingsWord());
        // NoAction also decides the buttons: showExtendedInfo() then offers OK alone, which fits
        // the managed text that asks no question.
        row.acceptAction = managed ? NoAction : CredentialsAction;
        row.text = row.variant == SignInFailedVariant ? tr("Sign-in failed. %1").arg(hint)
                                                      : tr("Your sign-in details were not accepted. %1").arg(hint);
        row.extendedText =
            managed ? tr("The service refused the stored sign-in details. %1").arg(hint)
                    : tr("The service refused the stored sign-in details. %1 Open the settings now?").arg(hint);
        break;
    }
    case ProviderNotice:
        row.text = tr("Your service provider has a message for you.");
        row.extendedText = QStringLiteral(" ");
        break;
    default:
        // The other kinds are raised by sources this model does not follow.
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

// Counterpart of raiseKind() that fills a plain list, leaving the model and its views untouched.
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
    // One row per kind: a second one is dropped and the listed row keeps its text, variant and
    // message box. synchronize() relies on this when it passes in every expected row, listed or
    // not.
    if (hasKind(row.kind))
        return;
    LOG(2) << "Banner line" << kindText(row.kind) << "of length" << row.text.size();
    const int index = m_rows.size();
    beginInsertRows(QModelIndex(), index, index);
    m_rows.append(row);
    endInsertRows();
    // Comes after endInsertRows(), so the row already exists for the views and for
    // showExtendedInfo(), which looks it up by index.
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
            // Stopping at the first hit is enough, as addRow() admits one row per kind, and the
            // index is stale after the removal anyway.
            return;
        }
    }
}

// The index must be valid; the callers check it. The row is taken out before its box is closed, so
// whatever close() sets off finds the model and its views already agreeing.
void ErrorInfoModel::removeRowAt(int index)
{
    beginRemoveRows(QModelIndex(), index, index);
    const ErrorInfoItem row = m_rows.takeAt(index);
    endRemoveRows();
    LOG(2) << "Banner line" << kindText(row.kind) << "removed";
    // The QPointer is null when no box was built or the box has since been deleted.
    if (row.messageBox)
        row.messageBox->close();
}

MessageBoxDialog *ErrorInfoModel::messageBoxAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).messageBox.data() : nullptr;
}

QVector<ErrorInfoModel::ErrorInfoItem> ErrorInfoModel::expectedRows() const
{
    QVector<ErrorInfoItem> expected;
    // Suppression holds back the credentials line only; a pending provider notice is listed
    // regardless.
    if (!m_suppressed) {
        bool fresh = false;
        if (m_status && !m_status->credentialsAccepted(&fresh)) {
            ErrorInfoItem row;
            row.kind = CredentialsRefused;
            // The status fills the flag during the credentialsAccepted() call above, so it can be
            // read only afterwards.
            row.variant = fresh ? SignInFailedVariant : RefusedVariant;
            fillTexts(row);
            expected.append(row);
        }
    }
    if (m_status && m_status->noticePending())
        appendExpected(expected, ProviderNotice);
    return expected;
}

// Compares kinds, not texts. With rows 8 and 19 listed and only 19 expected, index 1 stays, index
// 0 is removed, and addRow() then drops the 19 it is given because that kind is still there.
void ErrorInfoModel::synchronize()
{
    if (!m_status || m_status->state() != CoreErrorStatus::SettledState) {
        LOG(0) << "Banner not synchronised before the account settled";
        return;
    }
    const QVector<ErrorInfoItem> expected = expectedRows();
    if (expected.isEmpty() && m_rows.isEmpty())
        return;
    // Runs from the end, so a removal shifts only rows that have already been checked.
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

// Either value takes the credentials line away. Once suppression has ended, a later synchronize()
// can list it again if the credentials are still refused.
void ErrorInfoModel::setSuppressed(int reason, bool suppressed)
{
    Q_UNUSED(reason)
    m_suppressed = suppressed;
    LOG(0) << "Banner suppression" << suppressed << "removes" << kindText(CredentialsRefused);
    removeKind(CredentialsRefused);
}

void ErrorInfoModel::onCredentialsState(bool retrying)
{
    LOG(0) << "Credentials state" << retrying;
    // Built by hand instead of through raiseKind(), because the variant has to be in place before
    // fillTexts() reads it.
    ErrorInfoItem row;
    row.kind = CredentialsRefused;
    row.variant = retrying ? RetryingVariant : SignInFailedVariant;
    fillTexts(row);
    addRow(row);
}

void ErrorInfoModel::onCredentialsCleared()
{
    LOG(0) << "Credentials accepted again";
    removeKind(CredentialsRefused);
}

void ErrorInfoModel::raiseNotice()
{
    raiseKind(ProviderNotice);
    // The row is searched for rather than assumed to be last: the notice may have been listed
    // before, with other rows after it.
    for (int index = 0; index < m_rows.size(); ++index) {
        if (m_rows.at(index).kind == ProviderNotice) {
            showExtendedInfo(index);
            return;
        }
    }
}

void ErrorInfoModel::requestCredentialsSettings()
{
    emit openSettingsRequested(CredentialsPage, CredentialsSection, CredentialsItem);
}

void ErrorInfoModel::showExtendedInfo(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // A working copy: a box created below reaches the model only through the assignment back into
    // m_rows.
    ErrorInfoItem item = m_rows.at(row);
    LOG(2) << "More on banner line" << kindText(item.kind);
    // A notice gets no message box. The signal hands the request to the status object connected in
    // the constructor.
    if (item.kind == ProviderNotice) {
        emit noticeActionRequested();
        return;
    }
    if (!item.messageBox) {
        // Cancel appears only when OK would do something that can be declined.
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
    // Showing waits for the next turn of the event loop. With the box as context object, the call
    // is dropped if the box is destroyed before then.
    QTimer::singleShot(0, box, [box] {
        box->show();
        box->raise();
        box->activateWindow();
    });
    // Bind the accept action once, however often "More" is asked.
    disconnect(box, nullptr, this, nullptr);
    if (item.acceptAction == CredentialsAction) {
        // Only an answered OK counts: finish() reports accepted(false)
        // without the user's consent.
        if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
                if (accepted)
                    requestCredentialsSettings();
            }))
            LOG(4) << "Banner box cannot run its action";
    }
}

// Takes the line away without touching its cause, so a later synchronize() adds it again while the
// status still expects it.
void ErrorInfoModel::infoIgnored(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    removeRowAt(row);
}

void ErrorInfoModel::retranslateRows()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        // Refilling a copy of the row keeps its kind, variant and message box; only what
        // fillTexts() sets changes.
        ErrorInfoItem row = m_rows.at(index);
        fillTexts(row);
        m_rows[index] = row;
        emit dataChanged(this->index(index, 0), this->index(index, 0));
    }
}

bool ErrorInfoModel::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application receives the events of all objects, hence the check of the
    // watched object. The event is passed on, not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        retranslateRows();
    return QAbstractListModel::eventFilter(watched, event);
}
