#pragma once

// The data a contact card page of a tab binds to: the card's field rows
// (`fieldsModel`, made once from the provider's client configuration), what
// the card is doing (`uiState`, a ContactCardModes::Mode) and the contact
// it shows (the session's party, or one a participant menu attached).

#include <QObject>
#include <QPointer>

class Contact;
class CoreConfiguration;
#include "ui/framework/items/EditableListModel.h"

class ContactCardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditableListModel *fieldsModel READ fieldsModel CONSTANT)
    Q_PROPERTY(int uiState READ uiState WRITE setUiState NOTIFY uiStateChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY contactChanged)

public:
    explicit ContactCardData(const CoreConfiguration *configuration, QObject *parent = nullptr);
    ~ContactCardData() override;

    EditableListModel *fieldsModel() const { return m_fieldsModel; }

    int uiState() const { return m_uiState; }
    void setUiState(int state);

    // The contact of the session's conversation; the card shows it unless
    // another contact was attached.
    void setConversation(Contact *contact);
    // Shows `contact` (a Contact; anything else, or null, goes back to the
    // conversation's contact). `open` is the caller's wish to show the card.
    void attach(QObject *contact, bool open);
    // The contact the card shows, or null; its display name, or empty.
    Contact *contact() const;
    QString displayName() const;

signals:
    void uiStateChanged(int state);
    // Another contact, or the shown contact's name changed.
    void contactChanged();

private:
    // Follows the name of the contact the card shows now.
    void follow();

    EditableListModel *m_fieldsModel = nullptr;
    int m_uiState = 0;
    QPointer<Contact> m_conversation;
    QPointer<Contact> m_attached;
    QPointer<Contact> m_followed;
};
