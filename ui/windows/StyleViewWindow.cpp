/*
 * Builds the style editor's window, keeps the pointer that instance returns, and passes changes on
 * to the page. A colour change in UiStyle runs onStyleChanged, which sets one property of the
 * page's root item; the font row's shortcut flips a flag that is announced by its change signal.
 * The gallery is published in the constructor, so the page finds it when loadPage runs later.
 */
#include "ui/windows/StyleViewWindow.h"

#include "menus/model/KeyboardShortcuts.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/CallbackObject.h"
#include "ui/windows/SettingsItemGallery.h"

#include <QKeyEvent>
#include <QQmlProperty>
#include <QQuickItem>

namespace {

// Set by the constructor and cleared by the destructor; it does not own the window.
StyleViewWindow *s_styleViewInstance = nullptr;

} // namespace

StyleViewWindow::StyleViewWindow(QWindow *parent)
    : QmlWindow(false, true, true, parent)
    , m_settingsItemGallery(new SettingsItemGallery(this))
{
    setTitle(QStringLiteral("Style View"));
    resize(375, 400);
    s_styleViewInstance = this;

    if (UiStyle *style = UiStyle::instance())
        CHECKED_CONNECT(style, &UiStyle::colorsChanged, this, &StyleViewWindow::onStyleChanged);
    else
        LOG(4) << "No style to follow; the style view does not refresh";

    setContextProperty(QStringLiteral("settingsItemGallery"), m_settingsItemGallery);

    auto *toggle = new CallbackObject([this] { toggleFontSelector(); }, this);
    addComponent(KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftF), toggle);
}

StyleViewWindow::~StyleViewWindow()
{
    // A newer window may have registered itself by now, and its entry must stay.
    if (s_styleViewInstance == this)
        s_styleViewInstance = nullptr;
}

StyleViewWindow *StyleViewWindow::instance()
{
    return s_styleViewInstance;
}

QString StyleViewWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/StyleView/StyleView.qml");
}

const char *StyleViewWindow::styleChangedProperty()
{
    return "refreshRequested";
}

bool StyleViewWindow::loadPage()
{
    return QmlWindow::loadPage(pageUrl(), false);
}

void StyleViewWindow::toggleFontSelector()
{
    m_fontSelectorVisible = !m_fontSelectorVisible;
    emit fontSelectorVisibleChanged(m_fontSelectorVisible);
}

void StyleViewWindow::onStyleChanged()
{
    // Without a loaded page there is no root item, and the change is dropped.
    if (QQuickItem *root = rootObject())
        QQmlProperty::write(root, QLatin1String(styleChangedProperty()), true);
}

void StyleViewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
    }
    QmlWindow::keyPressEvent(event);
}
