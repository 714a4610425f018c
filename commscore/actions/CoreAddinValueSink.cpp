/*
 * Defines the interface's virtual destructor out of line; there is no other code.
 */
#include "commscore/actions/CoreAddinValueSink.h"

CoreAddinValueSink::~CoreAddinValueSink() = default;
