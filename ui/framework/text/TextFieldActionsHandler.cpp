/*
 * Routes editing commands to one borrowed target object, whose methods and properties are found by
 * name through the meta-object system. setEnabled chooses the target and caches its selected text;
 * the state queries combine that cache with the target's live properties, and the change signals
 * carry their results. The cache is refreshed only by setEnabled and setSelectedText, so the text
 * control has to report later selection changes.
 */
#include "ui/framework/text/TextFieldActionsHandler.h"

#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QVariant>

namespace {

// A registry action that belongs to no registry entry.
constexpr int noRegistryId = -1;

// Builds the full signature, "copy" becoming "copy()", so only a method callable without arguments
// is found; one that exists solely with parameters counts as missing.
bool objectHasMethod(const QObject *object, const char *name)
{
    if (!object)
        return false;
    const QByteArray signature = QByteArray(name) + "()";
    return object->metaObject()->indexOfMethod(signature.constData()) != -1;
}

bool boolProperty(const QObject *object, const char *name)
{
    return object && object->property(name).toBool();
}

} // namespace

TextFieldActionsHandler::TextFieldActionsHandler(QObject *parent)
    : QObject(parent)
{
    // Listeners re-evaluate Paste whenever the clipboard changes.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        CHECKED_CONNECT(clipboard, &QClipboard::dataChanged, this, &TextFieldActionsHandler::emitCanPaste);
}

TextFieldActionsHandler::~TextFieldActionsHandler() = default;

void TextFieldActionsHandler::setSelectedText(const QString &text)
{
    if (text == m_selectedText)
        return;
    // Stored before the signals, because canCopy() and canCut() read it. Paste and Select All do
    // not depend on the selection and are not announced.
    m_selectedText = text;
    emit selectedTextChanged();
    emit canCopyChanged(canCopy());
    emit canCutChanged(canCut());
}

bool TextFieldActionsHandler::hasMethod(const char *name) const
{
    return objectHasMethod(m_target, name);
}

bool TextFieldActionsHandler::canCopy() const
{
    return hasMethod("copy") && !m_selectedText.isEmpty();
}

bool TextFieldActionsHandler::canCut() const
{
    return hasMethod("cut") && !boolProperty(m_target, "readOnly") && !m_selectedText.isEmpty();
}

// A target that handles paste itself needs handlePaste(), and its canPaste property is ignored;
// otherwise both paste() and a true canPaste are required.
bool TextFieldActionsHandler::canPaste() const
{
    if (!m_target)
        return false;
    const bool handlingPaste = boolProperty(m_target, "handlingPaste");
    const char *method = handlingPaste ? "handlePaste" : "paste";
    return hasMethod(method) && (boolProperty(m_target, "canPaste") || handlingPaste);
}

bool TextFieldActionsHandler::canSelectAll() const
{
    return hasMethod("selectAll");
}

// invokeMethod returns false when the target has no such method, so a command that cannot be run
// ends in a log entry.
bool TextFieldActionsHandler::invoke(const char *name)
{
    if (!m_target || !QMetaObject::invokeMethod(m_target, name, Qt::AutoConnection)) {
        LOG(4) << "Text command" << name << "has no target that runs it";
        return false;
    }
    return true;
}

void TextFieldActionsHandler::copy()
{
    invoke("copy");
}

void TextFieldActionsHandler::cut()
{
    invoke("cut");
}

void TextFieldActionsHandler::paste()
{
    if (!m_target) {
        invoke("paste");
        return;
    }
    // Read at the moment of the command, with the same choice as in canPaste(), since the property
    // may have changed since the last announcement.
    invoke(boolProperty(m_target, "handlingPaste") ? "handlePaste" : "paste");
}

void TextFieldActionsHandler::selectAll()
{
    invoke("selectAll");
}

void TextFieldActionsHandler::emitCanPaste()
{
    emit canPasteChanged(canPaste());
}

// By the time destroyed arrives the derived parts of the object are gone, so nothing is asked of
// it: the pointer is dropped and plain false goes out for each command.
void TextFieldActionsHandler::onTargetDestroyed(QObject *object)
{
    if (!object || object != m_target)
        return;
    m_target = nullptr;
    emit canCopyChanged(false);
    emit canCutChanged(false);
    emit canPasteChanged(false);
    emit canSelectAllChanged(false);
}

void TextFieldActionsHandler::setEnabled(bool enabled, QObject *item)
{
    if (!enabled) {
        if (item != m_target)
            return;
        if (m_target) {
            // Drops the destroyed connection, so taking the same item again later does not connect
            // it twice.
            disconnect(m_target, nullptr, this, nullptr);
            m_target = nullptr;
        }
    } else {
        if (item == m_target)
            return;
        if (m_target)
            disconnect(m_target, nullptr, this, nullptr);
        m_target = item;
        if (item)
            CHECKED_CONNECT(item, &QObject::destroyed, this, &TextFieldActionsHandler::onTargetDestroyed);
        else
            LOG(4) << "No text item to take the editing commands";
    }

    if (!item)
        return;
    // Read quietly: the selection of the item taken or released is the
    // handler's from now on, and the four states below say what changed.
    m_selectedText = item->property("selectedText").toString();
    // After a release the target is already null here, so all four signals carry false whatever
    // text was just read.
    announceAll();
}

void TextFieldActionsHandler::announceAll()
{
    emit canCopyChanged(canCopy());
    emit canCutChanged(canCut());
    emit canPasteChanged(canPaste());
    emit canSelectAllChanged(canSelectAll());
}

bool TextFieldActionsHandler::checkContext(QObject *item) const
{
    return item && item == m_target;
}

QList<QAction *> TextFieldActionsHandler::buildActions(QObject *parent, bool cutCopyDisabled)
{
    QList<QAction *> actions;
    auto addAction = [&](const QString &text, QKeySequence::StandardKey key, void (TextFieldActionsHandler::*slot)()) {
        auto *action = new RegistryAction(noRegistryId, parent);
        action->setText(text);
        action->setShortcut(QKeySequence(key));
        CHECKED_CONNECT(action, &QAction::triggered, this, slot);
        actions.append(action);
        return action;
    };

    // Only the selection and the clipboard decide what is listed, not the target; an action that
    // the target cannot run ends in the log entry of invoke().
    if (!m_selectedText.isEmpty()) {
        addAction(tr("Cu&t"), QKeySequence::Cut, &TextFieldActionsHandler::cut)->setEnabled(!cutCopyDisabled);
        addAction(tr("&Copy"), QKeySequence::Copy, &TextFieldActionsHandler::copy)->setEnabled(!cutCopyDisabled);
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard && !clipboard->text(QClipboard::Clipboard).isEmpty())
        addAction(tr("&Paste"), QKeySequence::Paste, &TextFieldActionsHandler::paste);

    auto *separator = new RegistryAction(noRegistryId, parent);
    separator->setSeparator(true);
    actions.append(separator);

    addAction(tr("Select &All"), QKeySequence::SelectAll, &TextFieldActionsHandler::selectAll);
    return actions;
}
