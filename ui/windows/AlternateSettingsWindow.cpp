/*
 * Sets up the settings window in a fixed order: title, model, size, then page. The title is built
 * from one translatable pattern by titleFor(), which both the constructor and the language-change
 * handler reach through applyTitle().
 */
#include "ui/windows/AlternateSettingsWindow.h"

#include "platform/Log.h"
#include "settings/model/SettingsModel.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The one title pattern of the window; translated each time it is applied,
// so that a language change reaches it.
const char titlePattern[] = QT_TRANSLATE_NOOP("AlternateSettingsWindow", "%1 Settings");

} // namespace

AlternateSettingsWindow::AlternateSettingsWindow(SettingsModel *settingsModel, QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    applyTitle();
    if (!settingsModel)
        LOG(4) << "The meeting settings window has no settings model";
    // The model is published before the page loads, so that the page's bindings find the name when
    // they are first evaluated. A null model is logged, but the page is loaded all the same.
    setContextProperty(QStringLiteral("settingsModel"), settingsModel);
    resize(defaultSize());
    if (!loadPage(pageUrl()))
        LOG(4) << "The meeting settings page did not load";
}

AlternateSettingsWindow::~AlternateSettingsWindow() = default;

QString AlternateSettingsWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/LiveMeeting/AlternateSettingsWindow.qml");
}

QSize AlternateSettingsWindow::defaultSize()
{
    return QSize(328, 440);
}

QString AlternateSettingsWindow::titleFor(const QString &applicationName)
{
    // The context and pattern must match those marked by QT_TRANSLATE_NOOP, or the lookup finds no
    // translation. An application named "Demo" gets "Demo Settings" in English.
    return QCoreApplication::translate("AlternateSettingsWindow", titlePattern).arg(applicationName);
}

QString AlternateSettingsWindow::applicationName() const
{
    return QCoreApplication::applicationName();
}

void AlternateSettingsWindow::applyTitle()
{
    setTitle(titleFor(applicationName()));
}

bool AlternateSettingsWindow::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyTitle();
    return QmlWindow::event(event);
}
