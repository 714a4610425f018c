#pragma once

// The form the core library sends with a session request that the user
// fills in (a name, a choice of two options, a limit, a contact list): a
// list of named entries plus a result field. The client copies it, changes
// entry values through their setters and hands the copy back.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class CoreFormRecord
{
public:
    // The names of the entries the client knows; a form may hold others.
    static const char *const ConfirmedEntry;   // fixed flag, true when answered
    static const char *const NotifyEntry;      // fixed flag, true when answered
    static const char *const PersistentEntry;  // fixed flag, false when answered
    static const char *const OptionEntry;      // bool: the first option
    static const char *const LimitEntry;       // int: 0 for no limit
    static const char *const NameEntry;        // text

    // The result field once the user accepted the form.
    static constexpr int ResultAccepted = 2;

    class Entry
    {
    public:
        Entry() = default;
        Entry(const QString &name, const QVariant &value) : m_name(name), m_value(value) {}
        QString name() const { return m_name; }
        QVariant value() const { return m_value; }
        void setValue(const QVariant &value) { m_value = value; }

    private:
        QString m_name;
        QVariant m_value;
    };

    QList<Entry> entries;
    int result = 0;

    // The value of the first entry of that name; invalid when there is none.
    QVariant value(const QString &name) const;
};

Q_DECLARE_METATYPE(CoreFormRecord)
