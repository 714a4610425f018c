#pragma once

// The selection that a user drags across several chat messages: one range
// per message row, in row order, and the combined text that Copy puts on the
// clipboard. The window's text-field actions handler takes it as its target
// (it has copy, selectAll and selectedText), so the window's Copy and Select
// All act on the chat selection.

#include <QMap>
#include <QObject>

#include "ui/framework/text/TextSelectionRange.h"

class TextSelectionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedTextChanged)

public:
    using SelectionMap = QMap<int, TextSelectionRange *>;

    explicit TextSelectionHelper(QObject *parent);
    ~TextSelectionHelper() override;

signals:
    void selectedTextChanged();
    void selectAllClicked();

public:
    Q_INVOKABLE void copy();
    Q_INVOKABLE TextSelectionRange *initSelection(int index, int position);
    Q_INVOKABLE void updateSelection(int index, const QString &text, int start, int end,
                                     const QString &sender = QString(), const QDateTime &timeStamp = QDateTime());
    Q_INVOKABLE void setSelections(const TextSelectionHelper::SelectionMap &selections);
    Q_INVOKABLE void deselectIndex(int index);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE TextSelectionRange *getSelection(int index) const;
    Q_INVOKABLE QString selectedText() const;
    Q_INVOKABLE void shiftIndexes(int offset);

private:
    // Puts range under index; a different range held there before is
    // cleared (its message item lets go of it) and deleted.
    void store(SelectionMap &map, int index, TextSelectionRange *range);
    // Clears and deletes the ranges of the current map that are not in kept.
    void dropRangesNotIn(const SelectionMap &kept);

    SelectionMap m_selections;
};

Q_DECLARE_METATYPE(TextSelectionRange *)
Q_DECLARE_METATYPE(TextSelectionHelper::SelectionMap)
