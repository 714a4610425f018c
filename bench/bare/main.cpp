// The baseline of the start-up figures: a bare Qt Quick window with a text
// field and a button, started the way the client starts (high-DPI scaling,
// the software scene graph unless "--opengl" is given) and ended at its
// first frame by FirstFrameProbe.

#include "bench/probe/FirstFrameProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    bool openGl = false;
    for (int i = 1; i < argc; ++i)
        openGl = openGl || QByteArray(argv[i]).toLower() == "--opengl";
    QQuickWindow::setSceneGraphBackend(openGl ? QSGRendererInterface::OpenGL
                                              : QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    FirstFrameProbe::exitAtFirstFrameWhenAsked();

    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
Window {
    width: 400; height: 300; visible: true
    Column {
        anchors.centerIn: parent
        spacing: 8
        TextField { placeholderText: "Name" }
        Button { text: "OK" }
    }
})");
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
