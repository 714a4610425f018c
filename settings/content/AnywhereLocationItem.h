#pragma once

// One row of the remote-locations group on the Incoming Calls page: a phone
// the account's calls may reach (its RemoteLocation), with its number, its
// description, whether it is on (the item's active) and three call-handling
// switches; or, without a location, the free row where the user types the
// number of a new one. The row holds the values shown; the page hands the
// user's edits to the location service. Values copied from the location
// (setFromLocation) are announced like edits, with isSettingFromLocation
// true while they are, so that nothing the provider said goes back to it.

#include "settings/model/SettingsItem.h"

#include <QPointer>
#include <QString>

#include "commscore/services/callservices/RemoteLocation.h"

class AnywhereLocationItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString locationDescription READ locationDescription WRITE setLocationDescription NOTIFY
                   locationDescriptionChanged)
    Q_PROPERTY(bool dontDivertCalls READ dontDivertCalls WRITE setDontDivertCalls NOTIFY dontDivertCallsChanged)
    Q_PROPERTY(bool answerConfirmation READ answerConfirmation WRITE setAnswerConfirmation NOTIFY
                   answerConfirmationChanged)
    Q_PROPERTY(bool callControl READ callControl WRITE setCallControl NOTIFY callControlChanged)
    Q_PROPERTY(bool allowExpansion READ allowExpansion WRITE setAllowExpansion NOTIFY allowExpansionChanged)
    // The longest description the provider keeps.
    Q_PROPERTY(int maximumDescriptionLength READ maximumDescriptionLength CONSTANT)

public:
    AnywhereLocationItem(SettingsPageContent *owner, int textId, RemoteLocation *location, QObject *parent);
    ~AnywhereLocationItem() override;

    RemoteLocation *location() const { return m_location.data(); }
    bool isSettingFromLocation() const { return m_settingFromLocation; }

    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString &number);
    QString locationDescription() const { return m_description; }
    // Cut to the provider's length.
    void setLocationDescription(const QString &description);
    bool dontDivertCalls() const { return m_dontDivertCalls; }
    void setDontDivertCalls(bool dontDivert);
    bool answerConfirmation() const { return m_answerConfirmation; }
    void setAnswerConfirmation(bool confirmation);
    bool callControl() const { return m_callControl; }
    void setCallControl(bool callControl);
    bool allowExpansion() const { return m_allowExpansion; }
    void setAllowExpansion(bool allow);
    int maximumDescriptionLength() const;

    // Copies the location's values into the row; a null location is logged
    // and changes nothing.
    void setFromLocation(const RemoteLocation *location);
    // Inactive, without number, description and switches (allowExpansion
    // stays), every property announced.
    virtual void clear();

signals:
    void phoneNumberChanged(const QString &number);
    void locationDescriptionChanged(const QString &description);
    void dontDivertCallsChanged(bool dontDivert);
    void answerConfirmationChanged(bool confirmation);
    void callControlChanged(bool callControl);
    void allowExpansionChanged(bool allow);

private:
    QString m_phoneNumber;
    QString m_description;
    bool m_dontDivertCalls = false;
    bool m_answerConfirmation = false;
    bool m_callControl = false;
    bool m_allowExpansion = true;
    const QPointer<RemoteLocation> m_location;
    bool m_settingFromLocation = false;
};
