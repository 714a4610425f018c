#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

// Carries Cut, Copy, Paste and Select All of one window to whichever text
// item of that window has the keyboard focus (the target), and tells the
// owners of those commands when each becomes possible or impossible. It
// never edits text itself: it calls the target's own "copy", "cut", "paste"
// (or "handlePaste"), "selectAll" by name and reads its "selectedText",
// "readOnly", "canPaste" and "handlingPaste" properties by name, so any
// object with those members can be a target (Qt Quick text items, the chat
// selection helper, an adapter of a widget editor).
//
// Text controls register themselves: setEnabled(activeFocus, item) when
// their focus or visibility changes, and write selectedText when their
// selection changes while checkContext(item) holds.
class TextFieldActionsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY selectedTextChanged)

public:
    explicit TextFieldActionsHandler(QObject *parent);
    ~TextFieldActionsHandler() override;

    QString selectedText() const { return m_selectedText; }
    void setSelectedText(const QString &text);

    // The current target; null when none has the focus.
    QObject *target() const { return m_target; }

    // What the commands would do now; all false without a target.
    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    bool canSelectAll() const;

    // The actions of a native context menu: Cut and Copy while text is
    // selected (enabled unless cutCopyDisabled), Paste while the clipboard
    // holds text, a separator, Select All. `parent` (the menu) owns them.
    QList<QAction *> buildActions(QObject *parent, bool cutCopyDisabled);

signals:
    void selectedTextChanged();
    void canCopyChanged(bool possible);
    void canCutChanged(bool possible);
    void canPasteChanged(bool possible);
    void canSelectAllChanged(bool possible);

public slots:
    void copy();
    void cut();
    void paste();
    void selectAll();
    void emitCanPaste();
    void onTargetDestroyed(QObject *object);

public:
    // Takes (enabled) or releases (not enabled) `item` as the target. A
    // release of an item that is not the target is ignored, so focus moving
    // from A to B ends with B whatever the order of the two calls.
    Q_INVOKABLE void setEnabled(bool enabled, QObject *item);
    // Whether `item` is the current target.
    Q_INVOKABLE bool checkContext(QObject *item) const;

private:
    bool hasMethod(const char *name) const;
    bool invoke(const char *name);
    void announceAll();

    QString m_selectedText;
    // Not owned; cleared when the target is destroyed (a guarded pointer
    // would already be null when the destroyed signal arrives).
    QObject *m_target = nullptr;
};
