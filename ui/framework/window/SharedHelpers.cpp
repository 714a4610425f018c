#include "ui/framework/window/SharedHelpers.h"

#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/StoredSettingKey.h"
#include "commscore/settings/UserSettingKey.h"

#include <QFontMetrics>
#include <QObject>
#include <QTime>

#include <algorithm>

#include <vector>

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

StoredSettingKey accountSettingKey(int keyId)
{
    return UserSettingKey(keyId);
}

} // namespace

int editDistance(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b.size();
    if (b.isEmpty())
        return a.size();

    // Two rows of the distance table are enough: the one above and this one.
    std::vector<int> previous(size_t(a.size()) + 1);
    std::vector<int> current(previous.size());
    for (size_t i = 0; i < previous.size(); ++i)
        previous[i] = int(i);

    for (int j = 1; j <= b.size(); ++j) {
        current[0] = j;
        for (int i = 1; i <= a.size(); ++i) {
            const int substitution = previous[size_t(i) - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[size_t(i)] = std::min({current[size_t(i) - 1] + 1, previous[size_t(i)] + 1, substitution});
        }
        previous.swap(current);
    }
    return previous[size_t(a.size())];
}

int textPixelWidth(const QString &text, const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(text, -1);
}

QChar utcOffsetPositiveSign()
{
    return QLatin1Char('+');
}

QChar utcOffsetNegativeSign()
{
    return QLatin1Char('-');
}

QString utcOffsetTimeFormat()
{
    return QStringLiteral("hh:mm");
}

QDateTime dateTimeWithUtcOffset(const QString &offset)
{
    return dateTimeWithUtcOffset(offset, QDateTime::currentDateTimeUtc());
}

QDateTime dateTimeWithUtcOffset(const QString &offset, const QDateTime &utcNow)
{
    QString rest = offset;
    int sign = 1;
    if (!rest.isEmpty() && (rest.front() == utcOffsetNegativeSign() || rest.front() == utcOffsetPositiveSign())) {
        if (rest.front() == utcOffsetNegativeSign())
            sign = -1;
        rest.remove(0, 1);
    }
    // A text that is no offset has no place's time: showing UTC (or any
    // other time) as that place's would be wrong.
    const QTime parsed = QTime::fromString(rest, utcOffsetTimeFormat());
    if (!parsed.isValid())
        return QDateTime();

    const qint64 seconds = qint64(sign) * (parsed.hour() * 60 + parsed.minute()) * 60;
    QDateTime result = utcNow.toUTC().addSecs(seconds);
    // Keep the clock values: they are the place's wall-clock time.
    result.setTimeSpec(Qt::LocalTime);
    return result;
}

QString fourWayTypeText(unsigned int value)
{
    switch (value) {
    case 0:
        return QObject::tr("Calling service");
    case 1:
        return QObject::tr("Messaging service");
    case 2:
        return QObject::tr("Directory service");
    case 3:
        return QObject::tr("Meeting service");
    default:
        return QObject::tr("Other service");
    }
}

QString formatDuration(const QString &seconds)
{
    if (seconds.isEmpty())
        return QString();

    const qint64 total = seconds.toLongLong();
    // Clock time of the duration, wrapping at 24 hours, as a time of day does.
    const qint64 clock = ((total % secondsPerDay) + secondsPerDay) % secondsPerDay;
    const qint64 days = total / secondsPerDay;
    const qint64 hours = clock / 3600;
    const qint64 minutes = (clock / 60) % 60;
    const qint64 secs = clock % 60;

    if (hours != 0 || days != 0)
        //: A duration: %1 hours (days counted in hours), %2 minutes.
        return QObject::tr("%1 h %2 min").arg(days * 24 + hours).arg(minutes);
    if (minutes != 0)
        //: A duration in minutes.
        return QObject::tr("%1 min").arg(minutes);
    //: A duration in seconds.
    return QObject::tr("%1 s").arg(secs);
}

QString translatedFixedText()
{
    return QObject::tr("This message was removed.");
}

void readStoredSettingInto(const CoreSettingsScope &scope, QVariant &value, int keyId,
                       const QVariant &defaultValue)
{
    value = scope.read(accountSettingKey(keyId), defaultValue);
}

bool storedSettingExists(const CoreSettingsScope &scope, int keyId)
{
    return scope.exists(accountSettingKey(keyId));
}
