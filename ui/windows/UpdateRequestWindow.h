#pragma once

// The window that tells the user about a new version of the client, or that
// there is none: a bold heading, a description, the buttons "decline", "Skip
// This Version" and "accept" as the case allows, and, while a required
// update downloads, a progress bar in place of the buttons. The page
// (pageUrl) reads everything from the window (rootWindow).
//
// Answers, as signals without arguments:
//   - updateAccepted / mandatoryUpdateAccepted: accept on an offered update;
//   - versionSkipped: "Skip This Version" on an optional update;
//   - dismissed: the window closed without an answer (decline, title-bar
//     button, Ctrl+W), at most once per window.
// Accepting closes the window, except for a required update that still has
// to download (readyToInstall false): the window stays to show the download
// (setDownloading, setDownloadProgress). closeWindow closes it silently. A
// closed window deletes itself.

#include "ui/framework/window/QmlWindow.h"

#include <QString>

class UpdateRequestWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QString contentTextTitle READ contentTextTitle WRITE setContentTextTitle NOTIFY
                   contentTextTitleChanged)
    Q_PROPERTY(QString contentText READ contentText WRITE setContentText NOTIFY contentTextChanged)
    Q_PROPERTY(QString buttonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(bool mandatory READ isMandatory CONSTANT)
    Q_PROPERTY(bool triggeredByMenu READ isTriggeredByMenu CONSTANT)
    Q_PROPERTY(bool updateAvailable READ isUpdateAvailable CONSTANT)
    Q_PROPERTY(bool showProgressBar READ showProgressBar WRITE setDownloading NOTIFY
                   showProgressBarChanged)
    Q_PROPERTY(float downloadProgress READ downloadProgress WRITE setDownloadProgressValue NOTIFY
                   downloadProgressChanged)

public:
    // Made hidden; the texts stay empty until refreshAndShow.
    UpdateRequestWindow(bool mandatory, bool readyToInstall, bool triggeredByMenu,
                        bool updateAvailable);
    ~UpdateRequestWindow() override;

    static QString pageUrl();

    QString contentTextTitle() const { return m_contentTextTitle; }
    QString contentText() const { return m_contentText; }
    QString buttonText() const { return m_buttonText; }
    void setContentTextTitle(const QString &text);
    void setContentText(const QString &text);
    void setButtonText(const QString &text);

    bool isMandatory() const { return m_mandatory; }
    bool isReadyToInstall() const { return m_readyToInstall; }
    bool isTriggeredByMenu() const { return m_triggeredByMenu; }
    bool isUpdateAvailable() const { return m_updateAvailable; }
    bool isSkipped() const { return m_skipped; }
    bool dismissesOnClose() const { return m_dismissOnClose; }
    bool showProgressBar() const { return m_showProgressBar; }
    float downloadProgress() const { return m_downloadProgress; }

    // true shows the progress bar in place of the buttons and switches to
    // the downloading title and texts; a repeated value changes nothing.
    void setDownloading(bool downloading);
    // Percent 0..100, or -1 for "size unknown".
    void setDownloadProgress(int percent);
    void setDownloadProgressValue(float percent);

    QSize minimumSize() const override;

signals:
    void updateAccepted();
    void dismissed();
    void contentTextChanged();
    void contentTextTitleChanged();
    void buttonTextChanged();
    void mandatoryUpdateAccepted();
    void versionSkipped();
    void showProgressBarChanged(bool shown);
    void downloadProgressChanged(float percent);

public slots:
    void refreshAndShow();
    void closeWindow();
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void skipVersion();

protected:
    bool event(QEvent *event) override;
    bool canClose() override;

private:
    void refreshTexts();
    void fitHeight();
    void applyTitle();
    QString headingText() const;
    QString descriptionText() const;
    QString acceptLabel() const;

    bool m_mandatory;
    QString m_contentTextTitle;
    QString m_contentText;
    QString m_buttonText;
    bool m_readyToInstall;
    bool m_triggeredByMenu;
    bool m_updateAvailable;
    bool m_dismissOnClose = true;
    bool m_skipped = false;
    bool m_showProgressBar = false;
    float m_downloadProgress = 0;
};
