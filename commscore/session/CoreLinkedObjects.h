#pragma once

// The account's register of the objects a shown session links to (the
// contact of a one-to-one conversation): while registered, the core keeps
// their live state current for the session. Each object is registered once;
// an object that goes leaves the register.

#include <QList>
#include <QObject>
#include <QPointer>

class CoreLinkedObjects : public QObject
{
    Q_OBJECT

public:
    explicit CoreLinkedObjects(QObject *parent = nullptr);
    ~CoreLinkedObjects() override;

    void add(QObject *object);
    void remove(QObject *object);
    bool contains(const QObject *object) const;
    int count() const;

signals:
    void changed();

private:
    QList<QPointer<QObject>> m_objects;
};
