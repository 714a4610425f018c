#include "app/wiring/CoreEventListener.h"

#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

CoreEventListener::CoreEventListener() = default;

// An open box goes with the application's other boxes.
CoreEventListener::~CoreEventListener() = default;

QString CoreEventListener::settingsNotSavedText(const QString &folder)
{
    //: %1 is the folder of the settings files
    return QCoreApplication::translate("CoreEventListener",
                                       "Lumeris cannot save your settings in the folder %1. Changes you make "
                                       "now are lost when Lumeris ends. Check that the disk has room and that "
                                       "you may write to this folder.")
        .arg(QDir::toNativeSeparators(folder));
}

void CoreEventListener::onCoreEvent(int event, const QString &detail)
{
    if (event != SettingsNotSaved) {
        LOG(1) << "Core event" << event << detail;
        return;
    }
    // Once per run: every later write fails the same way.
    if (m_settingsNotSavedTold)
        return;
    m_settingsNotSavedTold = true;
    LOG(3) << "Settings cannot be saved: the user is told";
    m_settingsNotSavedBox = openMessageBox(
        QCoreApplication::translate("CoreEventListener", "Settings cannot be saved"),
        settingsNotSavedText(detail), false, QDialogButtonBox::Ok);
}
