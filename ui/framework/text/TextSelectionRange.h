#pragma once

// The selected part of one chat message: where it starts and ends in the
// message text, the selected text, and the message's sender and time for
// the header that a copy of several messages carries.

#include <QDateTime>
#include <QObject>
#include <QString>

class TextSelectionRange : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectionStart READ selectionStart CONSTANT)
    Q_PROPERTY(int selectionEnd READ selectionEnd CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit TextSelectionRange(QObject *parent = nullptr);
    ~TextSelectionRange() override;

    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    QString text() const { return m_text; }
    QString sender() const { return m_sender; }
    QDateTime timeStamp() const { return m_timeStamp; }

    void set(const QString &text, int start, int end, const QString &sender, const QDateTime &timeStamp);
    // Empties the selection (sender and time stay) and tells the message
    // item through selectionCleared.
    void clear();
    // The copy text of this message; with a header, the time and sender go
    // in front of the selected text.
    QString textWithHeader(bool withHeader) const;

signals:
    void selectionCleared();

private:
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
    QString m_text;
    QString m_sender;
    QDateTime m_timeStamp;
};
