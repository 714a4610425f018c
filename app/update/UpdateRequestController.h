#pragma once

// The one object through which the client talks to the user about a new
// version of itself: the update question (the update request window with
// its download progress when the client downloads the update itself, a
// message-box prompt that sends the user to a download page otherwise), the
// answer to a manual check that no update exists, and the core library's
// three update notices. It keeps at most one of each window or box alive and
// turns the user's answers into the signals below, which the application
// forwards to the core session. It writes no files and starts no process.

#include <QObject>
#include <QPointer>
#include <QUrl>

class MessageBoxDialog;
class UpdatePromptController;
class UpdateRequestWindow;

class UpdateRequestController : public QObject
{
    Q_OBJECT

public:
    explicit UpdateRequestController(QObject *parent = nullptr);
    ~UpdateRequestController() override;

    // Opens the request window (inClientDownload) or the prompt; an open one
    // of that kind is raised instead. closeOnAccept and triggeredByMenu go to
    // the window, downloadUrl to the prompt.
    void showUpdateRequest(bool closeOnAccept, bool mandatory, bool inClientDownload,
                           bool triggeredByMenu, const QUrl &downloadUrl);
    // Used instead of showUpdateRequest while isShowing() is true: a change
    // of `mandatory` closes everything first.
    void reshowUpdateRequest(bool closeOnAccept, bool mandatory, bool inClientDownload,
                             bool triggeredByMenu, const QUrl &downloadUrl);
    // Whether a question, an answer or a notice (other than the plain one) is open.
    bool isShowing() const;
    void raiseExisting();
    // Closes and destroys every window and box without reporting an answer.
    void closeAll();

    bool isAlwaysOnTop() const { return m_alwaysOnTop; }
    bool isMandatory() const { return m_mandatory; }
    bool isInClientDownload() const { return m_inClientDownload; }

    UpdateRequestWindow *requestWindow() const;
    UpdateRequestWindow *noUpdateWindow() const;
    UpdatePromptController *prompt() const;
    MessageBoxDialog *quitNoticeBox() const;
    MessageBoxDialog *modeNoticeBox() const;
    MessageBoxDialog *plainNoticeBox() const;

signals:
    void quitRequested();
    void updateAccepted();
    void skipVersionRequested();
    void requestDeclined();
    void promptDeclined();

public slots:
    void setDownloadProgress(qint64 received, qint64 total);
    void showQuitNotice(bool quitAfterwards);
    void showNoUpdateAvailable();
    void showModeNotice();
    void showPlainNotice();
    void onRequestAccepted();
    void setAlwaysOnTop(bool on);
    void onMandatoryRequestAccepted();
    void onPromptDeclinedMandatory();

private:
    void openRequestWindow(bool closeOnAccept, bool triggeredByMenu);
    void openPrompt(const QUrl &downloadUrl);
    void closeRequestWindow();
    void disconnectRequestWindow(bool keepDeclined);
    // Opens a notice box into `slot` (closing everything else first).
    void openNoticeBox(QPointer<MessageBoxDialog> &slot, const QString &title,
                       const QString &text, int showDelayMs);

    bool m_mandatory = false;
    bool m_inClientDownload = false;
    bool m_alwaysOnTop = false;
    QPointer<UpdateRequestWindow> m_requestWindow;
    QPointer<UpdateRequestWindow> m_noUpdateWindow;
    QPointer<UpdatePromptController> m_prompt;
    QPointer<MessageBoxDialog> m_quitNoticeBox;
    QPointer<MessageBoxDialog> m_modeNoticeBox;
    QPointer<MessageBoxDialog> m_plainNoticeBox;
};
