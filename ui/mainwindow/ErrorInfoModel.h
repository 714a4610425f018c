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
class CoreErrorStatus;
class MessageBoxDialog;

class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ErrorInfoKind {
        CredentialsRefused = 8,
        ProviderNotice = 19
    };
    Q_ENUM(ErrorInfoKind)

    enum Role { AllowIgnoreRole = 367 };

    // Accept actions of a line's message box.
    enum AcceptAction { NoAction = 0, CredentialsAction = 1, SwitchOffAction = 2 };
    // The three forms of the credentials line.
    enum CredentialsVariant { RefusedVariant = 0, SignInFailedVariant = 1, RetryingVariant = 2 };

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

    bool hasKind(int kind) const;
    void raiseKind(int kind, bool allowIgnore = false);
    void removeKind(int kind);
    // The message box of a row, while it is open.
    MessageBoxDialog *messageBoxAt(int row) const;
    // "ErrorInfoModel::ErrorInfoKind::Name" (or the number) for log records.
    static QString kindText(int kind);

signals:
    void openSettingsRequested(int page, int section = -1, int item = -1);
    void noticeActionRequested();

public slots:
    void synchronize();
    void setSuppressed(int reason, bool suppressed);
    // The credentials-state object's state signal: true while signing in
    // again with new details, false when that failed.
    void onCredentialsState(bool retrying);
    void onCredentialsCleared();
    void raiseNotice();
    void requestCredentialsSettings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void fillTexts(ErrorInfoItem &row) const;
    virtual void addRow(const ErrorInfoItem &row);

private:
    void appendExpected(QVector<ErrorInfoItem> &list, int kind, bool allowIgnore = false) const;
    QVector<ErrorInfoItem> expectedRows() const;
    void removeRowAt(int index);
    void retranslateRows();
    bool autoShow() const;

    QPointer<CoreAccount> m_coreContext;
    QPointer<CoreErrorStatus> m_status;
    bool m_suppressed = false;
    QVector<ErrorInfoItem> m_rows;
};
