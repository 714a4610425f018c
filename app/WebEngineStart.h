#pragma once

// When the web engine starts. Its default profile (and with it the engine's
// helper processes and the memory they take) is made only when the first
// web view is about to be shown, never at start-up: most sessions show no
// web page at all, and the first window must not wait for the engine.

class WebEngineStart
{
public:
    // The process is ready for web views (the process entry calls this once
    // it runs as the primary instance). Makes nothing yet.
    static void allow();
    static bool isAllowed();

    // Call before a window loads a page that holds a web view. The first
    // call after allow() makes the default profile and hands one object of
    // it to the core library; later calls do nothing.
    static void beforeWebView();
};
