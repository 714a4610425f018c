#pragma once

// The object behind a search field: it keeps the text the user types, which
// page of results is shown and whether the search area is open, and hands
// the result container its pages. The main window's universal search runs
// in full mode (0); every other search field is embedded in a window or tab
// and shows all its results on one page.
//
// Running a search on the typed text and filling the pages come with the
// result groups of the search source; until then the text and the page
// choice are only kept.

#include <QObject>
#include <QString>

#include <memory>

class SearchPagesModel;

class SearchManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool showingResults READ isShowingResults NOTIFY showingResultsChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QObject *pagesModel READ pagesModel CONSTANT)

public:
    // The main window's search with several pages and recent searches.
    static constexpr int FullSearchMode = 0;

    explicit SearchManager(int searchMode, QObject *parent = nullptr);
    ~SearchManager() override;

    int searchMode() const { return m_searchMode; }

    // Whether the search area is open; an embedded search starts open.
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // An embedded search always shows its one page of results.
    bool isShowingResults() const { return m_showingResults; }
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    QObject *pagesModel() const;

signals:
    void activeChanged(bool active);
    void showingResultsChanged(bool showingResults);
    void pageIndexChanged(int index);
    void searchTextChanged(const QString &text);

private:
    const int m_searchMode;
    bool m_active;
    bool m_showingResults;
    int m_pageIndex = 0;
    QString m_searchText;
    // Owned by the manager for its whole life.
    std::unique_ptr<SearchPagesModel> m_pagesModel;
};
