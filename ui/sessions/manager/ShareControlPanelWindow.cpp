/*
 * Makes the frameless panel that stays on top with the controls for a session's share, and works
 * out size limits that depend on whether the share shows a preview. The constructor publishes the
 * panel as rootWindow, sets the limits and only then loads the page. The destructor writes the
 * panel's size to the account's settings, and getPreviousSize reads it back for a later panel,
 * with the largest preview size as the fallback.
 */
#include "ui/sessions/manager/ShareControlPanelWindow.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QStringList>

namespace {

// Between width and height of the stored panel size; the same character
// joins the busy-lamp field's selection text.
constexpr QLatin1Char panelSizeSeparator(',');

int panelSizePart(const QString &text)
{
    // Blanks around the number are accepted, so " 200" gives 200. The -1 for anything else makes
    // the QSize built in getPreviousSize invalid.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : -1;
}

} // namespace

QString ShareControlPanelWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/CommunicationsWindow/Share/ShareControlPanel.qml");
}

ShareControlPanelWindow::ShareControlPanelWindow(CommunicationSession *session, CommsSessionUiHelper *helper,
                                                 CoreAccount *coreContext, QWindow *parent)
    : QmlWindow(false, false, true, parent)
    , m_session(session)
    , m_commsSessionUiHelper(helper)
    , m_coreContext(coreContext)
{
    if (session)
        CHECKED_CONNECT(session, &QObject::destroyed, this, &ShareControlPanelWindow::sessionChanged);
    // The limits depend on the preview, so switching it has to refresh them.
    if (ShareBase *share = session ? session->share() : nullptr)
        CHECKED_CONNECT(share, &ShareBase::previewEnabledChanged, this, &ShareControlPanelWindow::updateSizeLimits);
    setFlags(flags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setTitle(tr("Sharing controls"));
    setContextProperty(QStringLiteral("rootWindow"), this);
    // The window takes its size from the page's root item, so resizing that item resizes the
    // window.
    setResizeMode(QQuickView::SizeViewToRootObject);
    updateSizeLimits();
    if (!loadPage(pageUrl()) || !rootObject())
        LOG(4) << "The share panel's page could not be made";
}

ShareControlPanelWindow::~ShareControlPanelWindow()
{
    // Without the account there is no settings scope to write to, and the size is not kept. A
    // panel of 300 by 200 is stored as "300,200", the form getPreviousSize splits.
    if (m_coreContext) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
        const QString text = QString::number(width()) + panelSizeSeparator + QString::number(height());
        if (!scope.write(scope.makeKey(panelSizeSetting), text))
            LOG(4) << "The share panel's size could not be kept";
    }
}

QObject *ShareControlPanelWindow::sessionObject() const
{
    return m_session.data();
}

QObject *ShareControlPanelWindow::shareObject() const
{
    return m_session ? m_session->share() : nullptr;
}

QString ShareControlPanelWindow::sessionTitle() const
{
    return m_commsSessionUiHelper ? m_commsSessionUiHelper->sessionTitle(m_session.data()) : QString();
}

QObject *ShareControlPanelWindow::commsSessionUiHelperObject() const
{
    return m_commsSessionUiHelper.data();
}

void ShareControlPanelWindow::moveNextTo(const QRect &area)
{
    // Places the panel inside the area's top right corner. QRect::right() is left + width - 1: for
    // an area at 0,0 of 1920 by 1080 and a panel 300 wide, x is 1919 - 300 - 20 = 1599 and y is
    // 20.
    setPosition(area.right() - width() - 20, area.top() + 20);
}

void ShareControlPanelWindow::moveBy(int dx, int dy)
{
    setPosition(position() + QPoint(dx, dy));
}

void ShareControlPanelWindow::resizeBy(int dw, int dh)
{
    resize(width() + dw, height() + dh);
}

void ShareControlPanelWindow::resizeTo(const QSize &size)
{
    resize(size);
}

void ShareControlPanelWindow::ensurePanelFitsScreen(const QSize &size)
{
    ensureWindowFitsScreen(size);
}

QSize ShareControlPanelWindow::getPreviousSize() const
{
    QString text;
    if (m_coreContext) {
        const CoreSettingsScope scope =
            CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
        text = scope.read(scope.makeKey(panelSizeSetting), QString()).toString();
    }
    // Nothing kept yet: the first share of the installation.
    if (text.isEmpty())
        return m_maxSizeWithPreview;
    const QStringList parts = text.split(panelSizeSeparator);
    // The text must have exactly two parts: "300,200,5" is refused whole, not cut to its first
    // two.
    if (parts.size() != 2) {
        LOG(4) << "No stored share panel size (" << parts.size() << "parts)";
        return m_maxSizeWithPreview;
    }
    const QSize size(panelSizePart(parts.at(0)), panelSizePart(parts.at(1)));
    // One negative side makes a QSize invalid, so "300,x" becomes QSize(300, -1) and falls back as
    // well.
    return size.isValid() ? size : m_maxSizeWithPreview;
}

bool ShareControlPanelWindow::showsPreview() const
{
    const ShareBase *share = m_session ? m_session->share() : nullptr;
    // A missing session or share counts as showing the preview, so the preview limits apply then.
    return !share || share->isPreviewEnabled();
}

QSize ShareControlPanelWindow::minimumSize() const
{
    return showsPreview() ? m_minSizeWithPreview : m_sizeWithNoPreview;
}

QSize ShareControlPanelWindow::maximumSize() const
{
    // Without a preview this is the same size that minimumSize returns, so the limits allow just
    // that one size.
    return showsPreview() ? m_maxSizeWithPreview : m_sizeWithNoPreview;
}

void ShareControlPanelWindow::updateSizeLimits()
{
    // The limits are not stored: minimumSize and maximumSize work them out from the share at each
    // call.
    updateWindowMetrics();
}
