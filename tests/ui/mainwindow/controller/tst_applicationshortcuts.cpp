/*
 * Checks how global key chords turn into named method calls. Each test builds a shortcuts object
 * parented to the application, then either queries it, calls a method by name, or sends key
 * presses to a real window and compares the recorded calls. The shortcuts object must exist before
 * the first press, because it sees the keys on their way to the window.
 */
#include "menus/model/KeyboardShortcuts.h"
#include "platform/MemoryLogAppender.h"
#include "ui/mainwindow/controller/ApplicationShortcuts.h"

#include <QApplication>
#include <QWindow>
#include <QTest>

namespace {

// Stands in for the windows the two shortcuts open, recording each call.
class RecordingShortcuts : public ApplicationShortcuts
{
    Q_OBJECT

public:
    using ApplicationShortcuts::ApplicationShortcuts;
    QStringList calls;

public slots:
    // The slots carry the same names as the shortcut texts, because a shortcut is invoked by its
    // method name.
    void showStyleView() { calls << QStringLiteral("showStyleView"); }
    void showQmlLoggerWindow() { calls << QStringLiteral("showQmlLoggerWindow"); }
};

// A window that counts the presses of other than modifier keys it receives
// (QTest presses the modifiers before each key).
class KeyWindow : public QWindow
{
public:
    int keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Pressing C with Ctrl and Shift delivers three press events but adds one here, so the
        // count can be compared with the length of the key list.
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            break;
        default:
            ++keyPresses;
        }
        QWindow::keyPressEvent(event);
    }
};

} // namespace

using KeyList = QList<int>;

class TestApplicationShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void textsAreInKeySequenceOrder();
    void chords_data();
    void chords();
    void unknownMethodIsLogged();
    void childOfTheApplication();
};

void TestApplicationShortcuts::textsAreInKeySequenceOrder()
{
    ApplicationShortcuts shortcuts(qApp);
    const QKeySequence styleView = KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlShiftKey9D);
    const QKeySequence qmlLogger = KeyboardShortcuts::keySequenceFor(KeyboardShortcuts::CtrlAltShiftF11);
    QCOMPARE(styleView, QKeySequence(Qt::CTRL | Qt::SHIFT | 0x9d));
    QCOMPARE(qmlLogger, QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F11));
    // The order expected below rests on this: Ctrl+Shift+0x9d is 0x0600009d, which sorts before
    // Ctrl+Alt+Shift+F11, 0x0f00003a.
    QVERIFY(styleView < qmlLogger);

    QCOMPARE(shortcuts.shortcutTexts(),
             QStringList({QStringLiteral("showStyleView"), QStringLiteral("showQmlLoggerWindow")}));
}

void TestApplicationShortcuts::chords_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<KeyList>("keys");
    QTest::addColumn<bool>("releaseBetween");
    QTest::addColumn<QStringList>("expectedCalls");

    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    const int ctrlAltShift = int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // C is 0x43 and Z is 0x5a; together they make 0x9d, the key part of the showStyleView
    // sequence. C alone matches nothing, so one call is expected.
    QTest::newRow("C then Z held") << ctrlShift << KeyList{Qt::Key_C, Qt::Key_Z} << false
                                   << QStringList{QStringLiteral("showStyleView")};
    // Releasing C takes it out of the chord, leaving Z alone at 0x5a.
    QTest::newRow("C released before Z") << ctrlShift << KeyList{Qt::Key_C, Qt::Key_Z} << true << QStringList{};
    QTest::newRow("same key twice counts once")
        << ctrlShift << KeyList{Qt::Key_C, Qt::Key_C} << false << QStringList{};
    QTest::newRow("F11") << ctrlAltShift << KeyList{Qt::Key_F11} << false
                         << QStringList{QStringLiteral("showQmlLoggerWindow")};
    QTest::newRow("F11 without Alt") << ctrlShift << KeyList{Qt::Key_F11} << false << QStringList{};
    // Untracked keys add nothing to the chord but still look it up.
    QTest::newRow("space keeps the chord") << ctrlAltShift << KeyList{Qt::Key_F11, Qt::Key_Space} << false
                                           << QStringList{QStringLiteral("showQmlLoggerWindow"),
                                                          QStringLiteral("showQmlLoggerWindow")};
}

void TestApplicationShortcuts::chords()
{
    // Names and types here must match the columns declared in chords_data.
    QFETCH(int, modifiers);
    QFETCH(KeyList, keys);
    QFETCH(bool, releaseBetween);
    QFETCH(QStringList, expectedCalls);

    // Local to the row, so each row starts with an empty chord and call list, and the object
    // leaves qApp's children when the row ends.
    RecordingShortcuts shortcuts(qApp);
    KeyWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto mods = Qt::KeyboardModifiers(modifiers);
    for (int key : keys) {
        QTest::keyPress(&window, Qt::Key(key), mods);
        if (releaseBetween)
            QTest::keyRelease(&window, Qt::Key(key), mods);
    }
    QCOMPARE(shortcuts.calls, expectedCalls);
    // The filter never swallows a key: the window got every press.
    QCOMPARE(window.keyPresses, keys.size());

    // Comes after the comparisons, so these releases cannot affect them. In the row that releases
    // between presses, each key is released a second time.
    for (int key : keys)
        QTest::keyRelease(&window, Qt::Key(key), Qt::NoModifier);
}

void TestApplicationShortcuts::unknownMethodIsLogged()
{
    ApplicationShortcuts shortcuts(qApp);
    MemoryLogAppender log;
    // Must precede the call; the test also fails if the warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method"));
    shortcuts.invokeShortcut(QStringLiteral("noSuchShortcut"));
    const auto records = log.entriesContaining(QStringLiteral("noSuchShortcut"));
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().level, 4);
}

void TestApplicationShortcuts::childOfTheApplication()
{
    auto *shortcuts = new ApplicationShortcuts(qApp);
    QCOMPARE(shortcuts->parent(), qApp);
    // Deleting the child detaches it from qApp, so it is not deleted again at exit.
    delete shortcuts;
}

QTEST_MAIN(TestApplicationShortcuts)
#include "tst_applicationshortcuts.moc"
