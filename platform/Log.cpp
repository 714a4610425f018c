/*
 * Builds one log message from the parts of a streaming statement and hands it to LogSystem. The
 * LogRecord constructor asks once whether the level is active and allocates the record's data only
 * then; the operators turn values into text for append(), and the destructor writes the joined
 * message. A QUrl, streamed directly or as the value of a QVariant, goes through redactedUrl()
 * first. LogScope makes two such records, one at each end of its life.
 */
#include "platform/Log.h"

#include "platform/LogPrivacy.h"
#include "platform/LogSystem.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace {

// The password of the user-info part and every query item whose name is
// secret are masked before an address is written.
QString redactedUrl(const QUrl &url)
{
    if (!url.isValid())
        return url.toString(QUrl::RemovePassword);
    // The mask ignores its argument, so not even a secret's length shows: token=abc becomes
    // token=***.
    const LogPrivacy::Mask mask = [](const QString &) { return QStringLiteral("***"); };
    return LogPrivacy::maskedUrl(url, mask).toDisplayString(QUrl::RemovePassword);
}

QString variantText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("(invalid)");
    if (value.userType() == QMetaType::QUrl)
        return redactedUrl(value.toUrl());
    if (value.userType() == QMetaType::QStringList)
        return QLatin1Char('(') + value.toStringList().join(QStringLiteral(", ")) + QLatin1Char(')');
    // Lists and maps go on to QDebug, which writes out their elements; toString() would give no
    // text for them.
    if (value.userType() != QMetaType::QVariantList && value.userType() != QMetaType::QVariantMap
        && value.canConvert<QString>()) {
        return value.toString();
    }
    QString text;
    // The temporary QDebug has flushed into text by the end of this statement.
    QDebug(&text).noquote().nospace() << value;
    return text;
}

} // namespace

// The three char pointers are kept, not copied, so their strings must outlive the record; the
// macros pass literals for the file name.
struct LogRecord::Data
{
    int level;
    const char *category;
    const char *file;
    int line;
    const char *function;
    QString message;
};

LogRecord::LogRecord(int level, const char *category, const char *file, int line,
                     const char *function)
{
    // A level outside the range is pulled to its nearest end, 9 to 5 and -3 to 0, for both the
    // check and the written record.
    const int clamped = qBound(0, level, 5);
    m_active = LogSystem::isActive(clamped);
    if (m_active)
        m_data = new Data{clamped, category, file, line, function, QString()};
}

LogRecord::~LogRecord()
{
    if (!m_data)
        return;
    LogSystem::write(m_data->level, m_data->category, m_data->file, m_data->line,
                     m_data->function, m_data->message);
    delete m_data;
}

void LogRecord::append(const QString &part)
{
    if (!m_data)
        return;
    // An empty message takes no blank, so "a" and 5 give "a 5" and an empty first part leaves no
    // leading blank; an empty later part still adds one.
    if (!m_data->message.isEmpty())
        m_data->message += QLatin1Char(' ');
    m_data->message += part;
}

LogRecord &LogRecord::operator<<(const QString &text)
{
    if (m_active)
        append(text);
    return *this;
}

LogRecord &LogRecord::operator<<(const char *text)
{
    // A null pointer is written as "(null)" rather than vanishing from the message.
    if (m_active)
        append(text ? QString::fromUtf8(text) : QStringLiteral("(null)"));
    return *this;
}

LogRecord &LogRecord::operator<<(const QByteArray &text)
{
    if (m_active)
        append(QString::fromUtf8(text));
    return *this;
}

LogRecord &LogRecord::operator<<(const QStringList &list)
{
    if (m_active)
        append(QLatin1Char('(') + list.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return *this;
}

LogRecord &LogRecord::operator<<(const QVariant &value)
{
    if (m_active)
        append(variantText(value));
    return *this;
}

LogRecord &LogRecord::operator<<(const QUrl &url)
{
    if (m_active)
        append(redactedUrl(url));
    return *this;
}

LogRecord &LogRecord::operator<<(char c)
{
    if (m_active)
        append(QString(QLatin1Char(c)));
    return *this;
}

LogRecord &LogRecord::operator<<(bool value)
{
    if (m_active)
        append(value ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

LogRecord &LogRecord::operator<<(int value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(unsigned int value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(long value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(unsigned long value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(long long value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(unsigned long long value)
{
    if (m_active)
        append(QString::number(value));
    return *this;
}

LogRecord &LogRecord::operator<<(double value)
{
    // Ten significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    if (m_active)
        append(QString::number(value, 'g', 10));
    return *this;
}

LogRecord &LogRecord::operator<<(const void *pointer)
{
    if (m_active)
        append(QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16));
    return *this;
}

LogScope::LogScope(const char *file, int line, const char *function)
    : m_file(file)
    , m_line(line)
    , m_function(function)
{
    // The temporary record is destroyed at the end of this statement, so "Enter" is written before
    // the scope's own code runs.
    LogRecord(0, LUMERIS_LOG_CATEGORY_DEFAULT, m_file, m_line, m_function) << "Enter";
}

LogScope::~LogScope()
{
    // Carries the line where the scope was opened, not the one where it was left.
    LogRecord(0, LUMERIS_LOG_CATEGORY_DEFAULT, m_file, m_line, m_function) << "Leave";
}
