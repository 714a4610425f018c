#pragma once

// The message list of one chat: the core library's messages, the client's
// own information rows and new-messages banner (ChatMessageStore), and the
// chat's file transfers, joined into one flat list in that order for the
// chat pages (QML name MessageModel). Pages tell the kinds of row apart by
// the itemType role (MessageModel.TypeChatMessage and so on), and reach it
// through ChatMessageProxy, which sorts the rows by time.
//
// The sources belong to the core and may go first: they are held in guarded
// pointers, and a missing chat leaves the list empty. Message texts and
// names are outside text: the pages show them as plain text, and the log
// sees only their lengths.

#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/model/CoreListRoles.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>

#include "ui/framework/text/TextSelectionHelper.h"

class AccountContext;
class Call;
class ChatMessageStore;
class FileTransfer;
class ParticipantKeySource;
class ShareBase;

class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString typingNotification READ typingNotification NOTIFY typingNotificationChanged)
    Q_PROPERTY(QDateTime lastVisibleDate READ lastVisibleDate NOTIFY lastVisibleDateUpdated)
    Q_PROPERTY(int unreadMessageCount READ unreadMessageCount NOTIFY unreadMessageCountChanged)
    Q_PROPERTY(int maxMessageLength READ maxMessageLength CONSTANT)
    Q_PROPERTY(bool loadingMoreHistory READ loadingMoreHistory NOTIFY loadingMoreHistoryChanged)
    Q_PROPERTY(QString messageIdToShow READ messageIdToShow WRITE setMessageIdToShow RESET resetMessageIdToShow
                   NOTIFY messageIdToShowChanged)

public:
    enum ItemType {
        TypeChatMessage = 0,
        TypeInfoMessage = 1,
        TypeFileTransfer = 2,
        TypeNewMessagesBanner = 3
    };
    Q_ENUM(ItemType)

    enum Role {
        SenderRole = 290,
        TimestampRole = 291,
        UtcTimeRole = 292,
        DateRole = 294,
        DirectionRole = 295,
        MessageIdRole = 299,
        UnsupportedFeatureMessageRole = 303,
        WithdrawnRole = 304,
        ParentIdRole = 305,
        IsReplyRole = 306,
        // A forwarded and an urgent message each start a run of their own.
        ForwardedRole = 308,
        UrgentRole = 313,
        MessageTextRole = 319,
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ContactRole = CoreListRoles::ContactRole,
        TransferOrderRole = 344,
        // A short text the core derives from the sender's contact; no page
        // shows it.
        SenderExtraRole = 260
    };

    // nameSource, when given, turns the participant ids of the chat's
    // notices into contact look-up keys (a session's own participants).
    ChatMessageModel(CoreChatMessageModel *chatModel, CoreFileTransferList *transfers,
                     ParticipantKeySource *nameSource, AccountContext *context, QObject *parent = nullptr);
    ~ChatMessageModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    ChatMessageStore *store() const { return m_store; }

    // Who is typing right now, as a sentence; empty when nobody types.
    QString typingNotification() const { return m_typingNotification; }
    QDateTime lastVisibleDate() const;
    int unreadMessageCount() const;
    int maxMessageLength() const { return m_maxMessageLength; }
    bool loadingMoreHistory() const;
    QString messageIdToShow() const;
    void setMessageIdToShow(const QString &id);
    void resetMessageIdToShow();
    // The signed-in user's name as the sender of outgoing rows.
    QString ownName() const { return m_ownName; }

    // The conversation whose participants name the senders and whose
    // member and typing changes reach this model; may be null. Held
    // guarded: the core may end it first.
    void setConversation(ChatConversation *conversation);
    ChatConversation *conversation() const { return m_conversation; }

    // The display name of a participant: the name the conversation last
    // reported, else the contact's, else the id itself.
    QString nameForId(const QString &participantId) const;

    // Links that members of the chat share become notices.
    void connectChatSignals(ChatConversation *chat);
    // A recorded call and, unless skipPartyChange, a call passed on to
    // another party become notices.
    void connectSessionSignals(Call *call, bool skipPartyChange);
    // Nothing of source reaches the notices any more.
    void disconnectSource(QObject *source);
    // The session's screen share (null: it ended) tells its course in the
    // chat: the user's own share starting and stopping, its time limit and
    // its failure. A share that runs already when it comes is not told.
    void attachShare(ShareBase *share);

    // Forgets the transfer list (its rows go); only once.
    void detachSessionSource();
    // Whether a text sent now joins the file just sent: the newest transfer
    // is on its way and newer than the newest message.
    bool canAppendToLastMessage() const;

    // Select All of the chat view: one range per chat message row holding
    // the message's whole text and time. The ranges have no parent; the
    // selection helper that receives the map takes them over.
    Q_INVOKABLE TextSelectionHelper::SelectionMap getWholeSelection() const;

    // Whether a received file may be opened by the desktop: never a program
    // or a script (by its content type, its name or an execute bit).
    static bool isSafeToOpen(const QString &localPath);

    // The folder received files go to (the download folder of the core's
    // attachment rules), as a URL for the pages' file dialogs.
    Q_INVOKABLE static QString getAttachmentDownloadFolder();

    // Whether the core refuses a file of that size in that direction; false
    // for anything that is not a file transfer.
    Q_INVOKABLE static bool isFileSizeTooLarge(QObject *transfer, qint64 size, bool outgoing);

signals:
    void messageArrived(const QString &messageId, const QString &text);
    void fileTransferArrived(const QString &transferId, const QString &fileName, qint64 size);
    void outgoingMessage(const QString &messageId);
    void typingNotificationChanged();
    void messageIdToShowChanged();
    void unreadMessageCountChanged();
    void loadingMoreHistoryChanged(bool loading);
    void lastVisibleDateUpdated();

public slots:
    void clearAndRelease();
    void setTypingParticipants(const QStringList &participantIds);
    // Some of the files picked were not sent (their kind may not be shared).
    void addInfoMessageA();
    void addInfoMessageB();
    void addInfoMessageC();
    // Who shares their screen now, as the stage names them (empty: nobody);
    // the chat tells who started and who stopped.
    void setSharerName(const QString &name);
    void onNewMessage(const QString &messageId);
    void onTransferAdded(FileTransfer *transfer, bool notify);
    // The user takes a received file: into the download folder of the
    // core's attachment rules, or into a folder of their choice (a URL or
    // a local path); or turns it down. Nothing happens to a transfer that
    // is no longer offered.
    void acceptFileClicked(const QString &transferId);
    void saveFileClicked(const QString &transferId, const QVariant &folder);
    void declineFileClicked(const QString &transferId);
    void openFileClicked(const QString &transferId);
    void showFileInFolderClicked(const QString &transferId);
    void onTransferStateChanged(int state);
    void onTransferStatus(int status);
    void onLoadingHistoryChanged(bool loading);
    void onParticipantNameChanged(int contactKey, const QString &name);
    void lastVisibleDateChanged(const QDateTime &date);
    void loadRecentMessages();
    bool isLastMessageLoaded() const;
    void updateVisibleMessageIds(const QString &first, const QString &last, bool scrolledUp);
    void calculateNewMessagesBannerTime(bool recalculate, bool sessionActive, bool viewAtEnd);
    void removeNewMessagesBanner();

private:
    enum class Source { Chat, Store, Transfers };
    int chatRows() const;
    int storeRows() const;
    int transferRows() const;
    // The source and its row of one of this model's rows.
    QModelIndex sourceIndex(int row, Source *source) const;
    void connectSources();
    void onMemberAdded(const QString &participantId);
    void onMemberRemoved(const QString &participantId, int reason);
    void onMembersAdded(const QStringList &participantIds);
    // The transfer list loads the span of time the loaded messages cover.
    void syncTransferRange();
    // The offered file a click names; null (logged) for none.
    FileTransfer *offeredTransfer(const QString &transferId) const;

    QPointer<CoreChatMessageModel> m_chatModel;
    ChatMessageStore *m_store;
    QPointer<CoreFileTransferList> m_transfers;
    QPointer<AccountContext> m_context;
    QPointer<ChatConversation> m_conversation;
    QPointer<ShareBase> m_share;
    bool m_ownShareRunning = false;
    QString m_sharerName;
    QHash<int, QString> m_participantNames;
    int m_maxMessageLength;
    QString m_ownName;
    QString m_typingNotification;
};
