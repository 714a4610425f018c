/*
 * Turns codes, counts, sizes and times into display text at the moment of the call and keeps no
 * state, so a caller that stores a result has to ask again after a language switch. Changing a
 * source text or its disambiguation detaches it from existing translations. The time functions
 * form a chain: the system's short pattern is stripped of its seconds, then used to format.
 */
#include "ui/framework/text/SharedTextFunctions.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextDocument>

#include <climits>


QString trChoice(bool value)
{
    if (value)
        return QCoreApplication::translate("SharedTexts", "Hub", "Name of the view that gathers calls, messages and meetings");
    return QCoreApplication::translate("SharedTexts", "Home", "Name of the start view");
}

QString trFixedTextA()
{
    return QCoreApplication::translate("SharedTexts", "Not available",
                                       "Menu entry shown in place of a command that cannot be used");
}

QString trFixedTextB()
{
    return QCoreApplication::translate("SharedTexts", "Call Services");
}

QString trFixedTextC()
{
    return QCoreApplication::translate("SharedTexts", "Unknown");
}

// Matches exact codes only: 20 gives "Standard", while 21 falls through to the empty string, so
// callers can test for an unknown code with isEmpty().
QString trByKindCode(unsigned int code)
{
    switch (code) {
    case 12:
        return QCoreApplication::translate("SharedTexts", "Low", "video quality");
    case 20:
        return QCoreApplication::translate("SharedTexts", "Standard", "video quality");
    case 30:
        return QCoreApplication::translate("SharedTexts", "High", "video quality");
    case 31:
        return QCoreApplication::translate("SharedTexts", "HD", "video quality");
    default:
        return QString();
    }
}

// Only zero yields an empty string; an unlisted code, such as 3, still gets the general failure
// text, so a failure is never silent.
QString trErrorMessage(int code)
{
    switch (code) {
    case 0:
        return QString();
    case 1:
        return QCoreApplication::translate("SharedTexts", "The network is not available.",
                                           "Error message shown to the user");
    case 2:
        return QCoreApplication::translate("SharedTexts", "The user name or password is not correct.",
                                           "Error message shown to the user");
    case 8:
        return QCoreApplication::translate("SharedTexts", "The server ended the session.",
                                           "Error message after the provider closed the connection");
    case 100019:
        return QCoreApplication::translate("SharedTexts", "The file is too large to send.",
                                           "Error message shown to the user");
    case 101002:
        return QCoreApplication::translate("SharedTexts", "The contact could not be found.",
                                           "Error message shown to the user");
    case 110649:
        return QCoreApplication::translate("SharedTexts", "The meeting has already ended.",
                                           "Error message shown to the user");
    default:
        return QCoreApplication::translate("SharedTexts", "The operation could not be completed.",
                                           "Error message shown to the user");
    }
}

QString formatSignedOffset(int n)
{
    if (n == 0)
        return QCoreApplication::translate("SharedTexts", "0", "Signed offset of zero");
    if (n > 0)
        return QCoreApplication::translate("SharedTexts", "+%1", "Positive signed offset").arg(n);
    // This test has to come before the negation below: -INT_MIN does not fit in an int, so the
    // overflow would be undefined. Other negatives work: -3 fills the pattern with 3.
    if (n == INT_MIN)
        return QCoreApplication::translate("SharedTexts", "Out of range", "Offset too small to show");
    return QCoreApplication::translate("SharedTexts", "-%1", "Negative signed offset").arg(-n);
}

QString trCountText(int n)
{
    // %n both inserts the number and lets a loaded translation choose the plural form, which %1
    // with arg() could not do.
    return QCoreApplication::translate("SharedTexts", "%n participants", "Session information", n);
}

QString trErrorCodeText(int code)
{
    if (code == 409)
        return QCoreApplication::translate("SharedTexts", "The session is in use elsewhere (error %1).",
                                           "Session information")
            .arg(code);
    return QCoreApplication::translate("SharedTexts", "The session failed (error %1).", "Session information")
        .arg(code);
}

QString trCountText2(int n)
{
    return QCoreApplication::translate("SharedTexts", "%1 waiting", "Session information").arg(n);
}

QString formatByteCount(qint64 size)
{
    if (size < 1024) {
        // The plural form follows the amount; a negative size (a count that
        // went wrong somewhere) keeps its sign.
        const int amount = int(qAbs(size));
        QString text = QCoreApplication::translate("SharedTexts", "%n bytes", nullptr, amount);
        // For -5 the plural lookup used 5 and gave "5 bytes"; swapping the digits turns that into
        // "-5 bytes".
        if (size < 0)
            text.replace(QString::number(amount), QString::number(size));
        return text;
    }
    // Units are powers of 1024 and each upper bound is exclusive: 1536 gives "1.5 KB", 1048576
    // already gives "1.0 MB".
    if (size < 1048576)
        return QCoreApplication::translate("SharedTexts", "%1 KB").arg(size / 1024.0, 0, 'f', 1);
    if (size < 1073741824)
        return QCoreApplication::translate("SharedTexts", "%1 MB").arg(size / 1048576.0, 0, 'f', 1);
    return QCoreApplication::translate("SharedTexts", "%1 GB").arg(size / 1073741824.0, 0, 'f', 1);
}

QString timeFormatWithoutSeconds(const QString &format)
{
    QString result = format;
    const int seconds = result.indexOf(QLatin1Char('s'));
    if (seconds < 0)
        return result;
    // The separator in front of the seconds goes with them.
    const int start = qMax(0, seconds - 1);
    // In "h:mm:ss AP" the first s is at 5, so two characters go from 4 on, leaving "h:mms AP"; the
    // next line drops the other s and "h:mm AP" results. A pattern that begins with s starts at 0.
    result.remove(start, seconds - start + 1);
    result.remove(QLatin1Char('s'));
    return result;
}

QString formatTimeWithoutSeconds(const QTime &time)
{
    const QLocale locale = QLocale::system();
    return locale.toString(time, timeFormatWithoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

QString htmlToPlainText(const QString &html)
{
    // A document parse removes the tags and also decodes entities, so &amp; comes out as a plain
    // &.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}
