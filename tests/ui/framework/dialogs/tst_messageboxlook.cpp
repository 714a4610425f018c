/*
 * Opens real message boxes, lets the event loop show them, then compares their geometry, palettes
 * and grabbed pixels with a UiStyle created by the test. One style object serves the whole run
 * through m_style, so a test that changes its font or mode has to put it back for the tests after
 * it. The layout test runs once per row of its data function. Boxes left open, also by a check
 * that failed half way, are deleted by cleanup().
 */
#include "ui/framework/dialogs/MessageBoxContent.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/MessageBoxLook.h"
#include "ui/framework/dialogs/TextEntryDialog.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/style/WcagContrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// How a message box looks: its size follows the text within the form's
// bounds, nothing is clipped, and the colours come from the style. Set
// LUMERIS_RENDER_DIR to keep the rendered boxes as PNG files.
class TestMessageBoxLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void layout_data();
    void layout();
    void colours();
    void fontFamilyCannotEndTheStyleSheetRule();
    void openBoxesFollowTheStyle();

private:
    // Owned by the test object, its QObject parent; this pointer only observes it.
    QPointer<UiStyle> m_style;
};

namespace {

using Buttons = QDialogButtonBox::StandardButtons;

// Writes the box as name.png into the folder. A failing QVERIFY here marks the test as failed but
// returns from this helper only, so the caller carries on.
void saveRendering(QWidget *box, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERIS_RENDER_DIR");
    // An unset variable reads as empty, so an ordinary run writes nothing.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(box->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

} // namespace

void TestMessageBoxLook::initTestCase()
{
    m_style = new UiStyle(false, this);
}

// Qt Test calls this after every test function and every data row. It works on a returned list, so
// deleting a window does not disturb the loop.
void TestMessageBoxLook::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<MessageBoxDialog *>(window))
            delete window;
    }
}

void TestMessageBoxLook::layout_data()
{
    QTest::addColumn<QString>("text");
    // The type given here must be the one that layout() names in QFETCH, hence the shared Buttons
    // alias.
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("checkBox");

    QTest::newRow("notice") << QStringLiteral("The network is not available. The client connects "
                                              "again as soon as it is back.")
                            << Buttons(QDialogButtonBox::Ok) << false;
    // One word needs far less than 350 pixels, so this row tests the lower bound of the width.
    QTest::newRow("short") << QStringLiteral("Done.") << Buttons(QDialogButtonBox::Ok) << false;
    QTest::newRow("question") << QStringLiteral("Delete the 3 selected voice messages? This cannot be undone.")
                              << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No) << true;
    // On one line this text would be far wider than 500 pixels, so it has to wrap, and the label
    // must grow in height to hold it all.
    QTest::newRow("long") << QStringLiteral(
        "The communications session could not start. Check that your data folder can be "
        "written, then start the client again. If the problem stays, contact your service "
        "provider and give them the time at which it happened, so that they can look it up "
        "in their records.\n\nA second paragraph keeps its line break.")
                          << Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << true;
    QTest::newRow("many buttons") << QStringLiteral("Save the changes to the contact card?")
                                  << Buttons(QDialogButtonBox::Save | QDialogButtonBox::Discard
                                             | QDialogButtonBox::Cancel)
                                  << false;
}

void TestMessageBoxLook::layout()
{
    QFETCH(QString, text);
    QFETCH(Buttons, buttons);
    QFETCH(bool, checkBox);

    QPointer<MessageBoxDialog> box = openMessageBoxWithCheckBox(QStringLiteral("Lumeris"), text,
                                                                false, buttons, checkBox, false);
    // The box is shown through the event loop, so wait for it. Sizes are read only after the
    // window is exposed, when its layout has been applied.
    QTRY_VERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    auto *content = box->findChild<MessageBoxContent *>();

    // Within the form's bounds, and the frame fits the form exactly.
    QVERIFY(content->width() >= 350);
    QVERIFY(content->width() <= 500);
    QVERIFY(box->width() >= content->width());
    QVERIFY(box->height() >= content->height());

    // The whole text is there, wrapped rather than cut.
    QLabel *label = box->textLabel();
    // heightForWidth() gives the height that the wrapped text needs at the label's present width.
    // A smaller label would cut off the last lines.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(content->rect().contains(label->geometry()));
    if (checkBox)
        QVERIFY(content->rect().contains(content->checkBox()->geometry()));

    // Every button shows its whole title and lies inside the box.
    const QList<QAbstractButton *> all = box->buttonBox()->buttons();
    for (QAbstractButton *button : all) {
        QVERIFY(button->isVisible());
        // The size hint includes the room for the title, so a narrower button would clip it.
        QVERIFY(button->width() >= button->sizeHint().width());
        QVERIFY(button->height() >= 26);
        // The buttons are children of the button box, so their own geometry is not in the box's
        // coordinates and has to be mapped first.
        const QRect inBox(button->mapTo(box, QPoint(0, 0)), button->size());
        QVERIFY(box->rect().contains(inBox));
        // The mapped point is the first row below the label. With a label at y 20 and 40 high that
        // is 60: a button starting at 60 passes, one at 59 overlaps and fails.
        QVERIFY(inBox.top() >= label->mapTo(box, QPoint(0, label->height())).y());
    }

    // Spaces in the row name become dashes, so "many buttons" is saved as
    // messagebox-many-buttons.png.
    saveRendering(box, QStringLiteral("messagebox-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
}

void TestMessageBoxLook::colours()
{
    QPointer<MessageBoxDialog> box = openMessageBox(QStringLiteral("Lumeris"),
        QStringLiteral("Leave the meeting?"), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));

    const QColor surface = m_style->getColor(QStringLiteral("ContentBackground"));
    const QColor text = m_style->getColor(QStringLiteral("PrimaryText"));
    const QColor primary = m_style->getColor(QStringLiteral("PrimaryButton"));
    // The palette is checked here and the painted pixels further down, because a style sheet can
    // paint something other than what the palette says.
    QCOMPARE(box->palette().color(QPalette::Window), surface);
    QCOMPARE(box->textLabel()->palette().color(QPalette::WindowText), text);
    QCOMPARE(box->font().family(), m_style->fontFamily());
    // 4.5 to 1 is the WCAG AA minimum for text of normal size.
    QVERIFY(WcagContrast::contrastRatio(text, surface) >= 4.5);

    // The pixel checks below compare rgb() values, which always carry full opacity, so a
    // difference in alpha alone does not count.
    const QImage image = box->grab().toImage();
    // The background is the content surface.
    QCOMPARE(image.pixelColor(2, image.height() / 2).rgb(), surface.rgb());
    // The default button is drawn in the brand colour, the other one is not.
    QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes);
    QPushButton *no = box->buttonBox()->button(QDialogButtonBox::No);
    // Six pixels in from the left at mid height lies on the button's fill, clear of its border and
    // its centred title.
    const QPoint yesEdge = yes->mapTo(box, QPoint(6, yes->height() / 2));
    const QPoint noEdge = no->mapTo(box, QPoint(6, no->height() / 2));
    QCOMPARE(image.pixelColor(yesEdge).rgb(), primary.rgb());
    QVERIFY(image.pixelColor(noEdge).rgb() != primary.rgb());

    // The style sheet follows the style's colours.
    QVERIFY(MessageBoxLook::buttonStyleSheet(m_style).contains(
        QStringLiteral("rgba(%1, %2, %3, 255)").arg(primary.red()).arg(primary.green()).arg(primary.blue())));
    saveRendering(box, QStringLiteral("messagebox-colours"));

    // The focus ring shows on the other button.
    QVERIFY(QTest::qWaitForWindowActive(box));
    // A widget gets the keyboard focus only in an active window, hence the wait before this. The
    // Tab reason makes it count as focus moved by keyboard.
    no->setFocus(Qt::TabFocusReason);
    const QImage focused = box->grab().toImage();
    // Row 1 at half the width is on the top border, away from the title, so the pixel shows the
    // ring.
    const QPoint noBorder = no->mapTo(box, QPoint(no->width() / 2, 1));
    QCOMPARE(focused.pixelColor(noBorder).rgb(), m_style->getColor(QStringLiteral("FocusRing")).rgb());
    saveRendering(box, QStringLiteral("messagebox-focus"));
}

// Sets a family name that contains a quote, a closing brace and a further rule, builds a box with
// it and checks that the style sheet still has the name inside one quoted string.
void TestMessageBoxLook::fontFamilyCannotEndTheStyleSheetRule()
{
    // The family comes from a colour file.
    const QString family = m_style->fontFamily();
    m_style->setFontFamily(QStringLiteral("Roboto\"; } QLabel { color: red; } QWidget { x: \""));
    MessageBoxDialog box(nullptr, QString(), QStringLiteral("Text"), false, QDialogButtonBox::Ok,
                         false, false, false, false);
    // This box lives on the stack, so closing it must not delete it.
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    // Put back before the first check: a failing check returns at once and would leave the odd
    // name in the shared style.
    m_style->setFontFamily(family);
    QVERIFY(!box.styleSheet().contains(QStringLiteral("color: red; }")));
    // The first rule stays one rule: a quoted name, then the size.
    const QString firstRule = box.styleSheet().section(QLatin1Char('}'), 0, 0);
    // One quote opens the name and one closes it. A third would mean that a quote from the name
    // got through.
    QCOMPARE(firstRule.count(QLatin1Char('"')), 2);
    QVERIFY2(firstRule.endsWith(QStringLiteral("\"; font-size: 13px; ")), qPrintable(firstRule));
}

// A box and a form dialog that are open when the dark style comes take its
// colours at once, and the light ones back.
void TestMessageBoxLook::openBoxesFollowTheStyle()
{
    // Colour changes are announced once there is an engine.
    QmlEngineHolder engine;
    QPointer<MessageBoxDialog> box = openMessageBox(QStringLiteral("Incoming request"),
        QStringLiteral("Accept the call from Sam Okafor?"), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
    QTRY_VERIFY(box->isVisible());
    // It has no parent and cleanup() takes message boxes only, so the test deletes it at the end.
    auto *form = new TextEntryDialog(QStringLiteral("typed"), false, nullptr);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QLineEdit *edit = form->findChild<QLineEdit *>();
    QVERIFY(edit);

    // A failing check returns from the lambda only, so the later modes are still tried; the mode
    // in the message tells which one failed.
    const auto check = [&](const char *mode) {
        const QColor surface = m_style->getColor(QStringLiteral("ContentBackground"));
        const QColor text = m_style->getColor(QStringLiteral("PrimaryText"));
        QVERIFY2(box->palette().color(QPalette::Window) == surface, mode);
        QVERIFY2(box->textLabel()->palette().color(QPalette::WindowText) == text, mode);
        QVERIFY2(box->grab().toImage().pixelColor(2, box->height() / 2).rgb() == surface.rgb(), mode);
        QVERIFY2(form->grab().toImage().pixelColor(2, form->height() / 2).rgb() == surface.rgb(), mode);
        // The editor in the search field's colours.
        const QColor field = m_style->getColor(QStringLiteral("SearchBackground"));
        const QImage editImage = edit->grab().toImage();
        // Four pixels from the right edge is clear of the short text at the left, so this is the
        // field's background.
        QVERIFY2(editImage.pixelColor(editImage.width() - 4, editImage.height() / 2).rgb() == field.rgb(), mode);
    };
    check("light");
    // Kept to prove that the dark surface differs. If both were equal, the dark check would pass
    // without any change of colour.
    const QColor lightSurface = m_style->getColor(QStringLiteral("ContentBackground"));
    m_style->setDefaults(2, false);
    m_style->setDarkMode(true);
    QVERIFY(m_style->getColor(QStringLiteral("ContentBackground")) != lightSurface);
    // No waiting here: the open windows must have the new colours by the time setDarkMode()
    // returns.
    check("dark");
    // Besides testing the way back, this leaves the shared style light again.
    m_style->setDefaults(2, false);
    m_style->setDarkMode(false);
    check("light again");
    delete form;
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included here.
QTEST_MAIN(TestMessageBoxLook)
#include "tst_messageboxlook.moc"
