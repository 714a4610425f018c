#pragma once

#include "CoreHandle.h"

#include <QObject>
#include <QPointer>

class ActionStateBinder;
class CommunicationsWindowManager;
class ConfigXML;
class CoreAccount;
class MediaAudioHelper;
class PresenceHelper;
class ProfilePictureHelper;

// The process-wide controller of the user interface for one signed-in
// account. The application creates it when the core library hands over the
// account, owns it, and hands it to every window controller. It makes the
// helpers every window publishes: the configuration switches and the
// profile-picture helper always, the audio helper when audio calls are
// configured (client-config 124 or 131) and the core has an audio device,
// the presence helper when presence is configured (client-config 12).
class UiController : public QObject
{
    Q_OBJECT

public:
    // coreService refers to the core service object through which items and
    // accounts are looked up. The alternate client passes null for the
    // manager and the spare core object.
    UiController(CoreAccount *coreContext, CoreHandle coreService,
                 CommunicationsWindowManager *communicationsWindowManager, QObject *spareCoreObject);
    ~UiController() override;

    // Null while the controller has no such helper.
    ActionStateBinder *actionStateBinder() const;
    PresenceHelper *presenceHelper() const;
    ConfigXML *configXml() const { return m_configXml; }
    ProfilePictureHelper *profilePictureHelper() const { return m_profilePictureHelper; }
    MediaAudioHelper *mediaAudioHelper() const { return m_mediaAudioHelper; }

    // Hands the application's always-on-top choice to the presence helper
    // when there is one.
    void forwardToPresenceHelper(bool alwaysOnTop);

    // The start-up questions of a new account; each is asked only while its
    // stored answer is missing. Neither question exists in this client yet,
    // so both only note the request.
    void askFirstRunQuestion();
    void askSecondFirstRunQuestion();

    // The manager while it lives, else null.
    CommunicationsWindowManager *communicationsWindowManager() const;
    // The signed-in account the controller was built for, null once it is gone.
    CoreAccount *coreContext() const;

public slots:
    // Hand a new value to the helper when there is one.
    void setShowProfilePictures(bool show);
    void setPresenceMenuEnabled(bool enabled);

signals:
    void secondQuestionPassed();

private:
    QPointer<CoreAccount> m_coreContext;
    ActionStateBinder *m_actionStateBinder = nullptr;
    CoreHandle m_coreService;
    // Kept for the core library's sake; the controller itself does not use it.
    QObject *m_spareCoreObject = nullptr;
    ConfigXML *m_configXml = nullptr;
    ProfilePictureHelper *m_profilePictureHelper = nullptr;
    MediaAudioHelper *m_mediaAudioHelper = nullptr;
    PresenceHelper *m_presenceHelper = nullptr;
    QPointer<CommunicationsWindowManager> m_communicationsWindowManager;
};
