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
};

// The engine made by the last holder while it lives; null before the first
// holder exists and after that engine has been destroyed.
QQmlEngine *sharedQmlEngine();

// Destroys the shared engine now (the application's last step before the core
// library shuts down); sharedQmlEngine() returns null afterwards.
void deleteSharedQmlEngine();
