/*
 * Keeps the ring sound and the ringing report in step with the monitored lines of a contact list.
 * refresh() and the list's row and reset signals decide which contacts are watched, and each
 * watched contact's latest state is kept by contact key. Any change of rows or state ends in
 * evaluateSound(), which starts or stops the sound from the whole set of states, and then in
 * ringingChanged. refresh() has to run before anything can be heard, since it makes the sound;
 * until then ringing lines are still tracked and reported.
 */
#include "ui/mainwindow/blf/BlfWindowHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QAbstractItemModel>

BlfWindowHelper::BlfWindowHelper(CoreAccount *coreContext, QAbstractItemModel *contactsModel, QObject *parent)
    : QObject(parent)
    , m_contactsModel(contactsModel)
    , m_coreContext(coreContext)
{
    if (!contactsModel) {
        LOG(4) << "The busy-lamp field has no list of lines to watch";
        return;
    }
    CHECKED_CONNECT(contactsModel, &QAbstractItemModel::rowsInserted, this, &BlfWindowHelper::onRowsInserted);
    CHECKED_CONNECT(contactsModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    &BlfWindowHelper::onRowsAboutToBeRemoved);
    CHECKED_CONNECT(contactsModel, &QAbstractItemModel::modelAboutToBeReset, this,
                    &BlfWindowHelper::onModelAboutToBeReset);
    CHECKED_CONNECT(contactsModel, &QAbstractItemModel::modelReset, this, &BlfWindowHelper::onModelReset);
}

BlfWindowHelper::~BlfWindowHelper() = default;

bool BlfWindowHelper::isAnyLineRinging() const
{
    // The first line in state 3 settles the answer; an empty watch list gives false, so a list
    // that loses its last line counts as not ringing.
    for (auto it = m_lineStates.cbegin(); it != m_lineStates.cend(); ++it) {
        if (it.value() == RingingState)
            return true;
    }
    return false;
}

void BlfWindowHelper::refresh()
{
    if (m_contactsModel)
        watchRows(0, m_contactsModel->rowCount() - 1);
    // A later refresh() keeps the existing sound. The new one is connected to settingsReapplied
    // before applySoundSetting() runs below, because that call emits the signal and the sound
    // would otherwise miss it.
    if (!m_alertSound) {
        m_alertSound = new CoreResourceHandleFromSetting(m_coreContext.data(), this);
        // The ring goes on until no line rings any more.
        m_alertSound->setRepeatValue(-1);
        LOG(1) << "Busy-lamp ring sound made";
        CHECKED_CONNECT(this, &BlfWindowHelper::settingsReapplied, m_alertSound,
                        &CoreResourceHandleFromSetting::reloadStoredPath);
    }
    applySoundSetting();
}

void BlfWindowHelper::watchRows(int first, int last)
{
    if (!m_contactsModel)
        return;
    // An empty list arrives here as 0 to -1 and the loop does not run.
    for (int row = first; row <= last; ++row) {
        auto *contact = qobject_cast<Contact *>(
            m_contactsModel->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>());
        if (!contact)
            continue;
        // The old connection goes first, so that a contact watched twice, as after a second
        // refresh(), still reports each state change once.
        disconnect(contact, &Contact::lineStateChanged, this, &BlfWindowHelper::onLineStateChanged);
        CHECKED_CONNECT(contact, &Contact::lineStateChanged, this, &BlfWindowHelper::onLineStateChanged);
        m_lineStates.insert(contact->contactKey(), contact->lineState());
        m_watched.insert(contact->contactKey(), contact);
    }
}

void BlfWindowHelper::forget(Contact *contact)
{
    if (!contact)
        return;
    disconnect(contact, &Contact::lineStateChanged, this, &BlfWindowHelper::onLineStateChanged);
    m_lineStates.remove(contact->contactKey());
    m_watched.remove(contact->contactKey());
}

void BlfWindowHelper::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    watchRows(first, last);
    LOG(1) << "Busy-lamp lines added; watching" << m_lineStates.size();
    evaluateSound(-1);
    emit ringingChanged(isAnyLineRinging());
}

void BlfWindowHelper::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_contactsModel)
        return;
    // The rows are still in the model at this signal, so their contacts can be read; after the
    // removal the indexes would name other lines. Forgetting them before evaluateSound() is what
    // lets a ringing line that leaves fall silent.
    for (int row = first; row <= last; ++row) {
        forget(qobject_cast<Contact *>(
            m_contactsModel->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>()));
    }
    LOG(1) << "Busy-lamp lines removed; watching" << m_lineStates.size();
    evaluateSound(-1);
    emit ringingChanged(isAnyLineRinging());
}

void BlfWindowHelper::onModelAboutToBeReset()
{
    // The contacts come from the watch list and not from the model. The weak pointers skip those
    // already destroyed. The sound is left alone until onModelReset() has the new states, so a
    // line that rings before and after the reset is not cut off.
    const QList<QPointer<Contact>> watched = m_watched.values();
    for (const QPointer<Contact> &contact : watched) {
        if (contact)
            disconnect(contact.data(), &Contact::lineStateChanged, this, &BlfWindowHelper::onLineStateChanged);
    }
    m_watched.clear();
    m_lineStates.clear();
}

void BlfWindowHelper::onModelReset()
{
    // Clearing again drops whatever was added to the watch list between the two reset signals.
    onModelAboutToBeReset();
    if (m_contactsModel)
        watchRows(0, m_contactsModel->rowCount() - 1);
    evaluateSound(-1);
    emit ringingChanged(isAnyLineRinging());
}

void BlfWindowHelper::onLineStateChanged()
{
    auto *contact = qobject_cast<Contact *>(sender());
    if (!contact)
        return;
    LOG(0) << "Busy-lamp line" << contact->contactKey() << "state" << contact->lineState();
    m_lineStates.insert(contact->contactKey(), contact->lineState());
    evaluateSound(contact->contactKey());
    emit ringingChanged(isAnyLineRinging());
}

void BlfWindowHelper::evaluateSound(int contactKey)
{
    LOG(1) << "Busy-lamp sound for line" << contactKey << "enabled:" << m_soundEnabled << "silenced:" << m_active;
    for (auto it = m_lineStates.cbegin(); it != m_lineStates.cend(); ++it)
        LOG(1) << "Busy-lamp line" << it.key() << "state" << it.value();
    // The ring goes on while any line rings: a line that stops does not
    // silence another that still rings.
    if (m_soundEnabled && !m_active && isAnyLineRinging()) {
        // A sound already playing is left to run; starting it at each state change would begin the
        // ring anew.
        if (m_alertSound && m_alertSound->isInactive()) {
            LOG(0) << "Busy-lamp ring starts";
            m_alertSound->start();
        }
        return;
    }
    LOG(0) << "Busy-lamp ring stops";
    if (m_alertSound)
        m_alertSound->stop();
}

void BlfWindowHelper::start()
{
    m_active = true;
    if (m_alertSound)
        m_alertSound->stop();
}

void BlfWindowHelper::stop()
{
    // A line that began to ring during the silence was still recorded, so its ring can start now.
    m_active = false;
    evaluateSound(-1);
}

void BlfWindowHelper::applySoundSetting()
{
    emit settingsReapplied();
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    const bool sound = scope.read(scope.makeKey(SoundEnabledSetting), true).toBool();
    bool allowed = false;
    // Setting 24 is read only when 21 is false. With 28 true, 21 false and 24 true the sound is
    // enabled; with 24 false as well it is not. Unset values count as true.
    if (sound) {
        allowed = scope.read(scope.makeKey(ShownSetting), true).toBool();
        if (!allowed)
            allowed = scope.read(scope.makeKey(AlertWhenHiddenSetting), true).toBool();
    }
    m_soundEnabled = sound && allowed;
    LOG(1) << "Busy-lamp ring sound enabled:" << m_soundEnabled;
    evaluateSound(-1);
}
