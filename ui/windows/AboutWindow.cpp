/*
 * Builds the About window around its QML page and connects the page's developer links to a
 * shortcut object known only as a QObject. The constructor fills the window's own entries, loads
 * the page and relays the object's list-change signal. activeShortcuts() asks that object for its
 * texts by method name, and shortcutLinkClicked() either handles a clicked entry here or invokes
 * it on the object after checking it against a fixed list. The object is held by a guarded
 * pointer, so both treat a deleted one like a missing one.
 */
#include "ui/windows/AboutWindow.h"

#include "platform/Log.h"
#include "ui/framework/window/WindowPlacement.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QMetaMethod>

namespace {

const char sessionDebugEntry[] = "showSessionDebugWindow";
const char crashEntry[] = "crash";
const char toggleSingleClickEntry[] = "toggleSingleClick";

// The entries a link may run on the shortcut object.
const QStringList &forwardableEntries()
{
    // shortcutLinkClicked() uses these texts as method names, so each must name an invokable
    // method of the shortcut object that takes no arguments.
    static const QStringList entries = {QStringLiteral("showQmlLoggerWindow"),
                                        QStringLiteral("showStyleView"),
                                        QStringLiteral("showXmppDebugConsole"),
                                        QLatin1String(toggleSingleClickEntry)};
    return entries;
}

const char shortOrganizationName[] = "Kestrana";
const char longOrganizationName[] = "Kestrana Communications";

} // namespace

AboutWindow::AboutWindow(QObject *shortcuts, bool debugEntries, bool alwaysOnTop, QWindow *parent)
    : QmlWindow(alwaysOnTop, true, true, parent)
    , m_shortcuts(shortcuts)
    , m_ownEntries({QLatin1String(sessionDebugEntry)})
{
#ifndef NDEBUG
    // In release builds "crash" never enters m_ownEntries, so a link with that text falls through
    // to the forwarding check and is ignored there.
    if (debugEntries)
        m_ownEntries.append(QLatin1String(crashEntry));
#else
    Q_UNUSED(debugEntries)
#endif
    applyTitle();
    if (!loadPage(pageUrl(), true))
        LOG(4) << "The About page" << pageUrl() << "did not load";
    centerOnMainWindowScreen(this);

    if (m_shortcuts) {
        const QMetaObject *meta = m_shortcuts->metaObject();
        // The object's class is unknown here, so its signal is looked up by signature at run time.
        // The lookup gives -1 when the signal is absent, and the test on index then skips the
        // connect.
        const int index = meta->indexOfSignal("shortcutsChanged()");
        const bool connected = index >= 0
            && connect(m_shortcuts, meta->method(index), this,
                       QMetaMethod::fromSignal(&AboutWindow::shortcutsChanged));
        if (!connected)
            LOG(4) << "The shortcut object's list changes do not reach the About window";
    }
}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/About/About.qml");
}

int AboutWindow::yearOfBuildDate(const QString &buildDate)
{
    // The compiler pads a one-digit day with a second space, which the pattern would not match:
    // "Jan  5 2024" becomes "Jan 5 2024" and gives 2024. The C locale keeps the English month
    // names readable under any user language.
    const QString simplified = buildDate.simplified();
    const QDate date = QLocale::c().toDate(simplified, QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.year() : 0;
}

QString AboutWindow::productName() const
{
    return QCoreApplication::applicationName();
}

QString AboutWindow::organizationName() const
{
    QString name = QCoreApplication::organizationName();
    if (name == QLatin1String(shortOrganizationName))
        name = QLatin1String(longOrganizationName);
    return name;
}

int AboutWindow::buildYear() const
{
    return yearOfBuildDate(QStringLiteral(__DATE__));
}

QString AboutWindow::frameworkText() const
{
    return tr("Built with Qt %1 (%2)").arg(QLatin1String(qVersion()), QStringLiteral("C++17"));
}

QString AboutWindow::editionText() const
{
    return tr("Edition: %1").arg(QStringLiteral("Home"));
}

QStringList AboutWindow::activeShortcuts() const
{
    if (!m_shortcuts)
        return QStringList();
    QStringList texts;
    // The direct connection runs the method before this call returns, which the return value
    // needs. If the call fails, texts stays empty and the window's own entries are still listed.
    if (!QMetaObject::invokeMethod(m_shortcuts.data(), "shortcutTexts", Qt::DirectConnection,
                                   Q_RETURN_ARG(QStringList, texts)))
        LOG(4) << "The shortcut object offers no shortcut texts";
    return texts + m_ownEntries;
}

void AboutWindow::shortcutLinkClicked(const QString &entry)
{
    // Without the object even the window's own entries do nothing, in step with activeShortcuts(),
    // which then returns an empty list.
    if (!m_shortcuts) {
        LOG(2) << "About window without a shortcut object: link ignored";
        return;
    }
    if (m_ownEntries.contains(entry)) {
        if (entry == QLatin1String(sessionDebugEntry)) {
            LOG(2) << "Session debug window requested from the About window";
            emit sessionDebugRequested();
        } else if (entry == QLatin1String(crashEntry)) {
            LOG(5) << "Deliberate crash requested from the About window";
            qFatal("Deliberate crash requested from the About window");
        }
        return;
    }
    // "toggleSingleClick" counts as listed even when the object does not offer it; the other
    // forwardable entries must be in the current list. Being listed is not enough either: an entry
    // missing from forwardableEntries() is refused.
    const bool listed = entry == QLatin1String(toggleSingleClickEntry) || activeShortcuts().contains(entry);
    if (!listed || !forwardableEntries().contains(entry)) {
        LOG(3) << "About window link" << entry << "is not one of its entries; ignored";
        return;
    }
    LOG(2) << "About window runs the shortcut entry" << entry;
    if (!QMetaObject::invokeMethod(m_shortcuts.data(), entry.toLatin1().constData()))
        LOG(4) << "The shortcut object has no method" << entry;
}

QSize AboutWindow::minimumSize() const
{
    return QSize(400, 500);
}

bool AboutWindow::event(QEvent *event)
{
    // The title is stored as finished text, so it must be translated again when the language
    // changes.
    if (event->type() == QEvent::LanguageChange)
        applyTitle();
    return QmlWindow::event(event);
}

void AboutWindow::applyTitle()
{
    setTitle(tr("About %1").arg(QCoreApplication::applicationName()));
}
