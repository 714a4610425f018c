#pragma once

// The signed-in user's own picture: what the client chose as the own
// contact's photo. setPicture crops it to a square, scales it to the
// avatar size, stores it in the core's data folder (one file per user,
// written atomically) and makes it the photo of the own presence, so that
// the avatar book and every avatar of the user show it at once; the next
// sign-in of the same user restores it. Made on first use and owned by the
// account (forAccount); the account restores the stored picture when it is
// made. GUI thread, except fitted, which any thread may call.

#include <QImage>
#include <QObject>
#include <QString>

class CoreAccount;

class CoreOwnPicture : public QObject
{
    Q_OBJECT

public:
    // The side of the stored square picture, in pixels.
    static constexpr int PictureSize = 128;

    static CoreOwnPicture *forAccount(CoreAccount *account);
    ~CoreOwnPicture() override;

    // The picture as it is stored: the largest centred square of image,
    // scaled down to PictureSize (a smaller square keeps its size). Null for
    // a null image.
    static QImage fitted(const QImage &image);

    // Makes image (fitted) the own contact's picture and stores it. False,
    // logged, with nothing changed, for a null image or when the picture
    // cannot be stored.
    bool setPicture(const QImage &image);

    // The key the own avatar is drawn for ("image://avatars/<key>"): the
    // own presence's; empty while the user has no picture.
    QString avatarKey() const;
    // The current picture; null while the user has none.
    QImage picture() const { return m_picture; }
    // Changes with every picture set or restored (0: none yet; unique in
    // the process), so that pages can ask for the picture anew.
    int revision() const { return m_revision; }
    // The file the picture is stored in; empty without a data folder.
    QString storagePath() const;

signals:
    void pictureChanged();

private:
    explicit CoreOwnPicture(CoreAccount *account);
    // Shows the picture on the own presence (and so in the avatar book).
    void applyToPresence();

    CoreAccount *m_account;
    QImage m_picture;
    int m_revision = 0;
};
