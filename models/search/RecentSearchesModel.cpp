/*
 * Keeps a short list of searched texts in memory between one load and one save. The constructor
 * reads and decodes the stored value, addSearch and clear change the entries in memory, and the
 * destructor encodes and writes them back, so changes reach the settings when the model is
 * destroyed. The settings object is held by a weak pointer, so it has to outlive the model for the
 * list to be saved.
 */
#include "models/search/RecentSearchesModel.h"

#include "commscore/contacts/GroupsModel.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

namespace {

const char separator = '|';

} // namespace

RecentSearch::RecentSearch(const QString &text)
    : m_text(text)
{
}

RecentSearchesModel::RecentSearchesModel(QObject *userSettings, QObject *parent)
    : QAbstractListModel(parent)
    , m_userSettings(userSettings)
{
    if (!userSettings)
        return;
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings);
    // The stored form is Base64 and separators, all ASCII, so the trip through Latin-1 loses
    // nothing; the texts' own characters come back in decode.
    const QByteArray stored = scope.read(scope.makeKey(StoredSettingId), QString()).toString().toLatin1();
    const QStringList texts = decode(stored);
    if (texts.size() > MaximumCount)
        LOG(4) << "The stored recent searches hold" << texts.size() << "entries";
    // No insert signals are needed here, as no view can be attached while the constructor runs.
    for (const QString &text : texts)
        m_entries.append(QSharedPointer<RecentSearch>::create(text));
}

RecentSearchesModel::~RecentSearchesModel()
{
    store();
}

void RecentSearchesModel::store() const
{
    // Without the account's settings the list would land in the machine's
    // shared scope, where the next account would find it.
    if (!m_userSettings) {
        LOG(2) << "Recent searches not stored: no account settings";
        return;
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_userSettings.data());
    if (!scope.write(scope.makeKey(StoredSettingId), QString::fromLatin1(encode(texts()))))
        LOG(4) << "The recent searches could not be stored";
}

int RecentSearchesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant RecentSearchesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case CoreListRoles::ItemTypeRole:
        return int(GroupsModel::RecentSearch);
    case CoreListRoles::ModelItemRole:
        // The row hands out a plain pointer, which does not keep the entry alive; the shared
        // pointers do.
        return QVariant::fromValue<QObject *>(m_entries.at(index.row()).data());
    case Qt::DisplayRole:
        return m_entries.at(index.row())->text();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RecentSearchesModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("display")},
            {CoreListRoles::ItemTypeRole, QByteArrayLiteral("itemType")},
            {CoreListRoles::ModelItemRole, QByteArrayLiteral("modelItem")}};
}

void RecentSearchesModel::addSearch(const QString &text)
{
    // The new list is built on a copy, because clear empties m_entries below. The copy also keeps
    // the entry objects alive across that step.
    QList<QSharedPointer<RecentSearch>> entries = m_entries;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->text() == text) {
            entries.removeAt(i);
            break;
        }
    }
    // Leaves room for the new text before it is put in front. With a, b, c, d, e stored, adding f
    // drops e and gives f, a, b, c, d; adding c instead has already removed the old c, so nothing
    // falls off and the list is c, a, b, d, e.
    while (entries.size() >= MaximumCount)
        entries.removeLast();
    entries.prepend(QSharedPointer<RecentSearch>::create(text));

    // Views see all old rows go and the new list come, rather than a move of one row.
    clear();
    beginInsertRows(QModelIndex(), 0, entries.size() - 1);
    m_entries = entries;
    endInsertRows();
}

void RecentSearchesModel::clear()
{
    // An empty list has no row range to announce.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    m_entries.clear();
    endRemoveRows();
}

QStringList RecentSearchesModel::texts() const
{
    QStringList texts;
    for (const auto &entry : m_entries)
        texts.append(entry->text());
    return texts;
}

QByteArray RecentSearchesModel::encode(const QStringList &texts)
{
    QByteArrayList pieces;
    for (const QString &text : texts)
        pieces.append(text.toUtf8().toBase64());
    return pieces.join(separator);
}

QStringList RecentSearchesModel::decode(const QByteArray &stored)
{
    QStringList texts;
    // Splitting an empty value would still give one empty piece, and so an entry without text.
    if (stored.isEmpty())
        return texts;
    const QList<QByteArray> pieces = stored.split(separator);
    for (const QByteArray &piece : pieces)
        texts.append(QString::fromUtf8(QByteArray::fromBase64(piece)));
    return texts;
}
