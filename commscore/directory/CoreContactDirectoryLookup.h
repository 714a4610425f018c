#pragma once

// A directory look-up for one contact: it searches the directory's people
// for the contact's numbers, e-mail or chat address and answers on a later
// event-loop turn with finished (found or not) or failed (the directory
// could not be asked). Its result is the found person's attributes by
// attribute id: the ContactProperties ids of the numbers, e-mail and chat
// address (20, 21, 22, 23, 34, 9) and the directory's own name attributes
// (GivenName 5, FamilyName 7, FullName 1).
//
// The people belong to the simulated provider; the control API adds them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class Contact;

class CoreContactDirectoryLookup : public QObject
{
    Q_OBJECT

public:
    enum NameAttribute { FullName = 1, GivenName = 5, FamilyName = 7 };

    // attributes: the attribute ids asked for (empty: all the person has).
    CoreContactDirectoryLookup(Contact *contact, const QList<int> &attributes, QObject *parent = nullptr);
    ~CoreContactDirectoryLookup() override;

    // The found person's attributes (empty before finished and when nothing
    // was found).
    QVariantMap resultFields() const { return m_result; }
    bool isEmpty() const { return m_result.isEmpty(); }
    bool isDone() const { return m_done; }
    // The attributes as contact values (ContactProperties keys in decimal):
    // the names become first, last and display name.
    static QVariantMap contactValuesOf(const QVariantMap &fields);

    // Control API: the directory's people, each a map of attribute ids (in
    // decimal) to values; the next look-ups fail while failing is set.
    static void addPerson(const QVariantMap &attributes);
    static void clearPeople();
    static void setFailing(bool failing);
    static int startedCount();

signals:
    void finished();
    void failed();

private:
    void run();

    QPointer<Contact> m_contact;
    QList<int> m_attributes;
    QVariantMap m_result;
    bool m_done = false;
};
