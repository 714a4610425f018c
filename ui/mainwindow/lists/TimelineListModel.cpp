/*
 * Passes a timeline model's rows through as they are and answers five further roles with values
 * built from several source roles. data sends these roles to textsOf, which builds a row's whole
 * set at once and keeps it for that one row, so further calls for the same row only read it. The
 * kept set is dropped on the row, data, layout and reset signals this model sends. Changes of
 * source data, language and date reach views as dataChanged for the built roles.
 */
#include "ui/mainwindow/lists/TimelineListModel.h"

#include "commscore/timeline/CoreTimelineModel.h"
#include "platform/CheckedConnect.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/window/QmlHelper.h"

#include <QDateTime>
#include <QStringList>

namespace {

using Timeline = CoreTimelineModel;

// The texts made of the source's roles, all of which a change of any
// source role may change.
const QVector<int> &madeRoles()
{
    // Built at the first call. A made role added to the enum belongs here too: left out, it would
    // keep its old value in views when the source names the roles it changed.
    static const QVector<int> roles{TimelineListModel::KindNameRole, TimelineListModel::PictureIndexRole,
                                    TimelineListModel::DetailTextRole, TimelineListModel::TimeTextRole,
                                    TimelineListModel::SpokenTextRole};
    return roles;
}

} // namespace

TimelineListModel::TimelineListModel(QAbstractItemModel *source, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_helper(new QmlHelper(this))
{
    // Connected before any view: the kept texts are gone before a view
    // asks again.
    const auto forget = [this] { forgetTexts(); };
    CHECKED_CONNECT(this, &QAbstractItemModel::dataChanged, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsInserted, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsRemoved, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::rowsMoved, this, forget);
    // Both halves of a layout change and of a reset drop the texts, since a slot called between
    // the two can ask for a row and so keep an outdated one.
    CHECKED_CONNECT(this, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::layoutChanged, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    CHECKED_CONNECT(this, &QAbstractItemModel::modelReset, this, forget);
    setSourceModel(source);

    LanguageChangeNotifier::addCallback([this] { refresh({DetailTextRole, TimeTextRole, SpokenTextRole}); },
                                        this);
    // The language also sets the locale the times are written in.
    CHECKED_CONNECT(m_helper, &QmlHelper::activeLanguageChanged, this,
                    [this] { refresh({TimeTextRole, SpokenTextRole}); });
    // "Today" becomes "Yesterday".
    CHECKED_CONNECT(m_helper, &QmlHelper::dateChanged, this, [this] { refresh({TimeTextRole, SpokenTextRole}); });
}

TimelineListModel::~TimelineListModel() = default;

void TimelineListModel::setSourceModel(QAbstractItemModel *source)
{
    // The base class releases only its own connections to the old source; this one would go on
    // reporting the old source's changes as if they were the new one's.
    if (m_sourceDataChanged)
        disconnect(m_sourceDataChanged);
    forgetTexts();
    QIdentityProxyModel::setSourceModel(source);
    if (source) {
        m_sourceDataChanged =
            connect(source, &QAbstractItemModel::dataChanged, this, &TimelineListModel::onSourceDataChanged);
        reportConnection(m_sourceDataChanged, __FILE__, __LINE__, Q_FUNC_INFO);
    }
}

QVariant TimelineListModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case KindNameRole:
        return index.isValid() ? textsOf(index).kindName : QVariant();
    case PictureIndexRole:
        return index.isValid() ? textsOf(index).picture : QVariant();
    case DetailTextRole:
        return index.isValid() ? textsOf(index).detail : QVariant();
    case TimeTextRole:
        return index.isValid() ? textsOf(index).time : QVariant();
    case SpokenTextRole:
        return index.isValid() ? textsOf(index).spoken : QVariant();
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> TimelineListModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(KindNameRole, QByteArrayLiteral("kindName"));
    names.insert(PictureIndexRole, QByteArrayLiteral("pictureIndex"));
    names.insert(DetailTextRole, QByteArrayLiteral("detailText"));
    names.insert(TimeTextRole, QByteArrayLiteral("timeText"));
    names.insert(SpokenTextRole, QByteArrayLiteral("spokenText"));
    return names;
}

const TimelineListModel::RowTexts &TimelineListModel::textsOf(const QModelIndex &index) const
{
    // The row alone identifies the kept texts, as the made roles have one value for the whole row.
    // The returned reference points at the single store, so its content holds only until another
    // row is asked for.
    if (index.row() == m_textsRow)
        return m_texts;
    const QModelIndex source = mapToSource(index);
    const auto value = [&source](int role) { return source.data(role); };
    const bool missed = value(Timeline::MissedRole).toBool();
    const int direction = value(Timeline::DirectionRole).toInt();
    const bool answeredElsewhere = value(Timeline::AnsweredElsewhereRole).toBool();
    RowTexts texts;
    // The kind name comes first because picture and detail are derived from it.
    texts.kindName = m_helper->historyEntryKind(value(Timeline::KindRole).toInt(), missed, direction);
    texts.picture = QmlHelper::historyEntryPictureIndex(texts.kindName, value(Timeline::VoiceMailSubtypeRole).toInt(),
                                                        missed, direction, answeredElsewhere);
    texts.detail = m_helper->historyEntryDetail(texts.kindName, value(Timeline::DurationRole).toInt(),
                                                value(Timeline::DeclinedRole).toBool(), answeredElsewhere,
                                                value(Timeline::TextRole).toString());
    texts.time = m_helper->formatHistoryEntryTimeLocally(value(Timeline::TimeRole).toDateTime());
    QString name = value(Timeline::NameRole).toString();
    if (name.isEmpty())
        name = value(Timeline::AddressRole).toString();
    QStringList parts{name, texts.detail, texts.time};
    // Empty parts go before joining, so no stray comma is read out: the name Anna, no detail and
    // the time 10:15 give "Anna, 10:15".
    parts.removeAll(QString());
    texts.spoken = parts.join(QStringLiteral(", "));
    m_texts = texts;
    m_textsRow = index.row();
    return m_texts;
}

void TimelineListModel::refresh(const QVector<int> &roles)
{
    forgetTexts();
    const int rows = rowCount();
    // An empty list sends nothing, as it has no first or last index to name.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), roles);
}

void TimelineListModel::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                            const QVector<int> &roles)
{
    // No roles named: every role changed, the made ones with them.
    if (roles.isEmpty())
        return;
    // The base class already forwards the source's signal with its own roles. For row 3 changed in
    // NameRole alone, views get that signal and this second one for row 3 with the made roles.
    emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), madeRoles());
}
