// The progress dialog's desktop host as a module the updater loads at run
// time (see LinuxPlatform::dialogHost), so that the updater itself links no
// Qt and runs where no Qt is installed. Only the entry below is visible.

#include "updater/qthost/QtDialogHost.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

extern "C" __attribute__((visibility("default"))) DialogHost *upkeeperCreateDialogHost()
{
    // The updater has no application object of its own: the host brings
    // one, for the rest of the process. In a process that already has a
    // non-widget application no dialog can show.
    static int argc = 1;
    static char name[] = "upkeeper";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QApplication>(argc, argv);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    return new QtDialogHost;
}
