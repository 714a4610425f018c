#pragma once

// The presence of one contact as the core publishes it: its state and its
// avatar picture. The picture is the provider's photo when the control side
// set one, else the core draws a round picture with the contact's initials
// in a colour that stays the same for a person.

#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

class CoreAvatarBook;

class CorePresence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString avatarId READ avatarId CONSTANT)

public:
    CorePresence(const QString &key, const QString &displayName, QObject *parent = nullptr);
    ~CorePresence() override;

    QString key() const { return m_key; }
    // The name the initials are taken from.
    QString displayName() const { return m_displayName; }
    // The provider's photo; null when the control side set none.
    QPixmap photo() const { return m_photo; }
    // The address pages load the avatar from: "image://avatars/<key>".
    QString avatarId() const;
    // The picture; drawn on first use. Null when the contact has neither a
    // photo nor a name to take initials from.
    const QPixmap &avatarPixmap() const;

    // Control side: the provider's photo of the contact.
    void setAvatarPixmap(const QPixmap &pixmap);
    // The book the presence keeps its name and photo in for other threads
    // (the presence source's); none by default.
    void setAvatarBook(const QSharedPointer<CoreAvatarBook> &book);

    // The picture drawn from the initials of a name (OutsideText::initials)
    // at a size (64 pixels when the size is not valid).
    static QImage drawInitials(const QString &name, const QSize &size);

private:
    QString m_key;
    QString m_displayName;
    mutable QPixmap m_avatar;
    mutable bool m_drawn = false;
    QPixmap m_photo;
    QSharedPointer<CoreAvatarBook> m_book;
};
