/*
 * Carries a settings destination on a QObject as dynamic properties, from one store to the next
 * take. Taking checks each number against its enumeration's meta-object and judges the three
 * independently, so a bad section does not discard a good page.
 */
#include "app/wiring/SettingsActionRequest.h"

#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"

#include <QMetaEnum>
#include <QObject>
#include <QVariant>

const char SettingsActionRequest::pageTypeProperty[] = "lumerisSettingsPageType";
const char SettingsActionRequest::sectionTypeProperty[] = "lumerisSettingsSectionType";
const char SettingsActionRequest::itemTextIdProperty[] = "lumerisSettingsItemTextId";

namespace {

bool isKey(const QMetaObject &holder, const char *enumName, int value)
{
    const int index = holder.indexOfEnumerator(enumName);
    // An enumeration name the meta-object does not know gives index -1, and then no value is
    // accepted.
    return index >= 0 && holder.enumerator(index).valueToKey(value) != nullptr;
}

// Reads one property as an int and clears it; true when it held a key of
// the enumeration.
bool takeValue(QObject *sender, const char *property, const QMetaObject &holder,
               const char *enumName, int *value)
{
    const QVariant stored = sender->property(property);
    // Setting an invalid QVariant removes a dynamic property. This comes before the checks, so a
    // rejected value is gone too and cannot turn up in a later take.
    sender->setProperty(property, QVariant());
    bool ok = false;
    const int number = stored.toInt(&ok);
    if (!stored.isValid() || !ok || !isKey(holder, enumName, number))
        return false;
    *value = number;
    return true;
}

} // namespace

void SettingsActionRequest::store(QObject *action, int pageType, int sectionType, int itemTextId)
{
    if (!action)
        return;
    action->setProperty(pageTypeProperty, QVariant(pageType));
    action->setProperty(sectionTypeProperty, QVariant(sectionType));
    action->setProperty(itemTextIdProperty, QVariant(itemTextId));
}

SettingsActionRequest SettingsActionRequest::take(QObject *sender, int defaultPageType)
{
    SettingsActionRequest request{defaultPageType};
    if (!sender)
        return request;
    // Shared by the three reads: takeValue writes it only on success, and it is copied only then,
    // so a rejected property never passes on the number read before it.
    int value = 0;
    if (takeValue(sender, pageTypeProperty, SettingsPageType::staticMetaObject, "PageType", &value))
        request.pageType = value;
    if (takeValue(sender, sectionTypeProperty, SettingsSectionType::staticMetaObject,
                  "SectionType", &value))
        request.sectionType = value;
    if (takeValue(sender, itemTextIdProperty, SettingsItemTextId::staticMetaObject, "TextId",
                  &value))
        request.itemTextId = value;
    return request;
}
