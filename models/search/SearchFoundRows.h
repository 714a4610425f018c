#pragma once

// The rows of a long flat list (the history) whose texts hold a searched
// text (see CoreSearchedText), matched on a worker: a key starts the search
// of its text there, and the list goes on showing the rows of the text
// before until the answer comes, which then shows the rows of the new text
// at once; a newer key cancels a search under way. An empty text finds
// nothing.
//
// The rows found are kept as the list's row numbers, in the list's order,
// so that showing an answer costs a pass over the answer, not the filtering
// of every row of the list again. Rows that come, go or change meanwhile are
// matched on the spot against the text whose rows are shown and come, go
// or change here as such; rows that move, a new order or a reset of the
// list are matched again whole, as a reset.

#include "commscore/search/CoreSearchedText.h"
#include "commscore/search/CoreTextMatcher.h"

#include <QAbstractProxyModel>
#include <QVector>

class SearchFoundRows : public QAbstractProxyModel
{
    Q_OBJECT

public:
    // addressRole: the source's role of a row's address; 0 when it has none.
    SearchFoundRows(QAbstractItemModel *source, int addressRole, QObject *parent = nullptr);
    ~SearchFoundRows() override;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // Whether the rows of the last text are still being looked for.
    bool isSearching() const { return m_inFlight != nullptr; }

    // The source's role of a row's phone numbers (a text list); 0: none.
    void setNumbersRole(int role);

    // Reads every row's texts ahead of the first text, a slice of rows per
    // turn of the event loop, so that the first key does not wait for them.
    void prepareTexts();
    bool areTextsPrepared() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

signals:
    void searchingChanged();

private:
    void setInFlight(const CoreTextMatcher::Cancel &search);
    // found: the source rows the text finds, in order.
    void showFound(const CoreSearchedText &text, const QVector<int> &found);
    // Whether a source row shows the text whose rows are shown.
    bool matches(int sourceRow) const;
    // Where a source row is, or would be, among the rows found.
    int placeOf(int sourceRow) const;
    void followSource();
    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceRowsChanged(int first, int last, const QVector<int> &roles);
    void sourceAboutToBeReordered();
    void sourceReordered();

    const int m_addressRole;
    int m_numbersRole = 0;
    QString m_searchText;
    // The text whose rows are shown: the searched text, unless the worker
    // still looks for the rows of that.
    CoreSearchedText m_shown;
    // The source rows found, ascending.
    QVector<int> m_rows;
    // Rows of the source being removed are being removed here too.
    bool m_removing = false;
    bool m_reordering = false;
    CoreTextMatcher *m_matcher;
    CoreTextMatcher::Cancel m_inFlight;
};
