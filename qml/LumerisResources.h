#pragma once

// Registers the client's compiled-in resources (pages, QML modules, images,
// fonts, data files). Resources in a static library are only linked in when
// something refers to them; this function is that reference. Safe to call
// more than once.
void initialiseLumerisResources();
