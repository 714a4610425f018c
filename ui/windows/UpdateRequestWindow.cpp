/*
 * Presents an update offer, or the news that there is none, and reports the user's answer by
 * signals. The flags passed at construction and the download state choose the title, heading,
 * description and button label. accept, skipVersion and closeWindow decide whether the close that
 * follows counts as a dismissal, which canClose then emits. The height follows the page, so the
 * texts are refreshed before the window is fitted and shown.
 */
#include "ui/windows/UpdateRequestWindow.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QtMath>

UpdateRequestWindow::UpdateRequestWindow(bool mandatory, bool readyToInstall,
                                         bool triggeredByMenu, bool updateAvailable)
    : QmlWindow(false, false, true, nullptr)
    , m_mandatory(mandatory)
    , m_readyToInstall(readyToInstall)
    , m_triggeredByMenu(triggeredByMenu)
    , m_updateAvailable(updateAvailable)
{
    LOG(2) << "Update window: mandatory" << mandatory << "ready to install" << readyToInstall
           << "from menu" << triggeredByMenu << "update available" << updateAvailable;
    ensureTextFieldActionsHandler(nullptr);
    resize(minimumSize());
    // The root item exists only after the load, so the height connection has to come later. A
    // failed load is logged and the window goes on without a page.
    if (!loadPage(pageUrl()) || !rootObject())
        LOG(4) << "The update window has no page";
    updateWindowMetrics();
    // The texts decide the height: the window follows the page's own height.
    if (QQuickItem *root = rootObject())
        CHECKED_CONNECT(root, &QQuickItem::implicitHeightChanged, this, &UpdateRequestWindow::fitHeight);
    if (m_mandatory)
        setModality(Qt::ApplicationModal);
    applyTitle();
}

UpdateRequestWindow::~UpdateRequestWindow() = default;

QString UpdateRequestWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/UpdateRequestDialog/UpdateRequestDialog.qml");
}

QSize UpdateRequestWindow::minimumSize() const
{
    return QSize(565, 125);
}

void UpdateRequestWindow::setContentTextTitle(const QString &text)
{
    if (text == m_contentTextTitle)
        return;
    m_contentTextTitle = text;
    emit contentTextTitleChanged();
}

void UpdateRequestWindow::setContentText(const QString &text)
{
    if (text == m_contentText)
        return;
    m_contentText = text;
    emit contentTextChanged();
}

void UpdateRequestWindow::setButtonText(const QString &text)
{
    if (text == m_buttonText)
        return;
    m_buttonText = text;
    emit buttonTextChanged();
}

void UpdateRequestWindow::refreshAndShow()
{
    // The texts come first because they decide the page's implicit height; showing last lets the
    // window appear at its fitted size.
    refreshTexts();
    fitHeight();
    show();
}

void UpdateRequestWindow::fitHeight()
{
    QQuickItem *root = rootObject();
    if (!root)
        return;
    // Rounded up so that no fraction of a pixel is cut off: a page height of 140.3 gives 141,
    // while 90 gives the minimum of 125.
    const int height = qMax(minimumSize().height(), qCeil(root->implicitHeight()));
    if (height != this->height())
        resize(width(), height);
}

void UpdateRequestWindow::closeWindow()
{
    // Keeps canClose from reporting this close as the user's refusal.
    m_dismissOnClose = false;
    close();
}

void UpdateRequestWindow::accept()
{
    // With no update available the button only closes the window. A required update that is not
    // ready to install leaves the window open after the signal, where setDownloading can show the
    // progress; the other offers close it.
    if (m_updateAvailable) {
        if (m_mandatory)
            emit mandatoryUpdateAccepted();
        else
            emit updateAccepted();
    }
    // The receiver of the signal may have closed the window already.
    if (m_mandatory && !m_readyToInstall && m_updateAvailable)
        return;
    m_dismissOnClose = false;
    close();
}

void UpdateRequestWindow::reject()
{
    // The close reports the refusal, once.
    close();
}

void UpdateRequestWindow::skipVersion()
{
    // A required update cannot be skipped: the flag stays unset and the close counts as a
    // dismissal. For an optional one the flag is set before the signal, so a receiver that closes
    // the window causes no dismissal either.
    if (!m_mandatory) {
        m_skipped = true;
        emit versionSkipped();
    }
    close();
}

void UpdateRequestWindow::setDownloading(bool downloading)
{
    if (downloading == m_showProgressBar)
        return;
    m_showProgressBar = downloading;
    emit showProgressBarChanged(downloading);
    if (!downloading)
        return;
    LOG(1) << "Update download shown";
    applyTitle();
    m_contentTextTitle = headingText();
    emit contentTextTitleChanged();
    m_contentText = descriptionText();
    emit contentTextChanged();
}

void UpdateRequestWindow::setDownloadProgress(int percent)
{
    setDownloadProgressValue(static_cast<float>(percent));
}

void UpdateRequestWindow::setDownloadProgressValue(float percent)
{
    // qFuzzyCompare is relative to its arguments and of no use near zero, so both are shifted by
    // 2: 0 against 0.00001 compares 2 with 2.00001 and counts as unchanged.
    if (qFuzzyCompare(percent + 2.0f, m_downloadProgress + 2.0f))
        return;
    m_downloadProgress = percent;
    emit downloadProgressChanged(percent);
}

bool UpdateRequestWindow::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The stored strings keep the language they were made in, so they are built anew.
        applyTitle();
        refreshTexts();
    }
    return QmlWindow::event(event);
}

bool UpdateRequestWindow::canClose()
{
    if (m_dismissOnClose && !m_skipped) {
        // Reported once: a second close of the same window is no new answer.
        m_dismissOnClose = false;
        emit dismissed();
    }
    return true;
}

void UpdateRequestWindow::refreshTexts()
{
    // Writes the fields directly and emits without comparing, so texts given through the setters
    // are replaced.
    m_contentTextTitle = headingText();
    emit contentTextTitleChanged();
    m_contentText = descriptionText();
    emit contentTextChanged();
    m_buttonText = acceptLabel();
    emit buttonTextChanged();
}

void UpdateRequestWindow::applyTitle()
{
    if (m_showProgressBar)
        setTitle(tr("Updating %1").arg(QCoreApplication::applicationName()));
    else if (!m_updateAvailable)
        setTitle(tr("Check for Updates"));
    else if (m_mandatory)
        setTitle(tr("Required Update"));
    else
        setTitle(tr("Update Available"));
}

QString UpdateRequestWindow::headingText() const
{
    if (!m_updateAvailable)
        return tr("You're up to date");
    // For an optional update neither readiness nor a running download changes the heading; for a
    // required one readiness outranks the download.
    if (!m_mandatory)
        return tr("A new version is available");
    if (m_readyToInstall)
        return tr("The update is ready to install");
    if (m_showProgressBar)
        return tr("Downloading the update…");
    return tr("A required update is available");
}

QString UpdateRequestWindow::descriptionText() const
{
    if (!m_updateAvailable) {
        return tr("%1 %2 is the newest version available.")
            .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    }
    if (m_triggeredByMenu && !m_mandatory)
        return QString();
    if (!m_mandatory)
        return tr("Update now to get the latest features and fixes, or be reminded later.");
    if (m_readyToInstall)
        return tr("The update has been downloaded. Install it now; the program closes while "
                  "the update is installed.");
    if (m_showProgressBar)
        return QString();
    return tr("This version can no longer be used. Download and install the update to "
              "continue.");
}

QString UpdateRequestWindow::acceptLabel() const
{
    if (!m_updateAvailable)
        return tr("OK");
    if (m_readyToInstall)
        return tr("Install");
    if (m_mandatory)
        return tr("Update");
    // Reached by an optional update that is not ready to install; it gets no label from here.
    return QString();
}
