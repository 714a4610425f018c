/*
 * Shows the end-user agreement in a single shared window and reports the user's answer when it
 * closes. The page's clicks only record the answer in m_accepted; canClose later saves the
 * window's place and sends the answer out with agreementClosed. The page also gets its text, link
 * opening and text menu from here.
 */
#include "EulaWindow.h"

#include "Log.h"
#include "TextFieldActionsHandler.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QUrl>

namespace {

// Global stored settings: where the window was when it closed, and which
// window saved its place last (0: this one).
constexpr int positionXSetting = 17;
constexpr int positionYSetting = 18;
constexpr int placementKind = 0;

// Set by instance() alone, not by the constructor, and cleared by the destructor, so the next
// instance() call builds a new window.
EulaWindow *s_instance = nullptr;

} // namespace

EulaWindow::EulaWindow(QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    ensureTextFieldActionsHandler(nullptr);
    // The size is set before centring, which depends on it.
    resize(defaultSize());

    LOG(1) << "Loading the end-user agreement page";
    if (loadPage(pageUrl()))
        positionWindowToCenter();
}

EulaWindow::~EulaWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
}

EulaWindow *EulaWindow::instance()
{
    if (!s_instance) {
        s_instance = new EulaWindow();
        s_instance->setTitle(s_instance->eulaDialogTitle());
    }
    return s_instance;
}

EulaWindow *EulaWindow::existingInstance()
{
    return s_instance;
}

QString EulaWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/Eula/EulaPage.qml");
}

QString EulaWindow::agreementResource()
{
    return QStringLiteral(":/end_user_agreement.html");
}

QSize EulaWindow::defaultSize()
{
    return QSize(625, 450);
}

QString EulaWindow::eulaDialogTitle() const
{
    return tr("End-User Agreement");
}

QString EulaWindow::productName() const
{
    return QCoreApplication::applicationName();
}

// Reads the resource anew on each call and returns an empty string, with a log entry, if it cannot
// be opened.
QString EulaWindow::agreementText() const
{
    QFile file(agreementResource());
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(4) << "The agreement text" << agreementResource() << "cannot be read";
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

void EulaWindow::onCloseClicked()
{
    m_accepted = false;
}

void EulaWindow::onLicenseAccepted()
{
    m_accepted = true;
}

// The scheme check comes before the system is asked, so a "file" link, for example, is logged and
// dropped.
void EulaWindow::openLink(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")
            && scheme != QLatin1String("mailto"))) {
        LOG(3) << "Agreement link not opened: only web and mail addresses are";
        return;
    }
    LOG(2) << "Opening an agreement link to" << url.host();
    if (!QDesktopServices::openUrl(url))
        LOG(3) << "The system could not open the agreement link";
}

void EulaWindow::openTextMenu(const QPoint &position)
{
    TextFieldActionsHandler *handler = textFieldActionsHandler();
    // Without a handler there are no actions to offer, so no menu opens.
    if (!handler)
        return;
    auto *menu = new QMenu();
    menu->addActions(handler->buildActions(menu, false));
    openMenu(menu, position, true, nullptr);
}

// Never refuses to close. Listeners get whichever answer was recorded last.
bool EulaWindow::canClose()
{
    saveWindowPlacement(positionXSetting, positionYSetting, clampedWindowPosition(this),
                        placementKind);
    LOG(2) << "End-user agreement closed; accepted:" << m_accepted;
    emit agreementClosed(m_accepted);
    return true;
}
