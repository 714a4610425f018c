// The remote-locations group of the Incoming Calls page: an explanation, the
// service's option, a row per location and a free row for adding one. Every
// edit of a row goes to the provider at once; a changed number adds a new
// location with the row's values, which takes the old one's place, and the
// old one is removed only once the new one is there.

#include "settings/content/IncomingCallsSettingsContent.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationModel.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "commscore/services/CoreTextServices.h"
#include "menus/model/VoteAggregator.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/AnywhereLocationItem.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"

#include <algorithm>

namespace {

// Two numbers count as one when their normalized forms are equal, so a mere change of spelling
// does not lead to a replacement. onLocationAdded and onLocationItemEdited both decide with this
// test.
bool sameLocationNumber(const QString &a, const QString &b)
{
    return CommsCore::normalizePhoneNumber(a) == CommsCore::normalizePhoneNumber(b);
}

// The row's values as a location holds them.
RemoteLocation::Values locationRowValues(const AnywhereLocationItem *row, const QString &number)
{
    // The number comes from the caller, not from the row: onLocationItemEdited passes the
    // location's own number for an update in place and the trimmed new one for a replacement.
    RemoteLocation::Values values;
    values.number = number;
    values.description = row->locationDescription();
    values.active = row->isActive();
    values.dontDivertCalls = row->dontDivertCalls();
    values.answerConfirmation = row->answerConfirmation();
    values.callControl = row->callControl();
    return values;
}

} // namespace

// Creates the column on the first call and adds the same column to the section on later ones.
// Without the remote-locations service nothing is added, and bindLocations then stops for want of
// a column.
void IncomingCallsSettingsContent::addLocationsColumn()
{
    CallService *service = m_manager->service(CallService::RemoteLocations);
    if (!service)
        return;
    if (!m_locationsColumn) {
        auto *column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::NoText, m_section);
        m_locationsColumn = column;
        // The column may go before the service does, so the lambda holds a guarded pointer.
        // deleteLater leaves the deletion to the event loop instead of doing it inside the
        // service's destroyed signal.
        const QPointer<SettingsItem> guardedColumn(column);
        const bool ok = CHECKED_CONNECT(service, &QObject::destroyed, column, [guardedColumn] {
            if (guardedColumn)
                guardedColumn->deleteLater();
        });
        checkItemConnection(ok, QStringLiteral("Binding the remote-locations column:"),
                            SettingsItemTextId::AnywhereLocations);
        if (m_availabilityVote)
            m_availabilityVote->addVoter(column);
    }
    m_section->addItem(m_locationsColumn);
}

// Needs the column from addLocationsColumn. Once the group exists a further call only reads the
// service pointer again, so the signals below are not connected a second time.
void IncomingCallsSettingsContent::bindLocations()
{
    m_remoteLocations = m_account->remoteLocationService();
    if (!m_remoteLocations || !m_locationsColumn || m_locationsGroup)
        return;
    RemoteLocationService *service = m_remoteLocations;
    const QPointer<SettingsItem> guardedColumn(m_locationsColumn);
    bool ok = CHECKED_CONNECT(service, &RemoteLocationService::idleChanged, guardedColumn.data(),
                              [guardedColumn](bool idle) {
                                  if (guardedColumn)
                                      guardedColumn->setWaiting(!idle);
                              });
    // idleChanged tells only of later changes, so the present state is read once here. Waiting is
    // the opposite of idle in both places.
    guardedColumn->setWaiting(!service->isIdle());
    // The connect stands before "&& ok" on purpose: the other way round, one failed connection
    // would short-circuit the expression and the following ones would never be made.
    ok = CHECKED_CONNECT(service, &RemoteLocationService::listChanged, this,
                         &IncomingCallsSettingsContent::rebuildLocations)
         && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::locationAdded, this,
                         &IncomingCallsSettingsContent::onLocationAdded)
         && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::locationRemoved, this,
                         &IncomingCallsSettingsContent::onLocationRemoved)
         && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::locationChanged, this,
                         &IncomingCallsSettingsContent::onLocationChanged)
         && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::requestSucceeded, this,
                         &IncomingCallsSettingsContent::onLocationRequestSucceeded)
         && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::requestFailed, this,
                         &IncomingCallsSettingsContent::onLocationRequestFailed)
         && ok;
    checkItemConnection(ok, QStringLiteral("Following the remote locations:"), SettingsItemTextId::AnywhereLocations);
    buildLocations();
}

// Builds the group from top to bottom: explanation, option, list of locations, free row. The group
// joins the column last, when its content is complete. m_locationsGroup and m_locationsList must
// be set before rebuildLocations runs, since it and updateLocationsSummary return early without
// them.
void IncomingCallsSettingsContent::buildLocations()
{
    using namespace SettingsItemTextId;
    RemoteLocationService *service = m_remoteLocations;
    if (!service || !m_locationsColumn)
        return;
    auto *group = new SettingsItem(SettingsItemType::DropDownWithColumn, this, AnywhereLocations, m_locationsColumn);
    m_locationsGroup = group;
    bool ok = CHECKED_CONNECT(group, &SettingsItem::onChanged, this,
                              &IncomingCallsSettingsContent::onLocationsGroupOpened);
    group->addChild(new SettingsItem(SettingsItemType::Label, this, AnywhereLocationsDesc, group));

    // The option shows what the provider holds; only the user's changes go
    // to it.
    auto *option = new SettingsItem(SettingsItemType::Checkbox, this, AnywhereLocationsOption, group);
    showCoreOn(option, service->option());
    const QPointer<SettingsItem> guardedOption(option);
    const QPointer<RemoteLocationService> guardedService(service);
    // isShowingCoreValue tells a value shown from the service from a click of the user. Without
    // the test, a change reported by optionChanged would be sent straight back to the service.
    ok = CHECKED_CONNECT(option, &SettingsItem::onChanged, service, [guardedOption, guardedService](bool on) {
             if (guardedOption && guardedService && !guardedOption->isShowingCoreValue())
                 guardedService->setOption(on);
         }) && ok;
    ok = CHECKED_CONNECT(service, &RemoteLocationService::optionChanged, option,
                         [guardedOption](bool on) { showCoreOn(guardedOption, on); })
         && ok;
    group->addChild(option);

    // The rows of the locations have a column of their own, so rebuildLocations can clear it
    // without touching the option above or the free row below.
    auto *list = new SettingsItem(SettingsItemType::Column, this, AnywhereLocation, group);
    m_locationsList = list;
    group->addChild(list);

    // The free row has no location and is not passed to bindLocationItem: only its number is
    // followed, by onNewLocationNumber.
    auto *freeRow = new AnywhereLocationItem(this, AnywhereLocation, nullptr, group);
    m_newLocationRow = freeRow;
    rebuildLocations();
    ok = CHECKED_CONNECT(freeRow, &AnywhereLocationItem::phoneNumberChanged, this,
                         &IncomingCallsSettingsContent::onNewLocationNumber)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding the remote-locations group:"), AnywhereLocations);
    freeRow->setAllowExpansion(false);
    group->addChild(freeRow);
    m_locationsColumn->addChild(group);
}

// Drops the rows and makes them anew in the order of the service's model. Runs once while the
// group is built and again on each listChanged.
void IncomingCallsSettingsContent::rebuildLocations()
{
    if (!m_remoteLocations || !m_locationsList) {
        LOG(4) << "The remote locations cannot be shown without their service and list";
        return;
    }
    m_locationsList->clearChildren();
    // Values waiting for a replacement stay for the location they wait for.
    const QList<RemoteLocation *> locations = m_remoteLocations->locationModel()->locations();
    for (RemoteLocation *location : locations) {
        addLocationRow(location, -1);
        // The row already shows what the location holds at this moment; details that come later
        // reach it through onLocationChanged.
        m_remoteLocations->requestDetails(location);
    }
    updateLocationsSummary();
}

// Adds a row for the location, at the index or, when that is negative, at the end. A null location
// adds nothing.
void IncomingCallsSettingsContent::addLocationRow(RemoteLocation *location, int index)
{
    if (!m_locationsList || !location)
        return;
    // A rebuild makes new rows for locations that live on. The set keeps each of them connected
    // once; otherwise every rebuild would add another round of calls for the same change.
    if (!m_followedLocations.contains(location)) {
        m_followedLocations.insert(location);
        bool ok = CHECKED_CONNECT(location, &RemoteLocation::changed, this,
                                  &IncomingCallsSettingsContent::updateLocationsSummary);
        ok = CHECKED_CONNECT(location, &RemoteLocation::updated, this,
                             &IncomingCallsSettingsContent::onLocationChanged)
             && ok;
        // The pointer serves only as a key here and is not dereferenced. Removing it matters
        // because a later location may get the same address and would then be taken for one
        // already followed.
        ok = CHECKED_CONNECT(location, &QObject::destroyed, this,
                             [this, location] { m_followedLocations.remove(location); })
             && ok;
        checkItemConnection(ok, QStringLiteral("Following a remote location:"), SettingsItemTextId::AnywhereLocation);
    }
    auto *row = new AnywhereLocationItem(this, SettingsItemTextId::AnywhereLocation, location, m_locationsList);
    // The row is filled before its signals are bound, so the first filling cannot be mistaken for
    // an edit by the user.
    row->setFromLocation(location);
    bindLocationItem(row);
    if (index >= 0)
        m_locationsList->insertChild(row, index);
    else
        m_locationsList->addChild(row);
}

// All six signals lead to one slot, which finds the row through sender() and reads its values as a
// whole. A new editable value of the row needs its connection here and its line in
// locationRowValues.
void IncomingCallsSettingsContent::bindLocationItem(AnywhereLocationItem *row)
{
    bool ok = CHECKED_CONNECT(row, &SettingsItem::activeChanged, this,
                              &IncomingCallsSettingsContent::onLocationItemEdited);
    ok = CHECKED_CONNECT(row, &AnywhereLocationItem::phoneNumberChanged, this,
                         &IncomingCallsSettingsContent::onLocationItemEdited)
         && ok;
    ok = CHECKED_CONNECT(row, &AnywhereLocationItem::locationDescriptionChanged, this,
                         &IncomingCallsSettingsContent::onLocationItemEdited)
         && ok;
    ok = CHECKED_CONNECT(row, &AnywhereLocationItem::dontDivertCallsChanged, this,
                         &IncomingCallsSettingsContent::onLocationItemEdited)
         && ok;
    ok = CHECKED_CONNECT(row, &AnywhereLocationItem::answerConfirmationChanged, this,
                         &IncomingCallsSettingsContent::onLocationItemEdited)
         && ok;
    ok = CHECKED_CONNECT(row, &AnywhereLocationItem::callControlChanged, this,
                         &IncomingCallsSettingsContent::onLocationItemEdited)
         && ok;
    checkItemConnection(ok, QStringLiteral("Binding a remote-location row:"), SettingsItemTextId::AnywhereLocation);
}

// Collects the rows of a location from last to first; a null location or a list not yet built
// gives none. The result is a list of its own, so onLocationRemoved can delete the rows while
// walking through it.
QList<AnywhereLocationItem *> IncomingCallsSettingsContent::locationRows(const RemoteLocation *location) const
{
    QList<AnywhereLocationItem *> rows;
    if (!m_locationsList || !location)
        return rows;
    const QList<SettingsItem *> children = m_locationsList->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *row = qobject_cast<AnywhereLocationItem *>(*it);
        if (row && row->location() == location)
            rows.append(row);
    }
    return rows;
}

// Tells a replacement from a plain addition by comparing the new number with the one waiting in
// m_pendingLocation. Only the replacement path removes an old location.
void IncomingCallsSettingsContent::onLocationAdded(RemoteLocation *location)
{
    if (!location || !m_remoteLocations)
        return;
    if (m_pendingLocation && sameLocationNumber(location->number(), m_pendingLocation->number())) {
        // The replacement of a changed number: the new location takes the
        // row's values and the old one's place, then the old one goes.
        location->setValues(m_pendingLocation->values());
        m_remoteLocations->updateLocation(location);
        // Index and old location are copied before the waiting state is cleared, and that state is
        // cleared before removeLocation is called. Example: in rows A, B, C the number of B
        // changes, so the index is 1; the new row makes it A, new, B, C, and once the removal of B
        // is reported, A, new, C remain.
        const int index = m_pendingLocationRow;
        const QPointer<RemoteLocation> replaced = m_replacedLocation;
        delete m_pendingLocation.data();
        m_replacedLocation.clear();
        m_pendingLocationRow = 0;
        addLocationRow(location, index);
        if (replaced)
            m_remoteLocations->removeLocation(replaced);
    } else {
        // The free row is emptied for the next entry. Should this trigger onNewLocationNumber, it
        // finds an empty number and adds nothing.
        if (m_newLocationRow) {
            m_newLocationRow->setActive(false);
            m_newLocationRow->setPhoneNumber(QString());
        }
        addLocationRow(location, -1);
    }
    updateLocationsSummary();
}

// The rows go only when the service reports the removal, not when it is requested, so a location
// whose removal fails keeps its row.
void IncomingCallsSettingsContent::onLocationRemoved(RemoteLocation *location)
{
    for (AnywhereLocationItem *row : locationRows(location))
        delete row;
    updateLocationsSummary();
}

// Shows the location's values in its rows. Signals the rows send meanwhile are ignored by
// onLocationItemEdited, which checks isSettingFromLocation.
void IncomingCallsSettingsContent::onLocationChanged(RemoteLocation *location)
{
    for (AnywhereLocationItem *row : locationRows(location))
        row->setFromLocation(location);
}

// Checks the trimmed number of the free row and asks the service to add it. An empty number only
// clears the error; one that fails the check stays in the row with the error and is not sent.
void IncomingCallsSettingsContent::onNewLocationNumber()
{
    AnywhereLocationItem *row = m_newLocationRow;
    if (!row || row->isSettingFromLocation() || !m_remoteLocations)
        return;
    const QString number = row->phoneNumber().trimmed();
    if (number.isEmpty()) {
        row->setErrorTextId(SettingsItemTextId::NoError);
        return;
    }
    if (!PhoneNumberInput::isAcceptable(number)) {
        LOG(2) << "A remote-location number of" << number.size() << "characters does not pass the check";
        row->setErrorTextId(SettingsItemTextId::InvalidPhoneNumber);
        return;
    }
    row->setErrorTextId(SettingsItemTextId::NoError);
    // The number stays in the row until the answer: onLocationAdded empties the row,
    // onLocationRequestFailed marks it with the error.
    m_remoteLocations->addLocation(number, row->isActive());
}

// Works only as a slot of a row's signal, because sender() names the row; a direct call finds none
// and does nothing. An empty number removes the location, the same number updates it, another
// number starts a replacement.
void IncomingCallsSettingsContent::onLocationItemEdited()
{
    auto *row = qobject_cast<AnywhereLocationItem *>(sender());
    if (!row || row->isSettingFromLocation() || !row->location() || !m_remoteLocations)
        return;
    RemoteLocation *location = row->location();
    const QString number = row->phoneNumber().trimmed();
    if (number.isEmpty()) {
        m_remoteLocations->removeLocation(location);
        return;
    }
    // While the number fails the check nothing of the row is sent, not even a switch changed in
    // the meantime; the location keeps its former values.
    if (!PhoneNumberInput::isAcceptable(number)) {
        LOG(2) << "A remote-location number of" << number.size() << "characters does not pass the check";
        row->setErrorTextId(SettingsItemTextId::InvalidPhoneNumber);
        return;
    }
    // Only the error of the number check is cleared here. A failed request's error stays until a
    // request for the location succeeds.
    if (row->errorTextId() == SettingsItemTextId::InvalidPhoneNumber)
        row->setErrorTextId(SettingsItemTextId::NoError);
    if (sameLocationNumber(number, location->number())) {
        // The location keeps its number as it was written before; a different spelling typed in
        // the row is not taken over.
        location->setValues(locationRowValues(row, location->number()));
        m_remoteLocations->updateLocation(location);
        return;
    }
    // Another number: a new location with the row's values; the old one
    // stays until the new one is there.
    delete m_pendingLocation.data();
    // This object only holds the wanted values and number for onLocationAdded; it is not handed to
    // the service. One replacement can wait at a time, so a newer one discards the values of the
    // one before.
    m_pendingLocation = new RemoteLocation(locationRowValues(row, number), this);
    m_replacedLocation = location;
    const int index = m_locationsList ? m_locationsList->childItems().indexOf(row) : -1;
    // indexOf gives -1 when the row is not in the list. Taken as it is, addLocationRow would
    // append; with qMax the new row goes to the top, at index 0.
    m_pendingLocationRow = qMax(0, index);
    // Called last, so the waiting values, the old location and the index are in place however soon
    // the answer comes.
    m_remoteLocations->addLocation(number, row->isActive());
}

void IncomingCallsSettingsContent::onLocationRequestSucceeded(RemoteLocation *location)
{
    setLocationError(location, SettingsItemTextId::NoError);
}

// With a location, the failure concerns that location and a waiting replacement is left alone. A
// null location means a failed addition, which ends the waiting replacement whichever branch shows
// the error.
void IncomingCallsSettingsContent::onLocationRequestFailed(RemoteLocation *location, int code,
                                                           const ErrorDetail &detail)
{
    m_locationErrorCode = code;
    m_locationErrorDetail = detail;
    if (location) {
        setLocationError(location, SettingsItemTextId::AnywhereLocationFailed);
        return;
    }
    // A failed addition: a replacement's old location stays as it was, or
    // the free row keeps the number with the reason.
    if (m_replacedLocation) {
        // The rows return to the old location's values first, which takes back the typed number,
        // and get the error afterwards.
        RemoteLocation *replaced = m_replacedLocation;
        for (AnywhereLocationItem *row : locationRows(replaced))
            row->setFromLocation(replaced);
        setLocationError(replaced, SettingsItemTextId::AnywhereLocationFailed);
    } else if (m_newLocationRow && !m_newLocationRow->phoneNumber().trimmed().isEmpty()) {
        m_newLocationRow->setErrorTextId(SettingsItemTextId::AnywhereLocationFailed);
    } else {
        // With a null location no row is found, so the error lands on the column.
        setLocationError(nullptr, SettingsItemTextId::AnywhereLocationFailed);
    }
    delete m_pendingLocation.data();
    m_replacedLocation.clear();
    m_pendingLocationRow = 0;
}

// An error shows on the location's rows, or on the column when there are none. NoError does not
// return early: it clears the rows and the column, so a success also removes an error shown there
// earlier.
void IncomingCallsSettingsContent::setLocationError(RemoteLocation *location, int errorTextId)
{
    const QList<AnywhereLocationItem *> rows = locationRows(location);
    for (AnywhereLocationItem *row : rows)
        row->setErrorTextId(errorTextId);
    if (!rows.isEmpty() && errorTextId != SettingsItemTextId::NoError)
        return;
    if (m_locationsColumn)
        m_locationsColumn->setErrorTextId(errorTextId);
}

// Marks the group active while at least one location is. With none active, the hint is set only if
// the group is on; otherwise onLocationsGroupOpened sets it at the next opening.
void IncomingCallsSettingsContent::updateLocationsSummary()
{
    if (!m_locationsGroup)
        return;
    const bool any = anyLocationActive();
    if (any)
        m_locationsGroup->setErrorTextId(SettingsItemTextId::NoError);
    else if (m_locationsGroup->isOn())
        m_locationsGroup->setErrorTextId(SettingsItemTextId::AnywhereLocationsNoneActive);
    m_locationsGroup->setActive(any);
}

void IncomingCallsSettingsContent::onLocationsGroupOpened(bool open)
{
    if (open && !anyLocationActive() && m_locationsGroup)
        m_locationsGroup->setErrorTextId(SettingsItemTextId::AnywhereLocationsNoneActive);
}

// Asks the service's model, not the rows, so the free row and edits not yet taken over do not
// count. An empty model gives false.
bool IncomingCallsSettingsContent::anyLocationActive() const
{
    if (!m_remoteLocations)
        return false;
    const QList<RemoteLocation *> locations = m_remoteLocations->locationModel()->locations();
    return std::any_of(locations.cbegin(), locations.cend(),
                       [](const RemoteLocation *location) { return location->isActive(); });
}
