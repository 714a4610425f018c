/*
 * Defines the sink's destructor, which has no work of its own.
 */
#include "CoreAddinValueSink.h"

CoreAddinValueSink::~CoreAddinValueSink() = default;
