#pragma once

// An item that holds the keyboard focus for a selection made outside the
// text controls (for example across chat messages), and answers the input
// method's question for the current selection with that text, so that the
// platform's copy and look-up features see it.

#include <QQuickItem>
#include <QString>

class TextSelectionFocusItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText WRITE setSelectedText NOTIFY
                   selectedTextChanged)

public:
    explicit TextSelectionFocusItem(QQuickItem *parent = nullptr);
    ~TextSelectionFocusItem() override;

    QString selectedText() const { return m_selectedText; }
    void setSelectedText(const QString &text);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void selectedTextChanged();

private:
    QString m_selectedText;
};
