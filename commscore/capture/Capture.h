#pragma once

// The capture library's requests: a thumbnail of an application's window,
// of a display, of one of the library's own sources, or of a source object.
// Each returns a result at once; the picture follows in the background (here:
// on the next turn of the event loop), and a request that cannot be served
// ends failed. Also the scale factor the library uses for a screen.

#include "commscore/capture/CaptureImageResult.h"

class CaptureSource;
class QScreen;

namespace Capture {

// An application's main window, by its process identifier (> 0).
CaptureImageResult::Handle requestApplicationImage(qint64 processId);
// A display, by its index among the screens.
CaptureImageResult::Handle requestDisplayImage(qint64 displayIndex);
// One of the library's own sources, by its identifier (> 0).
CaptureImageResult::Handle requestSourceImage(qint64 sourceId);
// The current picture of a source object; fails for none or an empty one.
CaptureImageResult::Handle requestObjectImage(CaptureSource *source);

// The device pixel ratio of the screen, 1 for no screen.
qreal screenScale(const QScreen *screen);

// How many requests were made since the start or the last reset (for
// tests and diagnostics).
int requestCount();
void resetRequestCount();

} // namespace Capture
