#pragma once

// One page of a search manager's results: its kind (a
// SearchPagesModel::PageKind), the kind of its rows (the role that carries a
// row's object: 333 contacts, 350 history entries), the results and the
// selection handler over them. The page owns its results, their selection
// model and its handler.

#include <QObject>

class QAbstractItemModel;
class QItemSelectionModel;
class SearchResultsProxy;
class SelectionHandlerBase;

class SearchPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageKind READ pageKind CONSTANT)
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    Q_PROPERTY(QObject *selectionHandler READ selectionHandlerObject CONSTANT)

public:
    // Takes over results; makeHandler builds the handler over the results
    // and a selection model made here, with the page as parent.
    template <typename MakeHandler>
    SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, MakeHandler makeHandler,
               QObject *parent = nullptr);
    ~SearchPage() override;

    int pageKind() const { return m_pageKind; }
    int resultKind() const { return m_resultKind; }
    QAbstractItemModel *model() const;
    SearchResultsProxy *results() const { return m_results; }
    SelectionHandlerBase *selectionHandler() const { return m_selectionHandler; }

private:
    SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, QObject *parent);
    QObject *selectionHandlerObject() const;

    const int m_pageKind;
    const int m_resultKind;
    SearchResultsProxy *m_results;
    QItemSelectionModel *m_selectionModel;
    SelectionHandlerBase *m_selectionHandler = nullptr;
};

template <typename MakeHandler>
SearchPage::SearchPage(int pageKind, int resultKind, SearchResultsProxy *results, MakeHandler makeHandler,
                       QObject *parent)
    : SearchPage(pageKind, resultKind, results, parent)
{
    m_selectionHandler = makeHandler(model(), m_selectionModel, this);
}
