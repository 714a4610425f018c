#pragma once

// Registers the compiled translations (":/translations/<name>.qm"). A
// resource in a static library is only linked in when something refers to
// it; this function is that reference. Safe to call more than once.
void initialiseLumerisTranslations();
