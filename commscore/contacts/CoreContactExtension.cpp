/*
 * Keeps one cleaned, length-limited line of text for a contact and signals a change when the kept
 * text really differs.
 */
#include "commscore/contacts/CoreContactExtension.h"

#include "platform/Log.h"

CoreContactExtension::CoreContactExtension(QObject *parent)
    : QObject(parent)
{
}

void CoreContactExtension::contactSlotA(const QString &text)
{
    // Line breaks and control characters would break the one-line places
    // that show the text.
    QString plain;
    plain.reserve(qMin(text.size(), maximumTextLength));
    for (const QChar c : text) {
        if (plain.size() == maximumTextLength)
            break;
        plain.append(c.category() == QChar::Other_Control ? QChar(QChar::Space) : c);
    }
    // Trimming comes after the cut, so leading blanks use up the limit: 256 spaces before a word
    // leave an empty text.
    plain = plain.trimmed();
    LOG(1) << "The add-ins give the contact a text of length" << plain.size();
    if (plain == m_text)
        return;
    m_text = plain;
    emit changed();
}

void CoreContactExtension::contactSlotB()
{
    // Counted even when no text is set; the signal is not sent then.
    ++m_withdrawCount;
    LOG(1) << "The add-ins withdraw their text of the contact";
    if (m_text.isEmpty())
        return;
    m_text.clear();
    emit changed();
}
