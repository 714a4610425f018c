#include "menus/providers/SessionUiDirectory.h"

SessionUiDirectory::~SessionUiDirectory() = default;
