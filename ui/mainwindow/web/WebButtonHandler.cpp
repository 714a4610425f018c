/*
 * Passes its constructor arguments on to WebButtonLink, which supplies the behaviour; the derived
 * type has no logic of its own.
 */
#include "ui/mainwindow/web/WebButtonHandler.h"

WebButtonHandler::WebButtonHandler(CoreAccount *context, CoreConfiguration *configuration,
                                   const CoreServiceRef &service, const QString &defaultLang, int index,
                                   QObject *parent)
    : WebButtonLink(context, configuration, service, defaultLang, index, parent)
{
}

WebButtonHandler::~WebButtonHandler() = default;
