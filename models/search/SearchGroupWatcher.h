#pragma once

// One row of a message group: the core result (result), up to three
// participants' names (participantsText, kept up to date as their contacts
// change and as the language changes), the result's text with the found
// word marked (markedText, rich text built from escaped parts only), and
// the request to open the row's conversation (openConversation, which QML
// calls). Owned by its row.

#include "commscore/search/CoreSearchResult.h"

#include <QObject>
#include <QPointer>
#include <QString>

class SearchGroupItemsModel;

class SearchGroupWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *result READ resultObject CONSTANT)
    Q_PROPERTY(QString participantsText READ participantsText NOTIFY participantsTextChanged)
    Q_PROPERTY(QString markedText READ markedText CONSTANT)

public:
    SearchGroupWatcher(const CoreSearchResultRef &result, SearchGroupItemsModel *model);
    ~SearchGroupWatcher() override;

    CoreSearchResultRef result() const { return m_result; }
    QObject *resultObject() const { return m_result.get(); }
    QString participantsText() const { return m_participantsText; }
    QString markedText() const { return m_markedText; }

signals:
    void openConversation();
    void participantsTextChanged(const QString &text);

public slots:
    void updateParticipantsText();

private:
    CoreSearchResultRef m_result;
    QPointer<SearchGroupItemsModel> m_model;
    QString m_participantsText;
    QString m_markedText;
};
