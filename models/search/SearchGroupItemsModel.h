#pragma once

// The rows of a message group of a search: one row per message result, in
// the answer's order, each represented by a SearchGroupWatcher (what QML
// reads as modelItem, for opening it) and by plain roles. Opening a row asks the core's conversation opener,
// in one of three ways chosen by the result's type. Participant ids are
// resolved through the account's contact resolver. Every setResults
// replaces all rows; rows never change in place.

#include "commscore/chat/CoreConversationOpener.h"
#include "commscore/CoreHandle.h"
#include "commscore/search/CoreSearchResult.h"

#include <QAbstractListModel>
#include <QVector>

#include <memory>

class Contact;
class SearchGroupWatcher;

class SearchGroupItemsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // A row's plain values, which its delegate reads instead of the row's
    // object: who the conversation is with (participantsText), the message
    // (display), when it was written, and where its first hit lies.
    enum Role {
        ParticipantsTextRole = 420,
        MessageTimeRole,
        HitStartRole,
        HitLengthRole
    };

    // resolver: the account's contact resolver; receiver: the conversation
    // opener (null: opening does nothing).
    SearchGroupItemsModel(const CoreHandle &resolver, CoreConversationOpener *receiver, QObject *parent = nullptr);
    ~SearchGroupItemsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setResults(const CoreSearchResultList &results);
    void clear();
    SearchGroupWatcher *watcherAt(int row) const;

    // The contact with this participant id; null when none has it.
    virtual Contact *resolveParticipant(const QString &participantId) const;

signals:
    void openByTypeRequested(const CoreSearchResultRef &result, int type, const QString &conversationId);
    void openWithParticipantsRequested(const CoreContactRefList &contacts, bool activate,
                                       const QString &conversationId, const QString &subject = QString(),
                                       const QString &text = QString(), bool video = false,
                                       bool detached = false);
    void openByReferenceRequested(const CoreSearchResultRef &result, const QString &conversationId,
                                  bool detached = false);
    // Comes right before the open request of a row: its message is the one
    // the conversation shows.
    void messageToShowRequested(const CoreSearchResultRef &result);

public slots:
    void onOpenConversation();

private:
    CoreHandle m_resolver;
    QVector<std::shared_ptr<SearchGroupWatcher>> m_rows;
};
