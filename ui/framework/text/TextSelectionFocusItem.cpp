/*
 * Keeps one text and returns it when Qt asks for the current selection; other queries go to
 * QQuickItem. Setting an equal text again emits nothing.
 */
#include "ui/framework/text/TextSelectionFocusItem.h"

TextSelectionFocusItem::TextSelectionFocusItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TextSelectionFocusItem::~TextSelectionFocusItem() = default;

void TextSelectionFocusItem::setSelectedText(const QString &text)
{
    if (text == m_selectedText)
        return;
    m_selectedText = text;
    emit selectedTextChanged();
}

QVariant TextSelectionFocusItem::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCurrentSelection)
        return m_selectedText;
    return QQuickItem::inputMethodQuery(query);
}
