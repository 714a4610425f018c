#include "menus/providers/HeaderedSetProvider.h"

#include "commscore/actions/CoreCommandBinding.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/handler/CorePropertyBinding.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/MenuBarItem.h"
#include "platform/Log.h"

#include <QEvent>

#include <algorithm>

namespace {

// The header entry of a contact action set.
constexpr int headerItemId = 208;
// The kind of the subject a header watcher stands for.
const char *const watcherKindProperty = "headerSubjectKind";
// Names in the header are shortened to this many characters.
constexpr int headerNameLimit = 80;

} // namespace

HeaderedSetProvider::HeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                         QObject *parent)
    : IncludedSetProvider(handler, definitions, parent)
{
    if (ContextMenuHandler *menus = handler ? handler->contextMenuHandler() : nullptr) {
        m_secondarySelection = menus->secondarySelection();
        if (!m_secondarySelection
            || !connect(m_secondarySelection, &CoreSelectionTrackerBase::changed, this,
                        &IncludedSetProvider::onActionsChanged))
            LOG(4) << "A contact action set does not follow the active communications' selection";
    }
    MenuBarItem *header = findItem(headerItemId);
    if (!header)
        return;
    if (definitions.countNodes(MenuDefinitionNode::Kind::SpecialItem, headerItemId) == 0) {
        LOG(4) << "A contact action set has a header entry that is not its own";
        return;
    }
    // The header entry shows the text at all times; both go with the entry.
    auto *condition = new CorePropertyCondition(this, "headerText", QMetaType::QString, header);
    new CorePropertyBinding(header, "text", condition);
}

HeaderedSetProvider::~HeaderedSetProvider() = default;

void HeaderedSetProvider::rebuildItems(bool refreshOnly)
{
    if (m_secondarySelection)
        setCommandsEnabled(m_secondarySelection->first() == nullptr);
    if (!refreshOnly)
        m_headerWatchers.clear();
    IncludedSetProvider::rebuildItems(refreshOnly);
    if (!refreshOnly)
        emit headerTextChanged();
}

bool HeaderedSetProvider::watchObjects(const RelatedObjects &related)
{
    const bool watching = IncludedSetProvider::watchObjects(related);
    if (!watching && !related.objects.isEmpty())
        return false;
    QList<QObject *> objects = related.objects;
    if (objects.isEmpty())
        objects.append(nullptr);
    m_headerWatchers.reserve(m_headerWatchers.size() + objects.size());
    for (QObject *object : qAsConst(objects)) {
        // A subject without objects still tells its kind.
        auto *watcher = object ? new CorePropertyCondition(object, "displayName", QMetaType::QString, nullptr)
                               : new CorePropertyWatcher(nullptr);
        watcher->setProperty(watcherKindProperty, related.kind);
        if (!connect(watcher, &CorePropertyWatcher::valueChanged, this, &HeaderedSetProvider::headerTextChanged))
            LOG(4) << "The header does not follow a name";
        m_headerWatchers.append(QSharedPointer<CorePropertyWatcher>(watcher));
    }
    return watching;
}

QString HeaderedSetProvider::headerText() const
{
    const bool plain = subjectsArePlain();
    int mode = plain ? 0 : 4;
    if (!plain && !m_headerWatchers.isEmpty()
        && (m_headerWatchers.size() == 1 || currentSubjects().size() == 1))
        mode = m_headerWatchers.first()->property(watcherKindProperty).toInt();

    QStringList names;
    if (mode != 4) {
        names.reserve(m_headerWatchers.size());
        for (const QSharedPointer<CorePropertyWatcher> &watcher : m_headerWatchers) {
            const QString name = watcher->value().toString();
            if (!name.isEmpty())
                names.append(name);
        }
        std::sort(names.begin(), names.end());
    }
    //: The header of the contact actions with nothing picked.
    QString text = tr("Contact");
    if (!names.isEmpty())
        // Names are the user's text: an ampersand in one is no mnemonic.
        text = escapeMenuText(elideMenuText(names.first(), headerNameLimit, 0));
    if (mode == 1) {
        //: The header of the actions on a chat address that is no contact; %1 is the address's name.
        return text.isEmpty() || names.isEmpty() ? tr("Chat address") : tr("Chat address %1").arg(text);
    }
    if (mode == 2) {
        //: The header of the actions on a phone number that is no contact.
        return tr("Phone number");
    }
    if (names.size() == 2) {
        const QString first = escapeMenuText(elideMenuText(names.at(0), headerNameLimit, names.at(1).size()));
        const QString second = escapeMenuText(elideMenuText(names.at(1), headerNameLimit, names.at(0).size()));
        //: The header of the actions on two contacts; %1 and %2 are their names.
        return tr("%1 and %2").arg(first, second);
    }
    if (names.size() > 2) {
        //: The header of the actions on several contacts; %1 is the first name, %2 how many others there are.
        return tr("%1 and %2 others").arg(text, QString::number(names.size() - 1));
    }
    return text;
}

void HeaderedSetProvider::reattachSource(QObject *window)
{
    if (window && window->inherits("MessageBoxDialog"))
        return;
    CoreSelectionTrackerBase *selection = nullptr;
    // The main window brings the selection of its lists: the one its
    // context menus work on.
    if (window && window->inherits("MainWindowController")) {
        ContextMenuHandler *menus = handler() ? handler()->contextMenuHandler() : nullptr;
        selection = menus ? menus->selectionSource() : nullptr;
    }
    attachSource(selection);
}

bool HeaderedSetProvider::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit headerTextChanged();
    return IncludedSetProvider::event(event);
}
