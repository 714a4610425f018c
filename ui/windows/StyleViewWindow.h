#pragma once

// The hidden style editor: the colours of the style at a chosen level, each
// editable, with randomise, invert, defaults, CSV import and export, and a
// font-family row that Ctrl+Alt+Shift+F shows and hides, and the galleries
// of the style and of the client's items (the settings items among them,
// published as settingsItemGallery). One window at a time (instance());
// closing it ends it and the next opening makes a new one.

#include "ui/framework/window/QmlWindow.h"

class QKeyEvent;
class SettingsItemGallery;

class StyleViewWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(bool fontSelectorVisible READ fontSelectorVisible NOTIFY fontSelectorVisibleChanged)

public:
    explicit StyleViewWindow(QWindow *parent = nullptr);
    ~StyleViewWindow() override;

    // The live window, or null.
    static StyleViewWindow *instance();
    static QString pageUrl();
    // The page property that onStyleChanged sets.
    static const char *styleChangedProperty();

    // Loads the page; false when it cannot be made.
    bool loadPage();

    bool fontSelectorVisible() const { return m_fontSelectorVisible; }
    SettingsItemGallery *settingsItemGallery() const { return m_settingsItemGallery; }

signals:
    void fontSelectorVisibleChanged(bool visible);

public slots:
    void onStyleChanged();
    void toggleFontSelector();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_fontSelectorVisible = false;
    SettingsItemGallery *m_settingsItemGallery;
};
