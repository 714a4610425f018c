#pragma once

// The query object of a core directory search group: the title the group's
// list shows, the text searched for, and whether a search runs. Setting the
// text or switching the search on fills the group with the directory
// entries that match.

#include <QObject>
#include <QString>

class CoreDirectorySearchGroup;

class CoreDirectoryQuery : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    explicit CoreDirectoryQuery(CoreDirectorySearchGroup *group);
    ~CoreDirectoryQuery() override;

    QString title() const { return m_title; }
    bool isSearching() const { return m_searching; }
    QString searchText() const { return m_searchText; }

    virtual void setTitle(const QString &title);
    virtual void setSearching(bool searching);
    virtual void setSearchText(const QString &text);

signals:
    void titleChanged();
    void searchingChanged(bool searching);
    void searchTextChanged();

private:
    void run();

    CoreDirectorySearchGroup *m_group;
    QString m_title;
    QString m_searchText;
    bool m_searching = false;
};
