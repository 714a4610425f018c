// The hover card over the stand-in core: where it opens beside the pointer
// (inside the screen at its right and bottom edges), Ctrl for the extended
// card, hiding after its delay unless the pointer is on it, re-showing the
// same contact, the page with its real UI controller, and the main window
// showing no card while another window has the focus.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {

// A card whose pointer and keyboard the test sets.
class PointedCard : public ContactMouseOverWindow
{
public:
    using ContactMouseOverWindow::ContactMouseOverWindow;

    // The card asks for the pointer and the keys through the two virtual methods below, so a test
    // moves the "mouse" by writing these fields and the real one plays no part. makeCard()
    // replaces this starting point.
    QPoint pointer{200, 200};
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;

protected:
    QPoint pointerPosition() const override { return pointer; }
    Qt::KeyboardModifiers heldModifiers() const override { return modifiers; }
};

std::unique_ptr<Contact> makeContact(const QString &name)
{
    auto contact = std::make_unique<Contact>();
    contact->setValue(ContactProperties::DisplayName, name);
    contact->setValue(Contact::AddressValue, name.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@lumeris.test"));
    return contact;
}

// Finds the item by its object name at any depth. An item that is missing, hidden itself or inside
// a hidden parent gives the same empty string as one without text, so an empty result says that
// nothing is shown but not why.
QString visibleText(QQuickItem *root, const QString &name)
{
    auto *item = root->findChild<QQuickItem *>(name);
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

} // namespace

class TestContactMouseOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void ctrlGivesTheExtendedCard_data();
    void ctrlGivesTheExtendedCard();
    void hidesAfterItsDelayUnlessThePointerIsOnIt_data();
    void hidesAfterItsDelayUnlessThePointerIsOnIt();
    void sameContactTwiceIsNotBoundAgain();
    void restingAgainKeepsTheCardWhereItIs_data();
    void restingAgainKeepsTheCardWhereItIs();
    void anotherMyRoomFlagBindsAgain();
    void participantShowsItsContact();
    void groupTakesThePlaceOfTheContact();
    void pageShowsTheContactAndTheChatMessage();
    void noCardWithoutTheFocus();
    void detailsRequestShowsTheExtendedCard();
    void detailsButtonExtendsTheShownCard();

private:
    std::unique_ptr<PointedCard> makeCard();

    // Declared first and so destroyed last: the UI controller below is built on this core's
    // session and account.
    SignedInCore m_core;
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<QmlWarningCollector> m_warnings;
};

void TestContactMouseOver::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
    // Presence on, so that the card has the presence helper; the pictures
    // come from the provider the application adds.
    CoreControl::setConfigurationValue(12, true);
    // Built after the session has started, since it takes the account from it, and after presence
    // was switched on. The check that follows stops the whole run if the presence helper is
    // missing.
    m_uiController = std::make_unique<UiController>(m_core.session()->account(),
                                                    m_core.session()->account()->coreServiceRef(), nullptr, nullptr);
    QVERIFY(m_uiController->presenceHelper());
    // The engine takes ownership of the provider and keeps it for each page loaded later.
    sharedQmlEngine()->addImageProvider(QStringLiteral("avatars"), m_uiController->createAvatarImageProvider());
}

void TestContactMouseOver::init()
{
    // Runs before each test and each data row, so that a warning is counted against the row that
    // caused it.
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestContactMouseOver::cleanup()
{
    // The text is copied and the collector removed before the check, because a failing QVERIFY2
    // returns at once and would leave the collector in place.
    const QString warnings = m_warnings->text();
    m_warnings.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Gives a card with its page loaded but not yet shown, or null if the page fails to load, which is
// why the callers check the result first.
std::unique_ptr<PointedCard> TestContactMouseOver::makeCard()
{
    auto card = std::make_unique<PointedCard>(m_uiController.get());
    if (!card->loadPage())
        return nullptr;
    // The pointer starts in the middle of the screen, away from every edge.
    card->pointer = QGuiApplication::primaryScreen()->availableGeometry().center();
    return card;
}

void TestContactMouseOver::placement_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");

    // The second screen lies to the right of the first, so positions are global: its x runs from
    // 1920 up to 3200.
    const QRect screen(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    const QSize card(300, 200);
    // The card stands 16 px beside the pointer and is centred on its height: x = 500 + 16 and y =
    // 500 - 200 / 2 = 400. On the left side the gap is the same, so the next row has x = 1820 - 16
    // - 300 = 1504.
    QTest::newRow("room on the right: beside the pointer, centred on it")
        << QPoint(500, 500) << card << screen << QPoint(516, 400);
    QTest::newRow("100 px from the right edge: left of the pointer")
        << QPoint(1820, 500) << card << screen << QPoint(1504, 400);
    // 1604 + 16 + 300 is exactly 1920, which still counts as fitting. One pixel further the sum is
    // 1921 and the card changes sides: 1605 - 316 = 1289.
    QTest::newRow("just fits on the right") << QPoint(1604, 500) << card << screen << QPoint(1620, 400);
    QTest::newRow("one pixel too many: left") << QPoint(1605, 500) << card << screen << QPoint(1289, 400);
    // The right side would need 516 of the 400 px and the left side would start at -116, so the
    // card falls back to 16 px from the screen's left edge.
    QTest::newRow("no room on either side: at the left edge")
        << QPoint(200, 500) << card << QRect(0, 0, 400, 1080) << QPoint(16, 400);
    // Centred, the card would reach down to 1100, past the 1080 of the screen, so its bottom edge
    // goes to the pointer: 1000 - 200 = 800. The two directions are decided apart from each other,
    // as the corner row below shows.
    QTest::newRow("near the bottom: bottom edge at the pointer")
        << QPoint(500, 1000) << card << screen << QPoint(516, 800);
    QTest::newRow("bottom-right corner") << QPoint(1900, 1070) << card << screen << QPoint(1584, 870);
    // The right edge is the screen's own, 1920 + 1280 = 3200. 3100 + 316 goes past it, so the card
    // stands on the left at 3100 - 316 = 2784.
    QTest::newRow("second screen, right edge") << QPoint(3100, 500) << card << second << QPoint(2784, 400);
    QTest::newRow("second screen, near the bottom") << QPoint(2000, 1000) << card << second << QPoint(2016, 800);
    // On a screen's own left edge the pointer is on that screen, at 0.
    QTest::newRow("second screen, its left edge") << QPoint(1920, 500) << card << second << QPoint(1936, 400);
    // 201 / 2 is 100 in whole numbers, so the card starts at 400 just as one of 200 px does.
    QTest::newRow("odd height: half rounded down") << QPoint(500, 500) << QSize(300, 201) << screen
                                                    << QPoint(516, 400);
}

void TestContactMouseOver::placement()
{
    QFETCH(QPoint, pointer);
    QFETCH(QSize, card);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    // placement() is static and works on plain numbers, so these rows need neither a window nor a
    // screen of that size.
    QCOMPARE(ContactMouseOverWindow::placement(pointer, card, screen), expected);
}

void TestContactMouseOver::ctrlGivesTheExtendedCard_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The card shows for the "Contact Details" command, not for a row.
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("extended");
    QTest::newRow("nothing held") << Qt::KeyboardModifiers(Qt::NoModifier) << false << false;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << false << true;
    QTest::newRow("Ctrl+Shift") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false << true;
    QTest::newRow("Shift alone") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false;
    QTest::newRow("contact details") << Qt::KeyboardModifiers(Qt::NoModifier) << true << true;
}

void TestContactMouseOver::ctrlGivesTheExtendedCard()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, details);
    QFETCH(bool, extended);
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));

    card->modifiers = modifiers;
    // The pointer at the foot of the screen: the card, extended or not, stays
    // on the screen once its content has its size.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Two pixels above the lowest row, a centred card would hang over the bottom edge, and an
    // extended card can grow further once it is laid out.
    card->pointer = QPoint(area.left() + 20, area.bottom() - 2);
    if (details)
        card->showDetails(contact.get());
    else
        card->setContact(contact.get(), false, QString(), QString(), false, false);
    QCOMPARE(card->contact(), static_cast<QObject *>(contact.get()));
    QVERIFY(card->isVisible());
    QCOMPARE(card->isExtended(), extended);
    // The address serves as the mark of the extended card: it shows there and is hidden on the
    // plain one.
    QCOMPARE(visibleText(card->rootObject(), QStringLiteral("cardAddress")).isEmpty(), !extended);
    // The page may settle its size after the card is shown, so this waits for the window to
    // follow. Fractions are rounded up so that the window does not cut off the page, and the
    // position is checked once the size is right.
    QTRY_COMPARE(card->size(), QSize(qCeil(card->rootObject()->width()), qCeil(card->rootObject()->height())));
    QVERIFY2(area.contains(card->geometry()),
             qPrintable(QStringLiteral("card at %1,%2 %3x%4")
                            .arg(card->x()).arg(card->y()).arg(card->width()).arg(card->height())));
    card->pointer = QPoint(200, 200);

    // Releasing the key takes effect at the next show only.
    card->modifiers = Qt::NoModifier;
    QCOMPARE(card->isExtended(), extended);
    QSignalSpy changed(card.get(), &ContactMouseOverWindow::isExtendedChanged);
    card->setContact(contact.get(), false, QString(), QString(), false, false);
    QVERIFY(!card->isExtended());
    // Showing the same contact again without Ctrl takes the details away, also after
    // showDetails(). An extended card reports that once; a plain one has nothing to report.
    QCOMPARE(changed.count(), extended ? 1 : 0);
}

void TestContactMouseOver::hidesAfterItsDelayUnlessThePointerIsOnIt_data()
{
    QTest::addColumn<bool>("pointerOnCard");
    QTest::newRow("pointer elsewhere: hides") << false;
    QTest::newRow("pointer on the card: stays") << true;
}

void TestContactMouseOver::hidesAfterItsDelayUnlessThePointerIsOnIt()
{
    QFETCH(bool, pointerOnCard);
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    card->setHideDelay(30);
    card->setContact(contact.get(), false, QString(), QString(), false, false);
    QVERIFY(card->isVisible());
    // Showing the card is enough to start the delay; no separate call is needed.
    QVERIFY(card->isHidePending());

    // The pointer moves on while the card waits.
    card->pointer = pointerOnCard ? card->geometry().center() : card->geometry().bottomRight() + QPoint(40, 40);
    // Waits until the delay of 30 ms has run out. Where the pointer is at that moment decides, not
    // where it was when the card was shown.
    QTRY_VERIFY(!card->isHidePending());
    QTest::qWait(10);
    QCOMPARE(card->isVisible(), pointerOnCard);

    // A card left open goes with the next hide request once the pointer is off it.
    card->pointer = card->geometry().topLeft() - QPoint(5, 5);
    // For the row with the pointer on the card this is the first real hide, as the delay left the
    // card open. In the other row the card is already gone and the call has to leave it so.
    card->hideIfMouseOutside();
    QVERIFY(!card->isVisible());
}

void TestContactMouseOver::sameContactTwiceIsNotBoundAgain()
{
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    card->setContact(contact.get(), false, QString(), QString(), false, false);
    const QPoint first = card->position();

    // The spies start after the first show, so they count what the second one alone sets off.
    QSignalSpy contactChanged(card.get(), &ContactMouseOverWindow::contactChanged);
    QSignalSpy conversationChanged(card.get(), &ContactMouseOverWindow::conversationChanged);
    // A minute is far longer than the test runs, so the card cannot go by itself before the
    // checks. The pointer then moves by 40 and 30 px, which would shift the card if it were placed
    // anew.
    card->setHideDelay(60000);
    card->pointer += QPoint(40, 30);
    card->setContact(contact.get(), false, QString(), QString(), false, false);
    QCOMPARE(contactChanged.count(), 0);
    QCOMPARE(conversationChanged.count(), 0);
    // Left where it is, with the delay started again.
    QCOMPARE(card->position(), first);
    QVERIFY(card->isHidePending());
}

void TestContactMouseOver::restingAgainKeepsTheCardWhereItIs_data()
{
    QTest::addColumn<bool>("sameRow");
    QTest::addColumn<bool>("hiddenBetween");
    QTest::addColumn<bool>("keyboardPoint");
    QTest::addColumn<bool>("moves");
    // This is the one case in which the card stays: the contact is the same, the card is still
    // open and no other point was asked for. Each later row changes one of these three and expects
    // a new place.
    QTest::newRow("same row on the way to the card") << true << false << false << false;
    QTest::newRow("another row") << false << false << false << true;
    QTest::newRow("same row after the card went") << true << true << false << true;
    QTest::newRow("same row asked by the keyboard") << true << false << true << true;
}

// The pointer travelling over the card's row towards the card rests on the
// row again: the card must stay put or it jumps away from the pointer.
void TestContactMouseOver::restingAgainKeepsTheCardWhereItIs()
{
    QFETCH(bool, sameRow);
    QFETCH(bool, hiddenBetween);
    QFETCH(bool, keyboardPoint);
    QFETCH(bool, moves);
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> first = makeContact(QStringLiteral("Ada Berg"));
    std::unique_ptr<Contact> second = makeContact(QStringLiteral("Bo Lind"));
    card->setHideDelay(60000);
    card->setContact(first.get(), false, QString(), QString(), false, false);
    // The pointer moves 12 px to the right after this, so a card placed anew ends up somewhere
    // else. That is how comparing positions tells a fresh placement from a card left alone.
    const QPoint shownAt = card->position();

    // The pointer moves right, towards the card, and the row's rest timer
    // asks for the card again.
    card->pointer += QPoint(12, 0);
    card->hideAfterTravel();
    if (hiddenBetween)
        card->hide();
    if (keyboardPoint)
        card->showNextAt(card->pointer + QPoint(0, 40));
    card->setContact(sameRow ? first.get() : second.get(), false, QString(), QString(), false, false);
    QVERIFY(card->isVisible());
    // The new request has to end the wait begun by hideAfterTravel(), or the card just asked for
    // could still be taken away by it.
    QVERIFY(!card->isTravelPending());
    QCOMPARE(card->position() != shownAt, moves);
}

void TestContactMouseOver::anotherMyRoomFlagBindsAgain()
{
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    card->setContact(contact.get(), false, QString(), QString(), false, false);

    QSignalSpy contactChanged(card.get(), &ContactMouseOverWindow::contactChanged);
    QSignalSpy conversationChanged(card.get(), &ContactMouseOverWindow::conversationChanged);
    // The contact is the one already shown, but the last flag and the message differ, so the
    // shortcut tested in sameContactTwiceIsNotBoundAgain() must not apply and each signal has to
    // come once.
    card->setContact(contact.get(), false, QStringLiteral("See you"), QStringLiteral("10:42"), false, true);
    QCOMPARE(contactChanged.count(), 1);
    QCOMPARE(conversationChanged.count(), 1);
    QVERIFY(card->isMyRoom());
    QCOMPARE(card->contact(), contact.get());
}

void TestContactMouseOver::participantShowsItsContact()
{
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    CommsSessionParticipant participant;
    participant.setContact(contact.get());

    card->setContact(&participant, true, QString(), QString(), false, false);
    // The card answers with the contact behind the participant, not with the participant it was
    // given.
    QCOMPARE(card->contact(), contact.get());
    QCOMPARE(visibleText(card->rootObject(), QStringLiteral("cardName")), QStringLiteral("Ada Berg"));

    // Something that is no contact shows an empty card.
    QObject stranger;
    card->setContact(&stranger, false, QString(), QString(), false, false);
    QVERIFY(!card->contact());
}

void TestContactMouseOver::groupTakesThePlaceOfTheContact()
{
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    // Starts with the flag on that isMyRoom() reports, so that the check below shows setGroup()
    // clearing it along with the contact.
    card->setContact(contact.get(), false, QString(), QString(), false, true);

    QObject group;
    // A plain QObject with a property of this name serves as the group here, so the card has to
    // accept one without any particular class.
    group.setProperty("displayName", QStringLiteral("Project room"));
    QSignalSpy contactChanged(card.get(), &ContactMouseOverWindow::contactChanged);
    card->setGroup(&group, QString(), QString(), true, false);
    QCOMPARE(contactChanged.count(), 1);
    QVERIFY(!card->contact());
    QVERIFY(!card->isMyRoom());
    // A card holds either a contact or a conversation. setGroup() empties the contact, and writing
    // the contact property further down empties the conversation and its archived flag in turn.
    QCOMPARE(card->conversation(), &group);
    QVERIFY(!card->isConferaSpace());
    QVERIFY(card->isArchivedConversation());

    // Writing the property from a page takes the plain form.
    QVERIFY(card->setProperty("contact", QVariant::fromValue<QObject *>(contact.get())));
    QCOMPARE(card->contact(), contact.get());
    QVERIFY(!card->conversation());
    QVERIFY(!card->isArchivedConversation());
}

void TestContactMouseOver::pageShowsTheContactAndTheChatMessage()
{
    std::unique_ptr<PointedCard> card = makeCard();
    QVERIFY(card);
    // The mask picks out the bits of both flags and both have to be set. They let the card open
    // without taking the keyboard focus, which noCardWithoutTheFocus() checks on a real window.
    QCOMPARE(card->flags() & (Qt::ToolTip | Qt::WindowDoesNotAcceptFocus),
             Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));
    contact->setPresenceState(12);

    card->setContact(contact.get(), false, QStringLiteral("Lunch at noon?"), QStringLiteral("10:42"), false, false);
    QQuickItem *root = card->rootObject();
    QCOMPARE(visibleText(root, QStringLiteral("cardName")), QStringLiteral("Ada Berg"));
    // Only that some presence text appears is checked; its wording is left open.
    QVERIFY(!visibleText(root, QStringLiteral("cardPresence")).isEmpty());
    QCOMPARE(visibleText(root, QStringLiteral("cardMessage")), QStringLiteral("Lunch at noon?"));
    QCOMPARE(visibleText(root, QStringLiteral("cardMessageTime")), QStringLiteral("10:42"));
    // The window takes the page's size.
    QCOMPARE(card->size(), QSize(qCeil(root->width()), qCeil(root->height())));

    // A contact card without a message shows none.
    card->setContact(contact.get(), false, QString(), QString(), false, false);
    // The contact did not change, only its message went. The card must not treat this as a repeat,
    // or the old message would stay on the page, whose root item is the same as before.
    QVERIFY(visibleText(root, QStringLiteral("cardMessage")).isEmpty());
}

void TestContactMouseOver::noCardWithoutTheFocus()
{
    MainWindowController controller(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr, false);
    ContactMouseOverWindow *card = controller.contactHoverCard();
    QVERIFY(card);
    QVERIFY(!card->isVisible());
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));

    QWindow other;
    other.show();
    other.requestActivate();
    // Activation comes later, from the window system. Without the wait, the check below could run
    // while no window has the focus at all.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The object travels inside a QVariant, the form in which a page passes it. The request is
    // dropped while another window is active, and the same call succeeds further down once the
    // controller's window has the focus.
    controller.showContactMouseOver(QVariant::fromValue<QObject *>(contact.get()));
    QVERIFY(!card->isVisible());

    controller.show();
    controller.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&controller));
    // Only an object makes a card.
    controller.showContactMouseOver(QVariant(42));
    QVERIFY(!card->isVisible());
    controller.showContactMouseOver(QVariant::fromValue<QObject *>(contact.get()));
    QVERIFY(card->isVisible());
    QCOMPARE(card->contact(), contact.get());
    // Showing the card left the focus where it was.
    QCOMPARE(QGuiApplication::focusWindow(), &controller);
}

void TestContactMouseOver::detailsRequestShowsTheExtendedCard()
{
    MainWindowController controller(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr, false);
    ContactMouseOverWindow *card = controller.contactHoverCard();
    QVERIFY(card);
    std::unique_ptr<Contact> contact = makeContact(QStringLiteral("Ada Berg"));

    // The core's "Contact Details" reaches the window's card, whichever
    // window has the focus.
    QWindow other;
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The request is made on the account and not on the window, and the controller's window is
    // never shown here. The card has to appear at once, since nothing waits before the checks.
    m_core.account()->requestContactDetails(contact.get());
    QVERIFY(card->isVisible());
    QCOMPARE(card->contact(), static_cast<QObject *>(contact.get()));
    // No key is set in this test: a request for the details extends the card by itself, as
    // showDetails() does.
    QVERIFY(card->isExtended());
    QCOMPARE(QGuiApplication::focusWindow(), &other);
}

void TestContactMouseOver::detailsButtonExtendsTheShownCard()
{
    MainWindowController controller(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr, false);
    ContactMouseOverWindow *card = controller.contactHoverCard();
    QVERIFY(card);
    // This contact is added to the core's own context, unlike those of makeContact(), and the test
    // holds a plain pointer that it does not delete.
    Contact *contact = m_core.account()->contextHandle()->addContact(
        QStringLiteral("details1"), QStringLiteral("ada.berg@lumeris.test"), QStringLiteral("Ada Berg"));
    QVERIFY(contact);
    card->setContact(contact, false, QString(), QString(), false, false);
    // The click further down goes to a real window, so the card has to be on the screen before its
    // items are looked up and pressed.
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QVERIFY(!card->isExtended());
    QQuickItem *root = card->rootObject();
    QVERIFY(visibleText(root, QStringLiteral("cardAddress")).isEmpty());

    // The card's own Contact Details button: the card stays and shows the
    // details, and the button goes (the card is what it shows).
    auto detailsButton = [root]() -> QQuickItem * {
        // Walks the tree of visual items level by level, starting at the page's root. The children
        // are queued before an item is judged, so the search also goes on below items that do not
        // match.
        QList<QQuickItem *> items{root};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            items += item->childItems();
            if (item->objectName() != QLatin1String("cardAction") || !item->isVisible())
                continue;
            // The object name alone does not pick out the button, so its accessible name decides.
            // That is an attached property, and it can be resolved only with the item's own QML
            // context, where the imports are known.
            const QQmlProperty name(item, QStringLiteral("Accessible.name"), qmlContext(item));
            if (name.read().toString() == QLatin1String("Contact Details"))
                return item;
        }
        return static_cast<QQuickItem *>(nullptr);
    };
    QQuickItem *details = detailsButton();
    QVERIFY(details);
    // The middle of the button in scene coordinates, which are those of the card's window: the
    // click uses them as they are, and the cursor needs them mapped to the screen.
    const QPointF centre = details->mapToScene(QPointF(details->width() / 2, details->height() / 2));
    // The pointer rests on the button it clicks.
    QCursor::setPos(card->mapToGlobal(centre.toPoint()));
    QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // The click is handled by the page and the card may grow a little later, hence the wait. The
    // checks after it then see the same card, still open with the same contact.
    QTRY_VERIFY(card->isExtended());
    QVERIFY(card->isVisible());
    QCOMPARE(card->contact(), static_cast<QObject *>(contact));
    QCOMPARE(visibleText(root, QStringLiteral("cardAddress")), QStringLiteral("ada.berg@lumeris.test"));
    // Searches the tree again. The search passes over hidden items, so a button that is still
    // there but hidden counts as gone.
    QVERIFY(!detailsButton());
}

QTEST_MAIN(TestContactMouseOver)
#include "tst_contactmouseover.moc"
