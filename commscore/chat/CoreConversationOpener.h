#pragma once

// Opens the conversation behind a search result: by the result and its
// type, with a list of participants, or by the result alone. The core names
// the conversation (its id) and its participants in conversationRequested;
// the client shows it.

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
    explicit CoreConversationOpener(QObject *parent = nullptr);
    ~CoreConversationOpener() override;

public slots:
    void openByType(const CoreSearchResultRef &result, int type, const QString &conversationId);
    virtual void openWithParticipants(const CoreContactRefList &contacts, bool activate,
                                      const QString &conversationId, const QString &subject,
                                      const QString &text, bool video, bool detached);
    virtual void openByReference(const CoreSearchResultRef &result, const QString &conversationId, bool detached);

signals:
    // contacts: the participants the opener was given (gone ones are left
    // out); empty when it was asked by the result alone.
    void conversationRequested(const QString &conversationId, const QList<Contact *> &contacts);
};
