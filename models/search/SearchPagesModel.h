#pragma once

// The pages of results of one search manager, one per kind of result
// (messages, spaces, contacts, history, files), in page-kind order so that
// a page's row equals its kind in the main window's search. Pages compare
// the shown page with SearchPagesModel.Files and so on.
//
// The search manager builds the pages for its search mode; a new model has
// none.

#include <QAbstractListModel>

class SearchPagesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum PageKind { Messages = 0, Spaces = 1, Contacts = 2, History = 3, Files = 4 };
    Q_ENUM(PageKind)

    enum Role { PageRole = 0, ImageBaseRole = 1 };

    explicit SearchPagesModel(QObject *parent = nullptr);
    ~SearchPagesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
