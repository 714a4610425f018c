#pragma once

// One query of the account's search source: the text it searches for and
// whether the search runs. A search runs from run() until the next
// event-loop turn. capability answers the core's questions about the query;
// question 3 (directory search) answers the query itself, as a QObject,
// when the query searches the directory and the provider offers one, and
// a null QVariant otherwise.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CoreSearchSource;

class CoreSearchQuery : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ isSearching NOTIFY searchingChanged)

public:
    enum Kind { ContactsKind = 0, DirectoryKind = 1, HistoryKind = 2 };
    static constexpr int DirectoryQuestion = 3;

    CoreSearchQuery(int kind, CoreSearchSource *source, QObject *parent = nullptr);
    ~CoreSearchQuery() override;

    int kind() const { return m_kind; }
    QString searchText() const { return m_searchText; }
    bool isSearching() const { return m_searching; }
    QVariant capability(int question) const;
    // What the query stands for, for the core's own use: its kind and text
    // (keys "kind" and "text") and the flags asked with.
    QVariant data(int flags) const;

public slots:
    void run(const QString &text);

signals:
    void searchTextChanged(const QString &text);
    void searchingChanged(bool searching);

private:
    void setSearching(bool searching);

    const int m_kind;
    QPointer<CoreSearchSource> m_source;
    QString m_searchText;
    bool m_searching = false;
};
