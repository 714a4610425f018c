#include "DesktopFunctions.h"

DesktopFunctions::~DesktopFunctions() = default;
