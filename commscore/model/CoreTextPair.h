#pragma once

// Two texts kept in one allocation, for what a large directory holds per
// person and reads now and then (a contact's mail address and work phone):
// a text of its own costs an allocation and a header each, more than a
// short text itself. Texts of Latin-1 characters only take a byte per
// character. Copies share the allocation; a pair never changes in place.

#include <QString>

class CoreTextPair
{
public:
    CoreTextPair() = default;
    CoreTextPair(const QString &first, const QString &second);
    CoreTextPair(const CoreTextPair &other) noexcept;
    CoreTextPair(CoreTextPair &&other) noexcept;
    CoreTextPair &operator=(const CoreTextPair &other) noexcept;
    CoreTextPair &operator=(CoreTextPair &&other) noexcept;
    ~CoreTextPair();

    // The texts as given (a null text stays null).
    QString first() const { return text(0); }
    QString second() const { return text(1); }
    int firstLength() const { return length(0); }
    int secondLength() const { return length(1); }
    // A pair with one text replaced.
    CoreTextPair withFirst(const QString &first) const { return CoreTextPair(first, second()); }
    CoreTextPair withSecond(const QString &second) const { return CoreTextPair(first(), second); }

private:
    struct Block;
    QString text(int which) const;
    int length(int which) const;
    void release();

    Block *m_block = nullptr;
};
