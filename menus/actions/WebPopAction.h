#pragma once

// The action that opens a configured web page of the provider in the
// client, such as the main window's banner.

#include "menus/actions/UiAction.h"

class WebPopAction : public UiAction
{
    Q_OBJECT

public:
    WebPopAction(const QString &text, bool hub, CoreAccount *context, QObject *owner);
    ~WebPopAction() override;
};
