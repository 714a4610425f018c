#pragma once

// The QML singleton of small helpers that pages call: formatting of sizes
// and times, translations shared with the native code, resource checks and
// the texts of contacts and links. One instance per engine, made by the
// singleton provider of the type registration.

#include <QObject>

class QmlHelper : public QObject
{
    Q_OBJECT

public:
    explicit QmlHelper(QObject *parent = nullptr);
    ~QmlHelper() override;
};
