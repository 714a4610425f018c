#pragma once

// The client's process entry: main() returns runProcess(argc, argv).
//
// runProcess prepares the framework and the core library, lets the core name
// the application mode, builds the matching application object, hands the
// command line to an already running instance when there is one, and
// otherwise starts the application and runs its event loop. The core
// library's process object is made first and destroyed last.
//
// The steps are separate functions so that tests can drive them.

#include <QString>
#include <QStringList>

class Application;
class SingleInstance;

int runProcess(int &argc, char **argv);

// The text QT_LOGGING_RULES gets when it is unset or empty.
QString defaultLoggingRules();
// Sets QT_LOGGING_RULES to defaultLoggingRules() when it is unset or empty.
void prepareLoggingRules();

// The process arguments, program path first, from the local 8-bit encoding.
QStringList processArguments(int argc, char **argv);

// Starts the core and applies "--opengl" and "--no-fly": each counts only as
// a whole argument, in any letter case.
void applyRenderingOptions(const QStringList &arguments);
// Software scene graph with the core's 2D renderer, OpenGL otherwise.
void chooseSceneGraphBackend();

// Modes 0 to 2 make a StandardApplication, 3 an AlternateApplication.
bool isKnownApplicationMode(int mode);
// Why the client cannot start with what the core names: the reason its
// provider file could not be used (providerError, empty when it was), or an
// application mode it does not know. Empty when it can start.
QString startProblem(const QString &providerError, int mode);
// Tells the user why the client cannot start: on standard error, and in a
// message box when there is a screen to show it on (an application object
// is made for the box when none exists). Returns the exit code, 1.
int reportStartProblem(int &argc, char **argv, const QString &problem);
// Null for an unknown mode.
Application *createApplication(int mode, int &argc, char **argv);

// Whether the scene graph renders with OpenGL (see chooseSceneGraphBackend).
bool sceneGraphUsesOpenGL();
// When the scene graph uses OpenGL: arranges for the global OpenGL share
// context to be made while the next application object is built (the
// framework accepts the share attribute only before the application object
// has finished starting up, and the web engine needs the context before it
// starts) and readies the web engine. Under the software scene graph it
// makes nothing.
void prepareSharedOpenGLContext();

// "activate!" for a start without arguments, else every argument joined with
// single blanks, program path first, with the message separator escaped
// inside each argument (HandOverText).
QString handOverMessage(const QStringList &arguments);
// Another instance runs: hands it the command line through sender (when
// this process may start at all) and returns the exit code, 1 (and a line on
// standard error) when the running instance did not take it.
// What a second start says on standard error when the running instance did
// not take its command line.
QString handOverFailureText();
int handOverToRunningInstance(const Application &application, SingleInstance &sender,
                              const QStringList &arguments);

// Lets the first web view start the web engine, which then hands an object
// of its default profile to the core library (WebEngineStart). Nothing of
// the engine is made here.
void initialiseWebEngine();

// The start routine and, when it succeeds, the event loop; returns the exit
// code (a failed start ends with 0 only after a clean command-line stop).
// With LUMERIS_EXIT_AT_FIRST_FRAME set the loop ends at the first frame
// (FirstFrameProbe, for the start-up benchmark).
int runApplication(Application &application);
