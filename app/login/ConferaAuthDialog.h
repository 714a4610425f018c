#pragma once

// Shows the meeting service's authorisation page for a sub-session that
// asked for it, and hands the authorisation code the service produces to
// that sub-session (SubSession::provideAuthorizationCode). The window then
// closes. It also closes when the sub-session leaves its waiting state.
//
// The code is taken only from a page of the authorisation address's own
// scheme, host and port, and only when the page title starts with 64 letters
// and digits; a failed load answers with an empty code (the sub-session ends
// its wait). A dialog destroyed before it answered hands over an empty code.
// The code is never logged.
//
// The page reports each finished load (pageLoaded) and each failed one
// (pageLoadFailed); the web view itself lives only in the page, so the
// dialog can be built without it (PageLoad::Later) for tests.

#include "commscore/session/SubSession.h"
#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QString>
#include <QUrl>

class SubSessionState;

class ConferaAuthDialog : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url CONSTANT)

public:
    enum class PageLoad { Now, Later };

    static constexpr int codeLength = 64;

    ConferaAuthDialog(const QUrl &url, SubSession *session, QWindow *parent = nullptr,
                      PageLoad pageLoad = PageLoad::Now);
    ~ConferaAuthDialog() override;

    static QString pageUrl();
    // The code a page title carries: its first 64 characters when they are
    // all ASCII letters and digits; empty otherwise.
    static QString codeFromTitle(const QString &title);
    // Whether a page address belongs to the service of the authorisation
    // address (same scheme, host and port).
    bool isServicePage(const QUrl &pageAddress) const;

    bool loadWebPage();

    QUrl url() const { return m_url; }
    SubSession *session() const { return m_session.data(); }
    bool isAnswered() const { return m_answered; }

    // The page finished or stopped a load of pageAddress whose title is
    // `title`: a code on a page of the service answers the dialog.
    Q_INVOKABLE void pageLoaded(const QUrl &pageAddress, const QString &title);
    // A load failed: the dialog answers with an empty code.
    Q_INVOKABLE void pageLoadFailed();

    // Records the answer, hands the code (empty: none) to the sub-session
    // and closes the window. Only the first answer counts.
    void authCodeReceived(const QString &code);

    QSize minimumSize() const override;

public slots:
    // Closes the dialog unless the sub-session still awaits authorisation.
    void onSessionStateChanged(SubSessionState *stateObject);

private:
    void answer(const QString &code);

    QUrl m_url;
    QPointer<SubSession> m_session;
    bool m_answered = false;
};
