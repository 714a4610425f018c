#pragma once

// The add-ins' part of a contact: a short text the add-ins give the user's
// own contact (what they are doing for the user, say). The core keeps it
// with the contact; readers take it through Contact::extensionText. The
// text comes from outside the client: it is plain text and never logged.

#include <QObject>
#include <QString>

class CoreContactExtension : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    // The longest text kept; a longer one is cut.
    static constexpr int maximumTextLength = 256;

    explicit CoreContactExtension(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // How many times the add-ins withdrew their text.
    int withdrawCount() const { return m_withdrawCount; }

signals:
    void changed();

public slots:
    // The add-ins' text for the contact.
    void contactSlotA(const QString &text);
    // The add-ins withdraw their text.
    void contactSlotB();

private:
    QString m_text;
    int m_withdrawCount = 0;
};
