#pragma once

// The one object through which the client talks to the user about a new
// version of itself: the update question, the answer to a manual check and
// the core library's update notices. The user's answers leave it as the
// signals below, which the application forwards to the core session.
//
// The simulated provider offers no updates, so there is no question or
// notice to show: the show operations only record the offer and log it, and
// a recorded offer counts as open (isShowing) until closeAll.

#include <QObject>
#include <QUrl>

class UpdateRequestController : public QObject
{
    Q_OBJECT

public:
    explicit UpdateRequestController(QObject *parent = nullptr);
    ~UpdateRequestController() override;

    void showUpdateRequest(bool closeOnAccept, bool mandatory, bool inClientDownload,
                           bool triggeredByMenu, const QUrl &downloadUrl);
    // Used instead of showUpdateRequest while isShowing() is true.
    void reshowUpdateRequest(bool closeOnAccept, bool mandatory, bool inClientDownload,
                             bool triggeredByMenu, const QUrl &downloadUrl);
    // Whether a question, an answer or a notice (other than the plain one) is open.
    bool isShowing() const;
    void raiseExisting();
    void closeAll();

    bool isAlwaysOnTop() const { return m_alwaysOnTop; }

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
    void setAlwaysOnTop(bool on);

private:
    bool m_mandatory = false;
    bool m_inClientDownload = false;
    bool m_alwaysOnTop = false;
    bool m_offerOpen = false;
};
