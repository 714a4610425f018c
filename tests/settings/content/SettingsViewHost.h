#pragma once

// The client's settings view (SettingsView.qml) in a window of its own, for
// page tests: the style and icon context the view needs, the view made in
// it, sized to the window. The window goes before the view, as the view's
// parent item, and the context last.

#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QTest>
#include <QUrl>

#include <memory>

class SettingsViewHost
{
public:
    SettingsViewHost(QQmlEngine *engine, const QSize &size)
        : m_context(engine->rootContext())
    {
        m_context.setContextProperty(QStringLiteral("newLmrsStyle"), UiStyle::instance());
        m_context.setContextProperty(QStringLiteral("brandedImgs"), ThemedIconLoader::instance());
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/windows/Settings/SettingsView.qml")));
        m_object.reset(component.create(&m_context));
        m_errorString = component.errorString();
        if (QQuickItem *item = view()) {
            m_window.resize(size);
            item->setParentItem(m_window.contentItem());
            item->setSize(QSizeF(size));
        }
    }

    // The view; null when it could not be made (errorString says why).
    QQuickItem *view() const { return qobject_cast<QQuickItem *>(m_object.get()); }
    QString errorString() const { return m_errorString; }
    QQuickWindow &window() { return m_window; }

    // Shows the settings view over model as the left pane does: the
    // window exposed and the view marked shown. False when the window
    // was not exposed.
    bool showModel(QObject *model)
    {
        view()->setProperty("model", QVariant::fromValue(model));
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            return false;
        view()->setProperty("shown", true);
        return true;
    }

private:
    QQmlContext m_context;
    std::unique_ptr<QObject> m_object;
    QString m_errorString;
    QQuickWindow m_window;
};
