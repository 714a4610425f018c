/*
 * Checks how message boxes are built, shown, answered and closed, both when they are opened and
 * left to the event loop and when they run modally for a result. A case that opens a box holds it
 * in a QPointer, acts on it, compares the text of an AnswerLog and waits for the box to delete
 * itself. A case that runs a box modally blocks inside the call, so it makes a BoxDriver first,
 * whose timer finds the box and answers it from within. Both kinds take their clicks, keys and
 * closes from actionFor. The driver takes the first visible box it finds, so cleanup deletes
 * leftover boxes.
 */
#include "ui/framework/dialogs/MessageBoxContent.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/WindowDismissalRelay.h"
#include "ui/framework/window/WindowServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QTest>

#include <functional>

namespace {

using Buttons = QDialogButtonBox::StandardButtons;
using Action = std::function<void(MessageBoxDialog *)>;

// The first visible message box, or null.
MessageBoxDialog *openBox()
{
    // The list holds hidden windows too. A box that waits for its delay or for its deletion is
    // still in it, which is why visibility is tested as well as the type.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *box = qobject_cast<MessageBoxDialog *>(window);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// What the window's close button does: a spontaneous close event on the
// box's native window.
void closeWithCloseButton(QWidget *window)
{
    // The native window exists only once the box has been shown, so callers wait for the box to be
    // visible first.
    QVERIFY(window->windowHandle());
    QCloseEvent event;
    // sendEvent delivers at once. When it returns the box has already sent its signals, and the
    // callers compare their logs without waiting.
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// Answers the next message box that is shown, from the event loop that the
// box runs in; a box still open after ten seconds is closed so that a failing
// test ends instead of hanging.
class BoxDriver : public QObject
{
public:
    // Polling begins here, so the driver must be made before the call that blocks. The ten seconds
    // also count from here, not from the moment the box appears.
    explicit BoxDriver(Action action)
        : m_action(std::move(action))
    {
        m_elapsed.start();
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this]() { poll(); });
        m_poll.start();
    }

    // Read after the modal call has returned. False means that no visible box was found, so the
    // returned result did not come from the action.
    bool acted() const { return m_acted; }
    bool timedOut() const { return m_timedOut; }

private:
    // Runs every 10 ms inside whichever event loop is active, which during a modal call is the one
    // of the box. Ticks before the box is visible do nothing.
    void poll()
    {
        if (m_elapsed.elapsed() > 10000) {
            m_timedOut = true;
            m_poll.stop();
            if (MessageBoxDialog *box = openBox())
                box->closeBox();
            return;
        }
        MessageBoxDialog *box = openBox();
        if (m_acted || !box)
            return;
        // Marked and stopped before the action runs, because an action may spin the event loop
        // itself, as those with qWaitForWindowActive do. A tick in there would otherwise start the
        // action a second time on the same box.
        m_acted = true;
        m_poll.stop();
        m_action(box);
    }

    Action m_action;
    QTimer m_poll;
    QElapsedTimer m_elapsed;
    bool m_acted = false;
    bool m_timedOut = false;
};

// The order in which a box reports, as one text ("accepted(1) finished(1,1)
// closed").
class AnswerLog : public QObject
{
public:
    // Records from construction on, so it has to exist before the action. It keeps only the texts
    // and no pointer to the box, so text() can still be read after the box is gone. Flags print as
    // 1 or 0: finished(0,1) means turned down with the check box ticked.
    explicit AnswerLog(MessageBoxDialog *box)
    {
        QObject::connect(box, &MessageBoxDialog::accepted, this,
                         [this](bool checked) { m_parts << QStringLiteral("accepted(%1)").arg(checked); });
        QObject::connect(box, &MessageBoxDialog::rejected, this,
                         [this](bool checked) { m_parts << QStringLiteral("rejected(%1)").arg(checked); });
        QObject::connect(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool checked) {
            m_parts << QStringLiteral("finished(%1,%2)").arg(accepted).arg(checked);
        });
        QObject::connect(box, &MessageBoxDialog::acceptedWithCheck, this, [this](bool checked) {
            m_parts << QStringLiteral("acceptedWithCheck(%1)").arg(checked);
        });
        QObject::connect(box, &MessageBoxDialog::closed, this, [this]() { m_parts << QStringLiteral("closed"); });
    }

    QString text() const { return m_parts.join(QLatin1Char(' ')); }

private:
    QStringList m_parts;
};

// Returns null when the box has no such button. buttonNames and okAccessibleName rely on that to
// test for absence.
QPushButton *buttonOf(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    return box->buttonBox()->button(which);
}

// Sends the key where a user's key would go: to the widget with the keyboard focus if it is in
// this box, else to the widget the box would focus once active, else to the box itself. The target
// matters, since Enter on a button answers that button while Enter on the check box answers the
// default.
void pressKey(MessageBoxDialog *box, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != box)
        target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

// The actions the tables below name.
Action actionFor(const QString &name)
{
    if (name == QLatin1String("closeButton"))
        return [](MessageBoxDialog *box) { closeWithCloseButton(box); };
    if (name == QLatin1String("escape"))
        return [](MessageBoxDialog *box) { pressKey(box, Qt::Key_Escape); };
    if (name == QLatin1String("enter"))
        return [](MessageBoxDialog *box) { pressKey(box, Qt::Key_Return); };
    if (name == QLatin1String("closeBox"))
        return [](MessageBoxDialog *box) { box->closeBox(); };
    if (name == QLatin1String("finish"))
        return [](MessageBoxDialog *box) { box->finish(); };
    // Sent to the box itself and not to the focused widget, unlike the keys above.
    if (name == QLatin1String("ctrlW"))
        return [](MessageBoxDialog *box) { QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier); };
    const QMap<QString, QDialogButtonBox::StandardButton> clicks = {
        {QStringLiteral("clickOk"), QDialogButtonBox::Ok},
        {QStringLiteral("clickCancel"), QDialogButtonBox::Cancel},
        {QStringLiteral("clickYes"), QDialogButtonBox::Yes},
        {QStringLiteral("clickNo"), QDialogButtonBox::No},
        {QStringLiteral("clickClose"), QDialogButtonBox::Close},
        {QStringLiteral("clickRetry"), QDialogButtonBox::Retry},
        {QStringLiteral("clickSave"), QDialogButtonBox::Save},
    };
    // A name that is not in the map becomes NoButton. The lookup in the action then finds no
    // button, and the check fails with the unknown name as its message.
    const QDialogButtonBox::StandardButton which = clicks.value(name, QDialogButtonBox::NoButton);
    // The button is looked up when the action runs, because the box does not exist yet when a
    // table name is turned into an action. The captures are copies, since the action outlives this
    // call.
    return [which, name](MessageBoxDialog *box) {
        QPushButton *button = buttonOf(box, which);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// Marks every message of the "MessageBoxDialog" context, so that a test
// can see which texts were translated anew.
class MarkingTranslator : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty, and Qt announces no language change
    // when an empty one is installed. Without this override the boxes would not be told to retitle
    // themselves.
    bool isEmpty() const override { return false; }
    // A null result means "no translation here", so Qt goes on to other translators and at last to
    // the source text. Only texts looked up in the box's own context get the mark.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MessageBoxDialog") != 0)
            return QString();
        return QStringLiteral("[x]") + QString::fromUtf8(sourceText);
    }
};

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction();
    void buttonNames_data();
    void buttonNames();
    void okAccessibleName_data();
    void okAccessibleName();
    void outsideTextStaysPlain();
    void linksClickable();
    void escapeForRichText_data();
    void escapeForRichText();

    void nonModalAnswers_data();
    void nonModalAnswers();
    void unansweredApplicationModalOpenBoxIsRejected();
    void closedFromASignal();

    void modalAnswers_data();
    void modalAnswers();
    void modalCloseButtonReportsTheRejection();
    void modalBoxDismissedWhileRunning();
    void showWithFocus();
    void enterFromTheCheckBoxPressesTheDefault();
    void customButtons();
    void showTimedMessageBox();

    void openMessageBoxShowsOnTheNextTurn_data();
    void openMessageBoxShowsOnTheNextTurn();
    void timedBoxWaitsForItsDelay();
    void timedBoxClosedBeforeItsDelayIsNeverShown();
    void dismissal();
    void retitlesOnLanguageChange();
    void smallOperations();
    void raiseOpenBoxesLeavesHiddenBoxesHidden();
};

void TestMessageBox::initTestCase()
{
    // Owned by the test object, so the style outlives the boxes that cleanup deletes after each
    // case.
    new UiStyle(false, this);
}

// Runs after each case and each data row, also after a failed one. The hooks go first: some cases
// install one that returns the address of a local relay, which no longer exists at this point.
void TestMessageBox::cleanup()
{
    WindowServices::uninstall();
    // No box of one case may answer the next one's driver.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The list is a copy, so deleting a box does not disturb the loop.
    for (QWidget *window : windows) {
        if (qobject_cast<MessageBoxDialog *>(window))
            delete window;
    }
}

// Checks a box with the check box and application modality switched on, then a second one with
// both off. The first has a parent, which must not stop it from being a window of its own. The
// parent lives on the stack and deletes that box when the case ends.
void TestMessageBox::construction()
{
    QWidget parent;
    QPointer<MessageBoxDialog> box = new MessageBoxDialog(&parent, QStringLiteral("Title"),
        QStringLiteral("Text"), false, QDialogButtonBox::Yes | QDialogButtonBox::No, false, true,
        true, false);
    QVERIFY(box->isWindow());
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->windowTitle(), QStringLiteral("Title"));
    QCOMPARE(box->textLabel()->text(), QStringLiteral("Text"));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(box->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(box->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!box->textLabel()->openExternalLinks());

    // The width limits sit on the content and not on the dialog, so they are checked on this
    // child.
    auto *content = box->findChild<MessageBoxContent *>();
    QVERIFY(content);
    QVERIFY(!content->isWindow());
    QCOMPARE(content->minimumWidth(), 350);
    QCOMPARE(content->maximumWidth(), 500);

    QCheckBox *check = content->checkBox();
    // Asks isHidden and not isVisible, because the box has not been shown: isVisible would be
    // false for a check box that is meant to appear too.
    QVERIFY(!check->isHidden());
    QVERIFY(!check->isChecked());
    QVERIFY(!check->text().isEmpty());

    // Yes is the default and starts with the keyboard focus.
    QCOMPARE(content->defaultButton(), buttonOf(box, QDialogButtonBox::Yes));
    // Default and focus are two separate things. The focus decides which widget receives Enter,
    // and the default is what Enter presses when that widget is not a button.
    QCOMPARE(box->focusWidget(), buttonOf(box, QDialogButtonBox::Yes));

    MessageBoxDialog plain(nullptr, QString(), QString(), false, QDialogButtonBox::Ok, false, false,
                           false, false);
    QVERIFY(plain.findChild<MessageBoxContent *>()->checkBox()->isHidden());
    QCOMPARE(plain.windowModality(), Qt::NonModal);
    QCOMPARE(plain.buttonBox()->standardButtons(), Buttons(QDialogButtonBox::Ok));
}

// An empty name stands for a button that the box must not have.
void TestMessageBox::buttonNames_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("noName");
    QTest::addColumn<QString>("cancelName");

    QTest::newRow("yes|no") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                            << QString::fromLatin1(MessageBoxDialog::noButtonName) << QString();
    QTest::newRow("ok|cancel") << Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << QString()
                               << QString::fromLatin1(MessageBoxDialog::cancelButtonName);
    QTest::newRow("yes|no|cancel")
        << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel)
        << QString::fromLatin1(MessageBoxDialog::noButtonName)
        << QString::fromLatin1(MessageBoxDialog::cancelButtonName);
}

void TestMessageBox::buttonNames()
{
    QFETCH(Buttons, buttons);
    QFETCH(QString, noName);
    QFETCH(QString, cancelName);

    MessageBoxDialog box(nullptr, QString(), QString(), false, buttons, false, false, false, false);
    // This box lives on the stack. Deleting itself on close would free memory that did not come
    // from new, so the attribute is switched off here and in the other cases that do the same.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    QPushButton *no = buttonOf(&box, QDialogButtonBox::No);
    QPushButton *cancel = buttonOf(&box, QDialogButtonBox::Cancel);
    QCOMPARE(no ? no->objectName() : QString(), noName);
    QCOMPARE(cancel ? cancel->objectName() : QString(), cancelName);
    // Every title has a mnemonic.
    for (QAbstractButton *button : box.buttonBox()->buttons())
        QVERIFY2(button->text().contains(QLatin1Char('&')), qPrintable(button->text()));
}

// The last two rows have no OK button, so they check that no other button takes over the spoken
// text.
void TestMessageBox::okAccessibleName_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("expectOk");

    QTest::newRow("ok") << Buttons(QDialogButtonBox::Ok) << true;
    QTest::newRow("ok|cancel") << Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << true;
    QTest::newRow("yes|no") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No) << false;
    QTest::newRow("cancel") << Buttons(QDialogButtonBox::Cancel) << false;
}

void TestMessageBox::okAccessibleName()
{
    QFETCH(Buttons, buttons);
    QFETCH(bool, expectOk);

    MessageBoxDialog box(nullptr, QStringLiteral("Title"), QStringLiteral("The network is gone."),
                         false, buttons, false, false, false, false);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    const QList<QAbstractButton *> all = box.buttonBox()->buttons();
    for (QAbstractButton *button : all) {
        const bool isOk = box.buttonBox()->standardButton(button) == QDialogButtonBox::Ok;
        // Only OK carries the message, so that a screen reader speaks it with the focused button:
        // the text, a space and the title without its mnemonic. The other buttons keep an empty
        // accessible name.
        QCOMPARE(button->accessibleName(),
                 isOk ? QStringLiteral("The network is gone. OK") : QString());
    }
    QCOMPARE(buttonOf(&box, QDialogButtonBox::Ok) != nullptr, expectOk);

    // A new text is read with the button as well.
    box.setText(QStringLiteral("Back again."));
    if (expectOk)
        QCOMPARE(buttonOf(&box, QDialogButtonBox::Ok)->accessibleName(), QStringLiteral("Back again. OK"));
}

// Text from outside must show as typed, with its markup visible. QLabel's own default format
// guesses, and would take this string for rich text with a link and an image, so the box has to
// set plain text explicitly.
void TestMessageBox::outsideTextStaysPlain()
{
    const QString outside = QStringLiteral("<a href=\"file:///etc\">Ann</a> <img src=x>");
    MessageBoxDialog box(nullptr, outside, outside, false, QDialogButtonBox::Ok, false, false, false,
                         false);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(box.textLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(box.textLabel()->text(), outside);
    QVERIFY(!(box.textLabel()->textInteractionFlags() & Qt::LinksAccessibleByMouse));
    QCOMPARE(box.windowTitle(), outside);
    // In plain mode the tags are part of the words, so they stay in the accessible name. In
    // linksClickable they are dropped.
    QCOMPARE(buttonOf(&box, QDialogButtonBox::Ok)->accessibleName(), outside + QStringLiteral(" OK"));
}

void TestMessageBox::linksClickable()
{
    MessageBoxDialog box(nullptr, QString(), QString(), false, QDialogButtonBox::Ok, false, false,
                         false, false);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    // The caller writes the markup and escapes only the part that comes from outside. "<Ann &
    // Bob>" goes in as "&lt;Ann &amp; Bob&gt;" and reads as typed again, while the link around
    // "the help" stays a link.
    box.setText(QStringLiteral("See <a href=\"https://example.org/help\">the help</a> for ")
                + ::escapeForRichText(QStringLiteral("<Ann & Bob>")));
    // Called after setText, so the switch to rich text has to apply to the text already set and
    // also renew the accessible name of OK, which was built while the text still counted as plain.
    box.setLinksClickable();
    QLabel *label = box.textLabel();
    QCOMPARE(label->textFormat(), Qt::RichText);
    QVERIFY(label->openExternalLinks());
    QCOMPARE(label->textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The screen reader gets the words, not the markup.
    QCOMPARE(buttonOf(&box, QDialogButtonBox::Ok)->accessibleName(),
             QStringLiteral("See the help for <Ann & Bob> OK"));
}

void TestMessageBox::escapeForRichText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("Ann Lee") << QStringLiteral("Ann Lee");
    QTest::newRow("markup") << QStringLiteral("<a href=\"x\">y</a>")
                            << QStringLiteral("&lt;a href=&quot;x&quot;&gt;y&lt;/a&gt;");
    QTest::newRow("ampersand") << QStringLiteral("R&D") << QStringLiteral("R&amp;D");
    // A "\r\n" pair must give a single <br>, not two, and leave no stray "\r" behind.
    QTest::newRow("lines") << QStringLiteral("one\ntwo\r\nthree") << QStringLiteral("one<br>two<br>three");
    QTest::newRow("empty") << QString() << QString();
}

void TestMessageBox::escapeForRichText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: picks the free function. Inside this class the bare name means this test
    // slot.
    QCOMPARE(::escapeForRichText(text), expected);
}

// The expected text gives signals in the order they are sent. An accepted box sends
// acceptedWithCheck between finished and closed, a rejected one does not: "ok, checked" gives
// accepted(1) finished(1,1) acceptedWithCheck(1) closed, "cancel, checked" gives rejected(1)
// finished(0,1) closed. The finish row is the odd one: it sends no finished at all, and its
// accepted carries 0 although the check box is ticked.
void TestMessageBox::nonModalAnswers_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    const Buttons okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    const Buttons yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;
    QTest::newRow("ok") << okCancel << false << "clickOk"
                        << "accepted(0) finished(1,0) acceptedWithCheck(0) closed";
    QTest::newRow("ok, checked") << okCancel << true << "clickOk"
                                 << "accepted(1) finished(1,1) acceptedWithCheck(1) closed";
    QTest::newRow("cancel, checked") << okCancel << true << "clickCancel"
                                     << "rejected(1) finished(0,1) closed";
    QTest::newRow("yes") << yesNo << false << "clickYes" << "accepted(0) finished(1,0) acceptedWithCheck(0) closed";
    QTest::newRow("no") << yesNo << false << "clickNo" << "rejected(0) finished(0,0) closed";
    QTest::newRow("enter on the default") << yesNo << false << "enter"
                                          << "accepted(0) finished(1,0) acceptedWithCheck(0) closed";
    QTest::newRow("escape") << yesNo << true << "escape" << "rejected(1) finished(0,1) closed";
    QTest::newRow("close button") << okCancel << false << "closeButton"
                                  << "rejected(0) finished(0,0) closed";
    QTest::newRow("ctrl+w") << okCancel << false << "ctrlW" << "rejected(0) finished(0,0) closed";
    QTest::newRow("closeBox") << okCancel << true << "closeBox" << "rejected(1) finished(0,1) closed";
    // finish is an answer: closing after it reports no rejection.
    QTest::newRow("finish") << okCancel << true << "finish" << "accepted(0) closed";
}

void TestMessageBox::nonModalAnswers()
{
    QFETCH(Buttons, buttons);
    QFETCH(bool, check);
    QFETCH(QString, action);
    QFETCH(QString, expected);

    // The call returns before the box is shown, which leaves time to attach the log before
    // anything can be reported.
    QPointer<MessageBoxDialog> box = openMessageBoxWithCheckBox(QStringLiteral("Title"),
        QStringLiteral("Question?"), false, buttons, true, false);
    QVERIFY(box);
    AnswerLog log(box);
    QTRY_VERIFY(box->isVisible());
    // Key rows depend on the focus being inside the box, which is certain only once its window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(box));
    if (check)
        QTest::mouseClick(box->findChild<MessageBoxContent *>()->checkBox(), Qt::LeftButton);
    QCOMPARE(box->isCheckBoxChecked(), check);

    actionFor(action)(box);
    // The signals are sent while the action runs, so the log is compared at once. The deletion
    // comes later from the event loop and has to be waited for.
    QCOMPARE(log.text(), expected);
    QTRY_VERIFY(box.isNull());
}

void TestMessageBox::unansweredApplicationModalOpenBoxIsRejected()
{
    // Nobody runs this box modally, so no one would read a fallback button:
    // its listeners are told that it was turned down.
    QPointer<MessageBoxDialog> box = openMessageBoxWithCheckBox(QStringLiteral("Update"),
        QStringLiteral("Install now?"), false, QDialogButtonBox::Yes | QDialogButtonBox::Close, false, true);
    AnswerLog log(box);
    QTRY_VERIFY(box->isVisible());
    // Modality only blocks input to other windows. The opening call has long returned, unlike the
    // modal cases, where closing such a box reports a fallback button to the caller.
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    closeWithCloseButton(box);
    QCOMPARE(log.text(), QStringLiteral("rejected(0) finished(0,0) closed"));
    QTRY_VERIFY(box.isNull());
}

void TestMessageBox::closedFromASignal()
{
    // As the application closes its error box when the error is cleared.
    QObject source;
    QPointer<MessageBoxDialog> box = openMessageBox(QStringLiteral("Error"), QStringLiteral("Gone"),
                                                    false, QDialogButtonBox::Ok);
    // The signal's argument is dropped, as the slot takes none. The connection ends with the box,
    // so the second half of the case does not reach the first box.
    QVERIFY(QObject::connect(&source, &QObject::objectNameChanged, box, &MessageBoxDialog::closeBox));
    QTRY_VERIFY(box->isVisible());
    AnswerLog log(box);
    source.setObjectName(QStringLiteral("cleared"));
    QCOMPARE(log.text(), QStringLiteral("rejected(0) finished(0,0) closed"));
    QTRY_VERIFY(box.isNull());

    // Also before the box was ever shown.
    box = openMessageBox(QStringLiteral("Error"), QStringLiteral("Gone"), false, QDialogButtonBox::Ok);
    QVERIFY(QObject::connect(&source, &QObject::objectNameChanged, box, &MessageBoxDialog::closeBox));
    // The name must differ from the one set above, because setObjectName sends its signal only on
    // a change. With the same name this box would not be told to close.
    source.setObjectName(QStringLiteral("cleared again"));
    // Right after the call the box may be gone already or still wait for its deletion. Both are
    // fine as long as it is not on screen.
    QVERIFY(!box || !box->isVisible());
    QTRY_VERIFY(box.isNull());
}

// result is 1 for an accepting answer and 0 otherwise, and pressed is the standard button reported
// through the pointer, or 0 for none. The two are independent: closing an application-modal Yes|No
// box gives 0 with No, while closing the same box without that modality gives 0 with 0.
void TestMessageBox::modalAnswers_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("applicationModal");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pressed");

    const Buttons yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;
    const Buttons ok = QDialogButtonBox::Ok;
    const Buttons okCancel = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    const Buttons retry = QDialogButtonBox::Abort | QDialogButtonBox::Retry | QDialogButtonBox::Ignore;
    const Buttons saveDiscard = QDialogButtonBox::Save | QDialogButtonBox::Discard;

    QTest::newRow("yes on yes|no") << yesNo << false << "clickYes" << 1 << int(QDialogButtonBox::Yes);
    QTest::newRow("no on yes|no") << yesNo << false << "clickNo" << 0 << int(QDialogButtonBox::No);
    QTest::newRow("ok") << ok << false << "clickOk" << 1 << int(QDialogButtonBox::Ok);
    QTest::newRow("cancel") << okCancel << true << "clickCancel" << 0 << int(QDialogButtonBox::Cancel);
    // Retry has neither the OK nor the Yes role by name, yet it accepts, so the result follows the
    // role of the button and not a fixed pair of buttons.
    QTest::newRow("retry (accept role)") << retry << false << "clickRetry" << 1 << int(QDialogButtonBox::Retry);
    QTest::newRow("enter on yes|no") << yesNo << false << "enter" << 1 << int(QDialogButtonBox::Yes);
    // Keys answer the content directly, so no button is recorded.
    QTest::newRow("escape") << yesNo << false << "escape" << 0 << 0;

    QTest::newRow("close button") << yesNo << false << "closeButton" << 0 << 0;
    QTest::newRow("close button, ok|cancel") << okCancel << false << "closeButton" << 0 << 0;
    QTest::newRow("close button, application-modal yes|no")
        << yesNo << true << "closeButton" << 0 << int(QDialogButtonBox::No);
    QTest::newRow("close button, application-modal ok|cancel")
        << okCancel << true << "closeButton" << 0 << int(QDialogButtonBox::Cancel);
    // OK is the only button here and is therefore reported as the fallback, but the result stays
    // 0. That is how a caller can tell a closed box from a clicked OK, which gives 1.
    QTest::newRow("close button, application-modal ok")
        << ok << true << "closeButton" << 0 << int(QDialogButtonBox::Ok);
    QTest::newRow("close button, application-modal abort|retry|ignore")
        << retry << true << "closeButton" << 0 << int(QDialogButtonBox::Abort);
    // Closing never picks a destructive answer.
    QTest::newRow("close button, application-modal save|discard")
        << saveDiscard << true << "closeButton" << 0 << 0;
    QTest::newRow("closeBox, application-modal") << yesNo << true << "closeBox" << 0
                                                 << int(QDialogButtonBox::No);
}

// Runs each row twice, with and without the out pointer, since the result must not depend on
// whether the caller asks for the button.
void TestMessageBox::modalAnswers()
{
    QFETCH(Buttons, buttons);
    QFETCH(bool, applicationModal);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(int, pressed);

    Action act = actionFor(action);
    QPointer<MessageBoxDialog> seen;
    // Captures by reference, which works because the modal call below blocks in this same function
    // while the driver acts.
    BoxDriver driver([&](MessageBoxDialog *box) {
        seen = box;
        QCOMPARE(box->windowModality(), applicationModal ? Qt::ApplicationModal : Qt::NonModal);
        act(box);
    });
    // Starts at -1, a value no row expects, so that an expected 0 proves the call has written it.
    int answer = -1;
    const int returned = showMessageBoxWithCheckBox(QStringLiteral("Title"), QStringLiteral("Question?"),
                                                    false, buttons, &answer, false, applicationModal);
    QVERIFY(driver.acted());
    QVERIFY(!driver.timedOut());
    QCOMPARE(returned, result);
    QCOMPARE(answer, pressed);
    // The box deletes itself after the run. The result and the button were handed back as plain
    // numbers and do not depend on it.
    QTRY_VERIFY(seen.isNull());

    // The out pointer is optional.
    BoxDriver second(act);
    // The first driver stopped polling when it acted, so only the second one answers this box.
    QCOMPARE(showMessageBoxWithCheckBox(QStringLiteral("Title"), QStringLiteral("Question?"), false,
                                        buttons, nullptr, false, applicationModal),
             result);
    QVERIFY(second.acted());
    QVERIFY(!second.timedOut());
}

// The return value says only that nothing was accepted. This case checks that listeners hear of
// the rejection as well when the box runs modally.
void TestMessageBox::modalCloseButtonReportsTheRejection()
{
    QString log;
    BoxDriver driver([&log](MessageBoxDialog *box) {
        // The log can live inside the action, because closing reports at once. Its text is copied
        // out before the box ends its run.
        AnswerLog answers(box);
        closeWithCloseButton(box);
        log = answers.text();
    });
    int pressed = -1;
    QCOMPARE(showMessageBox(QStringLiteral("Title"), QStringLiteral("Text"), false,
                            QDialogButtonBox::Yes | QDialogButtonBox::No, &pressed),
             0);
    // The box is not application-modal, so closing it reports no fallback button.
    QCOMPARE(pressed, 0);
    QVERIFY(driver.acted());
    QVERIFY(!driver.timedOut());
    QCOMPARE(log, QStringLiteral("rejected(0) finished(0,0) closed"));
}

void TestMessageBox::modalBoxDismissedWhileRunning()
{
    WindowDismissalRelay relay;
    WindowServices::Hooks hooks;
    // The hook returns the address of the local relay, so the relay is declared first and lives as
    // long as the boxes in this case need it. It is installed before the box is opened.
    hooks.dismissalRelay = [&relay]() { return &relay; };
    WindowServices::install(hooks);

    // The account goes while the question is open: the box is hidden and
    // deleted, and the run ends without an answer.
    BoxDriver driver([&relay](MessageBoxDialog *) { relay.dismissWindows(); });
    int pressed = -1;
    QCOMPARE(showMessageBoxAlt(QStringLiteral("Title"), QStringLiteral("Text"), false,
                               QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &pressed),
             0);
    // Starts at -1, so this also shows that a run ended from outside still writes the out pointer.
    QCOMPARE(pressed, 0);
    QVERIFY(driver.acted());
    QVERIFY(!driver.timedOut());
    QVERIFY(!openBox());
}

// Runs one box with a proposed focus button and one without, and answers both with Enter, so that
// the focus alone decides the result: No gives 0 in the first run, the default Yes gives 1 in the
// second.
void TestMessageBox::showWithFocus()
{
    QString focused;
    BoxDriver driver([&focused](MessageBoxDialog *box) {
        // QApplication has no focus widget while none of its windows is active, so the name read
        // below would be empty without this wait.
        QVERIFY(QTest::qWaitForWindowActive(box));
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        pressKey(box, Qt::Key_Return);
    });
    int pressed = -1;
    QCOMPARE(showMessageBoxWithFocus(QStringLiteral("Delete"), QStringLiteral("Delete 3 messages?"),
                                     true, false, QDialogButtonBox::Yes | QDialogButtonBox::No,
                                     &pressed, QDialogButtonBox::No),
             0);
    // Enter answers the proposed No, not the default Yes.
    QCOMPARE(focused, QString::fromLatin1(MessageBoxDialog::noButtonName));
    QCOMPARE(pressed, int(QDialogButtonBox::No));

    // Without a focus button the default keeps the focus.
    BoxDriver second([](MessageBoxDialog *box) {
        // Same wait as above: Enter should meet the focus that the box itself has set.
        QVERIFY(QTest::qWaitForWindowActive(box));
        pressKey(box, Qt::Key_Return);
    });
    QCOMPARE(showMessageBoxWithFocus(QStringLiteral("Delete"), QStringLiteral("Delete?"), false, false,
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, &pressed,
                                     QDialogButtonBox::NoButton),
             1);
    // The variable still holds No from the first run, so this also shows that the second run has
    // overwritten it.
    QCOMPARE(pressed, int(QDialogButtonBox::Yes));
}

void TestMessageBox::enterFromTheCheckBoxPressesTheDefault()
{
    QPointer<MessageBoxDialog> box = openMessageBoxWithCheckBox(QStringLiteral("Title"),
        QStringLiteral("Text"), false, QDialogButtonBox::Yes | QDialogButtonBox::No, true, false);
    AnswerLog log(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(box));
    // Visit No on the way, as a user tabbing through the box would.
    buttonOf(box, QDialogButtonBox::No)->setFocus(Qt::TabFocusReason);
    QCheckBox *check = box->findChild<MessageBoxContent *>()->checkBox();
    // Passing through No must not leave it as the default. Enter from the check box still has to
    // press Yes, as the log below shows.
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Return);
    QCOMPARE(log.text(), QStringLiteral("accepted(0) finished(1,0) acceptedWithCheck(0) closed"));

    // A button reached with Tab answers Enter itself, default or not.
    box = openMessageBox(QStringLiteral("Title"), QStringLiteral("Text"), false,
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    // A log for the new box. The first one recorded the previous box and still holds its text.
    AnswerLog second(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(box));
    QPushButton *no = buttonOf(box, QDialogButtonBox::No);
    // Here the focus stays on No, so Enter gives a rejection although Yes is the default.
    no->setFocus(Qt::TabFocusReason);
    QTest::keyClick(no, Qt::Key_Return);
    QCOMPARE(second.text(), QStringLiteral("rejected(0) finished(0,0) closed"));
}

// Checks buttons that the caller adds with its own title and role, first as the default in a modal
// run, then as an extra beside OK.
void TestMessageBox::customButtons()
{
    // A box with only the caller's buttons, as the leave confirmation has.
    BoxDriver driver([](MessageBoxDialog *box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        pressKey(box, Qt::Key_Return);
    });
    // Made with new and built by hand, because the button has to be added before the run starts.
    // The driver above is already polling, but it finds nothing until runModally shows the box.
    auto *box = new MessageBoxDialog(nullptr, QStringLiteral("Leave"), QStringLiteral("Leave now?"), true,
                                     QDialogButtonBox::Cancel, false, false, false, true);
    // The last argument makes the new button the default and also moves the focus to it, away from
    // Cancel. Enter then answers with Leave.
    QPushButton *leave = box->addButton(QStringLiteral("&Leave"), QDialogButtonBox::AcceptRole, true);
    QVERIFY(leave);
    QCOMPARE(box->findChild<MessageBoxContent *>()->defaultButton(), leave);
    QCOMPARE(box->focusWidget(), leave);
    QSignalSpy accepted(box, &MessageBoxDialog::accepted);
    int pressed = -1;
    // The accept role alone gives the 1. Since the added button has no standard value, the out
    // pointer goes from -1 to 0, and a caller learns the answer from the return value only.
    QCOMPARE(MessageBoxDialog::runModally(box, &pressed), 1);
    // A button of the caller's is no standard button.
    QCOMPARE(pressed, 0);
    // The spy keeps its own record, so it can be read after the run even when the box is already
    // gone.
    QCOMPARE(accepted.count(), 1);

    // A non-default one leaves the default alone.
    MessageBoxDialog other(nullptr, QString(), QString(), false, QDialogButtonBox::Ok, false, false,
                           false, false);
    other.setAttribute(Qt::WA_DeleteOnClose, false);
    QPushButton *extra = other.addButton(QStringLiteral("&More"), QDialogButtonBox::ActionRole, false);
    QVERIFY(extra);
    QCOMPARE(other.findChild<MessageBoxContent *>()->defaultButton(), buttonOf(&other, QDialogButtonBox::Ok));
    // Asking for a button that the box does not have returns false.
    QVERIFY(!other.focusStandardButton(QDialogButtonBox::Cancel));
    QVERIFY(other.focusStandardButton(QDialogButtonBox::Ok));
}

// Checks both ends of a timed box: left alone it closes itself with result 0, and clicked in time
// it returns 1.
void TestMessageBox::showTimedMessageBox()
{
    QElapsedTimer elapsed;
    elapsed.start();
    // No driver is needed, as the box ends its own run after 150 ms. The :: picks the free
    // function over this slot of the same name.
    QCOMPARE(::showTimedMessageBox(QStringLiteral("Notice"), QStringLiteral("Closing soon"), 150, false), 0);
    // The bound is 10 ms below the requested time, because timers may fire slightly early.
    QVERIFY(elapsed.elapsed() >= 140);
    QVERIFY(!openBox());

    BoxDriver driver(actionFor(QStringLiteral("clickOk")));
    // The 8000 ms are shorter than the driver's ten seconds. If the click had no effect, the box
    // would run out by itself and return 0, and the comparison would fail.
    QCOMPARE(::showTimedMessageBox(QStringLiteral("Notice"), QStringLiteral("Closing soon"), 8000, false), 1);
    QVERIFY(driver.acted());
}

// The opening functions take different arguments, so the row carries a number and the test picks
// the call from it.
void TestMessageBox::openMessageBoxShowsOnTheNextTurn_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("openMessageBox") << 0;
    QTest::newRow("openMessageBoxAlt") << 1;
    QTest::newRow("openMessageBoxWithCheckBox") << 2;
    QTest::newRow("openTimedMessageBox, no delay") << 3;
}

// Checks that each opening function returns a hidden box and shows it only from the event loop, so
// that the caller can connect to it first.
void TestMessageBox::openMessageBoxShowsOnTheNextTurn()
{
    QFETCH(int, variant);
    QWidget parent;
    const QString title = QStringLiteral("Network");
    const QString text = QStringLiteral("Not available");
    const Buttons ok = QDialogButtonBox::Ok;
    MessageBoxDialog *made = nullptr;
    switch (variant) {
    case 0: made = openMessageBox(title, text, true, ok, &parent); break;
    case 1: made = openMessageBoxAlt(title, text, true, ok, &parent); break;
    case 2: made = openMessageBoxWithCheckBox(title, text, true, ok, false, false, &parent); break;
    // Variant 3: with a delay of 0 the timed box must behave like the others and appear on the
    // next turn.
    default: made = openTimedMessageBox(title, text, true, 0, ok, false, true, &parent); break;
    }
    QPointer<MessageBoxDialog> box = made;
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &parent);
    // Nothing since the opening call has run the event loop, so a visible box here would mean that
    // it was shown inside the call.
    QVERIFY(!box->isVisible());
    QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QVERIFY(QTest::qWaitForWindowActive(box));
    // The window is no larger than its content needs, and no smaller.
    QVERIFY(box->width() >= 350);
    QVERIFY(box->textLabel()->isVisible());
    box->closeBox();
    QTRY_VERIFY(box.isNull());
}

// Looks at the delay in two ways: a long one that is cut short through its timer, and a short one
// that is really waited for.
void TestMessageBox::timedBoxWaitsForItsDelay()
{
    QPointer<MessageBoxDialog> box = openTimedMessageBox(QStringLiteral("Notice"), QStringLiteral("Later"),
                                                         false, 5000, QDialogButtonBox::Ok, false, false);
    QVERIFY(box);
    // Found by its object name, so renaming the timer in the dialog breaks this case.
    auto *timer = box->findChild<QTimer *>(QStringLiteral("showDelayTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // More than 4000 of the 5000 ms must be left, which allows for up to a second spent since the
    // call and still shows that the delay is the one asked for.
    QVERIFY(timer->remainingTime() > 4000);
    // Several turns of the event loop: still nothing on screen.
    QTest::qWait(200);
    QVERIFY(!box->isVisible());
    QVERIFY(!openBox());

    // The delay runs out (early, for the test): the box shows and stays.
    timer->start(0);
    QTRY_VERIFY(box->isVisible());
    // A short further wait, to see that the box does not close again once its delay is over.
    QTest::qWait(50);
    QVERIFY(box && box->isVisible());
    box->closeBox();
    QTRY_VERIFY(box.isNull());

    // A short delay, really waited for.
    QElapsedTimer elapsed;
    elapsed.start();
    box = openTimedMessageBox(QStringLiteral("Notice"), QStringLiteral("Later"), false, 300,
                              QDialogButtonBox::Ok, false, false);
    QTRY_VERIFY(box->isVisible());
    // This box is left open, and cleanup deletes it.
    QVERIFY(elapsed.elapsed() >= 290);
}

// Closing a box that is still waiting must report closed once, delete the box and take its pending
// show with it.
void TestMessageBox::timedBoxClosedBeforeItsDelayIsNeverShown()
{
    QPointer<MessageBoxDialog> box = openTimedMessageBox(QStringLiteral("Notice"), QStringLiteral("Later"),
                                                         false, 100, QDialogButtonBox::Ok, false, true);
    // The spy is attached before closeBox, since the signal is sent during that call.
    QSignalSpy closed(box, &MessageBoxDialog::closed);
    box->closeBox();
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(box.isNull());
    // Twice the delay of 100 ms, so a show that was still pending would have happened by now.
    QTest::qWait(200);
    QVERIFY(!openBox());
}

// Compares the two calls of the relay: dismissWindows removes a box without any signal, while
// closeAllWindows closes it like a user would and reports a rejection. The kept box has to outlast
// both.
void TestMessageBox::dismissal()
{
    WindowDismissalRelay relay;
    WindowServices::Hooks hooks;
    // Installed before the boxes are opened, so that they find this relay.
    hooks.dismissalRelay = [&relay]() { return &relay; };
    WindowServices::install(hooks);

    QPointer<MessageBoxDialog> dismissible = openMessageBox(QStringLiteral("A"), QStringLiteral("a"), false,
                                                            QDialogButtonBox::Ok);
    QPointer<MessageBoxDialog> kept = openTimedMessageBox(QStringLiteral("B"), QStringLiteral("b"), false, 0,
                                                          QDialogButtonBox::Ok, false, false);
    QTRY_VERIFY(dismissible->isVisible() && kept->isVisible());
    AnswerLog log(dismissible);

    relay.dismissWindows();
    QTRY_VERIFY(dismissible.isNull());
    // Dismissed, not answered.
    QCOMPARE(log.text(), QString());
    // Runs the deletions that are still queued. If the kept box had been marked for deletion too,
    // it would be gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept && kept->isVisible());

    // Sign-out closes the dismissible boxes: an unanswered close.
    QPointer<MessageBoxDialog> closing = openMessageBox(QStringLiteral("C"), QStringLiteral("c"), false,
                                                        QDialogButtonBox::Ok);
    // Attached to the new box only. The log above stays empty, as its box was dismissed.
    AnswerLog closeLog(closing);
    QTRY_VERIFY(closing->isVisible());
    relay.closeAllWindows();
    QCOMPARE(closeLog.text(), QStringLiteral("rejected(0) finished(0,0) closed"));
    QTRY_VERIFY(closing.isNull());
    QVERIFY(kept);
}

// Checks that an open box renews its own texts, meaning the button titles, the check box and the
// spoken name, and goes back when the translator is removed.
void TestMessageBox::retitlesOnLanguageChange()
{
    QPointer<MessageBoxDialog> box = openMessageBoxWithCheckBox(QStringLiteral("Title"),
        QStringLiteral("Text"), false, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, true, false);
    QTRY_VERIFY(box->isVisible());
    QPushButton *ok = buttonOf(box, QDialogButtonBox::Ok);
    QPushButton *cancel = buttonOf(box, QDialogButtonBox::Cancel);
    QCheckBox *check = box->findChild<MessageBoxContent *>()->checkBox();
    // The titles are read before the translator is installed, so the comparisons do not depend on
    // how they are worded.
    const QString okTitle = ok->text();
    const QString cancelTitle = cancel->text();
    const QString checkTitle = check->text();

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Qt passes a language change on to the windows through posted events, so the new title shows
    // up only after the event loop has run.
    QTRY_COMPARE(ok->text(), QStringLiteral("[x]") + okTitle);
    QTRY_COMPARE(cancel->text(), QStringLiteral("[x]") + cancelTitle);
    QTRY_COMPARE(check->text(), QStringLiteral("[x]") + checkTitle);
    // Built anew from the label's text, a space and the new title with its ampersand dropped.
    // "Text" has no mark, since the caller supplied it.
    QCOMPARE(ok->accessibleName(), QStringLiteral("Text [x]OK"));
    // The title and the text are the caller's to translate.
    QCOMPARE(box->windowTitle(), QStringLiteral("Title"));

    // The translator lives on the stack, so it is removed before it goes out of scope.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(ok->text(), okTitle);
    QTRY_COMPARE(check->text(), checkTitle);
}

void TestMessageBox::smallOperations()
{
    MessageBoxDialog box(nullptr, QString(), QString(), false, QDialogButtonBox::Ok, false, false, false,
                         false);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.setUserData(QVariant(42));
    QCOMPARE(box.userData(), QVariant(42));
    // No button is checkable at first, so there is none to report. OK is made checkable here just
    // to have one.
    QCOMPARE(box.checkedButton(), nullptr);
    QPushButton *ok = buttonOf(&box, QDialogButtonBox::Ok);
    ok->setCheckable(true);
    ok->setChecked(true);
    QCOMPARE(box.checkedButton(), ok);

    box.setModality(true, Qt::WindowModal);
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    // The flag outranks the second argument: with false the box becomes non-modal, whichever
    // modality is passed along.
    box.setModality(false, Qt::ApplicationModal);
    QCOMPARE(box.windowModality(), Qt::NonModal);

    // These are the buttons that closing an application-modal box may report. Yes and Discard are
    // left out, so closing cannot count as consent or as throwing work away: Yes|No falls back to
    // No, and Save|Discard to nothing.
    QVERIFY(MessageBoxDialog::fallbackButtons().size() == 8);
    QVERIFY(!MessageBoxDialog::fallbackButtons().contains(QDialogButtonBox::Yes));
    QVERIFY(!MessageBoxDialog::fallbackButtons().contains(QDialogButtonBox::Discard));
    // Without a box there is nothing to run, and the call returns the same 0 as an unaccepted
    // answer. The out pointer may be null as well.
    QCOMPARE(MessageBoxDialog::runModally(nullptr, nullptr), 0);
}

// Raising must reach only the boxes on screen. A box that is still waiting for its delay must not
// appear early because of it.
void TestMessageBox::raiseOpenBoxesLeavesHiddenBoxesHidden()
{
    QPointer<MessageBoxDialog> shown = openMessageBox(QStringLiteral("A"), QStringLiteral("a"), false,
                                                      QDialogButtonBox::Ok);
    // A delay of 60000 ms is far longer than the case takes, so only raiseOpenBoxes could make
    // this box visible. cleanup deletes it while it is still waiting.
    QPointer<MessageBoxDialog> waiting = openTimedMessageBox(QStringLiteral("B"), QStringLiteral("b"), false,
                                                             60000, QDialogButtonBox::Ok, false, true);
    QTRY_VERIFY(shown->isVisible());
    MessageBoxDialog::raiseOpenBoxes();
    QVERIFY(shown->isVisible());
    QVERIFY(!waiting->isVisible());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
