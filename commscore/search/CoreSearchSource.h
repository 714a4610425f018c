#pragma once

// The account's search source: it makes the queries of the client's search
// fields and tells whether the provider offers a directory to search.

#include <QObject>

class CoreSearchQuery;

class CoreSearchSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreSearchSource(QObject *parent = nullptr);
    ~CoreSearchSource() override;

    // A new query of a CoreSearchQuery::Kind; the caller owns it (through
    // parent).
    CoreSearchQuery *createQuery(int kind, QObject *parent);

    bool directoryAvailable() const { return m_directoryAvailable; }
    // How many searches ran on the source's queries.
    int runCount() const { return m_runCount; }

    // Control API: the provider offers a directory (on unless switched off).
    void setDirectoryAvailable(bool available) { m_directoryAvailable = available; }

private:
    friend class CoreSearchQuery;
    void countRun() { ++m_runCount; }

    bool m_directoryAvailable = true;
    int m_runCount = 0;
};
