#pragma once

// The QML singleton of small helpers that pages call: formatting of sizes
// and times, translations shared with the native code, resource checks and
// the texts of contacts and links. One instance per engine, made by the
// singleton provider of the type registration.

#include <QObject>
#include <QString>

class QmlHelper : public QObject
{
    Q_OBJECT

public:
    explicit QmlHelper(QObject *parent = nullptr);
    ~QmlHelper() override;

    // The privacy-policy address a page shows for the product's own one.
    // A provider may have its own page; the stand-in core names none, so
    // the address comes back as it is.
    Q_INVOKABLE QString resolvePrivacyPolicyUrl(QString url) const;
};
