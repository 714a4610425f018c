#include "ui/sessions/text/TextItemActionAdapter.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The Qt Quick text items, found by their meta-object class names: the
// types are private to Qt Quick.
bool inherits(const QObject *object, const char *className)
{
    return object && object->inherits(className);
}

bool isMultiLine(const QObject *object)
{
    return inherits(object, "QQuickTextEdit");
}

bool isSingleLine(const QObject *object)
{
    return inherits(object, "QQuickTextInput");
}

// Another window coming forward or a native menu takes the focus only for
// a while.
bool takenForAWhile(const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return true;
    default:
        return false;
    }
}

// Whether the item is part of a popup of the window (a menu among them).
bool inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickOverlay") || item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

bool TextItemActionAdapter::isTextItem(const QObject *object)
{
    return isMultiLine(object) || isSingleLine(object);
}

TextItemActionAdapter::TextItemActionAdapter(QQuickItem *item, TextFieldActionsHandler *handler)
    : QObject(item)
    , m_item(item)
    , m_handler(handler)
{
    if (!item || !handler)
        LOG(4) << "A text item adapter without" << (item ? "a handler" : "an item");
    if (!item)
        return;
    if (isTextItem(item)) {
        // Both item types have this signal; a class name picks neither here.
        if (!connect(item, SIGNAL(selectedTextChanged()), this, SLOT(onSelectionChanged())))
            LOG(4) << "The selection of a text item is not followed";
        if (!connect(item, SIGNAL(readOnlyChanged(bool)), this, SIGNAL(editableChanged())))
            LOG(4) << "The read-only state of a text item is not followed";
    }
    item->installEventFilter(this);
}

TextItemActionAdapter::~TextItemActionAdapter() = default;

bool TextItemActionAdapter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_item && m_handler) {
        if (event->type() == QEvent::FocusIn)
            m_handler->setEnabled(true, this);
        else if (event->type() == QEvent::FocusOut && !takenForAWhile(static_cast<QFocusEvent *>(event)))
            // Where the focus went is known once the change is complete.
            QMetaObject::invokeMethod(this, &TextItemActionAdapter::settleFocusOut, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void TextItemActionAdapter::settleFocusOut()
{
    if (!m_item || m_item->hasActiveFocus())
        return;
    // A menu of the window (the Edit menu, the text's context menu) acts on
    // this text and its selection: it stays the target.
    const QQuickWindow *window = m_item->window();
    if (window && inPopup(window->activeFocusItem()))
        return;
    if (m_handler)
        m_handler->setEnabled(false, this);
    // Its selection goes with the focus, as a text's selection does.
    if (!m_item->property("selectedText").toString().isEmpty())
        QMetaObject::invokeMethod(m_item, "deselect");
}

void TextItemActionAdapter::setHandler(TextFieldActionsHandler *handler)
{
    if (handler == m_handler)
        return;
    if (m_handler)
        m_handler->setEnabled(false, this);
    m_handler = handler;
    if (m_handler && m_item && m_item->hasActiveFocus())
        m_handler->setEnabled(true, this);
}

void TextItemActionAdapter::onSelectionChanged()
{
    // Another item's selection is not what the commands act on.
    if (m_handler && m_handler->checkContext(this))
        m_handler->setSelectedText(selectedText());
    emit selectedTextChanged();
}

QString TextItemActionAdapter::selectedText() const
{
    if (!m_item) {
        LOG(4) << "Selected text asked of an adapter without an item";
        return QString();
    }
    return m_item->property("selectedText").toString();
}

bool TextItemActionAdapter::readOnly() const
{
    if (!m_item) {
        LOG(4) << "Read-only state asked of an adapter without an item";
        return false;
    }
    return m_item->property("readOnly").toBool();
}

bool TextItemActionAdapter::editable() const
{
    if (!m_item) {
        LOG(4) << "Editable state asked of an adapter without an item";
        return false;
    }
    return !readOnly();
}

bool TextItemActionAdapter::canPaste() const
{
    return m_item && m_item->property("canPaste").toBool();
}

void TextItemActionAdapter::invoke(const char *name)
{
    if (!m_item || !QMetaObject::invokeMethod(m_item, name))
        LOG(4) << "The text item did not run" << name;
}

void TextItemActionAdapter::copy()
{
    invoke("copy");
}

void TextItemActionAdapter::cut()
{
    invoke("cut");
}

void TextItemActionAdapter::paste()
{
    invoke("paste");
}

void TextItemActionAdapter::selectAll()
{
    invoke("selectAll");
}

void attachTextFieldActions(QObject *root, TextFieldActionsHandler *handler)
{
    if (!root) {
        LOG(4) << "No item tree to give text actions";
        return;
    }
    // The visual children of an item hold its content; other objects
    // (models, timers, handlers) hold no text items.
    QList<QObject *> children = root->children();
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (!children.contains(child))
                children.append(child);
        }
    }
    for (QObject *child : children) {
        if (TextItemActionAdapter::isTextItem(child)) {
            auto *adapter = child->findChild<TextItemActionAdapter *>(QString(), Qt::FindDirectChildrenOnly);
            if (adapter)
                adapter->setHandler(handler);
            else
                new TextItemActionAdapter(static_cast<QQuickItem *>(child), handler);
        } else if (qobject_cast<QQuickItem *>(child)) {
            attachTextFieldActions(child, handler);
        }
    }
}
