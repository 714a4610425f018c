#pragma once

// What the Audio and Video page needs of layers above the page contents:
// the application hands these in at start-up (MediaSettingsContent::
// setHooks). Without them the page plays no tone and offers no command.

#include <functional>

#include <QString>

class ActionRegistry;
class QObject;

struct MediaSettingsHooks
{
    // Ends every tone tried out before and plays the file at path once,
    // as a child of owner; false when nothing plays.
    std::function<bool(const QString &path, QObject *owner)> playTone;
    // The running application's action registry; null without one.
    std::function<ActionRegistry *()> actionRegistry;
};
