#include "ui/mainwindow/lists/CoreObjectListModel.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreNumberContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactLookup.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int RecentNumbersSettingId = 83;

const QString &recentVersionKey()
{
    static const QString key = QStringLiteral("version");
    return key;
}

const QString &recentListKey()
{
    static const QString key = QStringLiteral("numbers");
    return key;
}

} // namespace

CoreObjectListModel::CoreObjectListModel(CoreAccount *settingsContext, CoreNumberContext *numberContext,
                                       const CoreHandle &contactSource,
                                       CoreContactLookup *contactLookup,
                                       CoreContactDetails *contactDetails, QObject *parent)
    : QAbstractListModel(parent)
    , m_settingsContext(settingsContext)
    , m_numberContext(numberContext)
    , m_contactSource(contactSource)
    , m_contactLookup(contactLookup)
    , m_contactDetails(contactDetails)
{
    qRegisterMetaType<ContactProperties::Property>();
    if (!CHECKED_CONNECT(this, &QAbstractItemModel::rowsInserted, this,
                         &CoreObjectListModel::rowCountChanged))
        LOG(4) << "Transfer numbers will not announce insertions";
    if (!CHECKED_CONNECT(this, &QAbstractItemModel::rowsRemoved, this,
                         &CoreObjectListModel::rowCountChanged))
        LOG(4) << "Transfer numbers will not announce removals";
    load();
}

CoreObjectListModel::~CoreObjectListModel()
{
    save();
}

int CoreObjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size() + 2;
}

QVariant CoreObjectListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0
        || index.row() > m_entries.size() + 1)
        return QVariant();
    const int row = index.row();
    if (row == 0)
        return tr("Do Not Transfer");
    if (row == m_entries.size() + 1)
        return tr("Add a Number...");
    const Entry &entry = m_entries.at(row - 1);
    if (entry.name.isEmpty() || entry.kind == 0)
        return entry.number;
    //: Transfer choice: contact name, kind of phone number, the number
    return tr("%1, %2: %3")
        .arg(entry.name, contactPropertyToString(typeOfKind(entry.kind)), entry.number);
}

int CoreObjectListModel::kindOf(ContactProperties::Property type)
{
    switch (type) {
    case ContactProperties::WorkPhone:
        return 1;
    case ContactProperties::MobilePhone:
        return 2;
    case ContactProperties::PersonalPhone:
        return 3;
    case ContactProperties::Extension:
        return 4;
    default:
        return 0;
    }
}

ContactProperties::Property CoreObjectListModel::typeOfKind(int kind)
{
    switch (kind) {
    case 1:
        return ContactProperties::WorkPhone;
    case 2:
        return ContactProperties::MobilePhone;
    case 3:
        return ContactProperties::PersonalPhone;
    case 4:
        return ContactProperties::Extension;
    default:
        return ContactProperties::NoProperty;
    }
}

QString CoreObjectListModel::contactPropertyToString(ContactProperties::Property type) const
{
    switch (kindOf(type)) {
    case 1:
        return tr("Work");
    case 2:
        return tr("Mobile");
    case 3:
        return tr("Home");
    case 4:
        return tr("Extension");
    default:
        return QString();
    }
}

void CoreObjectListModel::insertAtFront(const Entry &entry)
{
    beginInsertRows(QModelIndex(), 1, 1);
    m_entries.prepend(entry);
    endInsertRows();
}

void CoreObjectListModel::removeEntryAt(int position)
{
    beginRemoveRows(QModelIndex(), position + 1, position + 1);
    m_entries.remove(position);
    endRemoveRows();
}

void CoreObjectListModel::addNumber(const QString &name, const QString &number,
                                   ContactProperties::Property type)
{
    if (number.isEmpty())
        return;
    // The user's own choice replaces a list that a newer build stored.
    m_keepStoredList = false;
    addEntry(name, number, type);
}

void CoreObjectListModel::addEntry(const QString &name, const QString &number, ContactProperties::Property type)
{
    const Entry entry{name, number, kindOf(type)};
    for (int position = 0; position < m_entries.size(); ++position) {
        const Entry &existing = m_entries.at(position);
        if (existing.name == entry.name && existing.number == entry.number
            && existing.kind == entry.kind) {
            removeEntryAt(position);
            insertAtFront(entry);
            return;
        }
    }
    const int row = getIndexOfNumber(number);
    if (row == 0) {
        while (m_entries.size() > MaximumEntries - 1)
            removeEntryAt(m_entries.size() - 1);
        insertAtFront(entry);
        emit numberAdded();
        return;
    }
    removeEntryAt(row - 1);
    insertAtFront(entry);
}

int CoreObjectListModel::getIndexOfNumber(const QString &number) const
{
    const QString countryCode = m_numberContext ? m_numberContext->countryCode() : QString();
    const QString prefix = m_numberContext ? m_numberContext->internationalPrefix() : QString();
    const QString normalized = CoreNumberContext::normalizePhoneNumber(number, countryCode, prefix);
    for (int position = 0; position < m_entries.size(); ++position) {
        const QString &stored = m_entries.at(position).number;
        if (stored == number
            || CoreNumberContext::normalizePhoneNumber(stored, countryCode, prefix) == normalized)
            return position + 1;
    }
    return 0;
}

QString CoreObjectListModel::getNumberFromIndex(int row) const
{
    return row > 0 && row < m_entries.size() + 1 ? m_entries.at(row - 1).number : QString();
}

void CoreObjectListModel::ensureNumber(const QString &number)
{
    if (number.isEmpty() || getIndexOfNumber(number) > 0)
        return;
    addEntry(QString(), number, ContactProperties::NoProperty);

    m_pendingNumber = number;
    Contact *contact = m_contactLookup
        ? m_contactLookup->findByPhoneNumber(m_pendingNumber, CoreContactLookup::SearchPhoneNumbers)
        : nullptr;
    if (contact && contact->needsCompletion()) {
        contact->setValue(ContactProperties::WorkPhone, m_pendingNumber);
        requestDetails(contact);
        return;
    }
    finishLookup(contact);
}

void CoreObjectListModel::requestDetails(Contact *contact)
{
    LOG_SCOPE();
    if (!contact || !m_contactDetails) {
        LOG(4) << "No details can be asked for the transfer number's contact" << contact;
        finishLookup(contact);
        return;
    }
    const QString work = contact->value(ContactProperties::WorkPhone).toString();
    const QString extension = contact->value(ContactProperties::Extension).toString();
    const bool needsDetails = contact->needsCompletion() && contact->chatAddress().isEmpty()
        && (!work.isEmpty() || !extension.isEmpty());
    QList<QPair<int, QString>> known;
    if (needsDetails) {
        if (!work.isEmpty())
            known.append({ContactProperties::WorkPhone, work});
        if (!extension.isEmpty())
            known.append({ContactProperties::Extension, extension});
        LOG(1) << "Asking details by numbers of length" << work.size() << "and" << extension.size();
    }
    CoreContactDetailsRequest *request = m_contactDetails->requestDetails(contact, needsDetails, known);
    if (!request) {
        LOG(4) << "The core made no details request for contact" << contact;
        finishLookup(contact);
        return;
    }
    CHECKED_CONNECT(request, &CoreContactDetailsRequest::completed, this,
                    &CoreObjectListModel::onContactDetailsReceived, Qt::UniqueConnection);
    CHECKED_CONNECT(request, &CoreContactDetailsRequest::failed, this,
                    &CoreObjectListModel::onContactDetailsFailed, Qt::UniqueConnection);
}

void CoreObjectListModel::onContactDetailsReceived()
{
    LOG_SCOPE();
    auto *request = qobject_cast<CoreContactDetailsRequest *>(sender());
    if (!request)
        return;
    Contact *contact = request->contact();
    const QVariantMap properties = request->properties();
    const QString addressKey = QString::number(ContactProperties::Email);
    if (contact && contact->needsCompletion() && contact->chatAddress().isEmpty()
        && properties.contains(addressKey) && m_contactLookup) {
        if (Contact *found = m_contactLookup->findByAddress(properties.value(addressKey).toString()))
            contact = found;
    }
    if (contact)
        contact->applyProperties(properties, QVariantMap(), 0);
    request->disconnect(this);
    finishLookup(contact);
}

void CoreObjectListModel::onContactDetailsFailed()
{
    LOG_SCOPE();
    if (QObject *request = sender())
        request->disconnect(this);
    finishLookup(nullptr);
}

void CoreObjectListModel::finishLookup(Contact *contact)
{
    if (m_pendingNumber.isEmpty())
        return;
    QString name;
    ContactProperties::Property type = ContactProperties::NoProperty;
    if (contact) {
        const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
        for (const auto &entry : numbers) {
            if (entry.second == m_pendingNumber) {
                name = contact->displayName();
                type = static_cast<ContactProperties::Property>(entry.first);
                break;
            }
        }
    }
    const QString number = m_pendingNumber;
    m_pendingNumber.clear();
    addEntry(name, number, type);
}

void CoreObjectListModel::load()
{
    if (!m_settingsContext)
        return;
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_settingsContext);
    const QByteArray text =
        scope.read(scope.makeKey(RecentNumbersSettingId), QString()).toString().toUtf8();
    const QJsonObject stored = QJsonDocument::fromJson(text).object();
    const int version = stored.value(recentVersionKey()).toInt();
    if (version > StoredVersion) {
        LOG(3) << "Transfer numbers stored in version" << version << "; this build reads version"
               << StoredVersion;
        m_keepStoredList = true;
        return;
    }
    const QJsonArray list = stored.value(recentListKey()).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject element = value.toObject();
        const int kind = element.value(QStringLiteral("type")).toInt();
        const QString number = element.value(QStringLiteral("number")).toString();
        const QString name = element.value(QStringLiteral("name")).toString();
        if (!number.isEmpty())
            m_entries.append({name, number, kind >= 0 && kind <= 4 ? kind : 0});
    }
}

void CoreObjectListModel::save() const
{
    if (!m_settingsContext || m_keepStoredList)
        return;
    QJsonArray list;
    for (const Entry &entry : m_entries) {
        list.append(QJsonObject{{QStringLiteral("name"), entry.name},
                                {QStringLiteral("number"), entry.number},
                                {QStringLiteral("type"), entry.kind}});
    }
    const QJsonObject stored{{recentVersionKey(), StoredVersion}, {recentListKey(), list}};
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_settingsContext);
    if (!scope.write(scope.makeKey(RecentNumbersSettingId),
                     QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact))))
        LOG(4) << "Transfer numbers could not be stored";
}
