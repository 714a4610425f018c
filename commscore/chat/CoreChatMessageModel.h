#pragma once

// The messages of one chat, oldest first, as the core library lists them.
// Only the newest page is loaded at first; requestHistory loads the page
// before the oldest loaded message, inserted at the top in one batch, after
// the current event (loadingHistoryChanged true, then false). Appending,
// paging and looking a message up by id cost no more than the rows they
// touch. GUI thread.

#include "commscore/chat/CoreChatMessage.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVector>

class CoreChatMessageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        SenderRole = 290,       // the sender's participant id
        TimestampRole = 291,    // local time
        UtcTimeRole = 292,
        DirectionRole = 295,    // CoreChatMessage::Direction
        DeliveryStateRole = 296,
        MessageIdRole = 299,
        WithdrawnRole = 304,
        ParentIdRole = 305,
        IsReplyRole = 306,
        ForwardedRole = 308,
        UrgentRole = 313,
        MessageTextRole = 319
    };
    // Messages loaded by one history request.
    static constexpr int PageSize = 20;

    explicit CoreChatMessageModel(QObject *parent = nullptr);
    ~CoreChatMessageModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row of the message with this id; -1 when it is not loaded.
    int rowOf(const QString &id) const;
    // Whether the chat has a message with this id, loaded or not.
    bool contains(const QString &id) const { return m_placeOf.contains(id) || m_olderIds.contains(id); }
    const CoreChatMessage *message(const QString &id) const;
    // The sender takes a loaded message back: its text goes. False when no
    // loaded message has the id.
    bool withdrawMessage(const QString &id);
    // The newest message; null when there is none.
    const CoreChatMessage *lastMessage() const;

    // Sets the whole thread (oldest first): the newest page is loaded, the
    // rest waits for history requests. Resets the model.
    void setThread(const QVector<CoreChatMessage> &messages);
    // Appends a new message (it is the newest) and announces it with
    // messageAdded; false for an empty or taken id.
    bool appendMessage(const CoreChatMessage &message);
    // Changes the delivery state of a loaded message.
    bool setDeliveryState(const QString &id, CoreChatMessage::DeliveryState state);

    // History: older messages wait behind the loaded ones.
    bool hasOlderHistory() const { return !m_older.isEmpty(); }
    bool isLoadingHistory() const { return m_loadingHistory; }
    // The newest message is always loaded in this core.
    bool isLastMessageLoaded() const { return true; }
    // Asks for the pages before startId (empty: before the oldest loaded
    // message); false when nothing is left or a request runs.
    bool requestHistory(const QString &startId, int pages);
    // The view shows first..last; scrolled up to the oldest loaded message,
    // the page before it is asked for. True when the loaded range of dates
    // changed (never here: paging ends after the current event).
    bool updateVisibleMessageIds(const QString &first, const QString &last, bool scrolledUp);

    QDateTime lastVisibleDate() const { return m_lastVisibleDate; }
    void setLastVisibleDate(const QDateTime &date);
    // Just before the oldest message that arrived unread; null when none.
    QDateTime newMessagesDate() const { return m_newMessagesDate; }
    int unreadCount() const { return m_unreadCount; }
    void markAllRead();
    QString messageIdToShow() const { return m_messageIdToShow; }
    // The message the chat is to show (a search found it); a message of the
    // history not loaded yet has the pages down to it load.
    void setMessageIdToShow(const QString &id);
    void clear();
    // Control API: the core tells the chat that its messages are kept by the
    // provider (chatNotice).
    void announceKeptMessages() { emit chatNotice(); }

    // Every message of the chat, loaded or still waiting, oldest first:
    // place 0 to threadSize() - 1.
    int threadSize() const { return m_older.size() + m_messages.size(); }
    const CoreChatMessage &threadMessage(int place) const
    {
        return place < m_older.size() ? m_older.at(place) : m_messages.at(place - m_older.size());
    }

signals:
    void messageAdded(const QString &messageId);
    void loadingHistoryChanged(bool loading);
    void lastVisibleDateChanged();
    void unreadCountChanged();
    void messageIdToShowChanged();
    void chatNotice();

private:
    void loadOlderPage(int pages);
    void rebuildIndex();

    QVector<CoreChatMessage> m_messages;
    // Not yet loaded, oldest first.
    QVector<CoreChatMessage> m_older;
    QSet<QString> m_olderIds;
    // Message id -> place; the row is the place minus m_firstPlace, so that
    // a page inserted at the top moves no entry.
    QHash<QString, qint64> m_placeOf;
    qint64 m_firstPlace = 0;
    bool m_loadingHistory = false;
    QDateTime m_lastVisibleDate;
    QDateTime m_newMessagesDate;
    int m_unreadCount = 0;
    QString m_messageIdToShow;
};
