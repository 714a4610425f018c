/*
 * Gathers text ranges into one selection, keyed by row index, and builds the copy text from them
 * on demand. The helper owns the ranges as their QObject parent, but deletes them early when a row
 * is replaced, dropped or cleared, so a pointer from initSelection or getSelection is valid only
 * until then. A range is cleared before its deletion so that listeners can let go.
 */
#include "ui/framework/text/TextSelectionHelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaType>

namespace {

void registerSelectionTypesOnce()
{
    static const bool registered = [] {
        qRegisterMetaType<TextSelectionRange *>("TextSelectionRange*");
        qRegisterMetaType<TextSelectionHelper::SelectionMap>("QMap<int,TextSelectionRange*>");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

TextSelectionHelper::TextSelectionHelper(QObject *parent)
    : QObject(parent)
{
    registerSelectionTypesOnce();
}

TextSelectionHelper::~TextSelectionHelper() = default;

// Inserts first and looks for the old range afterwards: one that is still present under another
// index must survive.
void TextSelectionHelper::store(SelectionMap &map, int index, TextSelectionRange *range)
{
    TextSelectionRange *previous = map.value(index);
    map.insert(index, range);
    // A replaced range would otherwise stay selected in its message item
    // and live on as a child until the helper goes.
    if (previous && previous != range && !map.values().contains(previous)) {
        previous->clear();
        delete previous;
    }
}

void TextSelectionHelper::dropRangesNotIn(const SelectionMap &kept)
{
    const QList<TextSelectionRange *> keptRanges = kept.values();
    for (TextSelectionRange *range : qAsConst(m_selections)) {
        if (range && !keptRanges.contains(range)) {
            range->clear();
            delete range;
        }
    }
}

void TextSelectionHelper::copy()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(selectedText(), QClipboard::Clipboard);
}

TextSelectionRange *TextSelectionHelper::initSelection(int index, int position)
{
    auto *range = new TextSelectionRange(this);
    range->set(QString(), position, position, QString(), QDateTime());
    store(m_selections, index, range);
    emit selectedTextChanged();
    return range;
}

// Reuses the row's range if there is one, so pointers handed out earlier stay valid; a missing or
// null entry gets a new range.
void TextSelectionHelper::updateSelection(int index, const QString &text, int start, int end,
                                          const QString &sender, const QDateTime &timeStamp)
{
    TextSelectionRange *range = m_selections.value(index);
    if (!range) {
        range = new TextSelectionRange(this);
        m_selections.insert(index, range);
    }
    range->set(text, start, end, sender, timeStamp);
    emit selectedTextChanged();
}

void TextSelectionHelper::setSelections(const SelectionMap &selections)
{
    // Has to run before the assignment, as it compares the new map with the old one still in
    // m_selections.
    dropRangesNotIn(selections);
    m_selections = selections;
    for (TextSelectionRange *range : qAsConst(m_selections)) {
        if (range)
            range->setParent(this);
    }
    emit selectedTextChanged();
}

void TextSelectionHelper::deselectIndex(int index)
{
    const auto it = m_selections.find(index);
    if (it == m_selections.end())
        return;
    TextSelectionRange *range = it.value();
    // Taken out of the map before clear() emits, so a listener that asks for the selection no
    // longer finds this row.
    m_selections.erase(it);
    if (!range)
        return;
    range->clear();
    emit selectedTextChanged();
    delete range;
}

void TextSelectionHelper::clearSelection()
{
    const SelectionMap old = m_selections;
    m_selections.clear();
    for (TextSelectionRange *range : old) {
        if (range)
            range->clear();
    }
    qDeleteAll(old);
    emit selectedTextChanged();
}

void TextSelectionHelper::selectAll()
{
    emit selectAllClicked();
}

TextSelectionRange *TextSelectionHelper::getSelection(int index) const
{
    return m_selections.value(index);
}

QString TextSelectionHelper::selectedText() const
{
    // Headers depend on the number of rows: one row copies as bare "hi", two rows with senders but
    // no times as "A: hi" and "B: yes" on separate lines.
    const bool withHeader = m_selections.size() > 1;
    QString text;
    for (const TextSelectionRange *range : m_selections) {
        if (!range)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += range->textWithHeader(withHeader);
    }
    // Line separators become newlines; zero-width spaces and object placeholders carry no text and
    // are dropped.
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.remove(QChar(0x200B));
    text.remove(QChar(0xFFFC));
    return text;
}

void TextSelectionHelper::shiftIndexes(int offset)
{
    // A fresh map is needed because shifting in place could overwrite a row not yet moved: with
    // offset 1, row 0 would land on row 1.
    SelectionMap shifted;
    for (auto it = m_selections.cbegin(); it != m_selections.cend(); ++it)
        store(shifted, it.key() + offset, it.value());
    m_selections = shifted;
    emit selectedTextChanged();
}
