// The process entry's pure steps: rendering options, logging rules, the
// hand-over message and the application modes.

#include "app/start/ProcessEntry.h"
#include "app/start/WebEngineStart.h"
#include "commscore/CommsCore.h"
#include "tests/support/MessageBoxProbe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QTest>

// Qt exports this function but does not declare it in its public headers. The declaration must
// stand inside Qt's namespace macros, or linking fails with a Qt that was built in a namespace.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

class tst_ProcessOptions : public QObject
{
    Q_OBJECT

private slots:
    void renderingOptions_data();
    void renderingOptions();
    void loggingRules_data();
    void loggingRules();
    void handOverMessage_data();
    void handOverMessage();
    void applicationModes();
    void startProblems_data();
    void startProblems();
    void startProblemIsShownInABox();
    void softwareStartMakesNoOpenGLContextNorWebProfile();
};

// An option counts only when a whole argument equals it, in whatever letter case. So "--OpenGL"
// switches the 2D renderer off, while "--opengl=x" and "--opengl " with its blank leave the
// default. Both settings are on when their option is absent, and position and neighbours do not
// matter.
void tst_ProcessOptions::renderingOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("renderer2d");
    QTest::addColumn<bool>("fly");

    const QString program = QStringLiteral("/opt/lumeris/lumeris");
    QTest::newRow("absent") << QStringList{program} << true << true;
    QTest::newRow("--opengl") << QStringList{program, "--opengl"} << false << true;
    QTest::newRow("other letter case") << QStringList{program, "--OpenGL"} << false << true;
    QTest::newRow("--opengl=x") << QStringList{program, "--opengl=x"} << true << true;
    QTest::newRow("trailing blank") << QStringList{program, "--opengl "} << true << true;
    QTest::newRow("leading text") << QStringList{program, "x--opengl"} << true << true;
    QTest::newRow("--no-fly") << QStringList{program, "--no-fly"} << true << false;
    QTest::newRow("--NO-FLY") << QStringList{program, "--NO-FLY"} << true << false;
    QTest::newRow("--no-fly=1") << QStringList{program, "--no-fly=1"} << true << true;
    QTest::newRow("both, among others")
        << QStringList{program, "file.txt", "--no-fly", "--opengl"} << false << false;
}

void tst_ProcessOptions::renderingOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, renderer2d);
    QFETCH(bool, fly);

    // Start from the opposite answers, so a step that sets nothing shows.
    CommsCore::set2dRendererEnabled(!renderer2d);
    CommsCore::setFlyEnabled(!fly);

    applyRenderingOptions(arguments);

    // The start kind is 0 whatever the arguments say; only the two switches depend on them.
    QCOMPARE(CommsCore::coreStartKind(), 0);
    QCOMPARE(CommsCore::is2dRendererEnabled(), renderer2d);
    QCOMPARE(CommsCore::isFlyEnabled(), fly);
    // The scene graph's choice must mirror the core's: 2D renderer on means no OpenGL. If the two
    // disagreed, core and user interface would draw by different means.
    QCOMPARE(sceneGraphUsesOpenGL(), !renderer2d);
}

void tst_ProcessOptions::loggingRules_data()
{
    // A separate flag is needed because an unset variable and an empty one both read back as an
    // empty array. Both cases must end with the default rules.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray defaultRules = defaultLoggingRules().toUtf8();
    QCOMPARE(defaultRules, QByteArray("qt.scenegraph.info.debug=true"));
    QTest::newRow("unset") << false << QByteArray() << defaultRules;
    QTest::newRow("empty") << true << QByteArray("") << defaultRules;
    QTest::newRow("set") << true << QByteArray("qt.qml.debug=false") << QByteArray("qt.qml.debug=false");
    // Only a truly empty value is replaced. A single blank counts as the user's choice and stays
    // as it is, so the value must not be trimmed.
    QTest::newRow("one blank") << true << QByteArray(" ") << QByteArray(" ");
}

void tst_ProcessOptions::loggingRules()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, expected);

    // The environment belongs to the whole process and keeps the previous row's value, so each row
    // either writes the variable or removes it.
    if (set)
        qputenv("QT_LOGGING_RULES", value);
    else
        qunsetenv("QT_LOGGING_RULES");

    prepareLoggingRules();

    QVERIFY(qEnvironmentVariableIsSet("QT_LOGGING_RULES"));
    QCOMPARE(qgetenv("QT_LOGGING_RULES"), expected);
}

void tst_ProcessOptions::handOverMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // With fewer than two arguments there is nothing to pass on and the fixed word is sent
    // instead. Otherwise all arguments, program included, are joined by single blanks without
    // quoting, so the receiver cannot tell "my notes.txt" from two separate arguments.
    QTest::newRow("program only") << QStringList{"/opt/lumeris/lumeris"} << "activate!";
    QTest::newRow("no arguments at all") << QStringList{} << "activate!";
    QTest::newRow("arguments")
        << QStringList{"/opt/lumeris/lumeris", "--opengl", "my notes.txt"}
        << "/opt/lumeris/lumeris --opengl my notes.txt";
}

void tst_ProcessOptions::handOverMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // The slot has the same name and hides the free function, so the leading colons are needed to
    // reach it.
    QCOMPARE(::handOverMessage(arguments), message);
}

void tst_ProcessOptions::applicationModes()
{
    for (int mode : {0, 1, 2, 3})
        QVERIFY2(isKnownApplicationMode(mode), qPrintable(QString::number(mode)));
    // -1 and 4 lie directly outside the known range of 0 to 3, so they catch a bound that is off
    // by one.
    for (int mode : {-1, 4, 7})
        QVERIFY2(!isKnownApplicationMode(mode), qPrintable(QString::number(mode)));

    // An unknown mode makes no application object at all.
    int argc = 1;
    char program[] = "lumeris";
    char *argv[] = {program, nullptr};
    QCOMPARE(createApplication(7, argc, argv), nullptr);
}

void tst_ProcessOptions::startProblems_data()
{
    QTest::addColumn<QString>("providerError");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("named");

    // An empty third column means that no problem is expected. When file and mode are both bad,
    // the file's error is the one named: the row with mode 42 looks for the file's text, not for
    // "42".
    const QString fileError = QStringLiteral("/home/u/provider.json: not valid JSON at offset 3");
    QTest::newRow("standard client") << QString() << 0 << QString();
    QTest::newRow("alternate client") << QString() << 3 << QString();
    QTest::newRow("negative mode") << QString() << -1 << "-1";
    QTest::newRow("mode 99") << QString() << 99 << "99";
    QTest::newRow("unusable file") << fileError << 0 << fileError;
    QTest::newRow("unusable file, unknown mode") << fileError << 42 << fileError;
}

void tst_ProcessOptions::startProblems()
{
    QFETCH(QString, providerError);
    QFETCH(int, mode);
    QFETCH(QString, named);

    // The wording around the named part is free; only the file error or the mode number must
    // appear in it.
    const QString problem = startProblem(providerError, mode);
    if (named.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.contains(named), qPrintable(problem));
}

void tst_ProcessOptions::startProblemIsShownInABox()
{
    int argc = 1;
    char program[] = "lumeris";
    char *argv[] = {program, nullptr};
    // A message box needs a QApplication. It is local, so it is gone before the next slot builds
    // its own application object.
    QApplication application(argc, argv);
    const QString problem = QStringLiteral("The provider file /tmp/p.json cannot be used.");
    // The answerer must exist before the call below, which does not come back until the box is
    // closed.
    ModalBoxAnswerer answerer(QDialogButtonBox::Ok);
    QCOMPARE(reportStartProblem(argc, argv, problem), 1);
    QVERIFY(answerer.answered());
    QCOMPARE(answerer.text(), problem);
}

void tst_ProcessOptions::softwareStartMakesNoOpenGLContextNorWebProfile()
{
    // Only the program name is given, so the default applies: 2D renderer on, OpenGL off.
    applyRenderingOptions({QStringLiteral("lumeris")});
    QVERIFY(!sceneGraphUsesOpenGL());

    // The steps around the application object, in main's order.
    prepareSharedOpenGLContext();
    int argc = 1;
    char name[] = "tst_appoptions";
    char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    // Qt makes the global share context while the application object is built, and only if the
    // sharing attribute was set before. Checking both shows that the preparation step left the
    // attribute alone in a software start.
    QVERIFY(!qt_gl_global_share_context());
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

    // The web engine waits for the first web view.
    initialiseWebEngine();
    // Initialising only gives permission to start the web engine; a profile object at this point
    // would mean that it had already been started.
    QVERIFY(WebEngineStart::isAllowed());
    QVERIFY(!CommsCore::webProfileObject());
}

QTEST_APPLESS_MAIN(tst_ProcessOptions)
#include "tst_appoptions.moc"
