#pragma once

// One web button of the main window's left pane. The core's web-button
// link answers everything the page reads (configUrl, direct, targetMain,
// error, isReady, tooltip, model, activeLang, defaultLang); the handler
// adds nothing.

#include "commscore/actions/WebButtonLink.h"

class WebButtonHandler : public WebButtonLink
{
    Q_OBJECT

public:
    WebButtonHandler(CoreAccount *context, CoreConfiguration *configuration, const CoreServiceRef &service,
                     const QString &defaultLang, int index, QObject *parent = nullptr);
    ~WebButtonHandler() override;
};
