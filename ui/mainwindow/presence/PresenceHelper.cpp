/*
 * Builds the own-presence menu in one of two forms, states or do-not-disturb durations, and
 * carries the user's choices to the core's own presence. A chosen entry is published directly,
 * except for a custom state, which is announced first and published by publishAdvancedPresence
 * with its details. Beside this, reported locations and advanced presences are held here and sent
 * out by runPublishProcedure, steered by stored settings and by m_publishing and
 * m_locationPublished, which a reconnection clears. The remaining methods turn state numbers,
 * durations and times into texts.
 */
#include "ui/mainwindow/presence/PresenceHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "menus/model/MenuModelSync.h"
#include "menus/model/StateVoteSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"
#include "ui/framework/text/SharedTextFunctions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace {

// Client configuration read here.
constexpr int automaticPresenceConfiguration = 13;
constexpr int advancedPresenceConfiguration = 17;
constexpr int silentAlertConfiguration = 18;
constexpr int messagingPresenceConfiguration = 19;
constexpr int presenceOptionConfiguration = 497;

// Keyboard shortcuts of the state items.
constexpr int automaticShortcut = 55;
constexpr int availableShortcut = 56;
constexpr int awayShortcut = 57;
constexpr int busyShortcut = 58;

const char awayIcon[] = "presence_away.png";
const char busyIcon[] = "presence_busy.png";

// The separator between the two texts of an advanced presence's key.
const char keySeparator[] = "|";

// A missing account or configuration reads as false, so the optional parts of the menu stay out.
bool configurationFlag(CoreAccount *account, int id)
{
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

} // namespace

// Marks a location record that has no second text; onLocationChanged stores it as an empty string.
const QChar PresenceHelper::NoSecondText = QLatin1Char('-');

// m_useConferaPresence is settled before the menu is built, since it selects the kind of entries,
// their texts and whether there is a location dialog. Both core pointers may be null: the menu is
// built all the same and the connections to the missing one are left out.
PresenceHelper::PresenceHelper(CoreAccount *coreContext, CoreOwnPresence *ownPresence, QObject *parent)
    : QObject(parent)
    , m_ownPresence(ownPresence)
    , m_voteSource(new StateVoteSource(this))
    , m_coreContext(coreContext)
    , m_useConferaPresence(CommsCore::isMessagingPresenceVariant()
                           && configurationFlag(coreContext, messagingPresenceConfiguration))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    AdvancedPresenceRecord::metaTypeId();
    LOG(1) << "Presence helper made; messaging-service presence:" << m_useConferaPresence;

    if (m_useConferaPresence) {
        buildDurationMenu();
    } else {
        buildClassicMenu();
        m_locationDialog = new PresenceNoteDialog(coreContext);
        CHECKED_CONNECT(m_locationDialog.data(), &PresenceNoteDialog::presenceNoteFinished, this,
                        &PresenceHelper::applyLocationChoice);
        // Through this connection runPublishProcedure fills the dialog before it shows it.
        CHECKED_CONNECT(this, &PresenceHelper::presenceNoteDataChanged, m_locationDialog.data(),
                        &PresenceNoteDialog::setData);
    }

    // Texts follow the UI language.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);

    if (coreContext) {
        if (CorePresenceSource *source = coreContext->presenceSource()) {
            m_locationExpected = source->isLocationExpected();
            CHECKED_CONNECT(coreContext, &CoreAccount::stateReported, this,
                            &PresenceHelper::onCoreStateReported);
        }
        CHECKED_CONNECT(coreContext, &CoreAccount::connectionReset, this,
                        &PresenceHelper::onConnectionReset);
    }
    if (ownPresence) {
        CHECKED_CONNECT(ownPresence, &CoreOwnPresence::transferNumberChanged, this,
                        &PresenceHelper::corePresenceChanged);
        // The user's "Change Location..." reaches the core, which asks for
        // the location editor; the messaging-service variant has none.
        if (m_locationDialog)
            CHECKED_CONNECT(ownPresence, &CoreOwnPresence::locationEditorRequested, this,
                            &PresenceHelper::showLocationPublish);
    }
}

PresenceHelper::~PresenceHelper()
{
    delete m_locationDialog.data();
    // The native menu has no parent, so it is let go here. deleteLater keeps it alive until the
    // event loop runs again, in case one of its own signals led to this point.
    if (m_nativeMenu)
        m_nativeMenu->deleteLater();
}

void PresenceHelper::setClock(Clock clock)
{
    // An empty clock falls back to the system time, so m_clock can be called without a test. The
    // relative time texts take the present moment from it, which lets a fixed time be put in.
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

MenuModel *PresenceHelper::menuModel() const
{
    return m_rootItem ? m_rootItem->menuModel() : nullptr;
}

QObject *PresenceHelper::nativeMenuObject() const
{
    return m_nativeMenu.data();
}

bool PresenceHelper::showPersonalAssistantSilentAlert() const
{
    return configurationFlag(m_coreContext, silentAlertConfiguration);
}

PresenceNoteDialog *PresenceHelper::locationDialog() const
{
    return m_locationDialog.data();
}

const QVector<int> &PresenceHelper::durationMinutes()
{
    // The first entry ends do not disturb.
    static const QVector<int> minutes{0, 30, 60, 120, 240, 480, 1440};
    // Entries from 60 on are whole hours, which durationText relies on: it divides by 60 and would
    // drop a remainder.
    return minutes;
}

// ---- the menu -------------------------------------------------------------

MenuModel *PresenceHelper::startMenu()
{
    // A helper builds its menu once. A second builder gets null and must stop, or the entries
    // would be doubled.
    if (m_menuBuilt) {
        LOG(4) << "The presence menu is built already";
        return nullptr;
    }
    m_menuBuilt = true;
    m_rootItem = new MenuBarItem(this, -1);
    return m_rootItem->ensureMenuModel(true);
}

// The order of the calls is the order of the entries. They are made with empty texts, which
// finishMenu fills in through setTexts; a new entry therefore needs a state as its user data or a
// line of its own there.
void PresenceHelper::buildClassicMenu()
{
    MenuModel *model = startMenu();
    if (!model)
        return;

    // The advanced part needs both flags, while the Automatic entry shows with either the option
    // or its own flag. The notices about automatic presence are connected with the option alone,
    // not with the entry's own flag.
    const bool option = configurationFlag(m_coreContext, presenceOptionConfiguration);
    const bool advanced = option && configurationFlag(m_coreContext, advancedPresenceConfiguration);
    CorePresenceSource *source = m_coreContext ? m_coreContext->presenceSource() : nullptr;
    if (advanced) {
        m_advancedHeader = model->insertSpecialItem(QString(), -1);
        // The header starts with a false vote; onAdvancedPresenceAvailable later casts true in the
        // name of the same voter.
        m_advancedHeader->stateBinder()->setSecondKindVote(false, this);
        if (source)
            CHECKED_CONNECT(source, &CorePresenceSource::advancedPresenceAvailableChanged, this,
                            &PresenceHelper::onAdvancedPresenceAvailable);
        else
            LOG(4) << "No presence source: the advanced presence stays hidden";
    }

    if (option || configurationFlag(m_coreContext, automaticPresenceConfiguration)) {
        // This entry gets no user data. setTexts and onMenuItemTriggered recognise it by its
        // pointer instead.
        m_automaticItem = model->insertItem(model->createItem(QString()), -1);
        m_automaticItem->setIconSource(QStringLiteral("automatic_presence.png"));
        m_automaticItem->setKeySequence(KeyboardShortcuts::keySequenceFor(automaticShortcut));
        m_voteSource->addTarget(m_automaticItem->stateBinder(), true, false);
        if (option && m_coreContext)
            CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::statusNotice, this,
                            &PresenceHelper::showPresenceNotice);
    }

    appendStateItem(12, QStringLiteral("presence_present.png"), availableShortcut);
    appendStateItem(7, QLatin1String(awayIcon), awayShortcut);
    appendStateItem(19, QLatin1String(busyIcon), busyShortcut);
    appendStateItem(2, QStringLiteral("presence_inactive.png"), 0);

    if (advanced) {
        m_customHeader = model->insertSpecialItem(QString(), -1);
        m_customHeader->stateBinder()->setSecondKindVote(false, this);
        // Each pair is a state and its icon, and the place in the list is the place in the menu,
        // so 20 comes between 31 and 32.
        const QList<QPair<int, const char *>> customStates{
            {25, awayIcon}, {26, awayIcon}, {27, awayIcon}, {28, busyIcon}, {29, awayIcon},
            {30, awayIcon}, {31, busyIcon}, {20, busyIcon}, {32, awayIcon}};
        for (const auto &custom : customStates)
            appendStateItem(custom.first, QLatin1String(custom.second), 0);
    }
    finishMenu(false);
}

// The user data are minutes here, not states as in the classic menu. The two readings must not be
// mixed, so this menu has its own trigger handler and its own texts.
void PresenceHelper::buildDurationMenu()
{
    MenuModel *model = startMenu();
    if (!model)
        return;
    for (int minutes : durationMinutes()) {
        MenuBarItem *item = model->insertItem(model->createItem(QString()), -1);
        item->setUserData(minutes);
        m_voteSource->addTarget(item->stateBinder(), true, false);
    }
    finishMenu(true);
}

// Needs the root item, so startMenu must have succeeded before. A shortcutId of 0 means no
// shortcut; that is expected for state 2 and noted in the log for the others.
MenuBarItem *PresenceHelper::appendStateItem(int state, const QString &icon, int shortcutId)
{
    MenuModel *model = menuModel();
    MenuBarItem *item = model->insertItem(model->createItem(QString()), -1);
    item->setUserData(state);
    item->setIconSource(icon);
    if (shortcutId > 0)
        item->setKeySequence(KeyboardShortcuts::keySequenceFor(shortcutId));
    else if (state != 2)
        LOG(3) << "No keyboard shortcut for presence state" << state;
    m_voteSource->addTarget(item->stateBinder(), true, false);
    return item;
}

// Last step of both builders: setTexts names the items that exist now, so entries must be added
// before this call. The handler must fit the user data, minutes or states.
void PresenceHelper::finishMenu(bool durations)
{
    m_nativeMenu = createNativeMenu();
    MenuModel *model = menuModel();
    if (durations)
        CHECKED_CONNECT(model, &MenuModel::itemTriggered, this, &PresenceHelper::onDurationItemTriggered);
    else
        CHECKED_CONNECT(model, &MenuModel::itemTriggered, this, &PresenceHelper::onMenuItemTriggered);
    setTexts();
}

QMenu *PresenceHelper::createNativeMenu()
{
    if (!m_rootItem) {
        LOG(4) << "No presence menu to mirror";
        return nullptr;
    }
    // A QMenu cannot have a plain QObject as its parent, so its life is tied to the helper's
    // destroyed signal below. The menu is also the context of that connection, which therefore
    // ends when the menu is deleted earlier.
    auto *menu = new QMenu();
    new MenuModelSync(m_rootItem, menu, -1);
    QPointer<QMenu> guard(menu);
    CHECKED_CONNECT(this, &QObject::destroyed, menu, [guard] {
        if (guard)
            guard->deleteLater();
    });
    return menu;
}

// Runs when the menu is finished and again at each change of the UI language, which is why the
// builders can leave the texts empty.
void PresenceHelper::setTexts()
{
    if (!m_rootItem) {
        LOG(4) << "No presence menu to name";
        return;
    }
    m_rootItem->setText(m_useConferaPresence ? tr("Do not disturb") : tr("Presence"));
    const QList<MenuBarItem *> items = menuModel()->itemList();
    for (MenuBarItem *item : items) {
        // Validity is tested and not the number, since the first duration is 0 and needs its text
        // too.
        if (!item->userData().isValid())
            continue;
        const int value = item->userData().toInt();
        item->setText(m_useConferaPresence ? durationText(value) : availabilityText(value));
    }
    if (m_extraItem)
        m_extraItem->setText(tr("Presence settings..."));
    if (m_automaticItem)
        m_automaticItem->setText(tr("Automatic"));
    if (m_advancedHeader)
        m_advancedHeader->setText(tr("Advanced presence"));
    if (m_customHeader)
        m_customHeader->setText(tr("Custom states"));
}

// The filter sits on the application object, to which Qt sends LanguageChange when a translator is
// installed or removed. The event is not consumed, so other receivers still get it.
bool PresenceHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        setTexts();
    return QObject::eventFilter(watched, event);
}

void PresenceHelper::refreshMenuItems()
{
    if (!m_rootItem) {
        LOG(4) << "No presence menu to refresh";
        return;
    }
    const QList<MenuBarItem *> items = menuModel()->itemList();
    for (MenuBarItem *item : items) {
        // State 12 is left out of the refresh. None of the durations has that value, so in the
        // duration menu each of them is announced.
        if (item->userData().isValid() && item->userData().toInt() != 12)
            emit menuItemUpdated(1, item);
    }
    if (m_automaticItem)
        emit automaticItemUpdated(m_automaticItem);
}

void PresenceHelper::addSettingsEntry()
{
    if (!m_rootItem) {
        LOG(4) << "No presence menu for the settings entry";
        return;
    }
    // Calling this again, or with the classic menu, changes nothing, so the entry cannot appear
    // twice.
    if (m_extraItem || !m_useConferaPresence)
        return;
    MenuModel *model = menuModel();
    model->insertSubmenu(-1);
    // Without user data the entry is passed over by refreshMenuItems, so its update signal is sent
    // here, and the trigger handlers know it by its pointer.
    m_extraItem = model->insertItem(model->createItem(tr("Presence settings...")), -1);
    emit menuItemUpdated(1, m_extraItem);
    m_voteSource->addTarget(m_extraItem->stateBinder(), true, false);
}

void PresenceHelper::setPresenceMenuVote(bool enabled)
{
    // The automatic, state, duration and settings entries are targets of this source and share its
    // vote. The two headers are not; they get their votes directly.
    m_voteSource->setFirstVote(enabled);
}

void PresenceHelper::setNoteDialogStaysOnTop(bool onTop)
{
    if (m_locationDialog)
        m_locationDialog->setStaysOnTop(onTop);
}

void PresenceHelper::onAdvancedPresenceAvailable(bool available)
{
    // The headers are made under the same flag in buildClassicMenu, so a menu without the advanced
    // part ends here.
    if (!available || !m_advancedHeader || !m_customHeader)
        return;
    m_advancedHeader->stateBinder()->setSecondKindVote(true, this);
    m_customHeader->stateBinder()->setSecondKindVote(true, this);
    MenuModel *model = menuModel();
    model->insertSubmenu(model->indexOf(m_customHeader));
}

void PresenceHelper::onMenuItemTriggered(MenuBarItem *item)
{
    LOG(1) << "Presence menu entry chosen";
    if (!item)
        return;
    if (item == m_extraItem) {
        emit presenceSettingsRequested();
        return;
    }
    // The settings and automatic entries carry no number and must be told by pointer before the
    // user data are read. An entry without user data, such as a header, gives 0 and is refused
    // below.
    const int state = item == m_automaticItem ? AutomaticState : item->userData().toInt();
    if (state <= 0) {
        LOG(2) << "Presence menu entry without a state";
        return;
    }
    CorePresenceSource *source = m_coreContext ? m_coreContext->presenceSource() : nullptr;
    // A custom state is not published at once. It is kept for publishAdvancedPresence and
    // announced, and it is stored before the signals so that a slot may call that method straight
    // away.
    if (source && source->supportsAdvancedPresence() && source->isCustomState(state)) {
        m_advancedPresenceState = state;
        emit advancedPresenceStateChanged(state);
        emit advancedPresenceRequested();
        return;
    }
    publishState(state, -1);
}

void PresenceHelper::onDurationItemTriggered(MenuBarItem *item)
{
    if (!item)
        return;
    if (item == m_extraItem) {
        emit presenceSettingsRequested();
        return;
    }
    if (!item->userData().isValid())
        return;
    // Minutes become seconds: 30 gives 1800 and 1440 gives 86400. The first entry gives 0, which
    // is not the same as the -1 passed for states chosen without a duration.
    publishState(DoNotDisturbState, item->userData().toInt() * 60);
}

void PresenceHelper::publishState(int state, int durationSeconds)
{
    if (!m_ownPresence) {
        LOG(4) << "No own presence to publish state" << state;
        return;
    }
    m_ownPresence->publish(state, PublishOptions, durationSeconds);
}

QString PresenceHelper::currentNumber() const
{
    return m_ownPresence ? m_ownPresence->currentTransferNumber() : QString();
}

// ---- location and advanced presence ----------------------------------------

QVariant PresenceHelper::readSetting(int key, const QVariant &absent) const
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    // The caller gets its own default for a key that is not stored. The choice matters:
    // runPublishProcedure reads the same key with different defaults.
    return scope.read(scope.makeKey(key), absent);
}

void PresenceHelper::writeSetting(int key, const QVariant &value)
{
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    // A failed write is logged and not reported back, so callers go on as if it had succeeded.
    if (!scope.write(scope.makeKey(key), value))
        LOG(3) << "Presence setting" << key << "could not be stored";
}

// Two presences count as the same when texts 4 and 7 agree; a difference in another text is not
// seen as a change. The separator keeps "ab" and "c" (ab|c) apart from "a" and "bc" (a|bc).
QString PresenceHelper::advancedPresenceKey(const AdvancedPresenceRecord &record)
{
    return record.text(4) + QLatin1String(keySeparator) + record.text(7);
}

void PresenceHelper::onConnectionReset(int reason, bool reconnected)
{
    LOG(2) << "Connection reset" << reason << "reconnected:" << reconnected;
    // With both flags cleared the next advanced presence goes out even when its key equals the
    // stored one, after the location where one is expected. A reset without reconnection leaves
    // them as they are.
    if (reconnected) {
        m_publishing = false;
        m_locationPublished = false;
    }
}

// The account counts as up when both the reported value and the object's state property are 1. A
// missing property reads as 0 and does not match. The effect is that of a reconnection.
void PresenceHelper::onCoreStateReported(int kind, QObject *object, int value)
{
    Q_UNUSED(kind)
    if (object && object->property("state").toInt() == 1 && value == 1) {
        LOG(2) << "The account is up again: presence and location are published anew";
        m_publishing = false;
        m_locationPublished = false;
    }
}

void PresenceHelper::onLocationChanged(const AdvancedPresenceRecord &record)
{
    LOG(2) << "Location changed";
    if (m_lastLocation)
        LOG(1) << "The previous location is dropped";
    m_lastLocation = std::make_unique<AdvancedPresenceRecord>(record);

    // A record without a main text (3) still counts when it reports that it has no location. For
    // any other record the flag is stored as false and the older texts stay in the settings, where
    // runPublishProcedure does not read them while the flag is false.
    const bool usable = !record.text(3).isEmpty() || record.hasNoLocation();
    writeSetting(LocationUsableSetting, usable);
    if (usable) {
        writeSetting(LocationMainTextSetting, record.text(3));
        const QString second = record.text(2);
        writeSetting(LocationSecondTextSetting, second == QString(NoSecondText) ? QString() : second);
    }
    // A held presence that has had no publish run since the last connection goes out now. Once a
    // run has taken place, a new location alone does not start another.
    if (m_pendingAdvancedPresence && !m_publishing) {
        LOG(1) << "A held advanced presence goes out with the location";
        runPublishProcedure();
    }
}

void PresenceHelper::publishLocation(const AdvancedPresenceRecord &record)
{
    // Nothing is handed to the core directly here. The first call after a connection sets
    // m_locationPublished and releases a held advanced presence; later calls just renew the stored
    // texts, and an empty main text leaves those untouched.
    if (!m_locationExpected) {
        LOG(4) << "A location was handed over although none is published";
        return;
    }
    if (!record.text(3).isEmpty()) {
        writeSetting(LocationMainTextSetting, record.text(3));
        writeSetting(LocationSecondTextSetting, record.text(2));
    }
    if (m_locationPublished)
        return;
    m_locationPublished = true;
    if (m_pendingAdvancedPresence && !m_publishing) {
        LOG(1) << "The held advanced presence goes out after the location";
        runPublishProcedure();
    }
}

void PresenceHelper::onAdvancedPresenceChanged(const AdvancedPresenceRecord &record)
{
    LOG(2) << "Advanced presence changed";
    if (m_pendingAdvancedPresence)
        LOG(1) << "The previous advanced presence is dropped";
    // The record is kept even when it is not published now, so that the run that comes later sends
    // the newest one.
    m_pendingAdvancedPresence = std::make_unique<AdvancedPresenceRecord>(record);
    const QString publishedKey = readSetting(PublishedPresenceKeySetting, QString()).toString();

    // There are three cases. An expected location that has not come yet holds the presence back;
    // after a run on this connection a new key is needed; otherwise the presence goes out even
    // with the key stored last time.
    bool publish = true;
    if (m_locationExpected && !m_locationPublished)
        publish = false; // the location's publishing takes it along
    else if (m_publishing)
        publish = advancedPresenceKey(record) != publishedKey;
    if (publish) {
        LOG(1) << "Publishing the advanced presence; published before:" << m_publishing;
        runPublishProcedure();
    }
}

// Compares the held presence with the key stored before and then asks the user, publishes, clears
// the location or does nothing. The held record stays in place, so a run after a reconnection can
// use it again.
void PresenceHelper::runPublishProcedure()
{
    if (!m_pendingAdvancedPresence) {
        LOG(4) << "No advanced presence to publish";
        return;
    }
    // Not reset at the end of the run: the flag says that a run has taken place since the last
    // connection, not that one is in progress.
    m_publishing = true;
    // A copy is worked on, because a slot of the signal below could replace the held record.
    const AdvancedPresenceRecord pending = *m_pendingAdvancedPresence;
    const bool changed =
        advancedPresenceKey(pending) != readSetting(PublishedPresenceKeySetting, QString()).toString();
    LOG(1) << "Publish run; the advanced presence changed:" << changed;

    // Sent before the dialog may be shown, so that it opens with the current data. The last
    // location goes along while the presence is unchanged; a new presence comes with an empty
    // record.
    emit presenceNoteDataChanged(pending, m_lastLocation && !changed ? *m_lastLocation
                                                                      : AdvancedPresenceRecord());

    const bool doNotAsk = readSetting(DoNotAskSetting, false).toBool();
    // Asking takes a new key, no stored wish to be left alone and a stored yes to publishing; with
    // nothing stored the default false skips the question. The run ends here, and the answer
    // arrives in applyLocationChoice.
    if (changed && !doNotAsk && readSetting(PublishLocationSetting, false).toBool()) {
        LOG(1) << "Asking before the location goes out";
        showLocationPublish();
        return;
    }

    // The default is true this time, so without a stored answer the location is published and no
    // question is asked. A stored false leads to the branch below.
    if (readSetting(PublishLocationSetting, true).toBool()) {
        AdvancedPresenceRecord record = pending;
        if (readSetting(LocationUsableSetting, false).toBool()) {
            // Texts 2 to 6 are emptied first, so that nothing from the presence is mixed with the
            // stored location. Then 3 is filled in, and 2 when there is one.
            for (int n = 2; n <= 6; ++n)
                record.setText(n, QString());
            record.setText(3, readSetting(LocationMainTextSetting, QString()).toString());
            const QString second = readSetting(LocationSecondTextSetting, QString()).toString();
            if (!second.isEmpty())
                record.setText(2, second);
        }
        // The key is made from the held record and not from the edited one, whose text 4 may just
        // have been emptied. That key would differ at the next comparison, and the same presence
        // would look changed.
        if (changed)
            writeSetting(PublishedPresenceKeySetting, advancedPresenceKey(pending));
        LOG(1) << "Publishing the location; any location text:" << !record.hasNoLocation();
        publishLocationRecord(record, false);
    } else if (!m_locationExpected && !readSetting(PublishLocationSetting, false).toBool()) {
        LOG(1) << "Clearing the published location";
        // Reached with a stored refusal while no location is expected. Forcing skips the
        // comparison with the core's location, so the empty record is handed over in any case.
        publishLocationRecord(AdvancedPresenceRecord(), true);
    }
}

void PresenceHelper::publishLocationRecord(const AdvancedPresenceRecord &record, bool forced)
{
    // Location texts are personal: only their lengths go to the log.
    LOG(2) << "Location text lengths" << record.text(2).size() << record.text(5).size()
           << record.text(4).size() << record.text(6).size() << record.text(3).size();
    if (!m_ownPresence) {
        LOG(4) << "No own presence to publish the location";
        return;
    }
    // Nothing is sent when both the new and the current location are empty. An empty record still
    // goes out when the core has a location, because that clears it.
    if (!forced && record.hasNoLocation() && m_ownPresence->currentLocation().hasNoLocation())
        return;
    LOG(1) << "Handing the location to the core; forced:" << forced;
    m_ownPresence->publishLocation(record);
    emit locationPublished();
}

void PresenceHelper::applyLocationChoice(const AdvancedPresenceRecord &record, bool doNotAsk, bool share)
{
    // Cancel leaves everything as it was: the stored answers and the
    // location that others see.
    if (!share) {
        LOG(2) << "The location question was cancelled; nothing changes";
        return;
    }
    // The answers are stored before publishing. A yes also turns on PublishLocationSetting, so
    // with doNotAsk set later runs publish without the dialog.
    writeSetting(DoNotAskSetting, doNotAsk);
    writeSetting(PublishLocationSetting, true);
    publishLocationRecord(record, false);
}

// Serves both the question from runPublishProcedure and the core's own request. raise and
// activateWindow bring a dialog forward that is open already.
void PresenceHelper::showLocationPublish()
{
    if (!m_locationDialog)
        return;
    m_locationDialog->applyCoreSetting();
    m_locationDialog->show();
    m_locationDialog->raise();
    m_locationDialog->activateWindow();
}

// Publishes the state that onMenuItemTriggered kept when a custom entry was chosen, so that choice
// must come first.
void PresenceHelper::publishAdvancedPresence(const QDateTime &until, const QString &transferNumber,
                                             bool ringReminder, bool alertMeFirst, int numberOfRings)
{
    // The transfer number is personal: only its length goes to the log.
    LOG(1) << "Advanced presence until" << until << "transfer number of length"
           << transferNumber.size() << "ring reminder" << ringReminder << "alert me first"
           << alertMeFirst << "rings" << numberOfRings;
    if (!m_ownPresence) {
        LOG(4) << "No own presence for the advanced presence";
        return;
    }
    // The details are set before the publish call, so that the state does not go out with those of
    // an earlier one.
    m_ownPresence->setEndTime(until);
    m_ownPresence->setTransferNumber(transferNumber);
    m_ownPresence->setRingReminder(ringReminder);
    m_ownPresence->setAlertMeFirst(alertMeFirst);
    m_ownPresence->setNumberOfRings(numberOfRings);
    m_ownPresence->publish(m_advancedPresenceState, PublishOptions, -1);
}

// The lambda holds copies of the texts and nothing of the helper, so the box can open even if the
// helper is gone by then.
void PresenceHelper::showPresenceNotice(bool available)
{
    const QString title = tr("Presence");
    const QString text = available ? tr("Your presence is set automatically again.")
                                   : tr("Your presence cannot be set automatically at the moment.");
    // Not waited for; the box shows on a later event-loop turn.
    QTimer::singleShot(0, [title, text] {
        openMessageBox(title, text, false, QDialogButtonBox::Ok);
    });
}

// ---- texts ----------------------------------------------------------------

QString PresenceHelper::availabilityText(int state, bool allowManual, bool isManual,
                                         bool withOnlineStates)
{
    const bool manual = allowManual && isManual;
    // Several numbers share one text. The inactive, away, available and busy groups give an empty
    // string without withOnlineStates and carry the manual mark when it applies: state 7 set by
    // hand reads "Away (set by you)". State 33 reads "Available" regardless of the flags, and an
    // unknown number gives an empty string.
    switch (state) {
    case 1:
        return tr("Offline");
    case 2:
    case 3:
        return !withOnlineStates ? QString() : manual ? tr("Inactive (set by you)") : tr("Inactive");
    case 4:
    case 7:
    case 8:
        return !withOnlineStates ? QString() : manual ? tr("Away (set by you)") : tr("Away");
    case 5:
    case 11:
        return tr("Unavailable");
    case 6:
    case 16:
    case 17:
        return tr("On a call");
    case 9:
    case 12:
        return !withOnlineStates ? QString() : manual ? tr("Available (set by you)") : tr("Available");
    case 10:
        return tr("Be right back");
    case 13:
    case 18:
    case 19:
    case 21:
        return !withOnlineStates ? QString() : manual ? tr("Busy (set by you)") : tr("Busy");
    case 14:
    case 15:
    case 28:
        return tr("Presenting");
    case 20:
        return tr("Away from the office");
    case 22:
        return tr("Focusing");
    case 23:
        return tr("On a video call");
    case 25:
        return tr("Out to lunch");
    case 26:
        return tr("On vacation");
    case 27:
        return tr("Working remotely");
    case 29:
        return tr("Out of office");
    case 30:
        return tr("Stepped out");
    case 31:
        return tr("In a meeting");
    case 32:
        return tr("Commuting");
    case 33:
        return tr("Available");
    default:
        return QString();
    }
}

QString PresenceHelper::presenceName(int state, bool allowManual, bool isManual)
{
    return availabilityText(state, allowManual, isManual, true);
}

QString PresenceHelper::customStateToText(int state)
{
    // Accepts the nine states of the custom part of the menu. 20 has a wording of its own here,
    // "Out for the day", where availabilityText says "Away from the office".
    switch (state) {
    case 20:
        return tr("Out for the day");
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        return availabilityText(state);
    default:
        return QString();
    }
}

QString PresenceHelper::durationText(int minutes)
{
    if (minutes == 0)
        return tr("Turn off do not disturb");
    if (minutes == 30)
        return tr("For %1 minutes").arg(30);
    // Whole hours by integer division: 60 gives 1 and 1440 gives 24. The %n form lets a
    // translation choose between singular and plural.
    return tr("For %n hour(s)", nullptr, minutes / 60);
}

bool PresenceHelper::isConferaDnDEnabled(int state) const
{
    return m_useConferaPresence && state == DoNotDisturbState;
}

bool PresenceHelper::isConferaOoOEnabled(int state) const
{
    return m_useConferaPresence && state == 29;
}

QString PresenceHelper::conferaAvailabilityText(int state, const QDateTime &lastActive,
                                                const QDateTime &expiration) const
{
    QString text;
    // The wording differs from availabilityText for the same numbers: 17 is "In a meeting" here
    // and "On a call" there, so one cannot replace the other. States 21 and 29 alone leave the
    // switch with a text and may get an end time; the others return at once.
    switch (state) {
    case 7:
        return lastActiveText(lastActive);
    case 12:
        return tr("Active");
    case 15:
        return tr("Sharing the screen");
    case 17:
        return tr("In a meeting");
    case 23:
        return tr("On a call");
    case 22:
        return availabilityText(22);
    case 21:
        text = tr("Do not disturb");
        break;
    case 29:
        text = availabilityText(29);
        break;
    default:
        return QString();
    }
    // Without an end time the bare text is shown; with one for the next day it reads "Do not
    // disturb until tomorrow at" and the time.
    if (!expiration.isValid())
        return text;
    return tr("%1 until %2").arg(text, formatExpirationTime(expiration));
}

QString PresenceHelper::lastActiveText(const QDateTime &lastActive) const
{
    if (!lastActive.isValid())
        return QString();
    // Whole minutes decide the form. 47 is rounded down to 45 (47 / 5 * 5 in integers), 150 gives
    // 2 hours, and from 1440 minutes on the local date is shown.
    const qint64 minutes = lastActive.secsTo(m_clock()) / 60;
    if (minutes < 60)
        return tr("Active %1 minutes ago").arg(minutes / 5 * 5);
    if (minutes < 1440)
        return tr("Active %n hour(s) ago", nullptr, int(minutes / 60));
    return tr("Last active %1")
        .arg(QLocale::system().toString(lastActive.toLocalTime().date(), QLocale::ShortFormat));
}

QString PresenceHelper::formatExpirationTime(const QDateTime &time) const
{
    if (!time.isValid())
        return QString();
    const QDateTime local = time.toLocalTime();
    // Counts calendar days in local time, not spans of 24 hours: at 23:50 an end at 00:10 is one
    // day ahead and reads as tomorrow. A later date, or one already past, is written out.
    const qint64 days = m_clock().toLocalTime().date().daysTo(local.date());
    const QString timeText = formatTimeWithoutSeconds(local.time());
    if (days == 0)
        return timeText;
    if (days == 1)
        return tr("tomorrow at %1").arg(timeText);
    return tr("%1 at %2").arg(QLocale::system().toString(local.date(), QLocale::ShortFormat), timeText);
}
