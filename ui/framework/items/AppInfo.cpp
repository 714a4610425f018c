/*
 * Answers questions about the running client by passing each getter straight on to the core
 * library, the variant switches or Qt, so the class itself stores no data. The two legal page
 * getters fill a shared template through legalPage. The one push path is the network signal, which
 * the constructor hooks up to the core's network object.
 */
#include "ui/framework/items/AppInfo.h"

#include "commscore/CommsCore.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreVariant.h"
#include "platform/CheckedConnect.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The product's legal pages. The placeholder takes the product's path on
// the vendor's site, so that one template serves each page.
const QChar legalPagePlaceholder = QLatin1Char('@');
const char legalProductPath[] = "lumeris";
const char privacyPolicyTemplate[] = "https://www.kestrana.example/@/privacy";
const char termsTemplate[] = "https://www.kestrana.example/@/meeting-terms";

// Replaces the placeholder with the product path, so "@/privacy" becomes "lumeris/privacy".
QString legalPage(const char *pageTemplate)
{
    return QString::fromLatin1(pageTemplate)
        .replace(legalPagePlaceholder, QLatin1String(legalProductPath), Qt::CaseSensitive);
}

} // namespace

AppInfo::AppInfo(QObject *parent)
    : QObject(parent)
{
    // Signal joined to signal: the core's change is re-emitted with its argument. This is done
    // once, here, so the core's network object must exist before an AppInfo is built.
    CHECKED_CONNECT(CommsCore::network(), &CoreNetwork::networkAvailableChanged, this,
                    &AppInfo::networkAvailableChanged);
}

AppInfo::~AppInfo() = default;

bool AppInfo::isLiveMeetingVariant() const
{
    return CoreVariant::isLiveMeetingVariant();
}

bool AppInfo::isConferaVariant() const
{
    return CoreVariant::isConferaVariant();
}

bool AppInfo::isUCaaSVariant() const
{
    return CoreVariant::isUCaaSVariant();
}

bool AppInfo::isTeamoraVariant() const
{
    return CoreVariant::isTeamoraVariant();
}

bool AppInfo::is2dRendererEnabled() const
{
    return CommsCore::is2dRendererEnabled();
}

QString AppInfo::version() const
{
    // The application identity carries the build's dotted version.
    return QCoreApplication::applicationVersion();
}

QString AppInfo::patchVersion() const
{
    QString text = version();
    const int separator = text.lastIndexOf(QLatin1Char('.'));
    // For "1.0.0" the last dot is at 3, so 5 - 3 = 2 characters go and "1.0" stays. Without a dot
    // lastIndexOf gives -1, which qMax turns into 0, so the whole text is cut.
    text.chop(text.size() - qMax(separator, 0));
    return text;
}

QString AppInfo::privacyPolicyUrl() const
{
    return legalPage(privacyPolicyTemplate);
}

QString AppInfo::termsUrl() const
{
    return isLiveMeetingVariant() ? legalPage(termsTemplate) : QString();
}

QString AppInfo::accessCode() const
{
    return CommsCore::accessCode();
}

bool AppInfo::networkAvailable() const
{
    return CommsCore::network()->isNetworkAvailable();
}

int AppInfo::keyboardModifiers() const
{
    return int(QGuiApplication::keyboardModifiers());
}
