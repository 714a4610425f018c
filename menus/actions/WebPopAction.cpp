#include "menus/actions/WebPopAction.h"

WebPopAction::WebPopAction(const QString &text, bool hub, CoreAccount *context, QObject *owner)
    : UiAction(text, hub, context, owner)
{
}

WebPopAction::~WebPopAction() = default;
