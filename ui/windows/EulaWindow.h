#pragma once

// The end-user agreement window: shows the agreement before the client is
// used for the first time and reports whether the user agreed. There is at
// most one per process; the application opens it while the stored agreement
// flag (local setting 0) is not set, connects agreementClosed and shows it.
//
// Every close reports the answer: agreementClosed(true) only after the page
// confirmed the agreement (onLicenseAccepted), false otherwise (Cancel and
// Quit, the title-bar button, Ctrl+W). The window then deletes itself, and
// the next instance() call builds a new one.

#include "ui/framework/window/QmlWindow.h"

#include <QPoint>
#include <QSize>
#include <QString>

class EulaWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QString eulaDialogTitle READ eulaDialogTitle CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    // The agreement as rich text, in the language of the installed translators.
    Q_PROPERTY(QString agreementText READ agreementText CONSTANT)

public:
    ~EulaWindow() override;

    // The one window, made on first use without a parent and titled with
    // eulaDialogTitle; not shown.
    static EulaWindow *instance();
    // The window while it exists, without making one.
    static EulaWindow *existingInstance();

    static QString pageUrl();
    static QSize defaultSize();

    QString eulaDialogTitle() const;
    QString productName() const;
    QString agreementText() const;
    bool isAccepted() const { return m_accepted; }

signals:
    void agreementClosed(bool accepted);

public slots:
    void onCloseClicked();
    void onLicenseAccepted();
    // Opens a link of the agreement in the system's browser; only web and
    // mail addresses are opened, anything else is logged and ignored.
    void openLink(const QString &link);
    // The context menu of the agreement text at a point of the window.
    void openTextMenu(const QPoint &position);

protected:
    bool canClose() override;

private:
    explicit EulaWindow(QWindow *parent = nullptr);

    bool m_accepted = false;
};
