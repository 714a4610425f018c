#pragma once

// Connects one Qt Quick text item (TextEdit or TextInput, and the controls
// built on them) to the window's TextFieldActionsHandler: when the item
// takes the focus it becomes the handler's target, when the focus goes to
// another item the handler lets it go (a menu or another window taking the
// focus for a while does not), and its selection is reported while it is
// the target. The item keeps its selection while a menu is open
// (persistentSelection); the adapter clears it when the focus moves on.
// The adapter is what the handler runs Cut, Copy, Paste and Select All on;
// it passes each to the item. It is the item's child and lives as long as
// the item.

#include <QObject>
#include <QPointer>

class QQuickItem;
class TextFieldActionsHandler;

class TextItemActionAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedTextChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY editableChanged)
    // What the handler asks before it offers Paste.
    Q_PROPERTY(bool canPaste READ canPaste)

public:
    TextItemActionAdapter(QQuickItem *item, TextFieldActionsHandler *handler);
    ~TextItemActionAdapter() override;

    QString selectedText() const;
    bool editable() const;
    bool readOnly() const;
    bool canPaste() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void selectAll();

    // The handler to report to from now on (the window's, which may come
    // after the item).
    void setHandler(TextFieldActionsHandler *handler);

    // Whether the item is a text item an adapter serves.
    static bool isTextItem(const QObject *object);

signals:
    void selectedTextChanged();
    void editableChanged();

public slots:
    void onSelectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void invoke(const char *name);
    // After the focus left: lets the item go unless a menu of the window
    // took the focus.
    void settleFocusOut();

    QQuickItem *m_item = nullptr;
    QPointer<TextFieldActionsHandler> m_handler;
};

// Gives every text item among root's children an adapter reporting to
// handler, descending into the children that are visual items and are no
// text items themselves. An item that has an adapter gets no second one:
// its adapter reports to handler from now on.
void attachTextFieldActions(QObject *root, TextFieldActionsHandler *handler);
