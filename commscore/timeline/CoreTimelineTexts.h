#pragma once

// The texts of a timeline entry that are read now and then only (its id,
// a chat's last message, a voice mail's media location and a fax's
// document), packed into one allocation. A large history keeps them once
// per entry: as separate texts each would pay for its own header and the
// allocator's share, several times what the characters take. The pack is
// shared between copies and never changes; a changed text makes a new one.
// An entry that has a short id of plain ASCII characters and no other text
// (most calls) keeps the id in place of the pack's address, with no
// allocation at all.

#include <QString>
#include <QStringView>

class CoreTimelineTexts
{
public:
    enum Field { Id = 0, Text, MediaLocation, Document, FieldCount };

    CoreTimelineTexts() = default;
    CoreTimelineTexts(const QString &id, const QString &text, const QString &mediaLocation,
                      const QString &document);
    CoreTimelineTexts(const CoreTimelineTexts &other);
    CoreTimelineTexts(CoreTimelineTexts &&other) noexcept;
    CoreTimelineTexts &operator=(const CoreTimelineTexts &other);
    CoreTimelineTexts &operator=(CoreTimelineTexts &&other) noexcept;
    ~CoreTimelineTexts();

    // A field's text; empty for an empty one.
    QString text(Field field) const;
    // Whether a field holds these characters, without making a text of it.
    bool equals(Field field, QStringView characters) const;
    // qHash of a field's characters, as of a text that holds them.
    uint hash(Field field) const;

private:
    struct Pack;
    // The longest id kept in place, in characters of seven bits each.
    static constexpr int InPlaceLength = 8;

    bool isInPlace() const { return m_word & 1u; }
    Pack *pack() const { return isInPlace() ? nullptr : reinterpret_cast<Pack *>(quintptr(m_word)); }
    // The characters of a field; empty for an empty one, and for an id kept
    // in place, which is written into *buffer then. Valid while this pack
    // (or a copy of it) and the buffer live.
    QStringView view(Field field, QChar (*buffer)[InPlaceLength]) const;
    void release();

    // Either the pack's address (null for none), or, with its lowest bit
    // set, an id in place: its length in the next four bits, then its
    // characters, seven bits each, from bit 8 on.
    quint64 m_word = 0;
    static_assert(sizeof(quint64) * 8 >= 8 + 7 * InPlaceLength, "an id of eight characters fits in place");
};
