/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "platform/DesktopFunctions.h"

DesktopFunctions::~DesktopFunctions() = default;
