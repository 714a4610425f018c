#pragma once

// The banner strip at the top of the main window: one line per current
// problem or pending action of the signed-in account. A line may offer
// "More" (a message box with the longer text, or the line's own action) and
// "Close". Lines come and go with the core's signals and are brought in line
// with the account's status whenever the core reports a change.

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CoreAccount;
class CoreConnectionState;
class CoreErrorStatus;
class MessageBoxDialog;

class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ErrorInfoKind {
        TelephonyUnavailable = 0,
        MessagingUnavailable = 1,
        CallSettingsUnavailable = 4,
        DeviceProblem = 5,
        CredentialsRefused = 8,
        SetupIncomplete = 9,
        CallsUnencrypted = 10,
        NetworkQualityPoor = 11,
        ContactsUnavailable = 12,
        PasswordExpiring = 13,
        UpgradeFailed = 14,
        UpgradeReady = 15,
        CallForwardingOn = 17,
        ExtensionMissing = 18,
        ProviderNotice = 19,
        SystemUnsupported = 20,
        UndeliveredMessages = 21,
        SignInAgain = 22
    };
    Q_ENUM(ErrorInfoKind)

    enum Role { AllowIgnoreRole = 367 };

    // Accept actions of a line's message box.
    enum AcceptAction { NoAction = 0, CredentialsAction = 1, SwitchOffAction = 2 };
    // The three forms of the credentials line.
    enum CredentialsVariant { RefusedVariant = 0, SignInFailedVariant = 1, RetryingVariant = 2 };

    // The item source of the contact list that the contacts line follows.
    static constexpr int ContactsItemSource = 4;

    struct ErrorInfoItem
    {
        int kind = 0;
        QString text;
        QString extendedText;
        QPointer<MessageBoxDialog> messageBox;
        int acceptAction = NoAction;
        bool allowIgnore = false;
        bool linksClickable = false;
        int variant = RefusedVariant;
    };

    ErrorInfoModel(CoreAccount *coreContext, QObject *parent = nullptr);
    ~ErrorInfoModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void showExtendedInfo(int row);
    Q_INVOKABLE void infoIgnored(int row);
    // Whether the service behind a connection can be used now.
    static bool isUsable(const CoreConnectionState *connection);

    bool hasKind(int kind) const;
    void raiseKind(int kind, bool allowIgnore = false);
    void removeKind(int kind);
    // The kind of a row; -1 outside the list.
    int kindAt(int row) const;
    // The message box of a row, while it is open.
    MessageBoxDialog *messageBoxAt(int row) const;
    // "ErrorInfoModel::ErrorInfoKind::Name" (or the number) for log records.
    static QString kindText(int kind);
    // Where the unsupported-system line sends the user.
    static QString supportedSystemsLink();

signals:
    void openSettingsRequested(int page, int section = -1, int item = -1);
    void passwordExpiryActionRequested(int days, bool fromReminder);
    void passwordReminderDismissed();
    void noticeActionRequested();

public slots:
    // The main window's item source reports a change (the sender).
    void onItemSourceChanged();
    // The credentials-state object's state signal: true while signing in
    // again with new details, false when that failed.
    void onCredentialsState(bool retrying);
    void onCredentialsCleared();
    void refreshSetupLine();
    void synchronize();
    void setSuppressed(int reason, bool suppressed);
    void onUndeliveredMessages(bool on);
    void raiseSignInAgain();
    void onNetworkQuality(bool poor);
    void clearDeviceProblem();
    void onDeviceChecked(int device, bool &handled);
    void recheckPasswordReminder();
    void requestCredentialsSettings();
    void switchOffFeature();
    void onUpgradeResult(bool ok);
    void clearUpgradeFailed();
    void clearUpgradeReady();
    void raiseUpgradeReady();
    void raiseNotice();
    void onCallForwarding(bool on);
    void onPasswordReminderCleared(bool cleared);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void fillTexts(ErrorInfoItem &row) const;
    virtual void addRow(const ErrorInfoItem &row);

private:
    void wireCoreSources();
    void appendExpected(QVector<ErrorInfoItem> &list, int kind, bool allowIgnore = false) const;
    QVector<ErrorInfoItem> expectedRows();
    bool passwordReminderDue() const;
    bool configurationFlag(int id) const;
    void fillCredentialsTexts(ErrorInfoItem &row) const;
    void addCredentialsRow(int variant);
    void raiseAndShow(int kind);
    void removeRowAt(int index);
    void retranslateRows();
    bool autoShow() const;

    QPointer<CoreAccount> m_coreContext;
    QPointer<CoreErrorStatus> m_status;
    bool m_suppressed = false;
    QVector<ErrorInfoItem> m_rows;
    bool m_supported = true;
};
