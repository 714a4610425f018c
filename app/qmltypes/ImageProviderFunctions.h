#pragma once

// Adds the QML image providers of a signed-in account to the shared engine
// ("avatars", "previews" and, while the core's 2D renderer is on, the
// optional "renderer" provider) and removes them again. The engine owns the
// providers it holds.

class UiController;

void registerImageProviders(UiController *uiController);
void unregisterImageProviders(UiController *uiController);
