#pragma once

// The pop-up grid of smileys that a chat input opens next to the mouse
// pointer. The session UI data makes one per session and reuses it; a
// choice comes back through smileySelected, and windowHidden tells that the
// selector went away (by a choice, Escape, a press outside or the loss of
// focus). The smiley list is the core's, owned by the window.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>

class CoreSmileyListModel;

class SmileySelectorWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *smileys READ smileysObject NOTIFY smileysChanged)

public:
    static QString pageUrl();

    explicit SmileySelectorWindow(QWindow *parent = nullptr);
    ~SmileySelectorWindow() override;

    // Null once the list is gone (only while the window is destroyed).
    QObject *smileysObject() const;

    // Loads the page; false, logged, when it cannot be made.
    bool loadPage();
    // Shows the selector at its page's size beside the mouse pointer.
    void showAtSize();

    // Where the selector goes relative to the pointer (added to the
    // pointer's position): centred on the pointer above it, kept 16 pixels
    // inside the left and right edges of the pointer's screen, and below the
    // pointer's top when there is no room above.
    static QPoint placementOffset(const QPoint &pointer, const QRect &screen, const QSize &window);

    Q_INVOKABLE void selectSmiley(const QString &text);

signals:
    void smileySelected(const QString &text);
    void windowHidden();
    void windowShown();
    void smileysChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<CoreSmileyListModel> m_smileys;
};
