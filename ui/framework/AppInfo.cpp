/*
 * Gives the user interface one object to ask for the client variant, the renderer, the version and
 * the pressed keys. It caches nothing: each call goes straight to the core or to Qt.
 */
#include "AppInfo.h"

#include "CommsCore.h"
#include "CoreVariant.h"

#include <QCoreApplication>
#include <QGuiApplication>

AppInfo::AppInfo(QObject *parent)
    : QObject(parent)
{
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
    text.chop(text.size() - qMax(separator, 0));
    return text;
}

int AppInfo::keyboardModifiers() const
{
    return int(QGuiApplication::keyboardModifiers());
}
