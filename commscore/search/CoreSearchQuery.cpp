#include "commscore/search/CoreSearchQuery.h"

#include "commscore/search/CoreSearchSource.h"

#include <QTimer>

CoreSearchQuery::CoreSearchQuery(int kind, CoreSearchSource *source, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_source(source)
{
}

CoreSearchQuery::~CoreSearchQuery() = default;

QVariant CoreSearchQuery::capability(int question) const
{
    if (question == DirectoryQuestion && m_kind == DirectoryKind && m_source
        && m_source->directoryAvailable())
        return QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(this)));
    return QVariant();
}

void CoreSearchQuery::run(const QString &text)
{
    if (text != m_searchText) {
        m_searchText = text;
        emit searchTextChanged(text);
    }
    if (m_source)
        m_source->countRun();
    setSearching(true);
    QTimer::singleShot(0, this, [this] { setSearching(false); });
}

void CoreSearchQuery::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged(searching);
}

QVariant CoreSearchQuery::data(int flags) const
{
    return QVariantMap{{QStringLiteral("kind"), m_kind},
                       {QStringLiteral("text"), m_searchText},
                       {QStringLiteral("flags"), flags}};
}
