// The application's UI language: the language chosen, its translators, and
// the retranslation of the application's own objects on a language change.

#include "app/start/Application.h"

#include "app/language/TranslatorSet.h"
#include "app/language/UiLanguageChoice.h"
#include "app/language/UiLanguageTable.h"
#include "app/tray/TrayIconController.h"
#include "app/wiring/AddinHost.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "menus/actions/CallModeMenu.h"
#include "menus/model/ActionRegistry.h"
#include "ui/framework/window/QmlWindow.h"

#include <QEvent>

// Works the code out from the stored choice, the system's language and the list of languages on
// every call; forwardCommandToCore() relies on it too.
QString Application::chooseUiLanguage()
{
    return UiLanguageChoice::apply(storedUiLanguage(), UiLanguageChoice::systemCode(),
                                   uiLanguageList());
}

// A missing translator set gives false, just like an installation that fails.
bool Application::installTranslator(int kind, const QString &fileName, const QString &directory)
{
    return m_translatorSet && m_translatorSet->install(kind, fileName, directory);
}

bool Application::event(QEvent *event)
{
    // Qt sends this event to the application when a translator is installed or removed. That can
    // happen while some of these objects do not exist, hence the test before each call.
    if (event->type() == QEvent::LanguageChange) {
        if (m_actionRegistry)
            m_actionRegistry->retranslateActions();
        if (m_addinHost)
            m_addinHost->retranslate();
        if (m_callModeMenu)
            m_callModeMenu->retranslate();
        if (m_trayIconController)
            m_trayIconController->retranslate();

        const QWindowList windows = topLevelWindows();
        for (QWindow *window : windows) {
            // Qt deletes a posted event after delivery, so each window needs one of its own.
            if (qobject_cast<QmlWindow *>(window))
                postEvent(window, new QEvent(QEvent::LanguageChange));
        }

        // The first change only gives the core the default language code; later ones retranslate
        // through the account's context, or through the core itself when there is none.
        if (m_firstLanguageChange) {
            m_firstLanguageChange = false;
            CommsCore::setLanguageValue(QLatin1String(UiLanguageChoice::defaultCode));
        } else {
            CoreAccount *account = m_primaryCoreObject;
            if (AccountContext *context = account ? account->contextHandle() : nullptr)
                context->retranslate();
            else
                CommsCore::retranslate();
        }
    }
    // The event is still passed on, because QApplication informs the widgets.
    return QApplication::event(event);
}
