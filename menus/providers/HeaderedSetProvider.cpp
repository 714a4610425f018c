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

#include <utility>

namespace {

// The header entry of a contact action set.
constexpr int headerItemId = 208;
// Names in the header are shortened to this many characters.
constexpr int headerNameLimit = 80;

} // namespace

HeaderedSetProvider::HeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions,
                                         QObject *parent)
    : IncludedSetProvider(handler, definitions, parent)
    , m_headerText(composeHeader())
{
    setScanNames(true);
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
    IncludedSetProvider::rebuildItems(refreshOnly);
    updateHeader();
}

QString HeaderedSetProvider::headerText() const
{
    return m_headerText;
}

void HeaderedSetProvider::updateHeader()
{
    QString text = composeHeader();
    if (text == m_headerText)
        return;
    m_headerText = std::move(text);
    emit headerTextChanged();
}

QString HeaderedSetProvider::composeHeader() const
{
    const bool plain = lastSubjectsPlain();
    int mode = plain ? 0 : 4;
    if (!plain && headerEntryCount() > 0 && (headerEntryCount() == 1 || subjectCount() == 1))
        mode = firstHeaderEntryKind();

    // Only the first name in order, the second of two and how many there
    // are show: the look at the contacts found them, with no sorted list of
    // every name.
    const ContactScan &scan = contactScan();
    const int count = mode == 4 ? 0 : scan.names;
    const QString &first = scan.firstName;
    const QString &second = scan.secondName;
    //: The header of the contact actions with nothing picked.
    QString text = tr("Contact");
    if (count > 0)
        // Names are the user's text: an ampersand in one is no mnemonic.
        text = escapeMenuText(elideMenuText(first, headerNameLimit, 0));
    if (mode == 1) {
        //: The header of the actions on a chat address that is no contact; %1 is the address's name.
        return text.isEmpty() || count == 0 ? tr("Chat address") : tr("Chat address %1").arg(text);
    }
    if (mode == 2) {
        //: The header of the actions on a phone number that is no contact.
        return tr("Phone number");
    }
    if (count == 2) {
        const QString one = escapeMenuText(elideMenuText(first, headerNameLimit, second.size()));
        const QString other = escapeMenuText(elideMenuText(second, headerNameLimit, first.size()));
        //: The header of the actions on two contacts; %1 and %2 are their names.
        return tr("%1 and %2").arg(one, other);
    }
    if (count > 2) {
        //: The header of the actions on several contacts; %1 is the first name, %2 how many others there are.
        return tr("%1 and %2 others").arg(text, QString::number(count - 1));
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
