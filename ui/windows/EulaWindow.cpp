/*
 * Presents the end-user agreement in a single shared window and reports whether it was accepted.
 * instance() makes the window on demand, and the destructor clears the shared pointer so that a
 * later request makes a new one. onLicenseAccepted() and onCloseClicked() only record the answer;
 * canClose() stores the window's place and sends the recorded answer through agreementClosed().
 * The answer must therefore be recorded before the window is asked to close.
 */
#include "ui/windows/EulaWindow.h"

#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/WindowPlacement.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

namespace {

// Global stored settings: where the window was when it closed, and which
// window saved its place last (0: this one).
constexpr int positionXSetting = 17;
constexpr int positionYSetting = 18;
constexpr int placementKind = 0;

// Does not own the window. It is null until instance() is first called and again after that window
// is deleted.
EulaWindow *s_instance = nullptr;

} // namespace

EulaWindow::EulaWindow(QWindow *parent)
    : QmlWindow(false, true, true, parent)
{
    // openTextMenu() takes its actions from this handler, so it is set up before the page can ask
    // for a menu.
    ensureTextFieldActionsHandler(nullptr);
    resize(defaultSize());

    LOG(1) << "Loading the end-user agreement page";
    // The window is centred only when its page loaded; a failure leaves the object in place,
    // without a page.
    if (loadPage(pageUrl()))
        positionWindowToCenter();
}

EulaWindow::~EulaWindow()
{
    // The comparison keeps the end of some other window of this class from clearing the pointer to
    // the shared one.
    if (s_instance == this)
        s_instance = nullptr;
}

EulaWindow *EulaWindow::instance()
{
    if (!s_instance) {
        s_instance = new EulaWindow();
        // The title is set here and not in the constructor, so a window made without instance()
        // does not get it.
        s_instance->setTitle(s_instance->eulaDialogTitle());
    }
    return s_instance;
}

EulaWindow *EulaWindow::existingInstance()
{
    // Unlike instance(), this never makes a window, so callers must expect null.
    return s_instance;
}

QString EulaWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/Eula/EulaPage.qml");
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

QString EulaWindow::agreementText() const
{
    // Headings and paragraphs are translated one by one, so that a translator
    // sees a short piece at a time; the markup around them stays ours.
    const QString heading = QStringLiteral("<h4>%1</h4>");
    const QString paragraph = QStringLiteral("<p>%1</p>");
    // The translations are inserted into the markup as they are, and some carry tags of their own
    // such as the bold button names, so a translator has to keep those tags balanced. The text is
    // put together anew on each call, in the language in use at that moment.
    return
        paragraph.arg(tr("This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing <b>I Agree</b> you accept it. If you do not accept it, choose <b>Cancel</b> and do not use the software."))
        + heading.arg(tr("1. What you may do"))
        + paragraph.arg(tr("You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup."))
        + heading.arg(tr("2. What you may not do"))
        + paragraph.arg(tr("You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours."))
        + heading.arg(tr("3. Your service"))
        + paragraph.arg(tr("Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider."))
        + heading.arg(tr("4. Emergency calls"))
        + paragraph.arg(tr("The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help."))
        + heading.arg(tr("5. Your data"))
        + paragraph.arg(tr("The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms."))
        + heading.arg(tr("6. Updates"))
        + paragraph.arg(tr("The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own."))
        + heading.arg(tr("7. No warranty"))
        + paragraph.arg(tr("The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement."))
        + heading.arg(tr("8. Ending the agreement"))
        + paragraph.arg(tr("This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software."))
        + paragraph.arg(tr("If you have questions about this agreement, contact your service provider."));
}

void EulaWindow::onCloseClicked()
{
    // This overrides an earlier acceptance: whichever of the two handlers ran last before closing
    // decides the reported answer.
    m_accepted = false;
}

void EulaWindow::onLicenseAccepted()
{
    m_accepted = true;
}

void EulaWindow::openLink(const QString &link)
{
    const QUrl url(link);
    // Only the three schemes below are opened. A "file" link is refused, and so is a relative
    // link, whose scheme is empty.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")
            && scheme != QLatin1String("mailto"))) {
        LOG(3) << "Agreement link not opened: only web and mail addresses are";
        return;
    }
    // Only the host is logged, not the whole link. A mail address has no host part in its URL, so
    // the logged text is empty for it.
    LOG(2) << "Opening an agreement link to" << url.host();
    if (!QDesktopServices::openUrl(url))
        LOG(3) << "The system could not open the agreement link";
}

void EulaWindow::openTextMenu(const QPoint &position)
{
    TextFieldActionsHandler *handler = textFieldActionsHandler();
    // Without a handler there are no actions to offer, so no menu is opened.
    if (!handler)
        return;
    auto *menu = new QMenu();
    menu->addActions(handler->buildActions(menu, false));
    openContextMenu(menu, position, true, nullptr);
}

bool EulaWindow::canClose()
{
    // The position is clamped before it is stored. Saving comes before the signal, so directly
    // connected receivers run when the placement has already been handed over.
    saveWindowPlacement(positionXSetting, positionYSetting, clampedWindowPosition(this),
                        placementKind);
    LOG(2) << "End-user agreement closed; accepted:" << m_accepted;
    emit agreementClosed(m_accepted);
    // Closing is never refused, even when the agreement was not accepted; what follows from a
    // refusal is up to the receivers of agreementClosed().
    return true;
}
