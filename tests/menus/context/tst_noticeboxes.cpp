// The main window's two notice boxes: each made once and reused while it
// lives, a request answering whether the box is on screen, a hidden box
// left hidden, and a new box after the old one closed.

#include "menus/context/NoticeBoxes.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestNoticeBoxes : public QObject
{
    Q_OBJECT

private slots:
    void eachBoxMadeOnceAndAnswersItsVisibility_data();
    void eachBoxMadeOnceAndAnswersItsVisibility();
};

void TestNoticeBoxes::eachBoxMadeOnceAndAnswersItsVisibility_data()
{
    QTest::addColumn<bool>("first");
    QTest::newRow("first notice") << true;
    QTest::newRow("second notice") << false;
}

void TestNoticeBoxes::eachBoxMadeOnceAndAnswersItsVisibility()
{
    QFETCH(bool, first);
    QObject owner;
    auto *boxes = new NoticeBoxes(&owner);
    const auto ask = [&] { return first ? boxes->showFirst(nullptr) : boxes->showSecond(nullptr); };
    const auto box = [&] { return first ? boxes->firstBox() : boxes->secondBox(); };
    const auto other = [&] { return first ? boxes->secondBox() : boxes->firstBox(); };

    QVERIFY(ask());
    QPointer<MessageBoxDialog> made = box();
    QVERIFY(made);
    QVERIFY(!other());
    // Not on screen before its delay: a second request shows nothing more.
    QVERIFY(!made->isVisible());
    QVERIFY(!ask());
    QCOMPARE(box(), made.data());

    QTRY_VERIFY_WITH_TIMEOUT(made->isVisible(), 5000);
    QVERIFY(ask());
    QCOMPARE(box(), made.data());

    made->hide();
    QVERIFY(!ask());
    QVERIFY(!made->isVisible());

    delete made.data();
    QVERIFY(!box());
    QVERIFY(ask());
    QVERIFY(box());
    QVERIFY(box() != made.data());
    delete box();
}

QTEST_MAIN(TestNoticeBoxes)
#include "tst_noticeboxes.moc"
