/*
 * Keeps the state of one settings item and carries texts and values between its listeners and the
 * page content that owns it. Descriptions, values and error texts are asked of the owner at each
 * call, while flags, the last value set and the child list are stored here. Edits reach the owner
 * through setValue() and setCurrentIndex(), unless m_showingCoreValue marks the value as coming
 * from the core. Listed children are watched, so destroying one also takes it out of the list.
 */
#include "settings/model/SettingsItem.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsLanguageFollower.h"
#include "settings/model/SettingsPageContent.h"

#include <QEvent>
#include <QMetaEnum>
#include <QUrl>

namespace {

// Accepts every text until a page sets its own pattern.
const QString AnyTextPattern = QStringLiteral(".*");
// The share of a row that an item takes inside a side-by-side row.
constexpr double DefaultWidthRatio = 0.5;

} // namespace

SettingsItem::SettingsItem(int type, SettingsPageContent *owner, int textId, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_owner(owner)
    , m_textId(textId)
    , m_errorTextId(SettingsItemTextId::NoError)
    , m_validatorRegExp(AnyTextPattern)
    , m_widthRatio(DefaultWidthRatio)
{
    // Qt sends LanguageChange to the application and its windows, not to plain objects, so the
    // item signs up here for the event that event() handles.
    SettingsLanguageFollower::addObject(this);
}

SettingsItem::~SettingsItem() = default;

SettingsPageContent *SettingsItem::owner() const
{
    return m_owner.data();
}

QString SettingsItem::description() const
{
    // The owner takes a non-const item, hence the cast. False marks an ordinary read; event()
    // passes true when the language has changed.
    return m_owner ? m_owner->description(const_cast<SettingsItem *>(this), false) : QString();
}

QString SettingsItem::inactiveText() const
{
    return m_owner ? m_owner->inactiveText(const_cast<SettingsItem *>(this)) : QString();
}

void SettingsItem::setTooltipText(const QString &text)
{
    if (text == m_tooltipText)
        return;
    m_tooltipText = text;
    emit tooltipTextChanged(text);
}

QString SettingsItem::errorText() const
{
    // NoError shows none without asking the owner.
    if (m_errorTextId == SettingsItemTextId::NoError || !m_owner)
        return QString();
    return m_owner->errorText(const_cast<SettingsItem *>(this), false);
}

QString SettingsItem::value() const
{
    return m_owner ? m_owner->value(const_cast<SettingsItem *>(this), false) : QString();
}

QStringList SettingsItem::values() const
{
    return m_owner ? m_owner->values(const_cast<SettingsItem *>(this), false) : QStringList();
}

void SettingsItem::setShowColumnContentAlways(bool always)
{
    if (always == m_showColumnContentAlways)
        return;
    m_showColumnContentAlways = always;
    emit showColumnContentAlwaysChanged();
}

SettingsItem *SettingsItem::childAt(int index) const
{
    return m_childItems.value(index, nullptr);
}

// Listing a child does not change its QObject parent, yet deleteChild() and clearChildren() do
// delete it, so it has to be created with new.
void SettingsItem::addChild(SettingsItem *child)
{
    if (!child) {
        LOG(4) << "Settings item" << settingsTextIdName(m_textId) << "was given no child";
        return;
    }
    m_childItems.append(child);
    watchChild(child);
    emit childItemsChanged();
}

void SettingsItem::insertChild(SettingsItem *child, int index)
{
    if (!child) {
        LOG(4) << "Settings item" << settingsTextIdName(m_textId) << "was given no child";
        return;
    }
    // A child already listed is moved: its old entry goes first, and the index counts in the list
    // without it. With A, B, C, inserting A at 2 gives B, C, A; an index of 9 is clamped to the
    // end.
    m_childItems.removeOne(child);
    m_childItems.insert(qBound(0, index, m_childItems.size()), child);
    watchChild(child);
    emit childItemsChanged();
}

void SettingsItem::deleteChild(int index)
{
    if (index < 0 || index >= m_childItems.size())
        return;
    // The entry is not removed here: the destroyed signal runs removeChild(), which takes it out
    // and emits childItemsChanged().
    delete m_childItems.at(index);
}

void SettingsItem::clearChildren()
{
    // One deletion can take out several entries, so the index is checked again each time. With A,
    // B, A, deleting index 2 removes both A entries; index 1 is then past the end and skipped, and
    // index 0 deletes B.
    for (int index = m_childItems.size() - 1; index >= 0; --index) {
        if (index < m_childItems.size())
            delete m_childItems.at(index);
    }
    if (!m_childItems.isEmpty())
        LOG(4) << "Settings item" << settingsTextIdName(m_textId) << "still lists" << m_childItems.size()
               << "children after deleting them";
}

QString SettingsItem::textIdName(int textId)
{
    const QMetaEnum names = QMetaEnum::fromType<SettingsItemTextId::TextId>();
    // An id outside the enum has no key and gives an empty string, on which settingsTextIdName()
    // falls back to the number.
    return QString::fromLatin1(names.valueToKey(textId));
}

QString settingsTextIdName(int textId)
{
    const QString name = SettingsItem::textIdName(textId);
    return name.isEmpty() ? QString::number(textId) : name;
}

void deleteSettingsItem(SettingsItem *item)
{
    delete item;
}

void SettingsItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void SettingsItem::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void SettingsItem::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

// For these two ids setValue() forwards even a repeated value, and setCurrentIndex() does nothing.
bool SettingsItem::passesEveryValue() const
{
    return m_textId == SettingsItemTextId::RingTone || m_textId == SettingsItemTextId::BusyLampFieldTone;
}

// Serves both directions: a user's edit goes to the owner, a core value is only stored and
// announced. Say the user changes 3 to 5 and the owner still answers 3: 5 is stored and
// m_editPending set. When the core then announces 5, it equals the stored value, but the pending
// mark lets it through, so valueChanged is emitted once more.
void SettingsItem::setValue(const QString &value)
{
    // The tone files: the owner takes every value and answers what is shown.
    if (m_owner && passesEveryValue()) {
        if (!m_showingCoreValue)
            m_owner->valueEdited(this, value);
        return;
    }
    // The provider's announcement of a value the user typed while it was
    // still being taken reaches the page even though the page shows it already.
    const bool answersPendingEdit = m_showingCoreValue && m_editPending;
    if (m_showingCoreValue)
        m_editPending = false;
    if (value == m_storedValue && !answersPendingEdit)
        return;
    // The owner is told only if its own answer differs, so setting what it already shows sends
    // nothing.
    if (m_owner && !m_showingCoreValue && m_owner->value(this, false) != value) {
        m_owner->valueEdited(this, value);
        // The owner may still answer the old value while the provider takes the new one.
        m_editPending = m_owner->value(this, false) != value;
    }
    m_storedValue = value;
    reportValue();
    emit valueChanged(value);
}

void SettingsItem::setCurrentIndex(int index)
{
    if (index == m_currentIndex || passesEveryValue())
        return;
    // The owner is told before the index is stored, so during this call the item still holds the
    // old one.
    if (m_owner && !m_showingCoreValue)
        m_owner->currentIndexEdited(this, index);
    m_currentIndex = index;
    emit currentIndexChanged(index);
}

void SettingsItem::setEditedText(const QString &text)
{
    if (text == m_editedText)
        return;
    m_editedText = text;
    emit editedTextChanged();
}

void SettingsItem::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    // The report reads m_on, so it has to follow the assignment. The owner is not called here;
    // listeners learn of the switch from onChanged.
    reportValue();
    emit onChanged(on);
}

void SettingsItem::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void SettingsItem::setLevel(int level)
{
    if (level == m_level)
        return;
    m_level = level;
    emit levelChanged(level);
}

void SettingsItem::setErrorTextId(int errorTextId)
{
    // There is no early return for an unchanged id, because the owner can give another text under
    // the same id.
    m_errorTextId = errorTextId;
    emit errorTextChanged(errorText());
}

void SettingsItem::setValidatorRegExp(const QRegularExpression &pattern)
{
    if (pattern == m_validatorRegExp)
        return;
    m_validatorRegExp = pattern;
    emit validatorRegExpChanged(pattern);
}

void SettingsItem::setWaiting(bool waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged(waiting);
}

void SettingsItem::setWidthRatio(double ratio)
{
    // The comparison is relative, so a ratio of 0 matches only an exact 0.
    if (qFuzzyCompare(ratio, m_widthRatio))
        return;
    m_widthRatio = ratio;
    emit widthRatioChanged(ratio);
}

void SettingsItem::setUseErrorResetLink(bool use)
{
    if (use == m_useErrorResetLink)
        return;
    m_useErrorResetLink = use;
    emit useErrorResetLinkChanged(use);
}

void SettingsItem::activate()
{
    // When another object's signal led here, all its connections to this item are cut, not just
    // this one, so that it activates the item only once.
    if (QObject *asking = sender())
        disconnect(asking, nullptr, this, nullptr);
    emit activated();
}

void SettingsItem::removeChild(QObject *child)
{
    // Compared as plain objects: a child that is being destroyed is no
    // longer a settings item.
    for (int index = 0; index < m_childItems.size(); ++index) {
        if (static_cast<QObject *>(m_childItems.at(index)) == child) {
            m_childItems.removeAt(index);
            emit childItemsChanged();
            return;
        }
    }
}

// Only a count and an access function are given, so QML can read the list but not append to it or
// clear it.
QQmlListProperty<SettingsItem> SettingsItem::childItemList()
{
    return QQmlListProperty<SettingsItem>(this, this, &SettingsItem::childItemCount,
                                          &SettingsItem::childItemAt);
}

int SettingsItem::childItemCount(QQmlListProperty<SettingsItem> *list)
{
    return static_cast<SettingsItem *>(list->data)->childCount();
}

SettingsItem *SettingsItem::childItemAt(QQmlListProperty<SettingsItem> *list, int index)
{
    return static_cast<SettingsItem *>(list->data)->childAt(index);
}

void SettingsItem::watchChild(SettingsItem *child)
{
    // A child deleted elsewhere leaves the list (every entry of it, as
    // each listing has its own connection).
    CHECKED_CONNECT(child, &QObject::destroyed, this, &SettingsItem::removeChild);
}

bool SettingsItem::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (m_owner) {
            // The signals go out directly, whether or not a text changed. Going through setValue()
            // instead could hand the owner a translated value as if the user had edited it.
            emit descriptionChanged(m_owner->description(this, true));
            emit inactiveTextChanged(m_owner->inactiveText(this));
            emit valuesChanged(m_owner->values(this, true));
            emit valueChanged(m_owner->value(this, true));
            emit errorTextChanged(m_errorTextId == SettingsItemTextId::NoError
                                      ? QString()
                                      : m_owner->errorText(this, true));
        } else {
            // Without an owner the getters answer empty, and the signals say the same.
            emit descriptionChanged(QString());
            emit inactiveTextChanged(QString());
            emit valuesChanged(QStringList());
            emit valueChanged(QString());
            emit errorTextChanged(QString());
        }
        emit tooltipTextChanged(m_tooltipText);
    }
    return QObject::event(event);
}

// Types other than these two give an empty string, which reportValue() takes as nothing to report,
// so their content does not go out through valueReported.
QString SettingsItem::reportingValue() const
{
    if (m_type == SettingsItemType::DropDown) {
        const QString text = value();
        if (m_owner && m_textId == SettingsItemTextId::UiLanguage)
            return m_owner->reportText(text);
        return text;
    }
    if (m_type == SettingsItemType::SwitchWithColumn)
        return m_on ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

void SettingsItem::reportValue()
{
    // A value the core gave is the core's already.
    if (m_showingCoreValue)
        return;
    const QString text = reportingValue();
    if (!text.isEmpty())
        emit valueReported(textIdName(m_textId), text);
}
