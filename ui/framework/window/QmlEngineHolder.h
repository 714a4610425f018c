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

// Destroys the shared engine now (the application's last step before the core
// library shuts down); sharedQmlEngine() returns null afterwards.
void deleteSharedQmlEngine();
