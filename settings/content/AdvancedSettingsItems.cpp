/*
 * Keeps the proxy choice with its servers and ports, and holds a user name and password while they
 * are edited. Proxy values live in the store of the proxy scope: the getters read it each time,
 * and only the mode is also cached in a member. A typed server or port is checked first, then
 * either written and announced or turned into a refusal text. The credentials part writes nothing
 * itself; it only holds values and signals changes.
 */
#include "settings/content/AdvancedSettingsItems.h"

#include "commscore/services/CoreTextServices.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/StoredSettingKey.h"
#include "platform/Log.h"
#include "settings/model/SettingsItemType.h"

#include <QRegularExpression>

ProxySelectionItem::ProxySelectionItem(SettingsPageContent *owner, int textId, QObject *parent)
    : SettingsItem(SettingsItemType::ProxySelection, owner, textId, parent)
    , m_store(std::make_unique<CoreSettingsScope>(CoreSettingsStore::open(CoreSettingsStore::ProxyScope)))
{
    // A missing or non-numeric mode reads as 0, and one out of range is pulled to the nearest end:
    // a stored 7 becomes 2, a stored -1 becomes 0. The store itself is not corrected here.
    m_mode = qBound(0, m_store->read(StoredSettingKey(CoreSettingsStore::ProxyScope, ModeKey), 0).toInt(), 2);
    // A server name: letters, digits, dots, hyphens and colons (an IPv6
    // address), no scheme, no blank.
    setValidatorRegExp(QRegularExpression(QStringLiteral("[A-Za-z0-9.:\\-\\[\\]]{0,253}")));
}

// Defined here because the header only forward-declares CoreSettingsScope, and unique_ptr needs
// the complete type to delete it.
ProxySelectionItem::~ProxySelectionItem() = default;

int ProxySelectionItem::portMaximum() const
{
    return CommsCore::portMaxValue();
}

QString ProxySelectionItem::read(int key) const
{
    return m_store->read(StoredSettingKey(CoreSettingsStore::ProxyScope, key), QVariant()).toString();
}

void ProxySelectionItem::choose(int mode)
{
    m_store->write(StoredSettingKey(CoreSettingsStore::ProxyScope, ModeKey), mode);
    m_mode = mode;
    LOG(2) << "Proxy mode" << mode;
}

void ProxySelectionItem::setNoProxy(bool on)
{
    // False is ignored, so when a radio button is switched off the mode stays until another setter
    // receives true.
    if (on)
        choose(NoProxy);
}

void ProxySelectionItem::setSystemProxy(bool on)
{
    if (on)
        choose(SystemProxy);
}

void ProxySelectionItem::setClientProxy(bool on)
{
    if (on)
        choose(ClientProxy);
}

bool ProxySelectionItem::isServerName(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("\\A[A-Za-z0-9.:\\-\\[\\]]{0,253}\\z"));
    return name.match(text).hasMatch();
}

bool ProxySelectionItem::isPort(const QString &text, int maximum)
{
    // An empty port is valid, so the field can be cleared.
    if (text.isEmpty())
        return true;
    // Five digits at most keep toInt from overflowing; the maximum then decides. With a maximum of
    // 65535, "65535" passes and "65536" is refused.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,5}\\z"));
    return digits.match(text).hasMatch() && text.toInt() <= maximum;
}

void ProxySelectionItem::setRefusal(const QString &text)
{
    if (m_refusal == text)
        return;
    m_refusal = text;
    emit refusalChanged();
}

bool ProxySelectionItem::store(int key, const QString &text, bool valid, const QString &why)
{
    // Only the length is logged, never the typed text.
    if (!valid) {
        // The field keeps what the user typed, to be corrected.
        LOG(3) << "A proxy value of length" << text.size() << "for field" << key << "was refused";
        setRefusal(why);
        return false;
    }
    // The four fields share one refusal, so an accepted value in any of them clears it.
    setRefusal(QString());
    m_store->write(StoredSettingKey(CoreSettingsStore::ProxyScope, key), text);
    return true;
}

void ProxySelectionItem::setServer(const QString &text)
{
    // The signal carries the value read back from the store, not the argument.
    if (store(ServerKey, text, isServerName(text), serverRefusal()))
        emit serverChanged(read(ServerKey));
}

void ProxySelectionItem::setPort(const QString &text)
{
    if (store(PortKey, text, isPort(text, portMaximum()), portRefusal()))
        emit portChanged(read(PortKey));
}

void ProxySelectionItem::setSecureServer(const QString &text)
{
    if (store(SecureServerKey, text, isServerName(text), serverRefusal()))
        emit secureServerChanged(read(SecureServerKey));
}

void ProxySelectionItem::setSecurePort(const QString &text)
{
    if (store(SecurePortKey, text, isPort(text, portMaximum()), portRefusal()))
        emit securePortChanged(read(SecurePortKey));
}

QString ProxySelectionItem::serverRefusal() const
{
    return tr("Enter a server name without blanks or a scheme.");
}

QString ProxySelectionItem::portRefusal() const
{
    return tr("Enter a port from 0 to %1.").arg(portMaximum());
}

CredentialsItem::CredentialsItem(SettingsPageContent *owner, int textId, QObject *parent)
    : SettingsItem(SettingsItemType::Credentials, owner, textId, parent)
{
}

CredentialsItem::~CredentialsItem() = default;

void CredentialsItem::setUsername(const QString &text)
{
    // An unchanged value stops here, so a two-way binding cannot loop.
    if (m_username == text)
        return;
    m_username = text;
    emit usernameChanged(m_username);
}

void CredentialsItem::setPassword(const QString &text)
{
    if (m_password == text)
        return;
    m_password = text;
    emit passwordChanged(m_password);
}

void CredentialsItem::setPasswordStored(bool stored)
{
    if (m_passwordStored == stored)
        return;
    m_passwordStored = stored;
    emit passwordStoredChanged();
}
