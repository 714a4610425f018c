/*
 * Links each settings page type to the class that fills the page. registerSettingsContents() hands
 * SettingsPage two function pointers; makeContent() then runs each time SettingsPage calls the
 * factory, with the page's type, the core object and the page itself. Nothing is built at
 * registration, so no content object exists until a page asks for one.
 */
#include "settings/content/SettingsContents.h"

#include "settings/content/AdvancedSettingsContent.h"
#include "settings/content/ExtensionsSettingsContent.h"
#include "settings/content/GeneralSettingsContent.h"
#include "settings/content/IncomingCallsSettingsContent.h"
#include "settings/content/MediaSettingsContent.h"
#include "settings/content/OutgoingCallsSettingsContent.h"
#include "settings/content/PendingSettingsContent.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/content/VoiceMailSettingsContent.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "ui/framework/text/SharedTextFunctions.h"

namespace {

SettingsPageContent *makeContent(int type, QObject *coreObject, SettingsPage *page)
{
    if (type == SettingsPageType::General)
        return new GeneralSettingsContent(page);
    if (type == SettingsPageType::Media)
        return new MediaSettingsContent(page);
    if (type == SettingsPageType::IncomingCalls)
        return new IncomingCallsSettingsContent(page);
    if (type == SettingsPageType::OutgoingCalls)
        return new OutgoingCallsSettingsContent(page);
    if (type == SettingsPageType::VoiceMail)
        return new VoiceMailSettingsContent(page);
    if (type == SettingsPageType::Services)
        return new ServicesSettingsContent(page);
    // The one content that also needs the core object; the others get the page alone.
    if (type == SettingsPageType::Extensions)
        return new ExtensionsSettingsContent(coreObject, page);
    if (type == SettingsPageType::Advanced)
        return new AdvancedSettingsContent(page);
    // A type without a class of its own still gets a content, so the factory does not return null.
    return new PendingSettingsContent(page);
}

} // namespace

void registerSettingsContents()
{
    SettingsPage::setContentFactory(&makeContent);
    // The function is passed and not its result, so no title text is fixed at registration.
    SettingsPage::setServicesTitle(&trFixedTextB);
}
