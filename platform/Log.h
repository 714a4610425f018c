#pragma once

// The program's log record stream.
//
//   LOG(2) << "Signed in as" << userName;
//   LOG_CAT(4, "core") << "Start failed with" << code;
//   LOG_SCOPE();   // one level-0 record on entry and one on exit
//
// A record collects its parts while the statement runs and is written once,
// when it goes out of scope, with source file, line, function, level and
// category. Levels: 0 trace, 1 debug, 2 info, 3 warning, 4 error, 5 fatal.
// Parts are separated by one blank, as QDebug does.
//
// Never stream a password, a token or an address that carries credentials;
// personal data and typed text go in by kind and length only (LogPrivacy.h).

#include <QtGlobal>

class QString;
class QByteArray;
class QStringList;
class QVariant;
class QUrl;

class LogRecord
{
public:
    LogRecord(int level, const char *category, const char *file, int line, const char *function);
    ~LogRecord();

    LogRecord(const LogRecord &) = delete;
    LogRecord &operator=(const LogRecord &) = delete;

    // Whether anything listens at this level and category; parts streamed into
    // an inactive record are dropped without being formatted.
    bool isActive() const { return m_active; }

    LogRecord &operator<<(const QString &text);
    LogRecord &operator<<(const char *text);
    LogRecord &operator<<(const QByteArray &text);
    LogRecord &operator<<(const QStringList &list);
    LogRecord &operator<<(const QVariant &value);
    LogRecord &operator<<(const QUrl &url);
    LogRecord &operator<<(char c);
    LogRecord &operator<<(bool value);
    LogRecord &operator<<(int value);
    LogRecord &operator<<(unsigned int value);
    LogRecord &operator<<(long value);
    LogRecord &operator<<(unsigned long value);
    LogRecord &operator<<(long long value);
    LogRecord &operator<<(unsigned long long value);
    LogRecord &operator<<(double value);
    LogRecord &operator<<(const void *pointer);

private:
    void append(const QString &part);

    struct Data;
    Data *m_data = nullptr;
    bool m_active = false;
};

// Writes one level-0 record when it is made and one when it is destroyed.
class LogScope
{
public:
    LogScope(const char *file, int line, const char *function);
    ~LogScope();

    LogScope(const LogScope &) = delete;
    LogScope &operator=(const LogScope &) = delete;

private:
    const char *m_file;
    int m_line;
    const char *m_function;
};

#define LUMERIS_LOG_CATEGORY_DEFAULT "lumeris"

#define LOG(level) LogRecord((level), LUMERIS_LOG_CATEGORY_DEFAULT, __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_CAT(level, category) LogRecord((level), (category), __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_SCOPE_CONCAT2(a, b) a##b
#define LOG_SCOPE_CONCAT(a, b) LOG_SCOPE_CONCAT2(a, b)
#define LOG_SCOPE() LogScope LOG_SCOPE_CONCAT(logScope_, __LINE__)(__FILE__, __LINE__, Q_FUNC_INFO)
