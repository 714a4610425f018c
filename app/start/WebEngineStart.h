#pragma once

#include <QString>

// When the web engine starts. Its default profile (and with it the engine's
// helper processes and the memory they take) is made only when the first
// web view is about to be shown, never at start-up: most sessions show no
// web page at all, and the first window must not wait for the engine.
//
// The engine's libraries are not linked into the program: they come with
// the module lumeris_webengine, loaded beside the program on first use.

class WebEngineStart
{
public:
    // Readies the engine before the application object exists, as it needs
    // when the scene graph draws with OpenGL. Loads the module.
    static void initializeBeforeApplication();

    // The process is ready for web views (the process entry calls this once
    // it runs as the primary instance). Makes nothing yet.
    static void allow();
    static bool isAllowed();

    // Call before a window loads a page that holds a web view. The first
    // call after allow() makes the default profile and hands one object of
    // it to the core library; later calls do nothing.
    static void beforeWebView();

    // Where the module is looked for: beside the program first.
    static QString modulePath();
};
