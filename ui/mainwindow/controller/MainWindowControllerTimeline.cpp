// The timeline of the main window: its filter, the voice-mail number and
// actions, and the deletion of entries after the user confirmed it.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/CoreTimelineFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/search/SearchManager.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/lists/TimelineTabsModel.h"
#include "ui/mainwindow/web/WebButtonHandler.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MainWindowIds;

namespace {

// The dynamic property of the deletion box that carries the entry ids.
constexpr const char *entryIdsBoxProperty = "timelineEntryIds";
// The voice-mail actions of the core: the box's own call, and the plain call
// of its number.
constexpr int voiceMailBoxAction = 5;
// checkVoiceMails() falls back to this one when the box's own action is missing or disabled.
constexpr int voiceMailNumberAction = 4;

} // namespace

// Switches the timeline to the given filter. The signals for calls and voice mails go out even if
// that filter is already set, so choosing the voice mails again still requests a refresh; the
// model, the tabs and timelinefilterflagChanged follow only on a real change.
void MainWindowController::setTimelineFilter(int filter)
{
    if (filter == CallFilter) {
        emit callFilterSelected();
    } else if (filter == VoiceMailFilter) {
        emit voiceMailFilterSelected();
        // This reaches the timeline model only while setTimelineRefreshSuspended() has the two
        // connected.
        emit voiceMailRefreshRequested();
        // Leaving the calls while they are shown: what was read counts as seen.
        if (m_timelineFilter == CallFilter && activeView() == CallHistoryView && m_callListRead)
            markTimeAndRefreshTimeline();
        // The mark is dropped whether or not it was used, so one reading of the list is counted at
        // most once.
        m_callListRead = false;
    }
    if (filter == m_timelineFilter)
        return;
    // Stored only now, because the check for leaving the calls above needs the old filter, and
    // before the signal, so that a slot reading the member finds the new one.
    m_timelineFilter = filter;
    emit timelinefilterflagChanged(filter);
    createTimelineFilterModel(filter);
    if (m_timelinetabsModel)
        m_timelinetabsModel->setCurrentFilter(filter);
}

// Creates the filter model on first use and keeps it afterwards, so later calls only change its
// filter and set the current timeline model as its source again.
void MainWindowController::createTimelineFilterModel(int filter)
{
    if (!m_timelineFilterModel)
        m_timelineFilterModel = new CoreTimelineFilter(this);
    m_timelineFilterModel->setFilter(filter);
    m_timelineFilterModel->setSourceModel(m_timelineModel);
}

void MainWindowController::setFilterForTimelineTab(int index)
{
    if (m_timelinetabsModel)
        setTimelineFilter(m_timelinetabsModel->filterAt(index));
}

// Without a tabs model the calls are the default. A default of ChatFilter is not applied here, and
// the current filter then stays as it is.
void MainWindowController::applyDefaultTimelineFilter()
{
    const int filter = m_timelinetabsModel ? m_timelinetabsModel->defaultFilter() : CallFilter;
    if (filter != ChatFilter)
        setTimelineFilter(filter);
}

// Connects or disconnects the voice-mail refresh request and the model's refresh. Requests sent
// while suspended are not kept: resuming restores the connection but triggers no refresh itself.
void MainWindowController::setTimelineRefreshSuspended(bool suspended)
{
    if (!m_timelineModel)
        return;
    if (suspended) {
        disconnect(this, &MainWindowController::voiceMailRefreshRequested, m_timelineModel,
                   &CoreTimelineModel::refreshVoiceMails);
        m_timelineRefreshConnected = false;
        return;
    }
    const bool connected = connect(this, &MainWindowController::voiceMailRefreshRequested, m_timelineModel,
                                   &CoreTimelineModel::refreshVoiceMails, Qt::UniqueConnection);
    // A unique connection that exists already is refused; only a refusal
    // with none in place is a failure.
    if (!connected && !m_timelineRefreshConnected)
        LOG(4) << "The voice-mail refresh could not be connected to the timeline";
    // The flag stays true when a repeated resume is refused as a duplicate. Resuming twice gives
    // connected = true, then false, but the second call finds the flag set and logs nothing; only
    // suspending clears it.
    m_timelineRefreshConnected = m_timelineRefreshConnected || connected;
}

// Returns the number for the language, else the first number that is not empty, else an empty
// string. With ("de", "100") and ("en", "200"), "en" gives "200" and "fr" gives "100".
QString MainWindowController::voiceMailNumberFor(const QVariant &configuration, const QString &language)
{
    // The configuration lists (language, number) pairs, as a list of pairs
    // or as one flat list.
    QList<QPair<QString, QString>> pairs;
    const QVariantList list = configuration.toList();
    for (int i = 0; i < list.size(); ++i) {
        // A plain string gives an empty list here, which sends the entries of a flat list to the
        // second branch.
        const QVariantList pair = list.at(i).toList();
        if (pair.size() >= 2)
            pairs.append({pair.at(0).toString(), pair.at(1).toString()});
        else if (list.at(i).type() == QVariant::String && i + 1 < list.size()) {
            // Takes two entries at once, and the extra step keeps the number from being read as a
            // language. From "de", "100", "en", "200" the loop visits positions 0 and 2; a last
            // string without a partner is dropped.
            pairs.append({list.at(i).toString(), list.at(i + 1).toString()});
            ++i;
        }
    }
    QString fallback;
    for (const auto &pair : pairs) {
        // A pair without a number counts neither as a match nor as the fallback, so a language
        // listed with an empty number gets another language's number.
        if (pair.second.isEmpty())
            continue;
        if (pair.first == language)
            return pair.second;
        if (fallback.isEmpty())
            fallback = pair.second;
    }
    return fallback;
}

void MainWindowController::checkVoiceMails()
{
    if (!m_voiceMailActions)
        return;
    // The box call needs its action to be both present and enabled. The number action is triggered
    // without such a test.
    const bool boxCall = m_voiceMailActions->hasAction(voiceMailBoxAction)
                         && m_voiceMailActions->isActionEnabled(voiceMailBoxAction);
    m_voiceMailActions->triggerAction(boxCall ? voiceMailBoxAction : voiceMailNumberAction);
}

void MainWindowController::updateVoiceMailMessagesCount(const QVariant &count, const QVariant &second)
{
    // Only the count is used; the second argument is there for the signature.
    Q_UNUSED(second)
    if (QQuickItem *page = rootObject())
        page->setProperty("voiceMailMessagesCount", count);
}

void MainWindowController::handleVoicemailDeleteKeyAction(int key)
{
    if (key == Qt::Key_Delete)
        deleteVoiceMails();
}

QList<QObject *> MainWindowController::selectedHistoryEntries() const
{
    // While results show, the rows chosen among them (on the history page or
    // among the history rows of "All"); otherwise the history list's. An
    // open search without results (its text cleared) shows the list.
    if (!m_mainWindowSearchManager || !m_mainWindowSearchManager->isShowingResults())
        return m_timelineSelectionHandler ? m_timelineSelectionHandler->selection() : QList<QObject *>();
    // From here on the results are showing, so the rows come from the search's own handler.
    const SelectionHandlerBase *handler = m_mainWindowSearchManager->selectionHandler();
    const QItemSelectionModel *selection = handler ? handler->selectionModel() : nullptr;
    if (!selection) {
        LOG(4) << "The search's results have no selection to delete from";
        // An empty answer rather than the history list's selection, which would offer entries for
        // deletion that are not the ones on show.
        return {};
    }
    QList<QObject *> entries;
    for (const QModelIndex &index : selection->selectedIndexes()) {
        // Rows that carry no object under this role are skipped, so the list holds no null
        // pointers.
        if (QObject *entry = index.data(ListSelectionHandler::EntryRole).value<QObject *>())
            entries.append(entry);
    }
    return entries;
}

// Collects the ids of the selected entries, asks, and leaves the deletion to
// deleteEntriesListedOn() once the box reports a yes. Because the ids are fixed before the
// question, a selection that changes while the box is open does not alter what gets deleted.
void MainWindowController::deleteVoiceMails()
{
    const QList<QObject *> selected = selectedHistoryEntries();
    QStringList ids;
    for (QObject *object : qAsConst(selected)) {
        if (auto *entry = qobject_cast<TimelineEntry *>(object))
            ids.append(entry->id());
    }
    // With nothing selected, or no timeline entry among the selected objects, no question is
    // asked.
    if (ids.isEmpty())
        return;

    const QString question = ids.size() == 1 ? tr("Do you want to delete the selected entry?")
                                              : tr("Do you want to delete the %n selected entries?", nullptr,
                                                   ids.size());
    MessageBoxDialog *box = askBeforeDeleting(question);
    if (!box)
        return;
    // The ids travel on the box itself, as strings and not as entry pointers, so nothing here
    // depends on the entry objects still existing when the answer comes.
    box->setProperty(entryIdsBoxProperty, ids);
    // Only a yes deletes: finish() and a close without an answer never do.
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this, box](bool accepted, bool) {
            if (accepted)
                deleteEntriesListedOn(box);
        }))
        LOG(4) << "The deletion box's answer reaches nothing";
}

// Opens the Yes/No question and returns its box, or null after logging the failure. The caller has
// to connect to finished() itself, as nothing is deleted from here.
MessageBoxDialog *MainWindowController::askBeforeDeleting(const QString &question)
{
    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Delete"), question, onTop,
                                                       QDialogButtonBox::Yes | QDialogButtonBox::No, false,
                                                       false, nullptr);
    if (!box) {
        LOG(4) << "The deletion could not be confirmed: no message box";
        return nullptr;
    }
    // Deleting cannot be undone: Enter answers No.
    box->focusStandardButton(QDialogButtonBox::No);
    return box;
}

// Shared by the two clearing operations, which differ only in their question and in the model
// method passed as a member pointer. Without a model there is nothing to clear, so no question
// appears.
void MainWindowController::clearAfterAsking(const QString &question, void (CoreTimelineModel::*clear)())
{
    if (!m_timelineModel)
        return;
    MessageBoxDialog *box = askBeforeDeleting(question);
    if (!box)
        return;
    // The model may go with a sign-out while the question is open.
    QPointer<CoreTimelineModel> model = m_timelineModel;
    // Pointer and method are captured by value because the answer can come after this function has
    // returned.
    if (!CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [model, clear](bool accepted, bool) {
            if (accepted && model)
                (model.data()->*clear)();
        }))
        LOG(4) << "The deletion box's answer reaches nothing";
}

void MainWindowController::clearCallHistory()
{
    clearAfterAsking(tr("Do you want to delete every call in your call history?"),
                     &CoreTimelineModel::clearCallHistory);
}

void MainWindowController::clearVoiceMailHistory()
{
    clearAfterAsking(tr("Do you want to delete all your voice mails?"), &CoreTimelineModel::clearVoiceMails);
}

QObject *MainWindowController::timelineModelObject() const
{
    return m_timelineModel;
}

void MainWindowController::ignoreSendFile()
{
}

// Relies on sender(), so it works only as a slot called by the box's signal; called directly, it
// passes null on and nothing happens. It receives no answer, so the signal connected to it must
// itself mean yes.
void MainWindowController::onDeleteVoiceMailsConfirmed()
{
    deleteEntriesListedOn(qobject_cast<MessageBoxDialog *>(sender()));
}

// Reads back the ids that deleteVoiceMails() stored on the box. The model is tested again because
// it may have gone since the question was asked, and a box without the property gives an empty
// list, so nothing is deleted.
void MainWindowController::deleteEntriesListedOn(QObject *box)
{
    if (!box || !m_timelineModel)
        return;
    const QStringList ids = box->property(entryIdsBoxProperty).toStringList();
    for (const QString &id : ids)
        m_timelineModel->deleteEntry(id);
}

// An empty stored language means that none was chosen, and the default takes its place.
QString MainWindowController::uiLanguage()
{
    const QString stored = storedLanguage();
    return stored.isEmpty() ? QString::fromLatin1(DefaultLanguage) : stored;
}

// Brings the web buttons and the voice-mail number in line with the interface language, then
// places the BLF window, which happens even if there is no voice-mail item or configuration.
void MainWindowController::applyStoredSettingToWebButtons()
{
    const QString language = uiLanguage();
    for (WebButtonHandler *handler : m_webButtonHandlers) {
        if (handler)
            handler->setActiveLang(language);
    }
    CoreConfiguration *values = configuration();
    if (m_voiceMailItem && values) {
        const QString number = voiceMailNumberFor(values->value(VoiceMailNumbersConfiguration), language);
        // If no number is configured, the item keeps the one it has instead of being emptied.
        if (!number.isEmpty())
            m_voiceMailItem->setItem(VoiceMailNumberItem, number);
    }
    placeBlfWindow();
}
