#pragma once

// A person found by a contact search (of the account's contacts, a contact
// source or the directory): eleven named values and text attributes by
// index. The email and chat address come as views into the result, valid
// while the result lives.

#include "commscore/search/CoreSearchResult.h"

#include <QHash>
#include <QString>
#include <QStringView>

class CoreDirectoryResult : public CoreSearchResult
{
    Q_OBJECT

public:
    // Indexes of text attributes the stand-in fills.
    enum Attribute {
        MobilePhoneAttribute = 0,
        PersonalPhoneAttribute = 1,
        PagerAttribute = 3,
        ExtensionAttribute = 14,
        StreetAttribute = 23,
        StreetNumberAttribute = 24
    };

    struct Data
    {
        QString identifier;
        QString displayName;
        QString firstName;
        QString lastName;
        QString title;
        QString department;
        QString email;
        QString chatAddress;
        QString nickname;
        QString workPhone;
        QString location;
        QHash<int, QString> attributes;
    };

    explicit CoreDirectoryResult(const Data &data);
    ~CoreDirectoryResult() override;

    QString identifier() const { return m_data.identifier; }
    QString displayName() const { return m_data.displayName; }
    QString firstName() const { return m_data.firstName; }
    QString lastName() const { return m_data.lastName; }
    QString title() const { return m_data.title; }
    QString department() const { return m_data.department; }
    QStringView email() const { return QStringView(m_data.email); }
    QStringView chatAddress() const { return QStringView(m_data.chatAddress); }
    QString nickname() const { return m_data.nickname; }
    QString workPhone() const { return m_data.workPhone; }
    QString location() const { return m_data.location; }
    // The attribute's text, empty when the result has none.
    QString attribute(int index) const { return m_data.attributes.value(index); }

private:
    const Data m_data;
};
