// The login page in its real window over the stand-in core, used from the
// keyboard: it loads without a QML warning, signs the demo account in,
// shows the core's reason for a failed sign-in, cancels with Escape, follows
// the window's menu and its settings view. Any QML warning fails the test.
//
// With LUMERIS_SCREENSHOT_DIR set, the states of the page are saved there
// as PNG files (run under xvfb-run for real pixels).

#include "app/language/TranslatorSet.h"
#include "app/login/LoginWindowController.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CoreSession.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "tests/app/login/LoginWindowFixture.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/Screenshots.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/FontFacePreparer.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QQuickItem *pageItem(LoginWindowController *window, const char *name)
{
    return window->rootObject()->property(name).value<QQuickItem *>();
}

// The text input inside one of the page's fields.
QQuickItem *inputOf(LoginWindowController *window, const char *field)
{
    QQuickItem *item = pageItem(window, field);
    QVariant input;
    if (!item || !QMetaObject::invokeMethod(item, "inputItem", Q_RETURN_ARG(QVariant, input)))
        return nullptr;
    return input.value<QQuickItem *>();
}

// What a field holds; the fields keep it out of their properties.
QString textOf(LoginWindowController *window, const char *field)
{
    QQuickItem *item = pageItem(window, field);
    QVariant value;
    if (!item || !QMetaObject::invokeMethod(item, "value", Q_RETURN_ARG(QVariant, value)))
        return QStringLiteral("<no field>");
    return value.toString();
}

// Whether any property of the object, or of an object one of its properties
// holds (to `depth` levels), has the text as its value. The window's
// activeFocusItem is not followed: it leads to the focused text input, whose
// own text Qt keeps as a property.
bool propertiesHold(QObject *object, const QString &text, int depth)
{
    if (!object || depth < 0)
        return false;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), "activeFocusItem") == 0)
            continue;
        const QVariant value = property.read(object);
        if (value.toString() == text)
            return true;
        if (auto *child = value.value<QObject *>()) {
            if (child != object && propertiesHold(child, text, depth - 1))
                return true;
        }
    }
    return false;
}

// Every text shown on the page, visible ones only.
QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item->isVisible())
        return texts;
    if (qstrcmp(item->metaObject()->className(), "QQuickText") == 0)
        texts.append(item->property("text").toString());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        texts += visibleTexts(child);
    return texts;
}

// The fonts of every text and text input below the item, hidden ones too:
// each lays itself out when the page is made. Described as
// "<class> <family> <pixel size> <weight>" for a failure message.
QList<QPair<QFont, QString>> textFonts(QQuickItem *item)
{
    QList<QPair<QFont, QString>> fonts;
    const char *className = item->metaObject()->className();
    if (qstrcmp(className, "QQuickText") == 0 || qstrcmp(className, "QQuickTextInput") == 0) {
        const QFont font = item->property("font").value<QFont>();
        fonts.append({font, QStringLiteral("%1 %2 %3 %4")
                                .arg(QString::fromLatin1(className), font.family())
                                .arg(font.pixelSize())
                                .arg(font.weight())});
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        fonts += textFonts(child);
    return fonts;
}

// Characters of the texts and text inputs below the item (hidden ones too,
// and what a secret input shows in place of each character) that the text's
// own font lacks, as "<character code> in <text>". Characters that draw
// nothing (marks of direction, joiners) need no glyph.
QStringList charactersOutsideTheirFont(QQuickItem *item)
{
    QStringList outside;
    const char *className = item->metaObject()->className();
    const bool input = qstrcmp(className, "QQuickTextInput") == 0;
    if (input || qstrcmp(className, "QQuickText") == 0) {
        QFont font = item->property("font").value<QFont>();
        // Without merging the metrics answer for the face itself, not for
        // the font library's fallbacks behind it.
        font.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics metrics(font);
        QString text = item->property("text").toString();
        if (input)
            text += item->property("passwordCharacter").toString();
        const QVector<uint> characters = text.toUcs4();
        for (uint character : characters) {
            if (QChar::category(character) == QChar::Other_Format || QChar::isSpace(character))
                continue;
            if (!metrics.inFontUcs4(character))
                outside.append(QStringLiteral("U+%1 in \"%2\"").arg(character, 4, 16, QLatin1Char('0')).arg(text));
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        outside += charactersOutsideTheirFont(child);
    return outside;
}

// Every visible item that takes the keyboard focus should have a name for
// assistive technology.
QStringList unnamedControls(QQuickItem *item)
{
    QStringList unnamed;
    if (!item->isVisible())
        return unnamed;
    if (item->activeFocusOnTab()) {
        const auto read = [item](const char *name) {
            return QQmlProperty::read(item, QString::fromLatin1(name), qmlContext(item));
        };
        // Qt keeps the name of a password edit to itself; its label is in
        // the description.
        const bool password = read("Accessible.passwordEdit").toBool();
        const QString name = read(password ? "Accessible.description" : "Accessible.name").toString();
        if (name.isEmpty())
            unnamed.append(QString::fromLatin1(item->metaObject()->className()));
    }
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        unnamed += unnamedControls(child);
    return unnamed;
}

// Types text into the window's focused item, one key at a time.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, character, Qt::NoModifier);
}

} // namespace

class TestLoginWindowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageLoadsWithoutWarnings();
    void everyControlHasAName();
    void formTextsUseTheReadiedFaces();
    void formTextsNeedNoFallbackFont_data();
    void formTextsNeedNoFallbackFont();
    void demoAccountSignsInFromTheKeyboard();
    void wrongPasswordShowsTheCoresReason();
    void signInAgainWhileTheReasonShows();
    void emptyEntriesAreExplained_data();
    void emptyEntriesAreExplained();
    void escapeCancelsARunningSignIn();
    void focusedSignInButtonShowsItsRing();
    void menuSignInUsesTheForm();
    void menuButtonOpensTheWindowMenu();
    void linksFollowTheWindow();
    void settingsViewReplacesTheForm();
    void leftSettingsKeepTheFooterAndShowNoPage();
    void rememberPasswordFollowsTheCore();
    void shortWindowScrollsTheFormWithItsBar();
    void shortWindowShowsItsBarAndScrollsToItsFooter();
    void switchingLanguageKeepsThePageQuiet_data();
    void switchingLanguageKeepsThePageQuiet();

private:
    LoginWindowController *openWindow();
    void typeInto(const char *field, const QString &text);
    QImage grab();
    void saveScreenshot(const QString &name);
    // The whole window, popups included (needs a real display).
    void saveWindowScreenshot(const QString &name);

    std::unique_ptr<LoginWindowFixture> m_fixture;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    QPointer<LoginWindowController> m_window;
};

void TestLoginWindowPage::initTestCase()
{
    CoreControl::reset();
    QVERIFY(!LoginWindowFixture::demoPassword().isEmpty());
    QCoreApplication::setApplicationName(QStringLiteral("Lumeris"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
}

void TestLoginWindowPage::init()
{
    m_fixture = std::make_unique<LoginWindowFixture>();
    QVERIFY(m_fixture->startSession());
    m_warnings = std::make_unique<QmlWarningCollector>(sharedQmlEngine());
}

void TestLoginWindowPage::cleanup()
{
    delete m_window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString warnings = m_warnings->text();
    m_warnings.reset();
    m_fixture.reset();
    CommsCore::setDirectories(QString(), QString());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

LoginWindowController *TestLoginWindowPage::openWindow()
{
    m_window = m_fixture->createWindow();
    if (!m_window->loadLoginPage())
        return nullptr;
    m_window->restorePlacement();
    m_window->showWindow(false);
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        return nullptr;
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window.data()))
        return nullptr;
    return m_window;
}

void TestLoginWindowPage::typeInto(const char *field, const QString &text)
{
    QQuickItem *input = inputOf(m_window, field);
    QVERIFY(input);
    if (!input->hasActiveFocus())
        input->forceActiveFocus();
    typeText(m_window.data(), text);
}

QImage TestLoginWindowPage::grab()
{
    return Screenshots::grabItem(m_window->rootObject());
}

void TestLoginWindowPage::saveScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Animations (the band, the progress bar) settle first.
    QTest::qWait(300);
    const QImage image = grab();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(folder).filePath(name)));
}

void TestLoginWindowPage::saveWindowScreenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERIS_SCREENSHOT_DIR");
    if (folder.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QTest::qWait(300);
    const QImage image = m_window->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(folder).filePath(name)));
}

void TestLoginWindowPage::pageLoadsWithoutWarnings()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    QVERIFY(page);
    QVERIFY(pageItem(window, "userNameField"));
    QVERIFY(pageItem(window, "passwordField"));
    QVERIFY(pageItem(window, "signInButton"));
    // Keyboard use starts in the user name.
    QTRY_VERIFY(inputOf(window, "userNameField")->hasActiveFocus());
    QVERIFY(visibleTexts(page).contains(QStringLiteral("Lumeris")));
    QVERIFY(m_warnings->isEmpty());
    saveScreenshot(QStringLiteral("login-window.png"));

    // The page follows the style's colours (dark mode here).
    const QColor light = page->property("backgroundColor").value<QColor>();
    m_fixture->style()->setDefaults(2, false);
    m_fixture->style()->setDarkMode(true);
    QTRY_VERIFY(page->property("backgroundColor").value<QColor>() != light);
    saveScreenshot(QStringLiteral("login-window-dark.png"));
    m_fixture->style()->setDarkMode(false);
    QTRY_COMPARE(page->property("backgroundColor").value<QColor>(), light);
}

void TestLoginWindowPage::everyControlHasAName()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    for (const char *name : {"help/index.html", "help/password-help.html"}) {
        QFile file(program.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    window->setPreferencesAction(m_fixture->registry()->action(ActionRegistry::ActionSettings));
    const QStringList unnamed = unnamedControls(window->rootObject());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// The window readies its page's font faces before it makes the page: a text
// in any other font would load its face while the page is made, and keep
// the window's first frame waiting.
void TestLoginWindowPage::formTextsUseTheReadiedFaces()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    const QString family = m_fixture->style()->fontFamily();
    QList<QFont> readied;
    const QVector<FontFace> faces = LoginWindowController::pageFontFaces();
    for (const FontFace &face : faces)
        readied.append(FontFacePreparer::font(family, face));
    QStringList others;
    const QList<QPair<QFont, QString>> fonts = textFonts(window->rootObject());
    for (const auto &font : fonts) {
        if (!readied.contains(font.first))
            others.append(font.second);
    }
    QVERIFY(fonts.size() > faces.size());
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1String(", "))));
}

// A character the style's font lacks (a symbol, an arrow, another mask
// character) sends the font library sorting all fonts for a fallback and
// loads another face while the page is made, in front of the window's first
// frame. The form's texts in every language stay within the font.
void TestLoginWindowPage::formTextsNeedNoFallbackFont_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "it", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLoginWindowPage::formTextsNeedNoFallbackFont()
{
    QFETCH(QString, language);
    const QString translations = QStringLiteral(":/translations");
    TranslatorSet set;
    QVERIFY(set.install(0, QStringLiteral("lumeris_") + language, translations));
    QVERIFY(set.install(1, QStringLiteral("lumeris_qml_") + language, translations));
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QVERIFY(visibleTexts(window->rootObject()).contains(
        QCoreApplication::translate("LoginWindow", "Sign in to your account")));
    const QStringList outside = charactersOutsideTheirFont(window->rootObject());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1String(", "))));
}

void TestLoginWindowPage::demoAccountSignsInFromTheKeyboard()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QSignalSpy ready(m_fixture->session(), &CoreSession::accountReady);
    LoginHandler *login = m_fixture->login();
    QSignalSpy states(login, &LoginHandler::stateChanged);
    MemoryLogAppender log;

    QTRY_VERIFY(inputOf(window, "userNameField")->hasActiveFocus());
    typeText(window, LoginWindowFixture::demoUser());
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(inputOf(window, "passwordField")->hasActiveFocus());
    typeText(window, LoginWindowFixture::demoPassword());
    QCOMPARE(textOf(window, "userNameField"), LoginWindowFixture::demoUser());
    QCOMPARE(textOf(window, "passwordField"), LoginWindowFixture::demoPassword());
    // Diagnostic dumps of the page and of the window never meet the password.
    QVERIFY(!propertiesHold(window->rootObject(), LoginWindowFixture::demoPassword(), 3));
    QVERIFY(!propertiesHold(window, LoginWindowFixture::demoPassword(), 3));
    QTest::keyClick(window, Qt::Key_Return);

    // The page hands the password over and forgets it at once.
    QVERIFY(textOf(window, "passwordField").isEmpty());
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(states.count(), 5);
    QCOMPARE(login->userName(), LoginWindowFixture::demoUser());
    // Busy from the first step on; the button says what is going on.
    QCOMPARE(pageItem(window, "signInButton")->property("busy").toBool(), true);
    QVERIFY(textOf(window, "passwordField").isEmpty());
    QVERIFY(!log.contains(LoginWindowFixture::demoPassword()));
    saveScreenshot(QStringLiteral("login-window-signed-in.png"));
}

void TestLoginWindowPage::wrongPasswordShowsTheCoresReason()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    LoginHandler *login = m_fixture->login();
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    MemoryLogAppender log;

    typeInto("userNameField", LoginWindowFixture::demoUser());
    typeInto("passwordField", QStringLiteral("Not-the-password-1"));
    QTest::keyClick(window, Qt::Key_Enter);
    QVERIFY(failed.wait(5000));
    const QString reason = failed.at(0).at(0).toString();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(login->failureReason(), reason);

    // The reason appears next to the fields, and the password is asked again.
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(reason));
    QVERIFY(textOf(window, "passwordField").isEmpty());
    QTRY_VERIFY(inputOf(window, "passwordField")->hasActiveFocus());
    QVERIFY(!pageItem(window, "signInButton")->property("busy").toBool());
    QVERIFY(!log.contains(QStringLiteral("Not-the-password-1")));
    // The provider does not say which entry was wrong: both are outlined.
    QVERIFY(pageItem(window, "userNameField")->property("invalid").toBool());
    QVERIFY(pageItem(window, "passwordField")->property("invalid").toBool());
    saveScreenshot(QStringLiteral("login-window-failed.png"));

    // Typing again puts the reason away.
    typeText(window, QStringLiteral("x"));
    QTRY_VERIFY(!visibleTexts(window->rootObject()).contains(reason));
}

// Signing in again while a reason shows replaces it without a layout loop
// (any QML warning fails the test in cleanup).
void TestLoginWindowPage::signInAgainWhileTheReasonShows()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    LoginHandler *login = m_fixture->login();
    QSignalSpy failed(login, &LoginHandler::signInFailed);
    typeInto("userNameField", LoginWindowFixture::demoUser());
    typeInto("passwordField", QStringLiteral("Not-the-password-1"));
    QTest::keyClick(window, Qt::Key_Enter);
    QVERIFY(failed.wait(5000));
    const QString first = login->failureReason();
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(first));

    // The button, with the password asked again: a reason of its own.
    QQuickItem *button = pageItem(window, "signInButton");
    QVERIFY(button);
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(login->failureReason() != first);
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(login->failureReason()));

    // And with a password: the attempt runs and fails again. The new reason
    // may have moved the button.
    typeInto("passwordField", QStringLiteral("Not-the-password-2"));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QVERIFY(failed.wait(5000));
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(login->failureReason()));
}

void TestLoginWindowPage::emptyEntriesAreExplained_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("focusedField");
    // Only the entry that is missing is outlined as wrong.
    QTest::addColumn<bool>("userNameMarked");
    QTest::addColumn<bool>("passwordMarked");

    QTest::newRow("no user name") << QString() << QStringLiteral("secret") << QByteArray("userNameField")
                                  << true << false;
    QTest::newRow("no password") << QStringLiteral("demo@lumeris.test") << QString()
                                 << QByteArray("passwordField") << false << true;
    QTest::newRow("neither") << QString() << QString() << QByteArray("userNameField") << true << false;
}

void TestLoginWindowPage::emptyEntriesAreExplained()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, focusedField);
    QFETCH(bool, userNameMarked);
    QFETCH(bool, passwordMarked);

    LoginWindowController *window = openWindow();
    QVERIFY(window);
    LoginHandler *login = m_fixture->login();
    if (!user.isEmpty())
        typeInto("userNameField", user);
    if (!password.isEmpty())
        typeInto("passwordField", password);
    QTest::keyClick(window, Qt::Key_Return);

    QVERIFY(!login->failureReason().isEmpty());
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(login->failureReason()));
    QTRY_VERIFY(inputOf(window, focusedField.constData())->hasActiveFocus());
    QCOMPARE(pageItem(window, "userNameField")->property("invalid").toBool(), userNameMarked);
    QCOMPARE(pageItem(window, "passwordField")->property("invalid").toBool(), passwordMarked);
    // A password that was typed stays for the next try.
    QCOMPARE(textOf(window, "passwordField"), password);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    saveScreenshot(QStringLiteral("login-window-empty-%1.png").arg(tag));

    // Editing puts the mark away.
    typeText(window, QStringLiteral("x"));
    QTRY_VERIFY(!pageItem(window, "userNameField")->property("invalid").toBool());
    QVERIFY(!pageItem(window, "passwordField")->property("invalid").toBool());
}

// The focus ring of "Sign In" shows on the button's own fill as well, so
// that it reads on the dark sign-in background whatever the style.
void TestLoginWindowPage::focusedSignInButtonShowsItsRing()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QQuickItem *button = pageItem(window, "signInButton");
    QVERIFY(button);
    auto *ring = button->findChild<QQuickItem *>(QStringLiteral("innerFocusRing"));
    QVERIFY(ring);
    button->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasActiveFocus());
    QVERIFY(ring->isVisible());
    QCOMPARE(ring->property("border").value<QObject *>()->property("color").value<QColor>(),
             button->property("textColor").value<QColor>());
    pageItem(window, "userNameField")->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!ring->isVisible());
}

void TestLoginWindowPage::escapeCancelsARunningSignIn()
{
    CoreControl::setStepInterval(60000);
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    LoginHandler *login = m_fixture->login();
    typeInto("userNameField", LoginWindowFixture::demoUser());
    typeInto("passwordField", QStringLiteral("whatever"));
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(login->stateTest1());
    QQuickItem *button = pageItem(window, "signInButton");
    QTRY_VERIFY(button->property("busy").toBool());
    QCOMPARE(button->property("busyText").toString(), QStringLiteral("Starting\u2026"));
    QVERIFY(visibleTexts(window->rootObject()).contains(QStringLiteral("Cancel")));
    saveScreenshot(QStringLiteral("login-window-busy.png"));

    QSignalSpy failed(login, &LoginHandler::signInFailed);
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!login->stateTest1());
    QCOMPARE(login->state(), LoginHandler::SignedOut);
    QTRY_VERIFY(!button->property("busy").toBool());
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(login->failureReason()));
    // A cancelled attempt says nothing about the entries.
    QVERIFY(!pageItem(window, "userNameField")->property("invalid").toBool());
    QVERIFY(!pageItem(window, "passwordField")->property("invalid").toBool());

    // Escape without an attempt changes nothing.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(failed.count(), 1);
    QVERIFY(window->isVisible());
}

void TestLoginWindowPage::menuSignInUsesTheForm()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QSignalSpy ready(m_fixture->session(), &CoreSession::accountReady);
    typeInto("userNameField", LoginWindowFixture::demoUser());
    typeInto("passwordField", LoginWindowFixture::demoPassword());

    auto *signIn = qobject_cast<MenuBarItem *>(window->menuBarHandler()->getMenuItem(MenuBarActionId::ESignIn));
    QVERIFY(signIn);
    signIn->trigger();
    QVERIFY(textOf(window, "passwordField").isEmpty());
    QVERIFY(ready.wait(5000));
}

void TestLoginWindowPage::menuButtonOpensTheWindowMenu()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    QQuickItem *button = pageItem(window, "menuButton");
    QVERIFY(button);
    QVERIFY(button->activeFocusOnTab());

    // Shift+Tab from the user name reaches the menu button; Space opens the menu.
    QTRY_VERIFY(inputOf(window, "userNameField")->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(button->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_VERIFY(page->property("contextMenuOpen").toBool());
    QCOMPARE(window->menuModel(), window->menuBarHandler()->menuModel());
    saveWindowScreenshot(QStringLiteral("login-window-menu.png"));

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!page->property("contextMenuOpen").toBool());
    // The keyboard is back on the menu button.
    QTRY_VERIFY(button->hasActiveFocus());
}

void TestLoginWindowPage::linksFollowTheWindow()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    for (const char *name : {"help/index.html", "help/password-help.html"}) {
        QFile file(program.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QStringList texts = visibleTexts(window->rootObject());
    QVERIFY(!texts.contains(QStringLiteral("Help")));
    QVERIFY(!texts.contains(QStringLiteral("Settings")));
    QVERIFY(!texts.contains(QStringLiteral("Forgot your password?")));

    // The document links are read when the page loads.
    delete window;
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    window = openWindow();
    QVERIFY(window);
    window->setPreferencesAction(m_fixture->registry()->action(ActionRegistry::ActionSettings));
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(QStringLiteral("Settings")));
    texts = visibleTexts(window->rootObject());
    QVERIFY(texts.contains(QStringLiteral("Help")));
    QVERIFY(texts.contains(QStringLiteral("Forgot your password?")));
    saveScreenshot(QStringLiteral("login-window-links.png"));

    // The help link reaches the application through the window.
    QSignalSpy help(window, &LoginWindowController::showHelpClicked);
    QQuickItem *page = window->rootObject();
    QList<QQuickItem *> pending = page->childItems();
    QQuickItem *helpLink = nullptr;
    while (!pending.isEmpty() && !helpLink) {
        QQuickItem *item = pending.takeFirst();
        if (item->isVisible() && item->property("text").toString() == QLatin1String("Help")
            && item->activeFocusOnTab())
            helpLink = item;
        pending += item->childItems();
    }
    QVERIFY(helpLink);
    helpLink->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_COMPARE(help.count(), 1);
}

void TestLoginWindowPage::settingsViewReplacesTheForm()
{
    SettingsModel *model = m_fixture->settingsModel();
    model->rebuildPages(SettingsContext::forLocal(m_fixture->login()));
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QQuickItem *page = window->rootObject();
    QVERIFY(!visibleTexts(page).contains(QStringLiteral("Advanced")));

    window->showSettings();
    QTRY_VERIFY(visibleTexts(page).contains(QStringLiteral("Advanced")));
    QVERIFY(!pageItem(window, "signInButton")->isVisible());

    // A chosen page shows its settings in place of the list.
    QQuickItem *settingsPage = QuickItems::findItem(page, QStringLiteral("loginSettingsPage"));
    QVERIFY(settingsPage);
    QVERIFY(!settingsPage->isVisible());
    model->activatePage(SettingsPageType::Advanced);
    settingsPage->parentItem()->parentItem()->setProperty(
        "shownPage", QVariant::fromValue<QObject *>(model->activePage()));
    QTRY_VERIFY(settingsPage->isVisible());
    QTRY_VERIFY(visibleTexts(page).contains(QStringLiteral("Detailed logging")));
    saveScreenshot(QStringLiteral("login-window-settings.png"));
    settingsPage->parentItem()->parentItem()->setProperty("shownPage", QVariant::fromValue<QObject *>(nullptr));

    // Escape goes back to the sign-in form.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->settingsVisible());
    QTRY_VERIFY(pageItem(window, "signInButton")->isVisible());
    QTRY_VERIFY(inputOf(window, "userNameField")->hasActiveFocus());

    // In settings-only mode there is no form to go back to.
    window->enterSettingsOnlyMode();
    QTRY_VERIFY(!pageItem(window, "signInButton")->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!pageItem(window, "signInButton")->isVisible());
}

// Settings opened at a page and left by the back button: the form's footer
// shows its links again, and the model shows no page, so that the settings
// of the account signed in next open at the list.
void TestLoginWindowPage::leftSettingsKeepTheFooterAndShowNoPage()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    QFile help(program.filePath(QStringLiteral("help/index.html")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    SettingsModel *model = m_fixture->settingsModel();
    model->rebuildPages(SettingsContext::forLocal(m_fixture->login()));
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    window->setPreferencesAction(m_fixture->registry()->action(ActionRegistry::ActionSettings));
    QQuickItem *page = window->rootObject();
    const auto footerShows = [page]() {
        const QStringList texts = visibleTexts(page);
        return texts.contains(QStringLiteral("Settings")) && texts.contains(QStringLiteral("Help"));
    };
    QTRY_VERIFY(footerShows());
    const auto click = [window](QQuickItem *item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    };
    const auto visibleNamed = [page](const QString &name, const QString &text) -> QQuickItem * {
        QList<QQuickItem *> pending{page};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->objectName() == name && (text.isEmpty() || item->property("text").toString() == text))
                return item;
            pending += item->childItems();
        }
        return nullptr;
    };

    window->showSettings();
    QQuickItem *advanced = nullptr;
    QTRY_VERIFY((advanced = visibleNamed(QStringLiteral("loginSettingsRow"), QStringLiteral("Advanced"))));
    click(advanced);
    QTRY_COMPARE(model->activeType(), int(SettingsPageType::Advanced));
    QQuickItem *back = visibleNamed(QStringLiteral("loginSettingsBackButton"), QString());
    QVERIFY(back);
    click(back);
    QTRY_VERIFY(visibleNamed(QStringLiteral("loginSettingsRow"), QStringLiteral("Advanced")));
    QCOMPARE(model->activeType(), -1);
    click(back);
    QTRY_VERIFY(!window->settingsVisible());
    QTRY_VERIFY(footerShows());

    // Left at a page by Escape: no page stays shown either.
    window->showSettings();
    QTRY_VERIFY(QuickItems::isAtRest(window));
    QTRY_VERIFY((advanced = visibleNamed(QStringLiteral("loginSettingsRow"), QStringLiteral("Advanced"))));
    click(advanced);
    QTRY_COMPARE(model->activeType(), int(SettingsPageType::Advanced));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->settingsVisible());
    QCOMPARE(model->activeType(), -1);
    QTRY_VERIFY(footerShows());
    // The pages built for the next context show none of theirs.
    model->rebuildPages(SettingsContext::forLocal(m_fixture->login()));
    QCOMPARE(model->activePage(), nullptr);
}

void TestLoginWindowPage::rememberPasswordFollowsTheCore()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    // The built-in provider does not offer it.
    QVERIFY(!m_fixture->login()->rememberPasswordAvailable());
    QVERIFY(!visibleTexts(window->rootObject()).contains(QStringLiteral("Remember password")));
    delete window;

    QVERIFY(m_fixture->restartOfferingRememberPassword(true));
    LoginHandler *login = m_fixture->login();
    window = openWindow();
    QVERIFY(window);
    QVERIFY(visibleTexts(window->rootObject()).contains(QStringLiteral("Remember password")));
    QVERIFY(!login->rememberPassword());

    // From the keyboard: Tab from the password (past its show button) to the box.
    QTRY_VERIFY(inputOf(window, "userNameField")->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_VERIFY(inputOf(window, "passwordField")->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Space);
    QTRY_VERIFY(login->rememberPassword());
    // The box follows the login object as well.
    QQuickItem *box = pageItem(window, "rememberBox");
    QVERIFY(box->property("checked").toBool());
    login->setRememberPassword(false);
    QVERIFY(!box->property("checked").toBool());
    login->setRememberPassword(true);
    QVERIFY(box->property("checked").toBool());
    saveScreenshot(QStringLiteral("login-window-remember.png"));
}

void TestLoginWindowPage::shortWindowScrollsTheFormWithItsBar()
{
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    QQuickItem *form = pageItem(window, "form");
    QVERIFY(form);
    window->resize(window->width(), 360);
    QTRY_VERIFY(form->property("contentHeight").toReal() > form->height());
    QCOMPARE(form->property("contentY").toReal(), 0.0);

    // A drag down the bar at the form's right edge scrolls the form; the
    // form itself must not take the drag over.
    const QPoint start = form->mapToScene(QPointF(form->width() - 3, 20)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, start + QPoint(0, 8 * step));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 80));
    QTRY_VERIFY(form->property("contentY").toReal() > 0);
    QVERIFY(form->property("contentY").toReal()
            <= form->property("contentHeight").toReal() - form->height());
}

// A window shorter than the form (the sign-in window at scale 2) shows its
// scroll bar before the pointer comes near, and scrolls far enough to show
// the footer's links and the version whole.
void TestLoginWindowPage::shortWindowShowsItsBarAndScrollsToItsFooter()
{
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    QFile help(program.filePath(QStringLiteral("help/index.html")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), QString());
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    window->setPreferencesAction(m_fixture->registry()->action(ActionRegistry::ActionSettings));
    QQuickItem *form = pageItem(window, "form");
    QVERIFY(form);
    window->resize(window->width(), 360);
    QTRY_VERIFY(form->property("contentHeight").toReal() > form->height());
    QQuickItem *bar = nullptr;
    QTRY_VERIFY((bar = form->findChild<QQuickItem *>(QStringLiteral("formScrollBar"))));
    QTRY_VERIFY(bar->isVisible() && bar->opacity() > 0);

    QList<QQuickItem *> footer;
    QList<QQuickItem *> pending = form->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        const QString text = item->property("text").toString();
        if (item->isVisible() && (text == QLatin1String("Help") || text == QLatin1String("Version 1.0.0")))
            footer.append(item);
        pending += item->childItems();
    }
    QVERIFY(footer.size() >= 2);
    form->setProperty("contentY", form->property("contentHeight").toReal() - form->height());
    const auto footerShows = [form, &footer]() {
        for (QQuickItem *item : qAsConst(footer)) {
            const QRectF shown = item->mapRectToItem(form, QRectF(0, 0, item->width(), item->height()));
            if (shown.top() < 0 || shown.bottom() > form->height())
                return false;
        }
        return true;
    };
    QTRY_VERIFY(footerShows());
}

void TestLoginWindowPage::switchingLanguageKeepsThePageQuiet_data()
{
    QTest::addColumn<bool>("withReason");
    QTest::newRow("form") << false;
    QTest::newRow("form with a failure reason") << true;
}

// Every text changes at once in a language switch; the page lays itself out
// again without a binding loop (the collector fails the test on one).
void TestLoginWindowPage::switchingLanguageKeepsThePageQuiet()
{
    QFETCH(bool, withReason);
    LoginWindowController *window = openWindow();
    QVERIFY(window);
    if (withReason) {
        QSignalSpy failed(m_fixture->login(), &LoginHandler::signInFailed);
        typeInto("userNameField", LoginWindowFixture::demoUser());
        typeInto("passwordField", QStringLiteral("Not-the-password-1"));
        QTest::keyClick(window, Qt::Key_Enter);
        QVERIFY(failed.wait(5000));
    }
    const QString translations = QStringLiteral(":/translations");
    TranslatorSet set;
    QVERIFY(set.install(0, QStringLiteral("lumeris_de"), translations));
    QVERIFY(set.install(1, QStringLiteral("lumeris_qml_de"), translations));
    QTRY_VERIFY(visibleTexts(window->rootObject()).contains(QStringLiteral("Anmelden")));
    QTest::qWait(100);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestLoginWindowPage)
#include "tst_loginwindowpage.moc"
