#pragma once

// One row of a message group: the core result (result), up to three
// participants' names (participantsText, kept up to date as their contacts
// change and as the language changes), the result's text with the found
// word marked for a row of a width (markedLine, rich text built from
// escaped parts only), and the request to open the row's conversation
// (openConversation, which QML calls). Owned by its row.

#include "commscore/search/CoreSearchResult.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

class SearchGroupItemsModel;

class SearchGroupWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *result READ resultObject CONSTANT)
    Q_PROPERTY(QString participantsText READ participantsText NOTIFY participantsTextChanged)

public:
    SearchGroupWatcher(const CoreSearchResultRef &result, SearchGroupItemsModel *model);
    ~SearchGroupWatcher() override;

    CoreSearchResultRef result() const { return m_result; }
    QObject *resultObject() const { return m_result.get(); }
    QString participantsText() const { return m_participantsText; }
    // The message's text with its first hit marked, cut so that the hit
    // shows in a one-line row of that font and width (SearchHitMarker).
    Q_INVOKABLE QString markedLine(const QFont &font, qreal width) const;

signals:
    void openConversation();
    void participantsTextChanged(const QString &text);

public slots:
    void updateParticipantsText();

private:
    CoreSearchResultRef m_result;
    QPointer<SearchGroupItemsModel> m_model;
    QString m_participantsText;
    // The message's text and its first hit.
    QString m_text;
    int m_hitStart = -1;
    int m_hitLength = 0;
};
