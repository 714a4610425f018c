#pragma once

// The results of one search page: the rows of a source list whose display
// text or address contains the searched text, ignoring letter case. A
// searched text that reads as a phone number (digits with the usual +,
// blanks, dashes, dots, slashes and brackets) also finds the addresses
// whose digits contain its digits, however either is written: "555" and
// "+1 555 0142" both find "+15550142"; so are the phone numbers a source
// lists under its numbers role (a contact's work and mobile numbers). An
// empty text finds nothing.
//
// Typing narrows a search: a text that holds the one before finds no row
// the one before did not, so the rows the last texts of such a run turned
// down are turned down again without reading them (until the row changes,
// or rows come, go or move in the source). The texts a row is matched by are
// read from the source once and kept, under the same terms, so that the
// next key matches them without asking the source again. (A long list,
// the history, is searched on a worker by SearchFoundRows instead.)

#include "commscore/search/CoreSearchedText.h"

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QVector>

class QTimer;

class SearchResultsProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // addressRole: the source's role of a row's address; 0 when it has none.
    SearchResultsProxy(QAbstractItemModel *source, int addressRole, QObject *parent = nullptr);

    // No rows while the searched text is empty, without a pass over the
    // source: the pages of a large account hold no map of its rows until
    // the user searches.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    // The source's role of a row's phone numbers (a text list); 0: none.
    void setNumbersRole(int role);
    // Rows whose identifier (under the role) is one of these are not
    // found: the people chosen already.
    void setExcludedIds(int idRole, const QStringList &ids);

    void setSourceModel(QAbstractItemModel *source) override;

    // Reads every row's texts ahead of the first text, a slice of rows per
    // turn of the event loop, so that the first keys match kept texts
    // instead of asking the source. The texts are the source's own
    // (shared, not copied).
    void prepareTexts();
    // Whether every row's texts are read (tests).
    bool areTextsPrepared() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // Whether a source row shows the text whose rows are shown (its
    // exclusion aside).
    bool matchesText(int sourceRow, const QModelIndex &sourceParent) const;
    // Every row turned down so far may match again.
    void forgetTurnedDown();
    void readPreparedTexts();
    // The display text and address of a source row, each read when first
    // needed.
    struct RowTexts
    {
        QString display;
        QString address;
        bool displayRead = false;
        bool addressRead = false;
    };
    // Reads a row's texts that are not read yet.
    void readTexts(int sourceRow, const QModelIndex &sourceParent, RowTexts &texts, bool address) const;
    const int m_addressRole;
    int m_numbersRole = 0;
    QString m_searchText;
    // The text whose rows are shown.
    CoreSearchedText m_shown;
    int m_idRole = 0;
    QSet<QString> m_excludedIds;
    // Each text gets the next number; m_narrowedSince is the number of the
    // first text of the run of texts each holding the one before. A source
    // row's entry is the number of the text that turned it down (-1: none
    // or unknown): a row turned down by a text of the run stays down.
    int m_textNumber = 0;
    int m_narrowedSince = 0;
    mutable QVector<int> m_turnedDownBy;
    mutable QVector<RowTexts> m_rowTexts;
    // The next row prepareTexts reads; -1: none to read.
    int m_nextPrepared = -1;
    QTimer *m_slices;
    QVector<QMetaObject::Connection> m_sourceConnections;
};
