#pragma once

// What the chat pages bind to: the rows of a chat message model ordered by
// time (a banner after everything of its moment, file transfers before
// messages of theirs), optionally only one thread (activeFilter: the id of
// its root message), with the roles the delegates draw runs of one sender
// with: isFirstMessage, isLastMessage, replyToPrevMsg, prevMessageId,
// nextMessageId. The owner sets the source model and sorts once (column 0,
// ascending); the proxy stays sorted as rows arrive.

#include <QSortFilterProxyModel>
#include <QVector>

#include "ui/framework/text/TextSelectionHelper.h"

class ChatMessageProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString activeFilter READ activeFilter WRITE setActiveFilter NOTIFY activeFilterChanged)

public:
    enum Role {
        ReplyToPrevMsgRole = 310,
        NextMessageIdRole = 311,
        PrevMessageIdRole = 312,
        IsFirstMessageRole = 348,
        IsLastMessageRole = 349
    };
    // Messages of one sender further apart than this start a new run.
    static constexpr int RunGapSeconds = 60;

    explicit ChatMessageProxy(QObject *parent = nullptr);
    ~ChatMessageProxy() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString activeFilter() const { return m_activeFilter; }
    void setActiveFilter(const QString &filter);

    // One selection range per row over its whole message text.
    Q_INVOKABLE TextSelectionHelper::SelectionMap getWholeSelection() const;
    // The first row whose message id is id (in any letter case); -1 when none.
    Q_INVOKABLE int getIndexOfMessage(const QString &id) const;

signals:
    void activeFilterChanged(const QString &filter);

public slots:
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void refreshGroupRoles();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void queueRefresh();
    bool replyToPrevious(int row) const;
    bool differentRuns(int first, int second) const;
    QVariant rowData(int row, int role) const;

    QVector<int> m_pendingRows;
    QString m_activeFilter;
};
