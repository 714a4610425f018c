#pragma once

// The account's property source: the provider sets properties of the main
// window's page through it (the control API's requestProperty), and the
// client applies each request to the page's root item. Owned by the account
// (CoreAccount::propertySource).

#include <QObject>
#include <QString>
#include <QVariant>

class CorePropertySource : public QObject
{
    Q_OBJECT

public:
    explicit CorePropertySource(QObject *parent = nullptr);
    ~CorePropertySource() override;

    // Control API.
    void requestProperty(const QString &name, const QVariant &value) { emit propertyRequested(name, value); }

signals:
    void propertyRequested(const QString &name, const QVariant &value);
};
