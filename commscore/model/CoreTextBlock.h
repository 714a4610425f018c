#pragma once

// A few texts kept in one allocation, for what a large directory holds per
// person (a contact's id, address, mail address and work phone): a text of
// its own costs an allocation and a 24-byte header each, more than a short
// text itself. Texts of Latin-1 characters only take a byte per character.
// Copies share the allocation, on any thread; a block never changes in
// place, so that the tables that file a contact by its texts share the
// contact's block instead of holding texts of their own.

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <initializer_list>

// One text of a block, read in place: Latin-1 bytes or UTF-16 units. Valid
// while the block (or a copy of it) lives.
class CoreTextView
{
public:
    CoreTextView() = default;
    explicit CoreTextView(const QString &text)
        : m_data(text.constData()), m_size(text.size()), m_wide(true), m_null(text.isNull())
    {
    }

    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_size == 0; }
    int size() const { return m_size; }
    bool isLatin1() const { return !m_wide; }
    // The characters; only the one that matches isLatin1().
    QLatin1String latin1() const { return QLatin1String(static_cast<const char *>(m_data), m_size); }
    QStringView utf16() const { return QStringView(static_cast<const QChar *>(m_data), m_size); }
    // The text made (a null view gives a null text).
    QString toString() const;
    // The hash qHash gives the same text as a QString.
    uint hash() const;
    // The characters compared, as QString compares them (a null text
    // equals an empty one).
    bool operator==(const QString &text) const
    {
        // Inline and without Qt's comparison set-up: look-ups compare a key
        // with many texts, most of another length or with an early
        // difference.
        if (m_size != text.size())
            return false;
        const ushort *theirs = text.utf16();
        if (m_wide) {
            const auto *mine = static_cast<const ushort *>(m_data);
            for (int i = 0; i < m_size; ++i) {
                if (mine[i] != theirs[i])
                    return false;
            }
            return true;
        }
        const auto *mine = static_cast<const uchar *>(m_data);
        for (int i = 0; i < m_size; ++i) {
            if (mine[i] != theirs[i])
                return false;
        }
        return true;
    }
    bool operator!=(const QString &text) const { return !(*this == text); }
    bool operator==(const CoreTextView &other) const;
    bool operator!=(const CoreTextView &other) const { return !(*this == other); }
    // Calls f with the characters as they are kept (QLatin1String or
    // QStringView) and answers what it answers.
    template <typename F>
    auto visit(F f) const
    {
        return m_wide ? f(utf16()) : f(latin1());
    }

private:
    friend class CoreTextBlock;
    friend class CoreTextBlockInPlace;
    CoreTextView(const void *data, int size, bool wide, bool null)
        : m_data(data), m_size(size), m_wide(wide), m_null(null)
    {
    }

    const void *m_data = nullptr;
    int m_size = 0;
    bool m_wide = false;
    bool m_null = true;
};

inline bool operator==(const QString &text, const CoreTextView &view) { return view == text; }
inline bool operator!=(const QString &text, const CoreTextView &view) { return view != text; }

class CoreTextBlock
{
public:
    // The most texts a block holds.
    enum { MaximumCount = 8 };

    CoreTextBlock() = default;
    // The texts in their order; count texts at most MaximumCount.
    CoreTextBlock(const QString *texts, int count);
    CoreTextBlock(std::initializer_list<QString> texts) : CoreTextBlock(texts.begin(), int(texts.size())) {}
    CoreTextBlock(const CoreTextBlock &other) noexcept;
    CoreTextBlock(CoreTextBlock &&other) noexcept;
    CoreTextBlock &operator=(const CoreTextBlock &other) noexcept;
    CoreTextBlock &operator=(CoreTextBlock &&other) noexcept;
    ~CoreTextBlock();

    // How many texts the block holds (0 for a block made of null texts
    // only, which holds no allocation).
    int count() const;
    // A text as given (a null text stays null; a text past count() is
    // null).
    QString text(int which) const { return view(which).toString(); }
    CoreTextView view(int which) const { return viewOf(m_block, which); }
    int length(int which) const { return view(which).size(); }
    // A block of count texts (at least which + 1) with one replaced.
    CoreTextBlock with(int which, const QString &text, int count) const;
    // Whether both share one allocation (or both hold none).
    bool isSharedWith(const CoreTextBlock &other) const { return m_block == other.m_block; }

private:
    friend class CoreTextRef;
    friend class CoreTextBlockInPlace;
    struct Block;
    static void release(Block *block);
    static CoreTextView viewOf(const Block *block, int which);

    Block *m_block = nullptr;
};

// One text of a block, kept as a pointer: a table that files a person by
// one of the texts of the person's block shares the block for it.
class CoreTextRef
{
public:
    CoreTextRef() = default;
    CoreTextRef(const CoreTextBlock &block, int which);
    // A text of its own (a block of one).
    explicit CoreTextRef(const QString &text) : CoreTextRef(CoreTextBlock{text}, 0) {}
    CoreTextRef(const CoreTextRef &other) noexcept;
    CoreTextRef(CoreTextRef &&other) noexcept : m_bits(other.m_bits) { other.m_bits = 0; }
    CoreTextRef &operator=(const CoreTextRef &other) noexcept;
    CoreTextRef &operator=(CoreTextRef &&other) noexcept;
    ~CoreTextRef();

    CoreTextView view() const;
    QString toString() const { return view().toString(); }

private:
    friend class CoreTextBlockInPlace;
    // The block's address, whose low bits (the block is 8-aligned) tell the
    // text.
    quintptr m_bits = 0;
};
