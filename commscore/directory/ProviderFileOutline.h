#pragma once

// The outline of a provider file: where its top-level members and each
// account's members stand in the text, found by one pass that checks the
// whole file's JSON syntax without building any value. It lets the provider
// read its small settings at once and leave an account's people and history
// as text until they are asked for.
//
// The pass is at least as strict as QJsonDocument: a text it accepts parses
// there too. Whatever it does not accept (a syntax error, a byte order mark,
// deep nesting, an exponent beyond a double, an escaped surrogate) it leaves
// to QJsonDocument, which then says what is wrong.

#include <QByteArray>
#include <QVector>

#include <cstddef>

class ProviderFileOutline
{
public:
    // A member of an object: `"key" : value`, from the key's opening quote
    // to the value's end, and the key's text between the quotes as it
    // stands in the file (escapes not undone).
    struct Member
    {
        int begin = 0;
        int end = 0;
        int keyBegin = 0;
        int keyEnd = 0;
    };
    // An element of the "accounts" array: its members when it is an object.
    struct Element
    {
        bool isObject = false;
        QVector<Member> members;
    };

    // The text's byte after its end must be zero, as in a QByteArray that
    // owns its data or a view of a std::string.
    // False when the text is not a single JSON object whose "accounts"
    // member, if any, is an array (and the pass cannot vouch for it).
    bool read(const QByteArray &text);
    // The same, except that the values of the account members named in
    // skimmed are only passed over: their brackets are matched outside
    // their strings, and nothing else of them is checked. The pass then
    // vouches for everything but those values, which a later read of the
    // whole file checks.
    bool read(const QByteArray &text, const QVector<QByteArray> &skimmed);

    // The top-level members other than "accounts".
    const QVector<Member> &members() const { return m_members; }
    bool hasAccounts() const { return m_hasAccounts; }
    const QVector<Element> &accounts() const { return m_accounts; }

    // The key of a member as a Latin-1 view of the text.
    static QByteArray key(const QByteArray &text, const Member &member);
    // An object text of the given members, in their order.
    static QByteArray objectOf(const QByteArray &text, const QVector<Member> &members);

private:
    bool readWith(const QByteArray &text, const QVector<QByteArray> *skimmed);

    QVector<Member> m_members;
    bool m_hasAccounts = false;
    QVector<Element> m_accounts;
};

// Builds, a piece of the file at a time, the text that the outline's skimming
// read would take from the whole file, less what it only passes over: each
// account member named in skimmed whose value is a list or an object is
// passed over the way the outline passes over it (its brackets matched
// outside its strings) and kept as "[]". Everything else is kept as it
// stands, for the outline to check. Only what is kept is held in memory, so
// a file of many people is never held whole.
class ProviderFileCondenser
{
public:
    // skimmed must outlive the condenser.
    explicit ProviderFileCondenser(const QVector<QByteArray> &skimmed);

    // False once the pieces cannot be condensed (a value passed over that
    // never ends, nesting too deep to follow); later pieces are then ignored.
    bool add(const char *data, std::size_t size);
    // The condensed text; false when it could not be made. The text is the
    // outline's to judge: one it refuses is the whole file's to judge.
    bool finish(QByteArray *text);

private:
    struct Level
    {
        bool isObject = false;
        // The accounts list: the top level's "accounts" member.
        bool isAccounts = false;
        // An object expects a key next.
        bool expectsKey = false;
        QByteArray key;
    };

    // Follows one byte outside a value passed over; true when the byte opens
    // a value to pass over.
    bool step(char c);
    bool atSkimmedMember() const;
    void keep(const char *data, std::size_t size);

    const QVector<QByteArray> &m_skimmed;
    QByteArray m_text;
    QVector<Level> m_levels;
    bool m_failed = false;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_stringIsKey = false;
    // After a skimmed member's colon: the next byte that is no space decides.
    bool m_valueNext = false;
    bool m_skimming = false;
    // The skimmed value's state: brackets open, inside a string, escaped.
    long long m_open = 0;
    bool m_skimInString = false;
    bool m_skimEscaped = false;
};

