/*
 * Takes a chosen file through a chain of checks and hands the fitted image to the core's own
 * picture. The dialog and a local file address both lead to changePicture, which checks the file
 * on the calling thread, then has it read and decoded on a pool thread; onRead takes the result on
 * the application's thread and stores it. m_busy covers the time from queuing the read to onRead
 * and keeps a second read from starting. Failures go out through fail as finished(false, text),
 * success as finished(true) with an empty text.
 */
#include "ui/mainwindow/presence/OwnPictureChanger.h"

#include "commscore/contacts/CoreOwnPicture.h"
#include "platform/Log.h"
#include "platform/CheckedConnect.h"
#include "ui/framework/dialogs/MessageBoxLook.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QWindow>

namespace {

// The comparison is exact, so the caller must pass the name in lower case.
bool isAcceptedFormat(const QByteArray &format)
{
    static const QByteArray accepted[] = {"png", "jpeg", "jpg", "bmp", "gif"};
    for (const QByteArray &one : accepted) {
        if (format == one)
            return true;
    }
    return false;
}

} // namespace

OwnPictureChanger::OwnPictureChanger(CoreOwnPicture *picture, QWindow *window, QObject *parent)
    : QObject(parent)
    , m_picture(picture)
    , m_window(window)
{
    // The core's signal is passed on as the changer's own, so avatarKey and revision are read
    // again whatever changed the picture.
    if (picture)
        CHECKED_CONNECT(picture, &CoreOwnPicture::pictureChanged, this, &OwnPictureChanger::pictureChanged);
}

OwnPictureChanger::~OwnPictureChanger()
{
    // The dialog has no parent: it goes with the changer.
    delete m_dialog.data();
}

QFileDialog *OwnPictureChanger::fileDialog() const
{
    return m_dialog;
}

// Returns without waiting for the user; the choice arrives through fileSelected. m_dialog empties
// itself once the closed dialog is deleted, and until then another call brings the existing one to
// the front.
void OwnPictureChanger::chooseFile()
{
    if (m_busy) {
        LOG(3) << "A picture is being read: no second picture dialog";
        return;
    }
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto *dialog = new QFileDialog(nullptr, tr("Change Picture"));
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The client's own dialog, so that it takes the client's look.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // The user's pictures, else the home folder: never the folder the
    // program happened to start in.
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    dialog->setDirectory(!pictures.isEmpty() && QFileInfo(pictures.constFirst()).isDir() ? pictures.constFirst()
                                                                                         : QDir::homePath());
    MessageBoxLook::applyToForm(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    if (m_window) {
        // winId creates the native window now. Before that windowHandle is null, and the transient
        // parent, which tells window modality which window to block, could not be set.
        dialog->winId();
        if (QWindow *handle = dialog->windowHandle())
            handle->setTransientParent(m_window);
    }
    CHECKED_CONNECT(dialog, &QFileDialog::fileSelected, this, &OwnPictureChanger::changePicture);
    LOG(1) << "Picture dialog opened";
    dialog->open();
}

// The order of the tests picks the message: a link whose target is gone counts as not existing and
// gets the first text, a link to a real picture gets the second.
QString OwnPictureChanger::checkFile(const QString &localPath)
{
    const QFileInfo file(localPath);
    if (localPath.isEmpty() || !file.exists())
        return tr("The picture file cannot be found.");
    // A link could lead anywhere; a folder or a device is no picture.
    if (file.isSymLink() || !file.isFile())
        return tr("Only a picture file can be chosen, not a folder or a link.");
    if (file.size() == 0)
        return tr("The picture file is empty.");
    // A file of exactly 10485760 bytes passes; one byte more is refused, and the text says 10 MB
    // (10485760 / 1048576).
    if (file.size() > MaxFileBytes)
        return tr("The picture file is larger than %1 MB.").arg(MaxFileBytes / (1024 * 1024));
    return QString();
}

QString OwnPictureChanger::readPicture(const QString &localPath, QImage *picture)
{
    // The file is read once, with its size bounded again: it may have
    // changed since it was checked.
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The picture file cannot be read.");
    // One byte above the limit is asked for, so that a file that has grown shows itself: 10485761
    // bytes read means too large, and no more than that is held.
    const QByteArray content = file.read(MaxFileBytes + 1);
    if (content.isEmpty())
        return tr("The picture file is empty.");
    if (content.size() > MaxFileBytes)
        return tr("The picture file is larger than %1 MB.").arg(MaxFileBytes / (1024 * 1024));

    // Format, size and pixels all come from the bytes in memory, so a later change of the file
    // cannot make them disagree.
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The name is taken from the content, so the file's ending has no say in what is accepted.
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty() || !isAcceptedFormat(format))
        return tr("The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).");
    // The size comes from the header: a picture too large to decode is
    // refused before it takes the memory.
    const QSize size = reader.size();
    // An invalid size means it could not be told before decoding; such a picture is measured after
    // the read instead. A side of 8192 passes, 8193 is refused.
    if (size.isValid() && (size.width() > MaxDimension || size.height() > MaxDimension))
        return tr("The picture is larger than %1 × %1 pixels.").arg(MaxDimension);
    const QImage read = reader.read();
    if (read.isNull())
        return tr("The picture file is damaged and cannot be read.");
    if (read.width() > MaxDimension || read.height() > MaxDimension)
        return tr("The picture is larger than %1 × %1 pixels.").arg(MaxDimension);
    *picture = CoreOwnPicture::fitted(read);
    return QString();
}

QString OwnPictureChanger::avatarKey() const
{
    return m_picture ? m_picture->avatarKey() : QString();
}

int OwnPictureChanger::revision() const
{
    return m_picture ? m_picture->revision() : 0;
}

void OwnPictureChanger::changeFile(const QUrl &file)
{
    if (!file.isLocalFile()) {
        LOG(3) << "A picture that is no local file was chosen";
        fail(tr("The picture file cannot be found."));
        return;
    }
    changePicture(file.toLocalFile());
}

void OwnPictureChanger::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void OwnPictureChanger::changePicture(const QString &localPath)
{
    // The path is the user's: only its length goes to the log.
    LOG(1) << "Own picture chosen; path length" << localPath.size();
    // A call during a read is dropped with a log entry and without finished; the signal to come
    // belongs to the running change.
    if (m_busy) {
        LOG(3) << "A picture is being read already; this one is dropped";
        return;
    }
    if (!m_picture) {
        LOG(4) << "No own picture in the core to change";
        fail(tr("The picture cannot be changed now."));
        return;
    }
    const QString refused = checkFile(localPath);
    if (!refused.isEmpty()) {
        fail(refused);
        return;
    }
    // Set before the job is queued and cleared in onRead, so that two reads cannot overlap.
    setBusy(true);
    // The result comes back to the GUI thread through the application; the
    // changer may be gone by then.
    QPointer<OwnPictureChanger> guard(this);
    // The job carries copies and no bare pointer to the changer. The guard is tested in the queued
    // call, on the application's thread, where the changer cannot vanish between the test and
    // onRead as long as it lives on that thread.
    QThreadPool::globalInstance()->start([guard, localPath] {
        QImage picture;
        const QString error = readPicture(localPath, &picture);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, error, picture] {
                if (guard)
                    guard->onRead(error, picture);
            },
            Qt::QueuedConnection);
    });
}

void OwnPictureChanger::onRead(const QString &error, const QImage &picture)
{
    // Cleared before the outcome is reported, so a slot on finished can start the next change at
    // once.
    setBusy(false);
    if (!error.isEmpty()) {
        fail(error);
        return;
    }
    // The core's picture may have gone while the file was read, so the pointer is tested again.
    if (!m_picture || !m_picture->setPicture(picture)) {
        fail(tr("The picture could not be saved."));
        return;
    }
    LOG(1) << "Own picture changed";
    emit finished(true, QString());
}

// Leaves m_busy alone: the early refusals come before it is set, and onRead clears it first.
void OwnPictureChanger::fail(const QString &errorText)
{
    LOG(2) << "Own picture not changed:" << errorText;
    emit finished(false, errorText);
}
