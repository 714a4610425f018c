// The application's actions, requests and diagnostic switches, each reached
// the way the client reaches it: registry actions through QAction::activate.

#include "app/language/UiLanguageTable.h"
#include "app/messages/FrameworkMessageHandlers.h"
#include "app/start/Application.h"
#include "app/wiring/AppCoreSession.h"
#include "app/wiring/SettingsActionRequest.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/model/ActionRegistry.h"
#include "platform/MemoryLogAppender.h"
#include "platform/Registry.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsSection.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "tests/support/TestProvider.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/windows/AboutWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

namespace {
// Stands in for the desktop's opener program: records each address it is
// handed, one a line, and reports it shown.
struct OpenerRecorder
{
    // Holds both the script and its record. The folder is removed with this object, so urls() has
    // to be read before the recorder goes out of scope.
    QTemporaryDir folder;
    QString program() const { return folder.filePath(QStringLiteral("opener")); }
    // Writes the script and makes it executable. Returns false if the file cannot be opened or its
    // permissions cannot be set; without a successful install() there is no program to start.
    bool install()
    {
        QFile script(program());
        if (!script.open(QIODevice::WriteOnly))
            return false;
        // The record lies beside the script, found through $0, so the script needs no path written
        // into it. The address is passed to printf as an argument and not as the format, so
        // percent escapes such as %20 stay as they are.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
        script.close();
        return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Reads the record anew on each call, so it can be polled by QTRY_COMPARE. Before the first
    // address the file does not exist and the list is empty.
    QList<QUrl> urls() const
    {
        QFile file(folder.filePath(QStringLiteral("opened")));
        QList<QUrl> opened;
        if (file.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = file.readAll().split('\n');
            for (const QByteArray &line : lines) {
                // The script ends each address with a newline, so the split leaves an empty last
                // piece: two addresses give three pieces.
                if (!line.isEmpty())
                    opened.append(QUrl::fromEncoded(line));
            }
        }
        return opened;
    }
};
} // namespace

// The application under test with its windows replaced by counters and its leaving replaced by a
// record, so that a test can see that an action arrived without a window opening or the process
// ending.
class ActionsApplication : public Application
{
    Q_OBJECT

public:
    ActionsApplication(int &argc, char **argv)
        : Application(argc, argv, false)
    {
    }

    // The counters run on through the whole test run. Tests take the value before an action and
    // compare the difference.
    int mainWindowRequests = 0;
    int settingsWindowRequests = 0;
    // One entry for each call of leave(): the id of the action that caused it, or -1 if the sender
    // was no action. Tests clear it before they start.
    QList<int> leftThrough;

public slots:
    void leave() override
    {
        // sender() is set only while a slot runs because of a signal, so a direct call of leave()
        // records -1.
        auto *action = qobject_cast<QAction *>(sender());
        leftThrough.append(action ? action->data().toInt() : -1);
        if (action) {
            for (int id : {ActionRegistry::ActionSignOut, ActionRegistry::ActionExit}) {
                // The registry is compared by pointer and overrides the number taken from the
                // action's data, so sign-out and exit are recorded under their registry ids
                // whatever data they carry.
                if (actionRegistry()->action(id) == action)
                    leftThrough.last() = id;
            }
        }
    }

protected:
    // Reports success without creating a window, so start() can go through while the tests stay
    // free of startup windows.
    bool createStartupWindows() override { return true; }
    void showMainWindow() override { ++mainWindowRequests; }
    void showSettingsWindow() override { ++settingsWindowRequests; }
};

// Receives the addresses QDesktopServices is asked to open.
QtMessageHandler currentHandler()
{
    // Qt has no getter for the message handler. Installing the default one returns the current
    // handler, which is put back on the next line; a message logged in between would go to the
    // default handler.
    const QtMessageHandler handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(handler);
    return handler;
}

// Writes one value to the global settings under its number. A failing QVERIFY marks the test as
// failed but leaves only this helper, so the calling test runs on. Tests pass an invalid QVariant
// to stand for an unset value.
void writeGlobal(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    QVERIFY(scope.write(scope.makeKey(id), value));
}

} // namespace

// The tests share one application, built in initTestCase(), so settings pages, language and
// counters carry over from one to the next in the order of the slots. A test that changes shared
// state therefore puts it back, as generalPageSwitchesTheLanguage() does with English. cleanup()
// resets the core's control state in between.
class tst_ApplicationActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void aboutActionShowsOneWindow();
    void settingsActionOpensTheRequestedPlace();
    void settingsActionWithoutSenderOpensTheCurrentPage();
    void generalPageSwitchesTheLanguage();
    void helpActionRunsQueued();
    void helpOpensTheBuiltInHelp_data();
    void helpOpensTheBuiltInHelp();
    void leaveActionsReachLeave_data();
    void leaveActionsReachLeave();
    void showMainWindowAction();
    void webPortalWithoutAccountOpensNothing();
    void accountPromptTriggersExitWhenSignedOut();
    void accountPromptIsAWindowService();
    void dataPathIsALocalFileAddress();
    void noticesOfTheThreeKinds_data();
    void noticesOfTheThreeKinds();
    void configFlag364NeedsTheConfiguration();
    void detailedLoggingSwitchesTheHandler();
    void diagnosticSettingsFollowSettings55And56_data();
    void diagnosticSettingsFollowSettings55And56();
    void diagnosticSettingsWithoutDataFolderStillReport();
    // Last: the application goes.
    void leavingMakesNoLanguageChoice();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    // The application takes argc by reference and argv by pointer, so both are members that
    // outlive it rather than locals of initTestCase().
    int m_argc = 1;
    char m_program[16] = "lumeris";
    char *m_argv[2] = {m_program, nullptr};
    // Owned by hand, as the last test has to destroy it in the middle of its checks. Null
    // afterwards, which cleanup() and cleanupTestCase() allow for.
    ActionsApplication *m_application = nullptr;
    TestProvider m_provider{QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User")};

    QAction *action(int id) const { return m_application->actionRegistry()->action(id); }
};

// The order is needed: the core process, then the provider, then the application, which gets its
// recording desktop functions before start() can use the real ones.
void tst_ApplicationActions::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    QVERIFY(m_provider.install());
    m_application = new ActionsApplication(m_argc, m_argv);
    m_application->setDesktopFunctions(std::make_shared<RecordingDesktopFunctions>());
    QVERIFY(m_application->start());
    // The pages the requests open; the client builds them for the window that
    // shows them. Signed out, there are the General and Advanced pages.
    const SettingsContext local =
        SettingsContext::forLocal(m_application->coreSession()->loginHandler());
    m_application->settingsModel()->rebuildPages(local);
    // The tests below depend on these two pages, which they address as types 0 and 7.
    QCOMPARE(m_application->settingsModel()->rowCount(), 2);
}

void tst_ApplicationActions::cleanupTestCase()
{
    // Deleting null does nothing, so this also holds after the last test has destroyed the
    // application itself. The core goes after the application that uses it.
    delete m_application;
    m_application = nullptr;
    m_core.reset();
}

void tst_ApplicationActions::cleanup()
{
    // After the last test there is no application left whose boxes could be closed, but the core
    // is still reset.
    if (m_application)
        closeMessageBoxes();
    CoreControl::reset();
}

void tst_ApplicationActions::aboutActionShowsOneWindow()
{
    QVERIFY(!m_application->aboutWindow());
    action(ActionRegistry::ActionAbout)->activate(QAction::Trigger);
    // No wait is needed: the window exists as soon as activate() returns. The QPointer lets the
    // test notice later that this very window was deleted.
    QPointer<AboutWindow> first = m_application->aboutWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());

    action(ActionRegistry::ActionAbout)->activate(QAction::Trigger);
    QCOMPARE(m_application->aboutWindow(), first.data());

    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(!m_application->aboutWindow());

    // Proves that the closed window was forgotten: the action makes a new one instead of reaching
    // for the old pointer.
    action(ActionRegistry::ActionAbout)->activate(QAction::Trigger);
    QVERIFY(m_application->aboutWindow());
    QVERIFY(m_application->aboutWindow()->isVisible());
    m_application->aboutWindow()->close();
    QTRY_VERIFY(!m_application->aboutWindow());
}

void tst_ApplicationActions::settingsActionOpensTheRequestedPlace()
{
    const int before = m_application->settingsWindowRequests;
    // 9999 is no section: the page stands, section and item fall back.
    m_application->openSettings(7, 9999, 1);

    QCOMPARE(m_application->settingsWindowRequests, before + 1);
    QVERIFY(m_application->settingsModel()->activePage());
    QCOMPARE(m_application->settingsModel()->activePage()->type(), 7);
    QCOMPARE(m_application->settingsModel()->activeSectionType(), -1);
    // The item is kept as requested even though the section was not found and stands at -1.
    QCOMPARE(m_application->settingsModel()->activeItemTextId(), 1);
    QAction *settings = action(ActionRegistry::ActionSettings);
    // The place to open travels as properties on the settings action. They must be gone
    // afterwards, or a plain use of the action would open the old place again.
    for (const char *name : {SettingsActionRequest::pageTypeProperty,
                             SettingsActionRequest::sectionTypeProperty,
                             SettingsActionRequest::itemTextIdProperty})
        QVERIFY(!settings->property(name).isValid());

    // The one-argument form leaves the rest at -1.
    m_application->openSettings(0);
    QCOMPARE(m_application->settingsModel()->activePage()->type(), 0);
    QCOMPARE(m_application->settingsModel()->activeSectionType(), -1);
    QCOMPARE(m_application->settingsModel()->activeItemTextId(), -1);
}

void tst_ApplicationActions::settingsActionWithoutSenderOpensTheCurrentPage()
{
    SettingsModel *model = m_application->settingsModel();
    model->activatePage(7);
    // Closed, the settings reopen at the page shown last.
    model->activatePage(-1);
    const int before = m_application->settingsWindowRequests;
    // Called directly and not through the action, so there is no sender to read a page from and
    // the model's last page decides: 7, activated above and then closed.
    m_application->openSettingsFromAction();
    QCOMPARE(m_application->settingsWindowRequests, before + 1);
    QVERIFY(model->activePage());
    QCOMPARE(model->activePage()->type(), 7);
    QCOMPARE(model->activeSectionType(), -1);
    QCOMPARE(model->activeItemTextId(), -1);

    // The page open now stays when the settings are opened again.
    m_application->openSettings(0);
    m_application->openSettingsFromAction();
    QCOMPARE(model->activePage()->type(), 0);

    // Without a page shown, global mode asks for the media page; signed out
    // there is none.
    CoreControl::setGlobalMode(true);
    // Signed out there is no page of type 3, so this leaves the model without an active page,
    // which is the starting point needed for the global mode case.
    model->activatePage(3);
    QVERIFY(!model->activePage());
    m_application->openSettingsFromAction();
    // The requested type is kept although no such page exists, so activeType() gives 1 while
    // activePage() is null.
    QCOMPARE(model->activeType(), 1);
    QVERIFY(!model->activePage());
}

void tst_ApplicationActions::generalPageSwitchesTheLanguage()
{
    SettingsPage *page = m_application->settingsModel()->findPage(0);
    QVERIFY(page);
    QVERIFY(!page->sections().isEmpty());
    // at(0) requires an element, which is why the sections were checked first; value(0) gives null
    // for an empty list, which the next check catches.
    SettingsItem *language = page->sections().at(0)->items().value(0);
    QVERIFY(language);
    QCOMPARE(language->textId(), 1);
    QVERIFY(language->values().contains(QStringLiteral("Deutsch")));
    QCOMPARE(language->value(), QStringLiteral("English"));
    // Copied before the language changes. The indexes are looked up by name, so the test does not
    // depend on the order of the languages.
    const QStringList names = language->values();
    QCOMPARE(language->currentIndex(), names.indexOf(QStringLiteral("English")));
    QCOMPARE(page->title(), QStringLiteral("General"));
    QSignalSpy title(page, &SettingsPage::titleChanged);

    // Chosen in the page (the drop-down names its choice by index): the
    // translators change at once, the page's texts follow, and the choice is
    // kept for the next start.
    language->setCurrentIndex(names.indexOf(QStringLiteral("Deutsch")));
    QCOMPARE(language->value(), QStringLiteral("Deutsch"));
    QCOMPARE(QCoreApplication::translate("SettingsPage", "General"), QStringLiteral("Allgemein"));
    // The translators have changed by now, as the line above proves, but the page may re-read its
    // title on a later turn, hence the wait.
    QTRY_COMPARE(page->title(), QStringLiteral("Allgemein"));
    QTRY_VERIFY(!title.isEmpty());
    QCOMPARE(title.last().at(0).toString(), QStringLiteral("Allgemein"));
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The choice is kept in two places: setting 61 of the core's global scope and the client's own
    // stored language. Both must say "de", and chooseUiLanguage() must arrive at the same.
    QCOMPARE(scope.read(scope.makeKey(61), QString()).toString(), QStringLiteral("de"));
    QCOMPARE(storedUiLanguage(), QStringLiteral("de"));
    QCOMPARE(m_application->chooseUiLanguage(), QStringLiteral("de"));

    // Back to English.
    language->setCurrentIndex(names.indexOf(QStringLiteral("English")));
    QTRY_COMPARE(page->title(), QStringLiteral("General"));
    // Later tests share this application: leavingMakesNoLanguageChoice() expects to find English
    // shown.
    QCOMPARE(storedUiLanguage(), QStringLiteral("en"));
}

void tst_ApplicationActions::helpActionRunsQueued()
{
    // A help document beside the program, and a focused window of the client.
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help")));
    const QString document = program.filePath(QStringLiteral("help/index.html"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The directories belong to the whole process, so they are remembered here and put back once
    // the address has been recorded.
    const QString programDirectory = CommsCore::clientProgramDirectory();
    const QString dataDirectory = CommsCore::clientDataDirectory();
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), dataDirectory);
    QmlWindow window(false, false, false, nullptr);
    window.show();
    window.requestActivate();
    // The window must really have the focus before the action runs, so the test waits for the
    // window system to activate it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    OpenerRecorder recorder;
    QVERIFY(recorder.install());
    m_application->setDesktopOpenerProgram(recorder.program());
    action(ActionRegistry::ActionHelp)->activate(QAction::Trigger);
    // Queued: nothing opened yet.
    QVERIFY(recorder.urls().isEmpty());
    QTRY_COMPARE(recorder.urls().size(), 1);
    m_application->setDesktopOpenerProgram(QString());
    CommsCore::setDirectories(programDirectory, dataDirectory);
    // Compared as files and not as text, so a temporary folder reached through a symbolic link
    // does not make equal paths differ.
    QCOMPARE(QFileInfo(recorder.urls().first().toLocalFile()), QFileInfo(document));
}

// Each heading is a phrase in the language of its row, so a page with the right name but
// untranslated content fails.
void tst_ApplicationActions::helpOpensTheBuiltInHelp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("en") << "en" << "index.html" << "Keyboard shortcuts";
    QTest::newRow("de") << "de" << "index_de.html" << "Tastenkombinationen";
    QTest::newRow("es") << "es" << "index_es.html" << "Atajos de teclado";
    QTest::newRow("fr") << "fr" << "index_fr.html" << "Raccourcis clavier";
    QTest::newRow("it") << "it" << "index_it.html" << "Scorciatoie da tastiera";
    QTest::newRow("pl") << "pl" << "index_pl.html" << "Skróty klawiaturowe";
}

void tst_ApplicationActions::helpOpensTheBuiltInHelp()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    // No help document beside the program: the client's own help, written
    // to the data folder, in the UI language.
    QTemporaryDir program;
    QTemporaryDir data;
    const QString programDirectory = CommsCore::clientProgramDirectory();
    const QString dataDirectory = CommsCore::clientDataDirectory();
    CommsCore::setDirectories(program.path() + QLatin1Char('/'), data.path() + QLatin1Char('/'));
    // The language comes from the stored setting 61 and not from the settings page, so the
    // application's translators are not switched for this test.
    writeGlobal(61, language);
    QmlWindow window(false, false, false, nullptr);
    window.show();
    window.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    OpenerRecorder recorder;
    QVERIFY(recorder.install());
    m_application->setDesktopOpenerProgram(recorder.program());
    action(ActionRegistry::ActionHelp)->activate(QAction::Trigger);
    QTRY_COMPARE(recorder.urls().size(), 1);
    m_application->setDesktopOpenerProgram(QString());
    CommsCore::setDirectories(programDirectory, dataDirectory);
    // Unsets the language again, so that the next row and the later tests do not inherit it.
    writeGlobal(61, QVariant());

    const QUrl opened = recorder.urls().first();
    // The opened document is index.html in every row; the language is handed over in the query,
    // for example lang=de.
    QCOMPARE(QFileInfo(opened.toLocalFile()), QFileInfo(QDir(data.path()).filePath(QStringLiteral("help/index.html"))));
    QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("lang")), language);
    // The index turns to the page of the language named in the query.
    QFile translated(QFileInfo(opened.toLocalFile()).dir().filePath(page));
    QVERIFY2(translated.open(QIODevice::ReadOnly), qPrintable(page));
    const QString text = QString::fromUtf8(translated.readAll());
    // The closing bracket is left out of the searched text, so further attributes may follow lang.
    QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\"").arg(language)));
    QVERIFY2(text.contains(heading), qPrintable(heading));
}

void tst_ApplicationActions::leaveActionsReachLeave_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("sign out") << int(ActionRegistry::ActionSignOut);
    QTest::newRow("exit") << int(ActionRegistry::ActionExit);
}

void tst_ApplicationActions::leaveActionsReachLeave()
{
    QFETCH(int, id);
    m_application->leftThrough.clear();
    action(id)->activate(QAction::Trigger);
    // The action is connected through the event queue: leave() must not run inside activate(), so
    // the list is still empty here and fills once events are handled.
    QVERIFY(m_application->leftThrough.isEmpty());
    // Compares the whole list, so a second call of leave() would fail as well as a wrong id.
    QTRY_COMPARE(m_application->leftThrough, QList<int>{id});
}

void tst_ApplicationActions::showMainWindowAction()
{
    const int before = m_application->mainWindowRequests;
    action(ActionRegistry::ActionShowMainWindow)->activate(QAction::Trigger);
    // Unlike the leave actions, this one takes effect before activate() returns, so no wait is
    // needed.
    QCOMPARE(m_application->mainWindowRequests, before + 1);
}

void tst_ApplicationActions::webPortalWithoutAccountOpensNothing()
{
    UrlRecorder recorder;
    // Catches web addresses inside the test, so that no browser starts if the portal were opened
    // by mistake.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    // With a portal address configured, the missing account is what remains to keep the portal
    // from opening.
    CoreControl::setConfigurationValue(477, QStringLiteral("https://portal.lumeris.test/"));
    action(ActionRegistry::ActionWebPortal)->activate(QAction::Trigger);
    // The portal is opened on a later turn: that turn opens nothing.
    QCoreApplication::sendPostedEvents();
    QVERIFY(recorder.urls.isEmpty());
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void tst_ApplicationActions::accountPromptTriggersExitWhenSignedOut()
{
    m_application->leftThrough.clear();
    {
        // Has to exist before the call below, which waits in a modal box until somebody answers
        // it. The answerer presses OK.
        ModalBoxAnswerer answerer(QDialogButtonBox::Ok);
        m_application->promptForAccountAction();
        QVERIFY(answerer.answered());
        QVERIFY(answerer.text().contains("Exit"));
    }
    // Confirming the prompt triggers the exit action, whose leave() call is queued, so it arrives
    // after the prompt has returned.
    QTRY_COMPARE(m_application->leftThrough, QList<int>{ActionRegistry::ActionExit});
}

void tst_ApplicationActions::accountPromptIsAWindowService()
{
    m_application->leftThrough.clear();
    ModalBoxAnswerer answerer(QDialogButtonBox::Ok);
    // The same prompt, reached through the static service that windows use instead of a pointer to
    // the application. It returns true when the user confirms.
    QVERIFY(WindowServices::promptForAccount());
    QVERIFY(answerer.answered());
    QTRY_COMPARE(m_application->leftThrough, QList<int>{ActionRegistry::ActionExit});
}

void tst_ApplicationActions::dataPathIsALocalFileAddress()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    m_application->openDataPath();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls.size(), 1);
    const QUrl url = recorder.urls.first();
    QVERIFY(url.isLocalFile());
    // Compares complete addresses: the folder opened is "logs" below the core's data directory, in
    // the form of a file address.
    QCOMPARE(url, QUrl::fromLocalFile(QDir(CommsCore::dataDirectory()).filePath("logs")));
}

// The kinds run from 1 to 3. The rows 0 and 4 lie just outside and must open no box.
void tst_ApplicationActions::noticesOfTheThreeKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
}

void tst_ApplicationActions::noticesOfTheThreeKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);
    m_application->showNotice(kind);
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    QCOMPARE(boxes.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(boxes.first()->windowTitle(), QCoreApplication::applicationName());
        QVERIFY(!boxText(boxes.first()).isEmpty());
    }
}

void tst_ApplicationActions::configFlag364NeedsTheConfiguration()
{
    // The core session has a configuration; with the value off the flag is off.
    QVERIFY(m_application->coreConfiguration());
    QVERIFY(!m_application->configFlag364());
    // The flag follows the core's value at once, without a restart of the session. cleanup()
    // resets the core afterwards.
    CoreControl::setConfigurationValue(364, true);
    QVERIFY(m_application->configFlag364());
}

void tst_ApplicationActions::detailedLoggingSwitchesTheHandler()
{
    QSignalSpy spy(m_application, &Application::detailedLoggingChanged);
    // The handler is global to the process and this test replaces it several times, so it is
    // remembered here and restored at the end.
    const QtMessageHandler previous = currentHandler();

    m_application->setDetailedLogging(true);
    QVERIFY(currentHandler() == &FrameworkMessageHandlers::detailedMessageHandler);
    QVERIFY(CommsCore::isDetailedLoggingEnabled());

    m_application->setDetailedLogging(false);
    QVERIFY(currentHandler() == &FrameworkMessageHandlers::silentMessageHandler);
    QVERIFY(!CommsCore::isDetailedLoggingEnabled());

    // The core refuses to leave detailed logging: the handler stays.
    m_application->setDetailedLogging(true);
    // From here on the core rejects switching back, so the handler has to follow the core's real
    // state and not the value asked for.
    CoreControl::setLeaveDetailedLoggingRefused(true);
    m_application->setDetailedLogging(false);
    QVERIFY(currentHandler() == &FrameworkMessageHandlers::detailedMessageHandler);

    // One signal for each of the four calls: true, false, true, false. The refused fourth call
    // still reports the requested false, although the detailed handler stays installed.
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(spy.at(3).at(0).toBool(), false);

    QSignalSpy optionSpy(m_application, &Application::storedSetting56Changed);
    m_application->setDiagnosticOption(true);
    QCOMPARE(optionSpy.size(), 1);
    QCOMPARE(optionSpy.first().at(0).toBool(), true);
    qInstallMessageHandler(previous);
}

// Logging is off only if setting 55 is explicitly off and 56 is off too. An unset 55 counts as on,
// so the first row logs even with 56 off, and in the second row 56 alone is enough.
void tst_ApplicationActions::diagnosticSettingsFollowSettings55And56_data()
{
    QTest::addColumn<QVariant>("detailed");
    QTest::addColumn<QVariant>("diagnostic");
    QTest::addColumn<bool>("logging");
    QTest::newRow("55 unset, 56 off") << QVariant() << QVariant(false) << true;
    QTest::newRow("55 off, 56 on") << QVariant(false) << QVariant(true) << true;
    QTest::newRow("both off") << QVariant(false) << QVariant(false) << false;
    QTest::newRow("55 on") << QVariant(true) << QVariant(false) << true;
}

void tst_ApplicationActions::diagnosticSettingsFollowSettings55And56()
{
    QFETCH(QVariant, detailed);
    QFETCH(QVariant, diagnostic);
    QFETCH(bool, logging);
    // Without the data folder the settings are not applied, as the next test proves, so it is
    // created first.
    QVERIFY(QDir().mkpath(CommsCore::dataDirectory()));
    writeGlobal(55, detailed);
    writeGlobal(56, diagnostic);
    // Starts from the opposite of the expected state, so the comparison below can succeed only if
    // applying the settings changed it.
    CommsCore::setLogging(!logging);
    const int refreshes = CoreControl::configurationRefreshCount();
    QSignalSpy spy(m_application, &Application::diagnosticSettingsApplied);
    m_application->applyDiagnosticSettings();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(CommsCore::isLoggingOn(), logging);
    // The core takes the configuration anew once the settings are applied.
    QCOMPARE(CoreControl::configurationRefreshCount(), refreshes + 1);
}

void tst_ApplicationActions::diagnosticSettingsWithoutDataFolderStillReport()
{
    // Settings that would switch logging off, were they applied.
    writeGlobal(55, false);
    writeGlobal(56, false);
    CommsCore::setLogging(true);
    // Removing the folder takes away the precondition for applying the settings. The signal must
    // still come, so that whoever waits for it is not left hanging.
    QDir(CommsCore::dataDirectory()).removeRecursively();
    MemoryLogAppender log;
    const int refreshes = CoreControl::configurationRefreshCount();
    QSignalSpy spy(m_application, &Application::diagnosticSettingsApplied);
    m_application->applyDiagnosticSettings();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(CoreControl::configurationRefreshCount(), refreshes);
    // Both settings are off, which would have switched logging off in the "both off" row above.
    // Logging still being on proves that they were not applied.
    QVERIFY(CommsCore::isLoggingOn());
    QVERIFY(std::any_of(log.entries().cbegin(), log.entries().cend(),
                        [](const LogEntry &entry) { return entry.level == 4; }));
}

// Leaving, the application's translators go and the General page re-reads
// its texts once more: the language drop-down's re-read chooses nothing, so
// no language is stored and no translator is installed into the set that is
// being taken down.
void tst_ApplicationActions::leavingMakesNoLanguageChoice()
{
    // The choices stay in the test's folders: the next run starts as before.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const QVariant storedBefore = scope.read(scope.makeKey(61), QVariant());
    const QString chosenBefore = storedUiLanguage();
    // Runs on every way out of the test, including a failed check that returns early. It captures
    // by reference, which works because the scope and both remembered values are declared before
    // it and so outlive it.
    const auto restore = qScopeGuard([&] {
        scope.write(scope.makeKey(61), storedBefore);
        // If no language was stored before, the registry value is removed, so that the next run
        // finds none stored instead of an empty one.
        if (chosenBefore.isEmpty())
            Registry::removeValue(Registry::Root::CurrentUser, Registry::View::Default, uiLanguageRegistryKey,
                                  uiLanguageRegistryValue);
        else
            storeUiLanguage(chosenBefore);
    });

    SettingsPage *general = m_application->settingsModel()->findPage(0);
    QVERIFY(general);
    SettingsItem *language = general->sections().at(0)->items().value(0);
    QVERIFY(language);
    QCOMPARE(language->value(), QStringLiteral("English"));
    // Another instance's choice, stored meanwhile, differs from the shown one.
    writeGlobal(61, QStringLiteral("fr"));
    // Both places now say "fr" while the page still shows English. If the drop-down chose its
    // shown language during teardown, "en" would overwrite them and the checks below would fail.
    storeUiLanguage(QStringLiteral("fr"));

    delete m_application;
    m_application = nullptr;
    // The application is gone, but the core lives until cleanupTestCase(), so its settings can
    // still be read.
    QCOMPARE(scope.read(scope.makeKey(61), QString()).toString(), QStringLiteral("fr"));
    QCOMPARE(storedUiLanguage(), QStringLiteral("fr"));
}

// The main function made here creates no application object. The test builds its own in
// initTestCase(), and a second one beside it would not be allowed.
QTEST_APPLESS_MAIN(tst_ApplicationActions)
#include "tst_appactions.moc"
