#pragma once

// The message list of one chat: the core library's messages, the client's
// own information rows and new-messages banner, and the session's file
// transfers, joined into one flat list for the chat pages (QML name
// MessageModel). Pages tell the kinds of row apart by the itemType role
// (MessageModel.TypeChatMessage and so on).
//
// The rows come from the chat and the transfer list that the session's
// notification controller hands over; until then the list is empty.

#include "commscore/CoreListRoles.h"

#include <QAbstractListModel>
#include <QString>

#include "ui/framework/text/TextSelectionHelper.h"

class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString typingNotification READ typingNotification NOTIFY typingNotificationChanged)

public:
    enum ItemType {
        TypeChatMessage = 0,
        TypeInfoMessage = 1,
        TypeFileTransfer = 2,
        TypeNewMessagesBanner = 3
    };
    Q_ENUM(ItemType)

    enum Role {
        DateRole = 294,
        UnsupportedFeatureMessageRole = 303,
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ContactRole = CoreListRoles::ContactRole
    };

    explicit ChatMessageModel(QObject *parent = nullptr);
    ~ChatMessageModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Who is typing right now, as a sentence; empty when nobody types.
    QString typingNotification() const { return m_typingNotification; }

    // Select All of the chat view: one range per chat message row holding
    // the message's whole text and time. The ranges have no parent; the
    // selection helper that receives the map takes them over.
    Q_INVOKABLE TextSelectionHelper::SelectionMap getWholeSelection() const;

signals:
    void typingNotificationChanged();

private:
    QString m_typingNotification;
};
