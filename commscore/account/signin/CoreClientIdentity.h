#pragma once

// What the client tells web services about itself.

#include <QByteArray>

namespace CommsCore {

// The client identification string web requests carry ("Lumeris/<version>
// (<system>)"), plain ASCII.
QByteArray clientIdentification();

} // namespace CommsCore
