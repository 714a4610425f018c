// The account's requests to the user, raised through the control API and
// carried by the communications window manager's notification controller to
// their dialogs and boxes, and the user's answers back to the account: one
// pick dialog per request key, refused and withdrawn keys, the step
// confirmation under account setting 33, the password prompt and the result
// codes without a dialog, and the notices that close with the controller;
// the chat message model each chat session gets, and the attention signal.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreReadiness.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/contacts/CorePickFilter.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreAttentionState.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreRequestItem.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/ContactPickDialog.h"
#include "ui/framework/dialogs/ContactPickListModel.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/SmallListDialog.h"
#include "ui/framework/dialogs/ResultDialog.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/CommsNotificationController.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/notifications/CommsNotification.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CoreResourceHandle.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Raises requests at a signed-in account and follows them through the manager's notification
// controller to the dialogs, then follows the user's clicks back to the answers that the account
// records. Dialogs are found among the application's top-level widgets or by request key, and
// answers are filtered by kind, so a test sees both ends of a request. The account lives through
// all tests, while init makes a new manager and clears the recorded answers. cleanup drops the
// manager, deletes the windows left over and switches the step question on again. Other changes,
// such as chat messages or the attention state, last until a test undoes them.
const QString adaId = QStringLiteral("c-ada");

// The entries are pairs of a name and a value. Only the name differs between tests, which lets
// them tell from the dialog's name field whose form it was filled from.
CoreFormRecord pickForm(const QString &name)
{
    CoreFormRecord form;
    form.entries = {{QLatin1String(CoreFormRecord::OptionEntry), true},
                    {QLatin1String(CoreFormRecord::LimitEntry), 0},
                    {QLatin1String(CoreFormRecord::NameEntry), name}};
    return form;
}

// Every top-level widget of the class that exists now and is not being
// deleted.
template<class T>
QList<T *> windowsOf()
{
    QList<T *> found;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // The cast accepts subclasses too, so a window derived from T counts as one of T.
        if (auto *window = qobject_cast<T *>(widget))
            found.append(window);
    }
    return found;
}

template<class T>
void deleteWindowsOf()
{
    // The windows are deleted directly and not just closed, so they are gone on return and the
    // next test starts counting at zero.
    const QList<T *> windows = windowsOf<T>();
    for (T *window : windows)
        delete window;
}

// Keeps the order of the account's list, so the last entry is the latest answer of that kind. The
// result is a copy: fetch it again after a further click or request.
QList<CoreUserRequests::Answer> answersOf(CoreAccount *account, CoreUserRequests::Answer::Kind kind)
{
    QList<CoreUserRequests::Answer> found;
    const QList<CoreUserRequests::Answer> answers = account->userRequests()->answers();
    for (const CoreUserRequests::Answer &answer : answers) {
        if (answer.kind == kind)
            found.append(answer);
    }
    return found;
}

// Writes to the scope of this account, where the controller looks the setting up. A failed check
// marks the test as failed but returns only from this helper.
void writeAccountSetting(CoreAccount *account, int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

} // namespace

class tst_CommsNotificationController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondPickRequestRaisesTheOpenDialog();
    void refusedKeyShowsANoticeAndRejectsTheItem_data();
    void refusedKeyShowsANoticeAndRejectsTheItem();
    void withdrawnKeyOpensNothing();
    void pickDataFillsOnlyAnOpenDialog();
    void acceptedPickReachesTheAccount_data();
    void acceptedPickReachesTheAccount();
    void cancelledPickRejectsOnlyAFinalRequest_data();
    void cancelledPickRejectsOnlyAFinalRequest();
    void removedContactsReachTheAccountOfAnOpenRequest();
    void closedDialogIsForgotten();
    void pickDialogFollowsTheAccountsReadiness();
    void stepConfirmationFollowsSetting33();
    void clearedCheckBoxStopsTheQuestion();
    void resultCodes_data();
    void resultCodes();
    void passwordPromptAnswersReachTheAccount_data();
    void passwordPromptAnswersReachTheAccount();
    void noticesCloseWithTheController_data();
    void noticesCloseWithTheController();
    void requestDialogsGoWithTheControllerAnsweringNothing();
    void acceptedNotificationShowsTheSession();
    void shortListNeedsTheUserRequestObject();
    void chatMessageModel_data();
    void chatMessageModel();
    void chatSignalsReachTheControllerAndTheModel();
    void notificationsBindOnlyASessionWithItsRecord();
    void fileOnItsWayGivesAFileNotification();
    void attentionPlaysTheAlertUnlessHeld_data();
    void attentionPlaysTheAlertUnlessHeld();

private:
    // Valid only after initTestCase has set m_session.
    CoreAccount *account() const { return m_session->account(); }
    // Asked for anew on each call, because init replaces the manager and with it the controller.
    // It must not be called once a test has reset m_manager.
    CommsNotificationController *controller() const { return m_manager->notificationController(); }

    SignedInCore m_core{QStringLiteral("requests@lumeris.test"), QStringLiteral("Ada Berg")};
    CoreSession *m_session = nullptr;
    // Declared before m_manager so that it outlives the manager, which keeps being given its
    // address by init.
    NotificationWindowTracker m_tracker;
    // Rebuilt for each test and data row. Some tests reset it themselves to see what goes away
    // with it, and the reset in cleanup then does nothing.
    std::unique_ptr<CommunicationsWindowManager> m_manager;
};

void tst_CommsNotificationController::initTestCase()
{
    // The spies hand back session pointers as QVariants, for which the pointer type has to be
    // known to the meta-type system.
    qRegisterMetaType<CommunicationSession *>();
    const QJsonArray contacts{
        QJsonObject{{"id", adaId}, {"address", "ada@lumeris.test"}, {"displayName", "Ada Quill"}}};
    // The provider is given the contact while the account starts up. The chat tests look it up by
    // adaId and fail if it is not there.
    QVERIFY(m_core.start([this, contacts](QObject *) {
        return m_core.provider()->changeAccount({{"contacts", contacts}});
    }));
    m_session = m_core.session();
}

void tst_CommsNotificationController::init()
{
    // The manager binds its controller to the account as the client does.
    m_manager = std::make_unique<CommunicationsWindowManager>(
        &m_tracker, CoreHandle(account()->contextHandle()), nullptr);
    QVERIFY(m_manager->initialize(account(), nullptr));
    QVERIFY(controller());
    // The answers belong to the account, not to the manager. Without this, those of the previous
    // test would be counted again.
    account()->userRequests()->clearAnswers();
}

void tst_CommsNotificationController::cleanup()
{
    // The manager goes first and takes along the dialogs that close with its controller. The
    // deletions below catch those that stay open or still wait for their deferred deletion.
    m_manager.reset();
    deleteWindowsOf<ContactPickDialog>();
    deleteWindowsOf<SmallListDialog>();
    deleteWindowsOf<ResultDialog>();
    deleteWindowsOf<MessageBoxDialog>();
    // Two tests leave this setting switched off. Without writing it back, later step requests
    // would be answered without a dialog.
    writeAccountSetting(account(), SmallListDialog::ShowAgainSetting, true);
}

void tst_CommsNotificationController::secondPickRequestRaisesTheOpenDialog()
{
    QCOMPARE(CoreControl::requestContactPick(QStringLiteral("pick-1"), pickForm(QStringLiteral("Planning"))), 1);
    QPointer<ContactPickDialog> dialog = controller()->contactPickDialog(QStringLiteral("pick-1"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::PickOpened).size(), 1);

    // Hidden first, so that it can only be visible again because the second request raised it.
    dialog->hide();
    CoreControl::requestContactPick(QStringLiteral("pick-1"), pickForm(QStringLiteral("Other")));
    QCOMPARE(windowsOf<ContactPickDialog>().size(), 1);
    QCOMPARE(controller()->contactPickDialog(QStringLiteral("pick-1")), dialog.data());
    QVERIFY(dialog->isVisible());
    // The second form is dropped: the name stays "Planning" and does not become "Other". The
    // account is not told of a second opening either.
    QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Planning"));
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::PickOpened).size(), 1);

    // The limit of one dialog holds per key, so another key gets a dialog of its own.
    CoreControl::requestContactPick(QStringLiteral("pick-2"), pickForm(QStringLiteral("Review")));
    QCOMPARE(windowsOf<ContactPickDialog>().size(), 2);
}

void tst_CommsNotificationController::refusedKeyShowsANoticeAndRejectsTheItem_data()
{
    QTest::addColumn<int>("itemKind");
    QTest::newRow("final item") << int(CoreRequestItem::FinalKind);
    QTest::newRow("other item") << 2;
    // With -1 the account makes no request item and returns null, so the test can check only the
    // notice in this row.
    QTest::newRow("no item") << -1;
}

void tst_CommsNotificationController::refusedKeyShowsANoticeAndRejectsTheItem()
{
    QFETCH(int, itemKind);
    // The key is refused just for the one request. The filter belongs to the account and would
    // otherwise refuse the key in later rows and tests; the controller must therefore decide
    // during the request itself.
    account()->pickFilter()->setRefused(QStringLiteral("refused"), true);
    CoreRequestItem *item = account()->userRequests()->requestContactPick(
        QStringLiteral("refused"), pickForm(QStringLiteral("x")), itemKind);
    account()->pickFilter()->setRefused(QStringLiteral("refused"), false);

    if (item)
        QCOMPARE(item->rejectCount(), 1);
    QVERIFY(windowsOf<ContactPickDialog>().isEmpty());
    // A refused request is not recorded as opened, so the account has no answer at all.
    QVERIFY(account()->userRequests()->answers().isEmpty());
    // The notice comes on a following pass of the event loop.
    QCOMPARE(windowsOf<MessageBoxDialog>().size(), 1);
    QTRY_VERIFY(windowsOf<MessageBoxDialog>().constFirst()->isVisible());
}

void tst_CommsNotificationController::withdrawnKeyOpensNothing()
{
    // Withdrawn before the request arrives. Unlike a refused key, this shows no notice and leaves
    // the item unrejected.
    account()->userRequests()->withdraw(QStringLiteral("gone"));
    CoreRequestItem *item = account()->userRequests()->requestContactPick(
        QStringLiteral("gone"), pickForm(QStringLiteral("x")), CoreRequestItem::FinalKind);
    QVERIFY(windowsOf<ContactPickDialog>().isEmpty());
    QVERIFY(windowsOf<MessageBoxDialog>().isEmpty());
    QCOMPARE(item->rejectCount(), 0);
    QVERIFY(account()->userRequests()->answers().isEmpty());
}

void tst_CommsNotificationController::pickDataFillsOnlyAnOpenDialog()
{
    CoreControl::requestContactPick(QStringLiteral("pick"), pickForm(QStringLiteral("Planning")));
    ContactPickDialog *dialog = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(dialog);
    QCOMPARE(CoreControl::sendContactPickData(QStringLiteral("pick"),
                                              {QStringLiteral("a@lumeris.test"), QStringLiteral("b@lumeris.test")}),
             1);
    // The two addresses become two rows. Data for a key without a dialog is dropped and must not
    // end up in the dialog that happens to be open.
    QCOMPARE(dialog->contactsModel()->rowCount(), 2);
    CoreControl::sendContactPickData(QStringLiteral("unknown"), {QStringLiteral("c@lumeris.test")});
    QCOMPARE(dialog->contactsModel()->rowCount(), 2);
}

void tst_CommsNotificationController::acceptedPickReachesTheAccount_data()
{
    QTest::addColumn<int>("itemKind");
    QTest::addColumn<bool>("final");
    QTest::newRow("final item") << int(CoreRequestItem::FinalKind) << true;
    QTest::newRow("other item") << 2 << false;
    QTest::newRow("no item") << -1 << false;
}

// The item's kind decides the way back. A final request is accepted with acceptButton, emits
// contactPickFinished and records no opening. With another kind, or with no item, the button is
// acceptAllButton, the opening is recorded and the signal stays away.
void tst_CommsNotificationController::acceptedPickReachesTheAccount()
{
    QFETCH(int, itemKind);
    QFETCH(bool, final);
    QSignalSpy finished(controller(), &CommsNotificationController::contactPickFinished);
    CoreRequestItem *item = account()->userRequests()->requestContactPick(
        QStringLiteral("pick"), pickForm(QStringLiteral("Planning")), itemKind);
    QPointer<ContactPickDialog> dialog = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(dialog);
    // A final request opens the simple form, which starts without a name.
    dialog->nameEdit()->setText(QStringLiteral("Weekly planning"));
    // The two forms have different accept buttons, and the one that belongs to the other form may
    // not be visible.
    QPushButton *accept = final ? dialog->acceptButton() : dialog->acceptAllButton();
    QVERIFY(accept->isVisible() && accept->isEnabled());
    accept->click();

    const QList<CoreUserRequests::Answer> picked = answersOf(account(), CoreUserRequests::Answer::ContactsPicked);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.constFirst().key, QStringLiteral("pick"));
    const CoreFormRecord form = picked.constFirst().value.value<CoreFormRecord>();
    // The form comes back with its result set and with the name as edited in the dialog, not the
    // one from the request.
    QCOMPARE(form.result, CoreFormRecord::ResultAccepted);
    QCOMPARE(form.value(QLatin1String(CoreFormRecord::NameEntry)).toString(), QStringLiteral("Weekly planning"));
    QCOMPARE(finished.size(), final ? 1 : 0);
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::PickOpened).size(), final ? 0 : 1);
    if (item)
        QCOMPARE(item->rejectCount(), 0);
}

// There is no row without an item here, because the test reads the reject count without a null
// check.
void tst_CommsNotificationController::cancelledPickRejectsOnlyAFinalRequest_data()
{
    QTest::addColumn<int>("itemKind");
    QTest::addColumn<int>("rejections");
    QTest::newRow("final item") << int(CoreRequestItem::FinalKind) << 1;
    QTest::newRow("other item") << 2 << 0;
}

void tst_CommsNotificationController::cancelledPickRejectsOnlyAFinalRequest()
{
    QFETCH(int, itemKind);
    QFETCH(int, rejections);
    CoreRequestItem *item = account()->userRequests()->requestContactPick(
        QStringLiteral("pick"), pickForm(QStringLiteral("Planning")), itemKind);
    ContactPickDialog *dialog = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(dialog);
    dialog->cancelButton()->click();
    // Cancelling a final request rejects its item once. For the other kind the item is left alone,
    // and in neither case does the account hear of picked contacts.
    QCOMPARE(item->rejectCount(), rejections);
    QVERIFY(answersOf(account(), CoreUserRequests::Answer::ContactsPicked).isEmpty());
}

void tst_CommsNotificationController::removedContactsReachTheAccountOfAnOpenRequest()
{
    CoreControl::requestContactPick(QStringLiteral("pick"), pickForm(QStringLiteral("Planning")));
    CoreControl::sendContactPickData(QStringLiteral("pick"),
                                     {QStringLiteral("a@lumeris.test"), QStringLiteral("b@lumeris.test")});
    ContactPickDialog *dialog = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(dialog);
    ContactPickListModel *model = dialog->contactsModel();
    QVERIFY(model->setData(model->index(1), Qt::Checked, Qt::CheckStateRole));
    dialog->removeButton()->click();

    const QList<CoreUserRequests::Answer> removed = answersOf(account(), CoreUserRequests::Answer::ContactsRemoved);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.constFirst().key, QStringLiteral("pick"));
    QCOMPARE(removed.constFirst().value.toStringList(), QStringList{QStringLiteral("b@lumeris.test")});

    // A final request tells the account nothing of removals.
    account()->userRequests()->requestContactPick(QStringLiteral("final"), pickForm(QStringLiteral("x")),
                                                  CoreRequestItem::FinalKind);
    ContactPickDialog *finalDialog = controller()->contactPickDialog(QStringLiteral("final"));
    QVERIFY(finalDialog);
    finalDialog->removeButton()->click();
    // Still the one removal from the first dialog: the answers have not been cleared in between.
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::ContactsRemoved).size(), 1);
}

void tst_CommsNotificationController::closedDialogIsForgotten()
{
    CoreControl::requestContactPick(QStringLiteral("pick"), pickForm(QStringLiteral("Planning")));
    QPointer<ContactPickDialog> first = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(first);
    first->close();
    // Closing also deletes the dialog, but only after the event loop has run.
    QTRY_VERIFY(!first);
    QVERIFY(!controller()->contactPickDialog(QStringLiteral("pick")));

    // With the old dialog gone, the same key starts over: the new form's name is used and a second
    // opening is recorded, in contrast to a repeated request while the dialog is open.
    CoreControl::requestContactPick(QStringLiteral("pick"), pickForm(QStringLiteral("Again")));
    ContactPickDialog *second = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(second);
    QCOMPARE(second->nameEdit()->text(), QStringLiteral("Again"));
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::PickOpened).size(), 2);
}

void tst_CommsNotificationController::pickDialogFollowsTheAccountsReadiness()
{
    account()->userRequests()->requestContactPick(QStringLiteral("pick"), pickForm(QStringLiteral("Planning")),
                                                  CoreRequestItem::FinalKind);
    ContactPickDialog *dialog = controller()->contactPickDialog(QStringLiteral("pick"));
    QVERIFY(dialog);
    // A final request opens without a name. Filling it in first enables the button, so that from
    // here on the account's readiness alone accounts for the change.
    dialog->nameEdit()->setText(QStringLiteral("Planning"));
    QVERIFY(dialog->acceptButton()->isEnabled());
    account()->readiness()->setState(account(), CoreReadiness::Connecting);
    QVERIFY(!dialog->acceptButton()->isEnabled());
    // Besides checking that the button comes back, this leaves the shared account ready for the
    // tests that follow.
    account()->readiness()->setState(account(), CoreReadiness::Ready);
    QVERIFY(dialog->acceptButton()->isEnabled());
}

void tst_CommsNotificationController::stepConfirmationFollowsSetting33()
{
    // Asked while the setting allows it: the answer waits for a choice.
    QCOMPARE(CoreControl::requestSmallList(QStringLiteral("step-1"), QStringLiteral("the transfer")), 1);
    QCOMPARE(windowsOf<SmallListDialog>().size(), 1);
    SmallListDialog *dialog = windowsOf<SmallListDialog>().constFirst();
    QVERIFY(dialog->isVisible());
    // The entries are the request's key followed by its text, in this order.
    QCOMPARE(dialog->entries(), (QStringList{QStringLiteral("step-1"), QStringLiteral("the transfer")}));
    QVERIFY(answersOf(account(), CoreUserRequests::Answer::StepConfirmed).isEmpty());
    dialog->chooseButton()->click();
    // The confirmation carries the key of the request, and it exists only now that the user has
    // chosen.
    QList<CoreUserRequests::Answer> confirmed = answersOf(account(), CoreUserRequests::Answer::StepConfirmed);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.constFirst().key, QStringLiteral("step-1"));

    // Switched off: answered at once with the text, no dialog.
    writeAccountSetting(account(), SmallListDialog::ShowAgainSetting, false);
    // The first dialog must have gone before the next request. Otherwise the empty list below
    // would not show that the second request opened nothing.
    QTRY_VERIFY(windowsOf<SmallListDialog>().isEmpty());
    CoreControl::requestSmallList(QStringLiteral("step-2"), QStringLiteral("the transfer"));
    QVERIFY(windowsOf<SmallListDialog>().isEmpty());
    confirmed = answersOf(account(), CoreUserRequests::Answer::StepConfirmed);
    // Answers add up within a test: one from the click and one given without asking.
    QCOMPARE(confirmed.size(), 2);
    QCOMPARE(confirmed.constLast().key, QStringLiteral("step-2"));
}

void tst_CommsNotificationController::clearedCheckBoxStopsTheQuestion()
{
    CoreControl::requestSmallList(QStringLiteral("step-1"), QStringLiteral("the transfer"));
    SmallListDialog *dialog = windowsOf<SmallListDialog>().value(0);
    QVERIFY(dialog);
    // The box is cleared and the question then cancelled. The choice not to be asked again must be
    // kept although this step was not confirmed.
    dialog->showAgainCheckBox()->setChecked(false);
    dialog->cancelButton()->click();
    QVERIFY(answersOf(account(), CoreUserRequests::Answer::StepConfirmed).isEmpty());
    QTRY_VERIFY(windowsOf<SmallListDialog>().isEmpty());

    CoreControl::requestSmallList(QStringLiteral("step-2"), QStringLiteral("the transfer"));
    QVERIFY(windowsOf<SmallListDialog>().isEmpty());
    // The one answer belongs to the second request, since the cancelled first one was checked
    // above to have given none.
    QCOMPARE(answersOf(account(), CoreUserRequests::Answer::StepConfirmed).size(), 1);
}

// Codes 1 and 2 bring up the password prompt and codes 3 and 4 a message box. The others, with 5
// and -1 just outside on either side, show nothing.
void tst_CommsNotificationController::resultCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<int>("boxes");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 0;
    QTest::newRow("2") << 2 << 1 << 0;
    QTest::newRow("3") << 3 << 0 << 1;
    QTest::newRow("4") << 4 << 0 << 1;
    QTest::newRow("5") << 5 << 0 << 0;
    QTest::newRow("-1") << -1 << 0 << 0;
}

void tst_CommsNotificationController::resultCodes()
{
    QFETCH(int, code);
    QFETCH(int, prompts);
    QFETCH(int, boxes);
    QCOMPARE(CoreControl::requestResult(QStringLiteral("conference@lumeris.test"), code), 1);
    // The count is compared first, so that constFirst below is not called on an empty list.
    QCOMPARE(windowsOf<ResultDialog>().size(), prompts);
    if (prompts)
        QVERIFY(windowsOf<ResultDialog>().constFirst()->isVisible());
    QCOMPARE(windowsOf<MessageBoxDialog>().size(), boxes);
    // The prompt is visible as soon as the request returns, while the box is shown on a later pass
    // of the event loop and has to be waited for.
    if (boxes)
        QTRY_VERIFY(windowsOf<MessageBoxDialog>().constFirst()->isVisible());
    // Showing a result answers nothing by itself; an answer takes a click in the prompt.
    QVERIFY(account()->userRequests()->answers().isEmpty());
}

void tst_CommsNotificationController::passwordPromptAnswersReachTheAccount_data()
{
    QTest::addColumn<bool>("submit");
    QTest::addColumn<int>("kind");
    QTest::newRow("submit") << true << int(CoreUserRequests::Answer::ResultSubmitted);
    QTest::newRow("decline with a typed password") << false << int(CoreUserRequests::Answer::ResultDeclined);
}

void tst_CommsNotificationController::passwordPromptAnswersReachTheAccount()
{
    QFETCH(bool, submit);
    QFETCH(int, kind);
    const QString subject = QStringLiteral("conference@lumeris.test");
    // The blanks at both ends and in the middle show that the password is handed on untrimmed.
    const QString password = QStringLiteral(" pa ss ");
    CoreControl::requestResult(subject, 1);
    ResultDialog *dialog = windowsOf<ResultDialog>().value(0);
    QVERIFY(dialog);
    dialog->passwordEdit()->setText(password);
    (submit ? dialog->submitButton() : dialog->declineButton())->click();

    const QList<CoreUserRequests::Answer> answers = account()->userRequests()->answers();
    QCOMPARE(answers.size(), 1);
    QCOMPARE(int(answers.constFirst().kind), kind);
    QCOMPARE(answers.constFirst().key, subject);
    // Declining sends an empty value even though a password had been typed, so the text does not
    // leave the dialog.
    QCOMPARE(answers.constFirst().value.toString(), submit ? password : QString());
}

void tst_CommsNotificationController::noticesCloseWithTheController_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("first request notice") << 0;
    QTest::newRow("second request notice") << 1;
    QTest::newRow("session list") << 2;
}

// Covers the three notices that go through a plain message box. Rows 0 and 1 differ only in the
// flag passed to raiseRequestNotice, row 2 lists the sessions.
void tst_CommsNotificationController::noticesCloseWithTheController()
{
    QFETCH(int, which);
    // Texts from outside show as they are, markup included.
    const QStringList sessions{QStringLiteral("Ada Berg"), QStringLiteral("<b>Bo</b> Chen")};
    if (which == 2)
        QCOMPARE(CoreControl::raiseSessionListNotice(sessions), 1);
    else
        QCOMPARE(CoreControl::raiseRequestNotice(which == 1), 1);
    QCOMPARE(windowsOf<MessageBoxDialog>().size(), 1);
    QPointer<MessageBoxDialog> box = windowsOf<MessageBoxDialog>().constFirst();
    QTRY_VERIFY(box->isVisible());
    if (which == 2) {
        // The names stand one per line, and the tags in the second are shown as characters. The
        // plain text format checked below keeps the label from reading them as markup.
        const QString text = box->textLabel()->text();
        QVERIFY(text.contains(QStringLiteral("Ada Berg\n<b>Bo</b> Chen")));
    }
    QCOMPARE(box->textLabel()->textFormat(), Qt::PlainText);

    // Stands for the end of the account's window: the box is still open and must go although
    // nobody has clicked it.
    m_manager.reset();
    QTRY_VERIFY(!box);
}

void tst_CommsNotificationController::requestDialogsGoWithTheControllerAnsweringNothing()
{
    // Signing out takes the manager and its controller along: the account's
    // open requests must not stay on screen nor answer anyone later.
    QCOMPARE(CoreControl::requestContactPick(QStringLiteral("pick-out"), pickForm(QStringLiteral("Planning"))), 1);
    QCOMPARE(CoreControl::requestSmallList(QStringLiteral("Proceed?"), QStringLiteral("step")), 1);
    QCOMPARE(CoreControl::requestResult(QStringLiteral("conference@lumeris.test"), 2), 1);
    QCOMPARE(windowsOf<ContactPickDialog>().size(), 1);
    QCOMPARE(windowsOf<SmallListDialog>().size(), 1);
    QCOMPARE(windowsOf<ResultDialog>().size(), 1);
    QPointer<ContactPickDialog> pick = windowsOf<ContactPickDialog>().constFirst();
    QPointer<SmallListDialog> shortList = windowsOf<SmallListDialog>().constFirst();
    QPointer<ResultDialog> prompt = windowsOf<ResultDialog>().constFirst();
    // Opening the pick dialog has already recorded an answer, so the count is compared with this
    // value and not with zero.
    const int answersBefore = account()->userRequests()->answers().size();

    m_manager.reset();
    QTRY_VERIFY(!pick);
    QTRY_VERIFY(!shortList);
    QTRY_VERIFY(!prompt);
    // Runs the deferred deletions that are still waiting, so that an answer sent while a dialog is
    // being destroyed would show up in the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(account()->userRequests()->answers().size(), answersBefore);
}

void tst_CommsNotificationController::acceptedNotificationShowsTheSession()
{
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    QVERIFY(id);
    CommunicationSession *session = account()->sessionControl()->session(id);
    CommsSessionUiData *uiData = m_manager->findSessionUiData(session);
    QVERIFY(uiData);

    // A notification of the session's UI data reports its session...
    CommsNotificationController bare(&m_tracker, nullptr);
    QSignalSpy accepted(&bare, &CommsNotificationController::showSessionRequested);
    QVERIFY(connect(uiData, &CommsSessionUiData::showRequested, &bare,
                    &CommsNotificationController::onNotificationAccepted));
    // Emitted with true, yet the report below carries false: the controller does not pass this
    // flag on.
    emit uiData->showRequested(true);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(accepted.constFirst().at(0).value<CommunicationSession *>(), session);
    QCOMPARE(accepted.constFirst().at(1).toBool(), false);

    // ...and the manager shows the session its controller reports.
    QVERIFY(!uiData->uiShown());
    emit controller()->showSessionRequested(session, false);
    QVERIFY(uiData->uiShown());
    // The account outlives the test, so a session left running would still be there for the next
    // one.
    CoreControl::endCommunicationSession(id);
}

void tst_CommsNotificationController::shortListNeedsTheUserRequestObject()
{
    // Not bound to an account: a confirmation would reach no one.
    CommsNotificationController bare(&m_tracker, nullptr);
    // Called directly, since no request from an account reaches a controller that is not bound to
    // one.
    bare.showSmallListDialog(QStringLiteral("step-1"), QStringLiteral("the transfer"));
    QVERIFY(windowsOf<SmallListDialog>().isEmpty());
}

void tst_CommsNotificationController::chatMessageModel_data()
{
    QTest::addColumn<bool>("chat");
    QTest::addColumn<bool>("urgent");
    QTest::addColumn<bool>("withTransfers");
    // A plain call has no conversation. Attaching then returns false and leaves the UI data
    // without a model.
    QTest::newRow("call without a chat") << false << false << false;
    QTest::newRow("chat") << true << false << true;
    // An urgent chat is not looked up in the store, yet its files show.
    QTest::newRow("urgent chat") << true << true << true;
}

void tst_CommsNotificationController::chatMessageModel()
{
    QFETCH(bool, chat);
    QFETCH(bool, urgent);
    QFETCH(bool, withTransfers);
    // Null UI data is refused with false.
    QVERIFY(!controller()->attachChatMessageModel(nullptr));
    Contact *ada = account()->contextHandle()->findContact(adaId);
    QVERIFY(ada);
    const int id = chat ? account()->sessionControl()->startChat(ada)
                        : CoreControl::startCommunicationSession(CommunicationSession::Connected);
    CommunicationSession *session = account()->sessionControl()->session(id);
    QVERIFY(session);
    // Marked as urgent before the UI data exists and the model is attached, because that is when
    // the choice between the two ways is made.
    if (urgent)
        session->setChatNotification(QStringLiteral("Now, please"), true, false);
    // Separate from the UI data that the manager keeps for the session, so the model found here
    // comes from the call below.
    CommsSessionUiData uiData(session, nullptr);
    QCOMPARE(controller()->attachChatMessageModel(&uiData), chat);
    ChatMessageModel *model = uiData.chatMessageStore();
    QCOMPARE(model != nullptr, chat);
    if (model) {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ChatConversation *conversation = session->chat();
        QCOMPARE(model->conversation(), conversation);
        // The chat's messages and its files, urgent or not.
        const int rows = model->rowCount();
        QVERIFY(conversation->receiveMessage(adaId, QStringLiteral("Are you free at 3?")));
        QCOMPARE(model->rowCount(), rows + 1);
        QCOMPARE(model->index(model->rowCount() - 1, 0).data(ChatMessageModel::MessageTextRole).toString(),
                 QStringLiteral("Are you free at 3?"));
        QVERIFY(conversation->offerFile(adaId, QStringLiteral("plan.pdf"), 1000));
        // One row for the message and, where transfers are expected, one for the offered file.
        QCOMPARE(model->rowCount(), rows + 1 + (withTransfers ? 1 : 0));
        // Attached again for the same chat: the model stays.
        QVERIFY(controller()->attachChatMessageModel(&uiData));
        // The same pointer must come back: a view holding the model would lose it if attaching
        // again made a new one.
        QCOMPARE(uiData.chatMessageStore(), model);
        // The conversation outlives the session, so its messages and transfers are removed before
        // the next row or test. The model tester is still alive and checks the clearing as well.
        conversation->chatModel()->clear();
        conversation->transfers()->clear();
    }
    QVERIFY(CoreControl::endCommunicationSession(id));
}

void tst_CommsNotificationController::chatSignalsReachTheControllerAndTheModel()
{
    Contact *ada = account()->contextHandle()->findContact(adaId);
    const int id = account()->sessionControl()->startChat(ada);
    CommunicationSession *session = account()->sessionControl()->session(id);
    QVERIFY(session && session->chat());
    // The manager attached the model as it made the session's UI data.
    CommsSessionUiData *uiData = m_manager->findSessionUiData(session);
    // Unlike chatMessageModel, this test uses the manager's own UI data and does not attach
    // anything itself.
    QVERIFY(uiData);
    ChatMessageModel *model = uiData->chatMessageStore();
    QVERIFY(model);
    ChatConversation *conversation = session->chat();

    const int rows = model->rowCount();
    conversation->refuseAttachments();
    // Refusing attachments adds one line to the chat itself and is not reported in a box.
    QCOMPARE(model->rowCount(), rows + 1);

    // A result of the chat is shown by its code, once.
    conversation->reportResult(QStringLiteral("room@lumeris.test"), 1);
    QCOMPARE(windowsOf<ResultDialog>().size(), 1);
    // Code 0 has no dialog, just as in resultCodes, so the prompt from code 1 remains the only
    // one.
    conversation->reportResult(QStringLiteral("room@lumeris.test"), 0);
    QCOMPARE(windowsOf<ResultDialog>().size(), 1);
    QVERIFY(windowsOf<MessageBoxDialog>().isEmpty());
    conversation->raiseNotice();
    QCOMPARE(windowsOf<MessageBoxDialog>().size(), 1);
    QVERIFY(CoreControl::endCommunicationSession(id));
    // This pointer is still valid after the session has ended, since the conversation is kept by
    // the account's chats.
    conversation->chatModel()->clear();
}

void tst_CommsNotificationController::notificationsBindOnlyASessionWithItsRecord()
{
    QVERIFY(!controller()->prepareNotification(nullptr));
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    CommunicationSession *session = account()->sessionControl()->session(id);
    QVERIFY(session);
    CommsSessionUiData uiData(session, nullptr);
    // A session without a record is refused, and so is null. The same UI data is accepted as soon
    // as the record is set, so a caller can try again later.
    QVERIFY(!controller()->prepareNotification(&uiData));
    session->setRecord(new CoreSessionRecord);
    QVERIFY(controller()->prepareNotification(&uiData));
    // Bound again (the chat starts later): still one binding.
    QVERIFY(controller()->prepareNotification(&uiData));
    QVERIFY(CoreControl::endCommunicationSession(id));
}

void tst_CommsNotificationController::fileOnItsWayGivesAFileNotification()
{
    Contact *ada = account()->contextHandle()->findContact(adaId);
    const int id = account()->sessionControl()->startChat(ada);
    CommunicationSession *session = account()->sessionControl()->session(id);
    QVERIFY(session && session->chat());
    CommsSessionUiData *uiData = m_manager->findSessionUiData(session);
    QVERIFY(uiData && uiData->chatMessageStore());
    // The starting point: with no file under way, a chat session gives the chat type. The change
    // below must therefore come from the transfer.
    QCOMPARE(CommsNotificationController::notificationTypeFor(uiData), int(CommsNotification::ChatNotification));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plan.pdf")));
    // The content is written and the file closed before it is sent, so that the upload finds all
    // four bytes on disk.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("plan") == 4);
    file.close();
    // Long enough a step for the upload to be seen on its way.
    session->chat()->setStepDelayMs(500);
    QVERIFY(session->chat()->sendFile(file.fileName()));
    // The type changes only while the upload runs. The wait checks repeatedly and has to catch it
    // before the last step is done.
    QTRY_COMPARE(CommsNotificationController::notificationTypeFor(uiData),
                 int(CommsNotification::FiletransferNotification));
    QVERIFY(CoreControl::endCommunicationSession(id));
    // Fetched again from the account by contact, as the session has ended. The slow step and the
    // transfer would otherwise carry over to later chats with the same contact.
    ChatConversation *conversation = account()->chats()->conversation(adaId);
    conversation->setStepDelayMs(ChatConversation::DefaultStepDelayMs);
    conversation->transfers()->clear();
}

// Two things can silence the alert, each on its own: the held flag, or the mode "dnd" or
// "presenting". The last row shows that a mode being set is not enough; "available" still lets it
// play.
void tst_CommsNotificationController::attentionPlaysTheAlertUnlessHeld_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("alertMode");
    QTest::addColumn<bool>("plays");
    QTest::newRow("free") << false << QString() << true;
    QTest::newRow("alerts held back") << true << QString() << false;
    QTest::newRow("do not disturb") << false << QStringLiteral("dnd") << false;
    QTest::newRow("presenting") << false << QStringLiteral("presenting") << false;
    QTest::newRow("other mode") << false << QStringLiteral("available") << true;
}

void tst_CommsNotificationController::attentionPlaysTheAlertUnlessHeld()
{
    QFETCH(bool, held);
    QFETCH(QString, alertMode);
    QFETCH(bool, plays);
    CoreResourceHandleAlert *alert = controller()->alertSound();
    QVERIFY(alert);
    // Stopped first, so that isPlaying below reflects this signal and not an earlier one.
    alert->stop();
    account()->attentionState()->setHoldsAlerts(held);
    // In the rows without a mode the configuration value stays unset, which must count as free to
    // play.
    if (!alertMode.isEmpty())
        CoreControl::setConfigurationValue(CommsNotificationController::AlertModeConfiguration, alertMode);
    controller()->signalAttention();
    QCOMPARE(alert->isPlaying(), plays);
    // The sound is stopped, and the flag and the configuration value are put back, because they
    // lie outside the manager and cleanup does not reset them.
    alert->stop();
    account()->attentionState()->setHoldsAlerts(false);
    CoreControl::setConfigurationValue(CommsNotificationController::AlertModeConfiguration, QVariant());
}

QTEST_MAIN(tst_CommsNotificationController)
#include "tst_commsnotificationcontroller.moc"
