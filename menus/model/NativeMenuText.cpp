/*
 * Takes a row's text from CoreAction; a null source, or one that is no provider, skips the check
 * for offered rows.
 */
#include "menus/model/NativeMenuText.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"

QString nativeMenuItemText(int rowId, QObject *actionSource)
{
    const auto *provider = qobject_cast<CoreActionsProvider *>(actionSource);
    if (provider && !provider->hasAction(rowId))
        return QString();
    return CoreAction::menuText(rowId);
}
