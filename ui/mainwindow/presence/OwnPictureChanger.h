#pragma once

// Takes a picture file the user chose for the own avatar to the core: the
// file is checked (a plain file, not a link or a folder; not empty; at most
// MaxFileBytes), read on a worker thread with the picture formats the
// client accepts (PNG, JPEG, BMP, GIF; at most MaxDimension pixels a side,
// checked before the picture is decoded) and made the own contact's
// picture (CoreOwnPicture). finished reports the outcome once per
// changePicture, with a text for the user when it failed; a failure
// changes nothing. The file's path reaches the log by length only.
//
// The page reads the own avatar through it (avatarKey and revision, which
// follow the core's picture) and asks it for the picture dialog
// (chooseFile): a file dialog in the client's light or dark look, modal to
// the window the changer serves, for picture files only; the file chosen
// there goes to changePicture, Cancel changes nothing.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreOwnPicture;
class QFileDialog;
class QImage;
class QUrl;
class QWindow;

class OwnPictureChanger : public QObject
{
    Q_OBJECT
    // The own avatar's key for the avatar images (empty while the user has
    // no picture) and a number that changes with the picture.
    Q_PROPERTY(QString avatarKey READ avatarKey NOTIFY pictureChanged)
    Q_PROPERTY(int revision READ revision NOTIFY pictureChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    static constexpr qint64 MaxFileBytes = 10 * 1024 * 1024;
    static constexpr int MaxDimension = 8192;

    // picture: the account's own picture (may be null: every change fails);
    // window: the window the picture dialog is modal to (may be null).
    OwnPictureChanger(CoreOwnPicture *picture, QWindow *window, QObject *parent = nullptr);
    ~OwnPictureChanger() override;

    // Starts changing the picture to the file at localPath. A file refused
    // at once reports finished before this returns; a change under way
    // refuses a second one.
    void changePicture(const QString &localPath);
    // Opens the picture dialog, or raises it when it is open already;
    // nothing while a picture is being read.
    Q_INVOKABLE void chooseFile();
    // The open picture dialog; null when none is.
    QFileDialog *fileDialog() const;
    // changePicture for a file given as an address; anything but a local
    // file is refused.
    Q_INVOKABLE void changeFile(const QUrl &file);
    bool isBusy() const { return m_busy; }

    QString avatarKey() const;
    int revision() const;

signals:
    void finished(bool changed, const QString &errorText);
    void pictureChanged();
    void busyChanged();

private:
    // The text for the user when the file is refused before reading; empty
    // when it may be read.
    static QString checkFile(const QString &localPath);
    // Reads and fits the picture (worker thread); an error text or the
    // picture.
    static QString readPicture(const QString &localPath, QImage *picture);
    void onRead(const QString &error, const QImage &picture);
    void fail(const QString &errorText);
    void setBusy(bool busy);

    QPointer<CoreOwnPicture> m_picture;
    QPointer<QWindow> m_window;
    QPointer<QFileDialog> m_dialog;
    bool m_busy = false;
};
