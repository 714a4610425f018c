#pragma once

// The texts of a timeline entry that are read now and then only (its id,
// a chat's last message, a voice mail's media location and a fax's
// document), packed into one allocation. A large history keeps them once
// per entry: as separate texts each would pay for its own header and the
// allocator's share, several times what the characters take. The pack is
// shared between copies and never changes; a changed text makes a new one.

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

    // The characters of a field; empty for an empty one. Valid while this
    // pack (or a copy of it) lives.
    QStringView view(Field field) const;
    QString text(Field field) const { return view(field).toString(); }

private:
    struct Pack;
    void release();

    Pack *m_pack = nullptr;
};
