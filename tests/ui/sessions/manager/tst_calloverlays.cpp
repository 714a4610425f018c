// The call page's overlays in a real communications window over the stand-in
// core: transfer to a typed number, a typed number added to the call, and
// the call park; what bad input says, a call that ends while an overlay is
// open, and Escape.

#include "tests/ui/sessions/manager/CallPageFixture.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/session/calls/Call.h"
#include "tests/support/QuickItems.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include <QAction>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using Actions = CommunicationsWindowMenuActions;

namespace {

// Key presses of each character into the window's focus item.
void typeText(QWindow *window, const QString &text)
{
    // The characters travel as event text under Qt::Key_unknown, so a handler that matches key
    // codes does not see them. Empty text sends nothing and leaves the field as it was.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, c, Qt::NoModifier);
}

} // namespace

// A test that needs a call gets one from showConnectedCall, opens an overlay on it with
// openOverlay, types with typeAndEnter or typeText, and then reads what the session and the UI
// data were left with. That order matters: openOverlay needs the window and m_uiData that
// showConnectedCall sets up. A session is deleted some time after its call ends, so tests keep its
// id, a QPointer or a copied list for anything they check later.
class TestCallOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void confirm_data();
    void confirm();
    void parkWaitsUntilPickedUp();
    void escapeCloses_data();
    void escapeCloses();
    void buttonsFollowTheDarkStyle_data();
    void buttonsFollowTheDarkStyle();
    void aloneTheCallControlOffersSomeoneElse_data();
    void aloneTheCallControlOffersSomeoneElse();
    void numbersTheUserTypes_data();
    void numbersTheUserTypes();

private:
    // An answered incoming call shown in its communications window.
    CommunicationSession *showConnectedCall(const QString &party);
    // Opens the overlay through its call-menu action; the overlay item.
    QQuickItem *openOverlay(int actionId, const QString &overlayName);
    QQuickItem *item(QQuickItem *within, const QString &name) const
    {
        return QuickItems::findItem(within, name);
    }
    // Types into the overlay's field and presses Enter there.
    void typeAndEnter(QQuickItem *overlay, const QString &text);

    CallPageFixture m_calls{QStringLiteral("overlays@lumeris.test"), QStringLiteral("Ada Berg")};
    // The window is given this object as a raw pointer, so it has to stay alive until the window
    // is closed. It is declared after m_calls and is therefore destroyed before it.
    std::unique_ptr<CommsSessionUiData> m_uiData;
};

void TestCallOverlays::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, as none of them has run by then.
    QVERIFY(m_calls.start());
}

// Runs after each test and each data row, including failed ones. The window goes first because it
// uses m_uiData, then the UI data because it was made from a session, then the calls. Warnings are
// checked last, so those raised while closing down fail the test too.
void TestCallOverlays::cleanup()
{
    m_calls.closeWindow();
    m_uiData.reset();
    QVERIFY(m_calls.endAllCalls());
    QVERIFY2(m_calls.warnings()->isEmpty(), qPrintable(m_calls.warnings()->text()));
}

void TestCallOverlays::cleanupTestCase()
{
    m_calls.finish();
}

// Returns null when the call is not connected or the window does not show; the caller must check.
// The session is not the caller's to delete. Call it once per test: a second call would replace
// m_uiData while the open window still uses the old one.
CommunicationSession *TestCallOverlays::showConnectedCall(const QString &party)
{
    CommunicationSession *session = m_calls.connectedCall(party);
    if (!session)
        return nullptr;
    m_uiData = m_calls.uiDataFor(session);
    return m_calls.showWindow(m_uiData.get(), true) ? session : nullptr;
}

// Returns null for any failed step, so callers need one check. The overlay must exist and be
// hidden beforehand, which makes its showing afterwards the work of the action.
QQuickItem *TestCallOverlays::openOverlay(int actionId, const QString &overlayName)
{
    QQuickItem *overlay = item(m_calls.window()->contentItem(), overlayName);
    QAction *action = qobject_cast<QAction *>(m_uiData->callAction(actionId));
    if (!overlay || !action || !action->isEnabled() || overlay->isVisible())
        return nullptr;
    action->trigger();
    QQuickItem *field = item(overlay, QStringLiteral("callOverlayField"));
    // Visibility is read right after the trigger, so the overlay has to open within that call.
    // Focus may come later and is waited for, because typed keys go to whichever item has the
    // focus.
    if (!overlay->isVisible() || !field || !QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
        return nullptr;
    return overlay;
}

// A failed check in here marks the test as failed but returns from this helper only; the calling
// test goes on with its next line.
void TestCallOverlays::typeAndEnter(QQuickItem *overlay, const QString &text)
{
    QQuickItem *field = item(overlay, QStringLiteral("callOverlayField"));
    QVERIFY(field && field->hasActiveFocus());
    typeText(m_calls.window(), text);
    // The whole field is compared, so it has to be empty before typing. This also catches a field
    // that drops or changes characters as they are typed, such as the letters in "555 01AB".
    QCOMPARE(field->property("text").toString(), text);
    QTest::keyClick(m_calls.window(), Qt::Key_Return);
}

void TestCallOverlays::confirm_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QString>("overlayName");
    QTest::addColumn<QString>("typed");
    // The other side ends the call while the overlay is open.
    QTest::addColumn<bool>("endsMidway");
    // Empty when the confirmation goes through.
    QTest::addColumn<QString>("error");

    const QString transfer = QStringLiteral("callTransferOverlay");
    const QString add = QStringLiteral("addParticipantsOverlay");
    // Written with a space and a hyphen on purpose: the core has to be given "+15550199", which
    // confirm checks for both the transfer and the added party.
    const QString number = QStringLiteral("+1 555-0199");
    QTest::newRow("transfer") << int(Actions::ActionTransferCallNew) << transfer << number << false << QString();
    QTest::newRow("transfer, nothing typed")
        << int(Actions::ActionTransferCallNew) << transfer << QString() << false << QStringLiteral("Enter a number.");
    QTest::newRow("transfer to a name") << int(Actions::ActionTransferCallNew) << transfer
                                        << QStringLiteral("Sam Okafor") << false
                                        << QStringLiteral("Enter a phone number: digits, with + * # where needed.");
    QTest::newRow("transfer, the call ended") << int(Actions::ActionTransferCallNew) << transfer << number << true
                                              << QStringLiteral("The call cannot be transferred now.");
    QTest::newRow("add") << int(Actions::ActionAddParticipantsNew) << add << number << false << QString();
    QTest::newRow("add letters in a number")
        << int(Actions::ActionAddParticipantsNew) << add << QStringLiteral("555 01AB") << false
        << QStringLiteral("Enter a phone number: digits, with + * # where needed.");
    QTest::newRow("add, the call ended") << int(Actions::ActionAddParticipantsNew) << add << number << true
                                         << QStringLiteral("The number cannot be added to the call now.");
    QTest::newRow("park in a slot of letters") << int(Actions::ActionCallPark) << QStringLiteral("callParkOverlay")
                                               << QStringLiteral("7a") << false
                                               << QStringLiteral("Enter the park slot in digits only.");
    // The slot is all digits, so it passes the check that stops "7a", and the error has to come
    // from parking on a call that has ended.
    QTest::newRow("park, the call ended") << int(Actions::ActionCallPark) << QStringLiteral("callParkOverlay")
                                          << QStringLiteral("702") << true
                                          << QStringLiteral("The call cannot be parked there.");
}

// An empty error column selects the success half. Both park rows expect an error, so that half
// sees transfer and add only.
void TestCallOverlays::confirm()
{
    QFETCH(int, actionId);
    QFETCH(QString, overlayName);
    QFETCH(QString, typed);
    QFETCH(bool, endsMidway);
    QFETCH(QString, error);

    CommunicationSession *session = showConnectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session);
    // Turns null when the session is deleted, while the plain pointer would dangle. The id is
    // copied now so that the core's list can still be asked afterwards.
    const QPointer<CommunicationSession> guard(session);
    const int id = session->sessionId();
    QQuickItem *overlay = openOverlay(actionId, overlayName);
    QVERIFY(overlay);
    QQuickItem *errorLine = item(overlay, QStringLiteral("callOverlayError"));
    QVERIFY(errorLine);
    QVERIFY(!errorLine->isVisible());

    // What the session was asked, read as it ends (it is deleted after).
    QStringList transfers;
    // Context of the connection below. It is declared after transfers and so destroyed first,
    // which cuts the connection before the list the lambda writes to is gone; cleanup ends calls
    // after this function has returned.
    QObject listening;
    connect(CoreSessionControl::signedIn(), &CoreSessionControl::sessionEnded, &listening,
            [&transfers, id](CommunicationSession *ended) {
                // The signal reports any session that ends, so others are filtered out by id.
                if (ended->sessionId() == id)
                    transfers = ended->transfers();
            });

    // The call is ended after the overlay is open and before anything is typed, and the wait makes
    // sure that Enter meets a call the core no longer lists. The overlay must keep its focus
    // through this, or typeAndEnter fails.
    if (endsMidway) {
        QVERIFY(CoreControl::endCall(id));
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
    }
    typeAndEnter(overlay, typed);

    if (!error.isEmpty()) {
        QTRY_VERIFY2(errorLine->isVisible(), qPrintable(m_calls.warnings()->text() + QStringLiteral(" result ")
                                                        + overlay->property("result").toString()
                                                        + overlay->property("open").toString()));
        QCOMPARE(errorLine->property("text").toString(), error);
        QVERIFY(overlay->isVisible());
        // Filled when the session ended, so in the rows that end midway it shows that no transfer
        // was asked for before that.
        QVERIFY(transfers.isEmpty());
        // With the session deleted there is nothing left to read; the plain pointer is used only
        // while the guard is set.
        if (guard) {
            QVERIFY(session->transfers().isEmpty());
            QVERIFY(session->conferenceParties().isEmpty());
            QVERIFY(session->parkedSlot().isEmpty());
            QCOMPARE(session->call()->state(), Call::Active);
        }
        // Typing again takes the error line away.
        QTest::keyClick(m_calls.window(), Qt::Key_1);
        // Read without waiting: the same key press has to hide the line.
        QVERIFY(!errorLine->isVisible());
        return;
    }

    QVERIFY(!overlay->isVisible());
    if (actionId == Actions::ActionTransferCallNew) {
        // Blind: the call goes to the number, and the user's session ends.
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
        // The session may be deleted by now, so the copy taken by the lambda is compared. The
        // typed "+1 555-0199" has lost its space and hyphen.
        QCOMPARE(transfers, QStringList{QStringLiteral("+15550199")});
    } else {
        QCOMPARE(session->conferenceParties(), QStringList{QStringLiteral("+15550199")});
        QCOMPARE(session->call()->state(), Call::Active);
        // The title is waited for, as it may follow the session later. It keeps the caller's
        // number as it came in and adds the new party in its dialled form.
        QTRY_COMPARE(m_uiData->title(), QStringLiteral("+1 555 0100, +15550199"));
    }
}

void TestCallOverlays::parkWaitsUntilPickedUp()
{
    // Another call already waits in the first free slot.
    CommunicationSession *first = m_calls.core().startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(first && CoreSessionControl::signedIn()->answerCall(first->sessionId()));
    // An empty slot asks for the first free one, and the slot taken is returned. With 701
    // occupied, the same empty request from the overlay has to yield 702.
    QCOMPARE(CoreSessionControl::signedIn()->parkCall(first->sessionId(), QString()), QStringLiteral("701"));

    CommunicationSession *session = showConnectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session);
    const int id = session->sessionId();
    QQuickItem *overlay = openOverlay(Actions::ActionCallPark, QStringLiteral("callParkOverlay"));
    QVERIFY(overlay);
    QQuickItem *result = item(overlay, QStringLiteral("callOverlayResult"));
    QQuickItem *errorLine = item(overlay, QStringLiteral("callOverlayError"));
    QVERIFY(result && errorLine);

    // A taken slot is refused; an empty one takes the next free slot.
    typeAndEnter(overlay, QStringLiteral("701"));
    QTRY_VERIFY(errorLine->isVisible());
    QVERIFY(session->parkedSlot().isEmpty());
    QQuickItem *field = item(overlay, QStringLiteral("callOverlayField"));
    // Empties the field whatever the refusal left in it, so that the next Enter asks for a free
    // slot and not for 701 again.
    QVERIFY(QMetaObject::invokeMethod(field, "clear"));
    QTest::keyClick(m_calls.window(), Qt::Key_Return);
    QTRY_VERIFY(result->isVisible());
    QCOMPARE(session->parkedSlot(), QStringLiteral("702"));
    QCOMPARE(m_uiData->parkedSlot(), QStringLiteral("702"));
    QVERIFY(result->property("text").toString().contains(QStringLiteral("slot 702")));
    QVERIFY(!errorLine->isVisible());
    QCOMPARE(session->call()->state(), Call::OnHold);
    // A parked call is not parked again.
    QCOMPARE(m_uiData->parkCall(QString()), int(CommsSessionUiData::OverlayRefused));

    // Close leaves the call waiting; someone elsewhere picks it up.
    QTest::keyClick(m_calls.window(), Qt::Key_Return);
    // The same key that parked the call closes the overlay once the result is showing.
    QVERIFY(!overlay->isVisible());
    QVERIFY(CoreControl::communicationSessionIds().contains(id));
    // An empty string means the command succeeded; otherwise it returns the reason, as the second
    // pickup of 702 shows. The call in 701 has to survive the first pickup.
    QCOMPARE(ProviderCommands::run(QStringLiteral("park-pickup"), {QStringLiteral("702")}), QString());
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
    QVERIFY(CoreControl::communicationSessionIds().contains(first->sessionId()));
    QCOMPARE(ProviderCommands::run(QStringLiteral("park-pickup"), {QStringLiteral("702")}),
             QStringLiteral("no call is parked in the slot"));
}

// These rows also feed buttonsFollowTheDarkStyle, so a row added here runs in both tests.
void TestCallOverlays::escapeCloses_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QString>("overlayName");
    QTest::newRow("transfer") << int(Actions::ActionTransferCallNew) << QStringLiteral("callTransferOverlay");
    QTest::newRow("add") << int(Actions::ActionAddParticipantsNew) << QStringLiteral("addParticipantsOverlay");
    QTest::newRow("park") << int(Actions::ActionCallPark) << QStringLiteral("callParkOverlay");
}

void TestCallOverlays::escapeCloses()
{
    QFETCH(int, actionId);
    QFETCH(QString, overlayName);

    CommunicationSession *session = showConnectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(session);
    QQuickItem *overlay = openOverlay(actionId, overlayName);
    QVERIFY(overlay);
    typeText(m_calls.window(), QStringLiteral("123"));
    QTest::keyClick(m_calls.window(), Qt::Key_Escape);
    QVERIFY(!overlay->isVisible());
    // All three flags are checked whichever overlay was opened, so the UI data has to agree with
    // the hidden item and Escape must not bring up another overlay.
    QVERIFY(!m_uiData->callTransferVisible() && !m_uiData->addParticipantsVisible() && !m_uiData->callParkVisible());
    QVERIFY(session->transfers().isEmpty());
    QVERIFY(session->conferenceParties().isEmpty());
    QVERIFY(session->parkedSlot().isEmpty());

    // Opened again, it starts empty.
    overlay = openOverlay(actionId, overlayName);
    // Opening again also proves that Escape left the action enabled, since openOverlay refuses a
    // disabled one.
    QVERIFY(overlay);
    QCOMPARE(item(overlay, QStringLiteral("callOverlayField"))->property("text").toString(), QString());
}

void TestCallOverlays::buttonsFollowTheDarkStyle_data()
{
    escapeCloses_data();
}

// In the dark style every button of the overlay is dark with light text, as
// the overlay around it is.
void TestCallOverlays::buttonsFollowTheDarkStyle()
{
    QFETCH(int, actionId);
    QFETCH(QString, overlayName);

    // Set before the window is made, so its items are built in the dark style. The style object is
    // shared by the whole program, so a change left behind would reach later tests.
    UiStyle::instance()->setDefaults(2, false);
    UiStyle::instance()->setDarkMode(true);
    // Restores the light style on every way out, including a failed check that returns early.
    const auto lightAgain = qScopeGuard([] {
        UiStyle::instance()->setDefaults(2, false);
        UiStyle::instance()->setDarkMode(false);
    });
    QVERIFY(showConnectedCall(QStringLiteral("+1 555 0100")));
    QQuickItem *overlay = openOverlay(actionId, overlayName);
    QVERIFY(overlay);
    for (const char *name : {"callOverlayCancel", "callOverlayConfirm"}) {
        QQuickItem *button = item(overlay, QString::fromLatin1(name));
        QVERIFY2(button, name);
        // The colours are read from the items the button draws its face and label with. A missing
        // property gives null here and fails the check below.
        const auto background = button->property("background").value<QQuickItem *>();
        const auto label = button->property("contentItem").value<QQuickItem *>();
        QVERIFY(background && label);
        const QColor face = background->property("color").value<QColor>();
        const QColor text = label->property("color").value<QColor>();
        // The text stands out from the face, and the face is no light patch
        // on the dark overlay (the primary button keeps its accent colour).
        QVERIFY2(qAbs(text.lightnessF() - face.lightnessF()) > 0.4,
                 qPrintable(QStringLiteral("%1: %2 on %3").arg(name, text.name(), face.name())));
        // Contrast alone is not enough: text of lightness 0.1 on a face of 0.7 differs by 0.6 and
        // passes above, but fails here. Text of 0.9 on a face of 0.3 passes both.
        QVERIFY2(face.lightnessF() < 0.6, qPrintable(QStringLiteral("%1: %2").arg(name, face.name())));
    }
}

void TestCallOverlays::aloneTheCallControlOffersSomeoneElse_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("overlayName");
    QTest::newRow("transfer") << QStringLiteral("transferButton") << QStringLiteral("callTransferOverlay");
    QTest::newRow("add") << QStringLiteral("addParticipantsButton") << QStringLiteral("addParticipantsOverlay");
}

// With no second call to offer, the control's menu has to lead to the overlay through its
// follow-up entry. The signals are invoked directly, so the test does not depend on where the
// items lie.
void TestCallOverlays::aloneTheCallControlOffersSomeoneElse()
{
    QFETCH(QString, control);
    QFETCH(QString, overlayName);

    QVERIFY(showConnectedCall(QStringLiteral("+1 555 0100")));
    QQuickItem *button = item(m_calls.window()->contentItem(), control);
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible() && button->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    QQuickItem *followUp = nullptr;
    // The lookup is repeated inside the wait, because the entry may not exist until the menu has
    // opened; followUp keeps the item that was found.
    QTRY_VERIFY((followUp = item(m_calls.window()->contentItem(), QStringLiteral("callSubMenuFollowUp"))));
    QTRY_VERIFY(followUp->isVisible());
    QCOMPARE(followUp->property("text").toString(), QStringLiteral("Someone Else…"));
    QVERIFY(QMetaObject::invokeMethod(followUp, "triggered"));
    QQuickItem *overlay = item(m_calls.window()->contentItem(), overlayName);
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible());
}

void TestCallOverlays::numbersTheUserTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("result");
    const int done = CommsSessionUiData::OverlayDone;
    const int notANumber = CommsSessionUiData::OverlayNotANumber;
    // Blanks, brackets, the hyphen and the dot are dropped and the leading plus stays, which
    // leaves "+1555010042".
    QTest::newRow("separators") << QStringLiteral(" +1 (555) 010-0.42 ") << QStringLiteral("+1555010042") << done;
    QTest::newRow("codes") << QStringLiteral("*72#") << QStringLiteral("*72#") << done;
    QTest::newRow("blanks only") << QStringLiteral(" \t ") << QString() << int(CommsSessionUiData::OverlayEmpty);
    // A plus is accepted in front, as in the first row, but not between digits. Refused input
    // yields an empty number, not a partly cleaned one.
    QTest::newRow("plus inside") << QStringLiteral("555+0100") << QString() << notANumber;
    QTest::newRow("an address") << QStringLiteral("sam@example.test") << QString() << notANumber;
    QTest::newRow("markup") << QStringLiteral("<b>555</b>") << QString() << notANumber;
    QTest::newRow("too long") << QString(33, QLatin1Char('5')) << QString() << notANumber;
}

// Calls the static function alone, with no call or window; cleanup still runs after each row.
void TestCallOverlays::numbersTheUserTypes()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, result);
    // Starts at a value no row expects, so a path that leaves the verdict unset fails the
    // comparison.
    CommsSessionUiData::OverlayResult verdict = CommsSessionUiData::OverlayRefused;
    QCOMPARE(CommsSessionUiData::dialableNumber(typed, &verdict), number);
    QCOMPARE(int(verdict), result);
}

QTEST_MAIN(TestCallOverlays)
#include "tst_calloverlays.moc"
