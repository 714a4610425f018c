#include "ui/framework/window/QmlEngineHolder.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "qml/LumerisResources.h"
#include "ui/framework/window/PageIncubationController.h"
#include "ui/framework/window/PageNetworkAccessFactory.h"
#include "ui/framework/window/PageUrlInterceptor.h"
#include "ui/framework/window/SharedQmlEngine.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The process-wide engine; only touched on the GUI thread.
QQmlEngine *s_sharedEngine = nullptr;

const char moduleImportPath[] = "qrc:/modules";
const char controlsStylePath[] = ":/modules/QuorvaneStyle";

} // namespace

QmlEngineHolder::QmlEngineHolder(QObject *parent)
    : QObject(parent)
{
    if (s_sharedEngine)
        LOG(4) << "A shared QML engine exists already; the new one replaces it";

    // The pages and modules the engine loads are compiled-in resources.
    initialiseLumerisResources();

    chooseControlsStyle();

    auto *engine = new SharedQmlEngine(this);
    s_sharedEngine = engine;

    // "Quorvane.Controls", "Quorvane.Styles" and "Quorvane.Utils" lie below
    // this path as resources with their qmldir files.
    engine->addImportPath(QString::fromLatin1(moduleImportPath));

    guardPageEngine(engine);

    // Set before any window exists: a view would otherwise lend the engine
    // its own controller, which goes with that view.
    engine->setIncubationController(new PageIncubationController(engine));

    // Only forget the engine that is going away: when a second holder has
    // replaced the pointer, the first engine's end must not clear it.
    CHECKED_CONNECT(engine, &QObject::destroyed, [engine]() {
        if (s_sharedEngine == engine)
            s_sharedEngine = nullptr;
    });
}

void QmlEngineHolder::chooseControlsStyle()
{
    // The controls of the pages take the client's look where it has one of
    // its own (the tooltips); the rest come from the standard style. Chosen
    // before any page loads the controls; a style named in the environment
    // stays.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", controlsStylePath);
}

void guardPageEngine(QQmlEngine *engine)
{
    // Pages show outside texts and addresses; none of them may make a page
    // read a file or reach the network. Both guards hold no state and serve
    // every engine, so they live as long as the process.
    static PageUrlInterceptor urlInterceptor;
    static PageNetworkAccessFactory networkAccessFactory;
    engine->setUrlInterceptor(&urlInterceptor);
    engine->setNetworkAccessManagerFactory(&networkAccessFactory);
}

void passRequestsOfQmlLoaders()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

QQmlEngine *sharedQmlEngine()
{
    return s_sharedEngine;
}

void deleteSharedQmlEngine()
{
    // The engine's destroyed signal clears the pointer.
    delete s_sharedEngine;
    s_sharedEngine = nullptr;
}
