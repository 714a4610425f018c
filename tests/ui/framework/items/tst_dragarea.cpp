// The list delegates' drag area: presses, clicks and hovering like a mouse
// area; a move past the start distance asks for one drag per press (and then
// no click); the selected contacts are kept sorted by their sort names,
// anything else in the selection is dropped; the drag picture has one row
// per contact.

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "ui/framework/items/DragArea.h"
#include "ui/framework/style/UiStyle.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

// Drives a DragArea in a real, shown window with simulated mouse events and watches its signals
// through spies. init() gives each test a fresh window filled by one area, and cleanup() destroys
// both, so no press, selection or setting carries over. Most tests press at the centre, move and
// release, then check clicked and startDrag, whose arguments are the mime type, the data and the
// picture. The contacts belong to the tests and not to the area, which lets one of them be deleted
// in the middle of a press.
class TestDragArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pressAndReleaseClick();
    void moveBeyondStartDistanceStartsOneDrag();
    void shortMoveStartsNothingUntilFar();
    void disabledDragStillClicks();
    void contactsAreSortedAndNonContactsDropped();
    void hoverTogglesContainsMouse();
    void dragPictureHasARowPerContact();
    void dragPictureDrawsNamesInTheStyleTextColour();

private:
    // The middle of the 200x100 area. The area sits at the window's origin, so window and item
    // coordinates are the same and clicked can be compared with this point directly.
    QPoint centre() const { return QPoint(100, 50); }
    std::unique_ptr<QQuickWindow> m_window;
    // Goes away with the window, whose content item is its parent, so cleanup() only clears the
    // pointer.
    DragArea *m_area = nullptr;
};

namespace {

// Without a display name the sort name serves as both. The caller owns the contact and must keep
// it for as long as the area should list it.
std::unique_ptr<Contact> makeContact(const QString &sortName, const QString &displayName = QString())
{
    auto contact = std::make_unique<Contact>();
    contact->setValue(Contact::SortNameValue, sortName);
    contact->setValue(ContactProperties::DisplayName, displayName.isEmpty() ? sortName : displayName);
    return contact;
}

// Meant for lists that hold contacts only, such as the one DragArea::contacts() returns.
QStringList sortNames(const QList<QObject *> &contacts)
{
    QStringList names;
    for (QObject *object : contacts)
        names.append(qobject_cast<Contact *>(object)->sortName());
    return names;
}

} // namespace

void TestDragArea::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 100);
    m_area = new DragArea(m_window->contentItem());
    m_area->setSize(QSizeF(200, 100));
    // The click test uses the right button, the drag tests the left one.
    m_area->setAcceptedButtons(Qt::LeftButton | Qt::RightButton);
    m_window->show();
    // Mouse events need an exposed window. If this fails, Qt Test does not run the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDragArea::cleanup()
{
    m_window.reset();
    m_area = nullptr;
}

void TestDragArea::pressAndReleaseClick()
{
    QSignalSpy pressed(m_area, &DragArea::pressed);
    QSignalSpy clicked(m_area, &DragArea::clicked);
    QSignalSpy drags(m_area, &DragArea::startDrag);

    QTest::mousePress(m_window.get(), Qt::RightButton, Qt::ShiftModifier, centre());
    QCOMPARE(pressed.count(), 1);
    // The press alone must not click; the click comes with the release.
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(m_window.get(), Qt::RightButton, Qt::ShiftModifier, centre());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), int(Qt::RightButton));
    QCOMPARE(clicked.first().at(1).toInt(), int(Qt::ShiftModifier));
    QCOMPARE(clicked.first().at(2).toPoint(), centre());
    QCOMPARE(drags.count(), 0);
}

void TestDragArea::moveBeyondStartDistanceStartsOneDrag()
{
    m_area->setMimeType(QStringLiteral("application/x-contacts"));
    m_area->setData("a;b");
    QSignalSpy clicked(m_area, &DragArea::clicked);
    QSignalSpy drags(m_area, &DragArea::startDrag);
    // Taken from the platform's style hints, so the moves below fit whatever distance is set
    // there.
    const int distance = QGuiApplication::styleHints()->startDragDistance();

    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    QTest::mouseMove(m_window.get(), centre() + QPoint(distance + 5, 0));
    // Also past the start distance, yet it must not ask for a second drag. With a distance of 10
    // the two moves end 15 and 35 pixels right of the centre, both inside the area, so it is the
    // drag that suppresses the click and not a release outside.
    QTest::mouseMove(m_window.get(), centre() + QPoint(distance + 25, 0));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre() + QPoint(distance + 25, 0));

    QCOMPARE(drags.count(), 1);
    QCOMPARE(drags.first().at(0).toString(), QStringLiteral("application/x-contacts"));
    QCOMPARE(drags.first().at(1).toByteArray(), QByteArray("a;b"));
    // No contacts, no picture.
    QVERIFY(drags.first().at(2).value<QImage>().isNull());
    QCOMPARE(clicked.count(), 0);

    // The next press starts afresh: a plain click clicks again.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(drags.count(), 1);
}

void TestDragArea::shortMoveStartsNothingUntilFar()
{
    QSignalSpy drags(m_area, &DragArea::startDrag);
    const int distance = QGuiApplication::styleHints()->startDragDistance();

    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    QTest::mouseMove(m_window.get(), centre() + QPoint(distance - 2, 0));
    QCOMPARE(drags.count(), 0);
    // The distance counts from the press point and in any direction. With a start distance of 10,
    // the first move ends 8 pixels to the right and starts nothing, this one ends 12 pixels below
    // the centre and starts the drag.
    QTest::mouseMove(m_window.get(), centre() + QPoint(0, distance + 2));
    QCOMPARE(drags.count(), 1);
    QTest::mouseMove(m_window.get(), centre() + QPoint(distance + 20, distance + 2));
    QCOMPARE(drags.count(), 1);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
}

void TestDragArea::disabledDragStillClicks()
{
    QSignalSpy enabledChanged(m_area, &DragArea::dragEnabledChanged);
    m_area->setDragEnabled(false);
    // Setting the same value again must not signal. The count of 1 also shows that dragging is
    // enabled by default.
    m_area->setDragEnabled(false);
    QCOMPARE(enabledChanged.count(), 1);

    QSignalSpy clicked(m_area, &DragArea::clicked);
    QSignalSpy drags(m_area, &DragArea::startDrag);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    // Ends at (160, 80), still inside the area. With dragging disabled, even a long move leaves
    // the click intact.
    QTest::mouseMove(m_window.get(), centre() + QPoint(60, 30));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre() + QPoint(60, 30));
    QCOMPARE(drags.count(), 0);
    QCOMPARE(clicked.count(), 1);
}

void TestDragArea::contactsAreSortedAndNonContactsDropped()
{
    auto carla = makeContact(QStringLiteral("Carla"));
    auto anna = makeContact(QStringLiteral("anna"));
    auto bert = makeContact(QStringLiteral("Bert"));
    QObject notAContact;
    QSignalSpy changed(m_area, &DragArea::contactsChanged);

    m_area->setContacts({carla.get(), &notAContact, anna.get(), bert.get()});
    // The order ignores case: a plain comparison of character codes would put "anna" last, as
    // capitals come before small letters.
    QCOMPARE(sortNames(m_area->contacts()),
             QStringList({QStringLiteral("anna"), QStringLiteral("Bert"), QStringLiteral("Carla")}));
    QCOMPARE(changed.count(), 1);

    // Writing the stored list back announces it again and keeps it.
    m_area->setContacts(m_area->contacts());
    // Unlike the setters for dragging and hovering, setContacts() signals even when the list is
    // the same.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(m_area->contacts().size(), 3);

    // Without a sort name of its own a contact sorts by its display name.
    auto dora = std::make_unique<Contact>();
    dora->setValue(ContactProperties::DisplayName, QStringLiteral("Aaron"));
    m_area->setContacts({carla.get(), dora.get()});
    // sortNames() reads the contact's own sortName(), so "Aaron" shows that the contact itself
    // falls back to the display name.
    QCOMPARE(sortNames(m_area->contacts()), QStringList({QStringLiteral("Aaron"), QStringLiteral("Carla")}));
}

void TestDragArea::hoverTogglesContainsMouse()
{
    QSignalSpy hoverChanged(m_area, &DragArea::hoverEnabledChanged);
    m_area->setHoverEnabled(true);
    m_area->setHoverEnabled(true);
    QCOMPARE(hoverChanged.count(), 1);
    QCOMPARE(hoverChanged.first().at(0).toBool(), true);

    // Only the left half of the window is covered now, which leaves room at x = 150 to be in the
    // window but outside the area.
    m_area->setSize(QSizeF(100, 100));
    // The pointer starts outside, and the spy is created afterwards, so exactly one entry and one
    // exit are counted below.
    QTest::mouseMove(m_window.get(), QPoint(150, 50));
    QSignalSpy contains(m_area, &DragArea::containsMouseChanged);
    QTest::mouseMove(m_window.get(), QPoint(50, 50));
    // Hover changes may arrive only after events are processed, so this waits instead of checking
    // once.
    QTRY_VERIFY(m_area->containsMouse());
    QTest::mouseMove(m_window.get(), QPoint(150, 50));
    QTRY_VERIFY(!m_area->containsMouse());
    QCOMPARE(contains.count(), 2);
}

void TestDragArea::dragPictureHasARowPerContact()
{
    auto anna = makeContact(QStringLiteral("anna"), QStringLiteral("Anna Example"));
    auto bert = makeContact(QStringLiteral("Bert"));
    anna->setAvatarImage(QImage(64, 48, QImage::Format_ARGB32));

    const QImage one = DragArea::dragPicture({anna.get()}, 1.0, Qt::black);
    const QImage two = DragArea::dragPicture({anna.get(), bert.get()}, 1.0, Qt::black);
    const QImage twoScaled = DragArea::dragPicture({anna.get(), bert.get()}, 2.0, Qt::black);
    QVERIFY(!one.isNull());
    // One contact has an avatar and the other has none, yet both rows must be equally high.
    QCOMPARE(two.height(), 2 * one.height());
    // The scale applies to the pixel size: two rows at scale 2.0 are as high as four rows at 1.0.
    QCOMPARE(twoScaled.height(), 2 * two.height());
    QVERIFY(DragArea::dragPicture({}, 1.0, Qt::black).isNull());

    // With contacts selected the drag carries the picture.
    m_area->setContacts({anna.get(), bert.get()});
    QSignalSpy drags(m_area, &DragArea::startDrag);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    // Starts a drag only while the platform's start distance is below 40 pixels.
    QTest::mouseMove(m_window.get(), centre() + QPoint(40, 0));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre() + QPoint(40, 0));
    QCOMPARE(drags.count(), 1);
    QCOMPARE(drags.first().at(2).value<QImage>().height(), two.height());

    // A contact that goes between the press and the drag is left out.
    m_area->setContacts({anna.get(), bert.get()});
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    // The area must notice the deletion by itself: its list shrinks at once, without another
    // setContacts().
    bert.reset();
    QCOMPARE(m_area->contacts().size(), 1);
    QTest::mouseMove(m_window.get(), centre() + QPoint(40, 0));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre() + QPoint(40, 0));
    QCOMPARE(drags.count(), 2);
    // One row, although two contacts were selected at the press: the picture reflects the
    // selection at the moment the drag starts.
    QCOMPARE(drags.last().at(2).value<QImage>().height(), one.height());
}

// The test defined below runs as well: Qt Test finds it as a private slot in the class
// declaration.
QTEST_MAIN(TestDragArea)

// The names take the style's text colour: the painter's default black pen
// would leave them unreadable in the dark style.
void TestDragArea::dragPictureDrawsNamesInTheStyleTextColour()
{
    // The area is never handed this style, but the drag picture takes its colour from it, so it
    // has to exist until the drag has started.
    UiStyle style(false, nullptr);
    style.changeColor(QStringLiteral("PrimaryText"), QStringLiteral("#e01010"));
    // Checks the colour first, so that a failure further down points to the drawing and not to the
    // style.
    QCOMPARE(style.getColor(QStringLiteral("PrimaryText")), QColor(0xe0, 0x10, 0x10));

    auto anna = makeContact(QStringLiteral("anna"), QStringLiteral("Anna Example"));
    m_area->setContacts({anna.get()});
    QSignalSpy drags(m_area, &DragArea::startDrag);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre());
    QTest::mouseMove(m_window.get(), centre() + QPoint(40, 0));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre() + QPoint(40, 0));
    QCOMPARE(drags.count(), 1);
    const QImage picture = drags.first().at(2).value<QImage>().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());

    // Right of the avatar only the name is drawn: its opaque pixels are red.
    int red = 0;
    // Counts opaque pixels that are not red. A single one fails the test, while at least one red
    // pixel proves that a name was drawn at all.
    int other = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Skips the left third, where the avatar is: a picture 300 pixels wide is read from x =
        // 100.
        for (int x = picture.width() / 3; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Smoothed letter edges are partly transparent and are left out; only nearly opaque
            // pixels are judged.
            if (pixel.alpha() < 200)
                continue;
            // The limits leave room around the style's (224, 16, 16). Black text has a red value
            // of 0 and would be counted as other.
            if (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80)
                ++red;
            else
                ++other;
        }
    }
    QVERIFY2(red > 0 && other == 0, qPrintable(QStringLiteral("%1 red, %2 other").arg(red).arg(other)));
}

#include "tst_dragarea.moc"
