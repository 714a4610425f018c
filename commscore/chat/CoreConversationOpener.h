#pragma once

// Opens the conversation behind a search result: by the result and its
// type, with a list of participants, or by the result alone. The core names
// the conversation (its id) and its participants in conversationRequested,
// and has its chat show the found message (setMessageToShow, asked before
// the open request); the client shows the chat. A conversation that the
// account no longer has, or whose one contact is gone, is answered with
// conversationGone instead, so that no empty chat opens.

#include "commscore/contacts/Contact.h"
#include "commscore/search/CoreSearchResult.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

using CoreContactRefList = QList<QPointer<Contact>>;
Q_DECLARE_METATYPE(CoreContactRefList)

class CoreConversationOpener : public QObject
{
    Q_OBJECT

public:
    // parent: the account whose chats and contacts the requests name; without
    // one every conversation is gone.
    explicit CoreConversationOpener(QObject *parent = nullptr);
    ~CoreConversationOpener() override;

public slots:
    // The message of a found message result is the one the next open
    // request of its conversation shows; a later result replaces it, and
    // a request of another conversation forgets it.
    void setMessageToShow(const CoreSearchResultRef &result);
    void openByType(const CoreSearchResultRef &result, int type, const QString &conversationId);
    virtual void openWithParticipants(const CoreContactRefList &contacts, bool activate,
                                      const QString &conversationId, const QString &subject,
                                      const QString &text, bool video, bool detached);
    virtual void openByReference(const CoreSearchResultRef &result, const QString &conversationId, bool detached);

signals:
    // contacts: the participants the opener was given (gone ones are left
    // out), or, asked by the result alone, the contact of a one-to-one
    // conversation.
    void conversationRequested(const QString &conversationId, const QList<Contact *> &contacts);
    // The conversation of a request is gone (deleted, or its contact removed).
    void conversationGone(const QString &conversationId);

private:
    void answer(const QString &conversationId, QList<Contact *> contacts);

    QString m_messageConversation;
    QString m_messageId;
};
