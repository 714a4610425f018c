/*
 * Answers setting ids from layered sources, where the first source that has the id wins. The typed
 * getters go through value() and convert only bool, int and text; other types read as false, 0 or
 * empty. Each configuration enters itself in CoreProcessState's list when constructed and leaves
 * it when destroyed. After an override changes, overrideChanged() compares the earlier answer with
 * the present one to decide whether to signal.
 */
#include "commscore/settings/CoreConfiguration.h"

#include "commscore/CoreProcessState.h"
#include "platform/Log.h"

namespace {

// Ids whose absence from the provider file must not read as false, 0 or an
// empty text.
const QHash<int, QVariant> &defaults()
{
    // Built once, on first use, and shared by all configurations.
    static const QHash<int, QVariant> table = {
        {4, false},       // the main window starts minimized
        {8, true},        // the account offers call control
        {401, QString()}, // the password change page
        {424, QString()}, // how the policy question is asked
        {425, QString()}, // the policy page
    };
    return table;
}

} // namespace

CoreConfiguration::CoreConfiguration(const QHash<int, QVariant> &providerValues, QObject *parent)
    : QObject(parent)
    , m_providerValues(providerValues)
{
    // The list holds the bare pointer, so the destructor has to take it out again.
    CoreProcessState::instance()->configurations.append(this);
}

CoreConfiguration::~CoreConfiguration()
{
    // existing() can answer null, and then there is no list to leave.
    if (CoreProcessState *state = CoreProcessState::existing())
        state->configurations.removeAll(this);
}

QVariant CoreConfiguration::defaultValue(int id)
{
    return defaults().value(id);
}

bool CoreConfiguration::managesSignInDetails() const
{
    return CoreProcessState::instance()->signInDetailsManaged;
}

QVariant CoreConfiguration::value(int id) const
{
    // Both ends are valid ids: 0 and 499 pass, -1 and 500 are refused.
    if (id < 0 || id > MaximumId) {
        LOG_CAT(3, "core") << "Client configuration id" << id << "is out of range";
        return QVariant();
    }
    const CoreProcessState *state = CoreProcessState::instance();
    const auto overridden = state->configurationOverrides.constFind(id);
    // The key decides, not the value: an override that holds an invalid QVariant still hides the
    // provider's value and the default.
    if (overridden != state->configurationOverrides.constEnd())
        return *overridden;
    const auto provided = m_providerValues.constFind(id);
    if (provided != m_providerValues.constEnd())
        return *provided;
    return defaults().value(id);
}

bool CoreConfiguration::boolValue(int id) const
{
    const QVariant v = value(id);
    switch (v.userType()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
        return v.toInt() != 0;
    case QMetaType::QString: {
        // Text is matched without regard to case or outer spaces: " Yes " is true, while "on" and
        // "2" are false, although the int 2 is true.
        const QString text = v.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("1")
               || text == QLatin1String("yes");
    }
    default:
        return false;
    }
}

int CoreConfiguration::intValue(int id) const
{
    const QVariant v = value(id);
    switch (v.userType()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::QString: {
        bool ok = false;
        // Only a whole decimal number that fits an int counts: " 42 " gives 42, while "4.5",
        // "true" and an empty text give 0.
        const int number = v.toString().trimmed().toInt(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

QString CoreConfiguration::stringValue(int id) const
{
    const QVariant v = value(id);
    switch (v.userType()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return QString::number(v.toInt());
    case QMetaType::QString:
        return v.toString();
    default:
        return QString();
    }
}

// The caller has to take before from value(id) ahead of changing the override; afterwards the old
// answer can no longer be found out.
void CoreConfiguration::overrideChanged(int id, const QVariant &before)
{
    const QVariant after = value(id);
    // QVariant finds true and the int 1 equal, yet stringValue() answers "true" for one and "1"
    // for the other, so a change of type alone is announced too.
    if (after != before || after.userType() != before.userType())
        emit changed(id);
}
