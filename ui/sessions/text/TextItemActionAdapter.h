#pragma once

// Connects one Qt Quick text item (TextEdit or TextInput, and the controls
// built on them) to the window's TextFieldActionsHandler: when the item
// takes the focus it becomes the handler's target, when it loses it the
// handler lets it go, and its selection is reported while it is the target.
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

    QQuickItem *m_item = nullptr;
    QPointer<TextFieldActionsHandler> m_handler;
};

// Gives every text item among root's children an adapter reporting to
// handler, descending into the children that are visual items and are no
// text items themselves. An item that has an adapter gets no second one.
void attachTextFieldActions(QObject *root, TextFieldActionsHandler *handler);
