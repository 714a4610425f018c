#pragma once

#include <QObject>

class QQmlEngine;

// Creates the one QML engine that every window of the process shows its page
// in, so that types, singletons, image providers and compiled components are
// set up once. The engine is a child of the holder and dies with it.
class QmlEngineHolder : public QObject
{
    Q_OBJECT

public:
    explicit QmlEngineHolder(QObject *parent = nullptr);

    // Names the client's controls style in the environment unless a style is
    // named there already. The holder does it when it is made; a process
    // that reads the environment on another thread by then calls this first.
    static void chooseControlsStyle();
};

// The engine made by the last holder while it lives; null before the first
// holder exists and after that engine has been destroyed.
QQmlEngine *sharedQmlEngine();

// Gives engine the URL interceptor and the network access that keep its pages
// to the client's own images and off the network. Every engine that shows a
// page gets them: the shared one, and one a window had to make for itself.
void guardPageEngine(QQmlEngine *engine);

// Hands the engines' loader threads what they wait for from the GUI thread.
// A loader thread that reads a page's imports asks the GUI thread to set up
// each module plugin for its engine, and waits until the GUI thread's event
// loop takes that request (Qt posts it as a plain QEvent::User event to an
// object of its own). While the GUI thread does other work before it makes
// the page, the loader would stand still; calling this now and then lets it
// go on. Nothing else of the client posts events of that type.
void passRequestsOfQmlLoaders();

// Destroys the shared engine now (the application's last step before the core
// library shuts down); sharedQmlEngine() returns null afterwards.
void deleteSharedQmlEngine();
