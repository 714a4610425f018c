#pragma once

// The pages of results of one search manager, one per kind of result
// (all of them, messages, spaces, contacts, history, files), in page-kind
// order. Pages compare the shown page's kind with SearchPagesModel.Files
// and so on.
//
// The search manager builds the pages for its search mode and lists them
// here; the model does not own them. The manager empties the model before
// it deletes its pages, so no view ever holds a page that is gone.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class SearchPage;

class SearchPagesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // All lists the groups of the messages, spaces, people and files pages
    // together; it comes first.
    enum PageKind { All = -1, Messages = 0, Spaces = 1, Contacts = 2, History = 3, Files = 4 };
    Q_ENUM(PageKind)

    // QML reads the roles by name ("page", "imageBase"); the numbers stay
    // clear of the display role, which views expect to be text.
    enum Role { PageRole = Qt::UserRole + 1, ImageBaseRole };

    explicit SearchPagesModel(QObject *parent = nullptr);
    ~SearchPagesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists a page at the row of its kind (after the pages of lower or equal
    // kinds).
    void addPage(SearchPage *page);
    // Lists no page any more.
    void clear();

    // The page at a row, or null (logged) out of range.
    SearchPage *pageAt(int row) const;
    // The first page of a kind, or null.
    SearchPage *pageOfKind(int pageKind) const;
    // The row of the first page of a kind, or fallback.
    int indexOfKind(int pageKind, int fallback) const;

    // The image path fragment of a page kind (under the themed image
    // path); empty for a kind without one.
    static QString imageBase(int pageKind);

private:
    QList<QPointer<SearchPage>> m_pages;
};
