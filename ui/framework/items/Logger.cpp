/*
 * Carries messages from pages and web content into the log and turns objects and values into
 * masked text for it. encode and logQtMessage are the two ends of one path: the first packs level
 * and text behind a prefix, the second recognises the prefix, unpacks them and writes the record.
 * toJson builds a map through objectMap, which reads each property through propertyValue, so
 * masking is done before any JSON exists. Engine warnings take a separate path, from the engine's
 * signal through a process-wide list of known texts to this class's own signal.
 */
#include "ui/framework/items/Logger.h"

#include "commscore/CommsCore.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"
#include "platform/LogSystem.h"
#include "ui/framework/window/QmlEngineHolder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJSValue>
#include <QJsonValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

const char Logger::qmlLoggerName[] = "qml";
const char Logger::encodingPrefix[] = "@@LMRSLOG:";

namespace {

// Stored settings of the global scope: console logging of the pages and
// logging of embedded web content.
constexpr int consoleLoggingSetting = 55;
constexpr int webLoggingSetting = 56;

const char levelMember[] = "l";
const char messageMember[] = "m";
const char classNameMember[] = "@class";
// Walking up to the parent would describe the whole window from every item.
const char neverDescendedProperty[] = "parent";
// Bounds the nesting whatever depth a page asks for, which also ends the descent when two objects
// refer to each other.
constexpr int maximumDepth = 5;

// The setting is read anew on each call. The default decides when nothing is stored: callers here
// pass true for console logging and false for web logging.
bool storedFlag(int id, bool defaultValue)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    return scope.read(scope.makeKey(id), defaultValue).toBool();
}

// Warnings already announced; kept for the life of the process so that a
// warning repeated by a later page or a new logger is not announced again.
// GUI thread only, like the engine that reports them.
QStringList &reportedWarnings()
{
    static QStringList texts;
    return texts;
}

QString shortDescription(const QObject *object)
{
    if (!object)
        return QStringLiteral("QObject(null)");
    // The address tells objects of one class apart. It is padded to 8 hex digits, so 0x1a2b3c is
    // written as 001a2b3c.
    return QStringLiteral("%1(0x%2)")
        .arg(QLatin1String(object->metaObject()->className()))
        .arg(reinterpret_cast<quintptr>(object), 8, 16, QLatin1Char('0'));
}

// Null means either that the value holds no object or that its object pointer is null; callers
// treat both as a plain value.
QObject *liveObject(const QVariant &value)
{
    if (value.userType() == QMetaType::QObjectStar || value.canConvert<QObject *>())
        return qvariant_cast<QObject *>(value);
    return nullptr;
}

// Declared ahead because loggableValue and loggableMember call each other: maps need the rule for
// names, and named values need the rule for contents.
QVariant loggableMember(const QString &name, const QVariant &value);

// A value as the log may show it: members and items whose names are secret
// masked at every depth of maps and lists, and the credentials of every
// address, whether held as an address or as text, masked.
QVariant loggableValue(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::QUrl)
        return LogPrivacy::maskedUrl(value.toUrl(), &CommsCore::maskedSecret);
    if (type == QMetaType::QString)
        return LogPrivacy::maskedAddressesInText(value.toString(), &CommsCore::maskedSecret);
    if (type == QMetaType::QStringList) {
        QStringList texts = value.toStringList();
        for (QString &text : texts)
            text = LogPrivacy::maskedAddressesInText(text, &CommsCore::maskedSecret);
        return texts;
    }
    // List items have no name to judge, so only their contents are examined; a map inside the list
    // gets its keys checked in turn.
    if (type == QMetaType::QVariantList) {
        QVariantList items = value.toList();
        for (QVariant &item : items)
            item = loggableValue(item);
        return items;
    }
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        // A hash becomes a map: the log shows members in name order.
        QVariantMap members = value.toMap();
        for (auto it = members.begin(); it != members.end(); ++it)
            it.value() = loggableMember(it.key(), it.value());
        return members;
    }
    // Objects and arrays of a page arrive as script values.
    if (type == qMetaTypeId<QJSValue>()) {
        const QVariant converted = value.value<QJSValue>().toVariant();
        // A script value that converts to another script value would recurse without end, so it
        // becomes an empty value.
        return converted.userType() == qMetaTypeId<QJSValue>() ? QVariant() : loggableValue(converted);
    }
    return value;
}

// A named value (a property, a member of a map): a name that is secret hides
// the value; objects are described, not masked, and an empty value stays
// empty so that the log still shows it is unset.
QVariant loggableMember(const QString &name, const QVariant &value)
{
    // The whole value is hidden, not just its text: a map under a secret name converts to an empty
    // string, so none of its members reach the log.
    if (LogPrivacy::isSecretName(name) && !liveObject(value) && !value.isNull())
        return CommsCore::maskedSecret(value.toString());
    return loggableValue(value);
}

// What the JSON text shows of a value that is neither an object nor a map.
QJsonValue jsonOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QUrl)
        return value.toUrl().toString();
    const QJsonValue json = QJsonValue::fromVariant(value);
    // A JSON null is accepted only for a value that is itself null. Otherwise the value falls back
    // to its text, and then to its type name, so a non-null QSize shows as "QSize" and not as
    // unset.
    if (!json.isNull() || value.isNull())
        return json;
    if (value.canConvert<QString>())
        return value.toString();
    return QString::fromLatin1(value.typeName());
}

QJsonObject jsonObjectOf(const QVariantMap &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Nested maps recurse so that their members get the fallbacks of jsonOf too; lists are
        // converted whole by fromVariant.
        if (it.value().userType() == QMetaType::QVariantMap)
            object.insert(it.key(), jsonObjectOf(it.value().toMap()));
        else
            object.insert(it.key(), jsonOf(it.value()));
    }
    return object;
}

} // namespace

Logger::Logger(QObject *parent)
    : QObject(parent)
{
    // The engine is looked up only here; an engine shared later is not picked up by this logger.
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "QML logger made without a shared QML engine: engine warnings are not collected";
        return;
    }
    CHECKED_CONNECT(engine, &QQmlEngine::warnings, this, &Logger::onEngineWarnings);
}

Logger::~Logger() = default;

void Logger::onEngineWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings) {
        // The text includes the file and line, so the same complaint from two places counts as two
        // warnings.
        const QString text = warning.toString();
        if (reportedWarnings().contains(text))
            continue;
        // Recorded before the signal, so a slot that provokes the same warning again finds it
        // already known.
        reportedWarnings().append(text);
        emit qmlWarningMessageAdded(text);
    }
}

void Logger::flushLog()
{
    LogSystem::flush();
}

// The stored switch comes first, then the threshold. Each threshold lets its own level and those
// above through: with ThresholdInfo, level 2 passes and level 1 does not. The level itself is not
// checked for range, so 6 passes wherever 5 does.
bool Logger::isEnabled(int level) const
{
    if (!storedFlag(consoleLoggingSetting, true))
        return false;
    const int threshold = LogSystem::loggerThreshold(QLatin1String(qmlLoggerName));
    switch (threshold) {
    case LogSystem::ThresholdAll:
        return true;
    case LogSystem::ThresholdTrace:
        return level >= 0;
    case LogSystem::ThresholdDebug:
        return level > 0;
    case LogSystem::ThresholdInfo:
        return level > 1;
    case LogSystem::ThresholdWarning:
        return level > 2;
    case LogSystem::ThresholdError:
        return level > 3;
    case LogSystem::ThresholdFatal:
        return level > 4;
    case LogSystem::ThresholdOff:
        return false;
    default:
        LOG(4) << "Unknown threshold of the QML logger:" << threshold;
        return false;
    }
}

void Logger::jsLog(int level, const QString &text)
{
    // Only the web setting is asked here; the console setting read by isEnabled plays no part.
    if (!storedFlag(webLoggingSetting, false))
        return;
    // An unknown level drops the line here, whereas logQtMessage keeps the text and writes it as
    // EInfo.
    if (level < ETrace || level > EFatal) {
        LOG(4) << "Web content log line with unknown level" << level << "dropped";
        return;
    }
    LogRecord(level, qmlLoggerName, "", 0, "") << text;
}

// JSON escapes quotes and line breaks in the text, so the result stays on one line: level 3 and
// text hi give the prefix followed by {"l":3,"m":"hi"}.
QString Logger::encode(int level, const QString &text) const
{
    QJsonObject object;
    object.insert(QLatin1String(levelMember), level);
    object.insert(QLatin1String(messageMember), text);
    return QLatin1String(encodingPrefix)
        + QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool Logger::logQtMessage(const QString &message, const QMessageLogContext &context)
{
    const QLatin1String prefix(encodingPrefix);
    // Only a prefix at the very start counts; a line that merely contains it is left to the
    // caller.
    if (!message.startsWith(prefix))
        return false;

    // These defaults stand for whatever cannot be decoded. A broken line is therefore still
    // written, as an empty EInfo record, and still answered with true, so the caller does not
    // write it a second time.
    int level = EInfo;
    QString text;
    const QJsonDocument document =
        QJsonDocument::fromJson(message.mid(prefix.size()).toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        // A level that is present but not an integer, such as the string "3", also becomes EInfo.
        if (object.contains(QLatin1String(levelMember)))
            level = object.value(QLatin1String(levelMember)).toInt(EInfo);
        if (object.contains(QLatin1String(messageMember)))
            text = object.value(QLatin1String(messageMember)).toString();
    } else {
        LOG(4) << "Console line with the log prefix could not be decoded";
    }
    // Out-of-range levels are not moved to the nearest valid one: 9 becomes EInfo, not EFatal.
    if (level < ETrace || level > EFatal) {
        LOG(4) << "Console line with unknown level" << level << "written at level" << int(EInfo);
        level = EInfo;
    }
    // Qt leaves the file and function pointers null when a message carries no source position, so
    // empty strings take their place.
    LogRecord(level, qmlLoggerName, context.file ? context.file : "", context.line,
              context.function ? context.function : "")
        << text;
    return true;
}

QString Logger::toJson(QObject *object, int depth, bool loggable) const
{
    // The text is made for the log: secrets are masked either way.
    Q_UNUSED(loggable)
    if (!object) {
        LOG(4) << "No object to describe";
        return QString();
    }
    // The limit works only from above; a depth of 0 or less still lists the object's own
    // properties, with its child objects in short form.
    const QJsonObject json = jsonObjectOf(objectMap(object, qMin(depth, maximumDepth)));
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

QString Logger::toJson(QObject *object, int depth) const
{
    return toJson(object, depth, true);
}

QString Logger::toJson(QObject *object) const
{
    // Depth 3 writes the object, its child objects and their child objects in full; objects below
    // those appear as class name and address.
    return toJson(object, 3, true);
}

// Collects dynamic and declared property names, then reads each one. The map sorts its keys, so
// the order of collection does not show in the result.
QVariantMap Logger::objectMap(QObject *object, int depth) const
{
    QStringList names;
    const QList<QByteArray> dynamicNames = object->dynamicPropertyNames();
    for (const QByteArray &name : dynamicNames)
        names.append(QString::fromUtf8(name));
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        // A property redeclared by a subclass appears twice in the meta-object, and is listed once
        // here.
        if (!names.contains(name))
            names.append(name);
    }

    QVariantMap map;
    map.insert(QLatin1String(classNameMember), QString::fromLatin1(meta->className()));
    for (const QString &name : qAsConst(names)) {
        QVariant value = propertyValue(object, name);
        // propertyValue hands objects back unmasked even under a secret name, so they are still
        // described here; their own properties are then masked one by one.
        if (QObject *child = liveObject(value)) {
            if (depth < 2 || name == QLatin1String(neverDescendedProperty))
                value = shortDescription(child);
            else
                value = objectMap(child, depth - 1);
        }
        map.insert(name, value);
    }
    return map;
}

QVariant Logger::propertyValue(QObject *object, const QString &name) const
{
    const QMetaObject *meta = object->metaObject();
    // Dynamic properties are not in the meta-object and give -1, which leads to the lookup by name
    // below.
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    QVariant value;
    if (index >= 0) {
        const QMetaProperty property = meta->property(index);
        value = property.read(object);
        if (property.isEnumType()) {
            const QMetaEnum enumerator = property.enumerator();
            const int number = value.toInt();
            // Flags list all their set keys. A plain enum number without a key yields a null
            // pointer, which QByteArray turns into empty text, leaving nothing after the two
            // colons.
            const QByteArray key = enumerator.isFlag() ? enumerator.valueToKeys(number)
                                                       : QByteArray(enumerator.valueToKey(number));
            return QStringLiteral("%1::%2")
                .arg(QLatin1String(enumerator.name()), QString::fromLatin1(key));
        }
    } else {
        value = object->property(name.toUtf8().constData());
    }
    return loggableMember(name, value);
}

QVariant Logger::toLoggable(QObject *object, const QString &propertyName) const
{
    if (!object) {
        LOG(4) << "No object to read" << propertyName << "of";
        return QVariant();
    }
    return propertyValue(object, propertyName);
}

// With no name to judge, only the contents are masked: addresses, and map members with secret
// names. The overload taking a property name also applies the rule for that name.
QVariant Logger::toLoggable(const QVariant &value) const
{
    return loggableValue(value);
}
