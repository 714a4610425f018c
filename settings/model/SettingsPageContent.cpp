/*
 * Gives settings page contents their shared behaviour: default answers for the virtual calls a
 * page may leave alone, and the path that shows core values on items without echoing them back.
 * The showCore functions raise a flag on the item for the length of one setter call, and bindOn
 * checks that flag to tell a user's change from a value it has just shown itself.
 */
#include "settings/model/SettingsPageContent.h"

#include "commscore/settings/CoreSettingValue.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"

#include <QMetaEnum>

namespace {

// Marks the item as showing a value of the core for as long as it lives;
// nested uses keep the outer mark.
class CoreValueScope
{
public:
    // Remembers the flag's present value before raising it, so an inner scope that starts at true
    // puts back true. The item must outlive the scope, because the destructor writes through the
    // reference.
    explicit CoreValueScope(bool &flag)
        : m_flag(flag)
        , m_before(flag)
    {
        m_flag = true;
    }
    ~CoreValueScope() { m_flag = m_before; }

    CoreValueScope(const CoreValueScope &) = delete;
    CoreValueScope &operator=(const CoreValueScope &) = delete;

private:
    bool &m_flag;
    const bool m_before;
};

} // namespace

SettingsPageContent::SettingsPageContent(QObject *parent)
    : QObject(parent)
{
}

SettingsPageContent::~SettingsPageContent() = default;

void SettingsPageContent::setActive(bool active)
{
    m_active = active;
}

QString SettingsPageContent::inactiveText(SettingsItem *)
{
    return QString();
}

bool SettingsPageContent::valueEdited(SettingsItem *, const QString &)
{
    return false;
}

bool SettingsPageContent::currentIndexEdited(SettingsItem *, int)
{
    return false;
}

QString SettingsPageContent::reportText(const QString &shownText)
{
    // Only the length is logged, which keeps the shown text itself out of the log.
    LOG(4) << "This settings page does not report a shown value; the value of length"
           << shownText.size() << "is reported empty";
    return QString();
}

void SettingsPageContent::checkItemConnection(bool ok, const QString &context, int textId)
{
    if (ok)
        return;
    LOG(4) << context << QStringLiteral("Item %1 not bound.").arg(settingsTextIdName(textId));
}

void SettingsPageContent::showCoreOn(SettingsItem *item, bool on)
{
    if (!item)
        return;
    CoreValueScope scope(item->m_showingCoreValue);
    item->setOn(on);
}

void SettingsPageContent::showCoreValue(SettingsItem *item, const QString &text)
{
    if (!item)
        return;
    CoreValueScope scope(item->m_showingCoreValue);
    item->setValue(text);
}

void SettingsPageContent::showCoreCurrentIndex(SettingsItem *item, int index)
{
    if (!item)
        return;
    CoreValueScope scope(item->m_showingCoreValue);
    item->setCurrentIndex(index);
}

bool SettingsPageContent::bindOn(SettingsItem *item, CoreSettingValue *stored)
{
    if (!item || !stored) {
        checkItemConnection(false, QStringLiteral("A switch without its stored value:"),
                            item ? item->textId() : -1);
        return false;
    }
    // Shown before the connections exist, so this first value cannot reach the store through the
    // handler below.
    showCoreOn(item, stored->value().toBool());
    const QPointer<SettingsItem> guardedItem(item);
    const QPointer<CoreSettingValue> guardedStored(stored);
    bool ok = CHECKED_CONNECT(stored, &CoreSettingValue::valueChanged, item, [guardedItem, guardedStored] {
        if (guardedItem && guardedStored)
            showCoreOn(guardedItem, guardedStored->value().toBool());
    });
    // Attempted even when the first connection failed, because the call stands left of the &&; ok
    // stays true only if both succeeded.
    ok = CHECKED_CONNECT(item, &SettingsItem::onChanged, stored,
                         [guardedItem, guardedStored](bool on) {
                             // If showing a stored true makes the item emit onChanged(true), the
                             // flag is still set here and nothing is written back.
                             if (guardedItem && guardedStored && !guardedItem->isShowingCoreValue())
                                 guardedStored->setValue(on);
                         })
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding a switch to its stored value:"), item->textId());
    return ok;
}
