#pragma once

#include "menus/context/ContextMenuServices.h"
#include "commscore/actions/CoreActionValue.h"
#include "commscore/CoreItemRef.h"
#include "commscore/services/CoreServiceRef.h"
#include "ui/sessions/manager/CommsWindowHost.h"

#include <QList>
#include <QPointer>
#include <QVariant>

class ActionStateBinder;
class ClipboardHelper;
class CommsSessionUiHelper;
class CommunicationsWindowManager;
class ConfigXML;
class CoreAccount;
class CoreItem;
class CoreServiceAccount;
class MediaAudioHelper;
class PresenceHelper;
class ProfilePictureHelper;
class QQuickImageProvider;

// The process-wide controller of the user interface for one signed-in
// account. The application creates it when the core library hands over the
// account, owns it, and hands it to every window controller. It makes the
// helpers every window publishes: the configuration switches, the
// profile-picture helper and the session helper always, the audio helper
// when audio calls are configured (client-config 124 or 131) and the core
// has an audio device, the presence helper when presence is configured
// (client-config 12) and the own item has a presence source.
//
// It also carries out the core actions that need the user interface (copy,
// open a link, confirm, offer a choice) for every actions provider it makes,
// and the commands native menus attach to their actions.
class UiController : public CommsWindowHost, public ContextMenuServices
{
    Q_OBJECT

public:
    // The dynamic property of a native action that names the core items its
    // command applies to (one id, or a list of ids as a QVariantList or a
    // QList<int>).
    static const char itemIdsProperty[];

    // coreService refers to the core service object through which items and
    // accounts are looked up. The alternate client passes null for the
    // manager and the spare core object.
    UiController(CoreAccount *coreContext, CoreServiceRef coreService,
                 CommunicationsWindowManager *communicationsWindowManager, QObject *spareCoreObject);
    ~UiController() override;

    ActionStateBinder *actionStateBinder() const { return m_actionStateBinder; }
    // Null when the controller has no such helper.
    PresenceHelper *presenceHelper() const { return m_presenceHelper; }
    MediaAudioHelper *mediaAudioHelper() const { return m_mediaAudioHelper; }
    ConfigXML *configXml() const { return m_configXml; }
    ProfilePictureHelper *profilePictureHelper() const { return m_profilePictureHelper; }
    CommsSessionUiHelper *commsSessionUiHelper() const override { return m_commsSessionUiHelper; }
    QObject *createErrorInfoModel(QObject *parent) const override;
    bool copyLiveMeetingDetails() override;
    QObject *presenceHelperObject() const override;
    QObject *configXmlObject() const override;
    QObject *profilePictureHelperObject() const override;
    QObject *mediaAudioHelperObject() const override;
    // The manager while it lives, else null.
    CommunicationsWindowManager *communicationsWindowManager() const;

    bool isAnyCommunicationsWindowOnTop() const override;
    // Hands the application's always-on-top choice to the presence helper's
    // open dialog when there is one.
    void setPresenceDialogStaysOnTop(bool alwaysOnTop);

    // The start-up questions of a new account; each is asked only while its
    // stored answer is missing.
    void askFirstRunQuestion();
    void askSecondFirstRunQuestion();

    // The image providers of the signed-in account (owned by the caller).
    QQuickImageProvider *createAvatarImageProvider();
    QQuickImageProvider *createPreviewImageProvider();

    // Connects the provider's actions to this controller.
    CoreActionsProvider *createActionsProvider(QObject *owner, bool callMenu,
                                               const QVariant &actionIds) override;

    // What the context menus use of the windows (ContextMenuServices).
    QMenu *presenceMenu() const override;
    QObject *audioHelper() const override;
    QObject *sessionMenuActions(QObject *session) const override;
    QAction *sessionMenuAction(QObject *session, int actionId) const override;
    QList<QAction *> sessionMenuEntries(QObject *session, QMenu *menu, int mode, int flag) const override;
    int sessionTabType(QObject *session) const override;
    SessionUiDirectory *sessionUiDirectory() const override;

signals:
    void secondQuestionPassed();

public slots:
    void showCountNotice(int count, bool flag);
    void onItemValueAction();
    void onItemFlagAction();
    void onShowAccountErrorAction();
    void onConfirmAccountAction();
    void onAccountActionConfirmed();
    void setShowProfilePictures(bool show);
    void updateServiceActionsVote();
    void onCoreAction(const CoreActionValue &action, QObject *target);
    void onActionConfirmationRequest(QObject *target, const CoreActionValue &action, QObject *session);
    void updatePresenceVote();
    void onAddressChosen();

private:
    QVariant senderActionData() const;
    // The account the sending action names by its data; null when none.
    CoreServiceAccount *senderAccount() const;
    QList<int> senderItemIds() const;
    void applyToSenderItems(bool flag);
    void openAddressChoice(CoreItem *item);
    void confirmItemOperation(CoreItem *item);
    bool readAccountSetting(int id) const;

    ConfigXML *m_configXml = nullptr;
    ProfilePictureHelper *m_profilePictureHelper = nullptr;
    MediaAudioHelper *m_mediaAudioHelper = nullptr;
    ActionStateBinder *m_actionStateBinder = nullptr;
    CoreServiceRef m_coreService;
    // Kept for the core library's sake; the controller itself does not use it.
    QObject *m_spareCoreObject = nullptr;
    PresenceHelper *m_presenceHelper = nullptr;
    QPointer<CommunicationsWindowManager> m_communicationsWindowManager;
    CommsSessionUiHelper *m_commsSessionUiHelper = nullptr;
    // Owned (child), made on first use.
    ClipboardHelper *m_clipboardHelper = nullptr;
};
