#pragma once

// The history as the main window's list shows it: the timeline's rows as
// they are, with the texts a row shows made here, one role each: the name
// of the entry's kind ("incoming", "outgoing", "missed", "voicemail" or
// "chat"), the number of its picture among QmlHelper's history pictures,
// the line below its name, its time and what the row is read out as
// (QmlHelper's history texts). A reused row takes each of them once, as one
// value, when it scrolls in: built by the row's script from the plain
// roles, every text was built again for each role it read, and scrolling
// through a long history left the script engine several times as much to
// collect as the contact list does. The texts follow the language and the
// date.

#include <QIdentityProxyModel>
#include <QVector>

class QmlHelper;

class TimelineListModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    enum Roles {
        KindNameRole = Qt::UserRole + 400,
        PictureIndexRole,
        DetailTextRole,
        TimeTextRole,
        SpokenTextRole
    };
    Q_ENUM(Roles)

    explicit TimelineListModel(QAbstractItemModel *source = nullptr, QObject *parent = nullptr);
    ~TimelineListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSourceModel(QAbstractItemModel *source) override;

private:
    // The texts of a row, made together: a row that scrolls in asks for
    // all of them, one role after the other.
    struct RowTexts {
        QString kindName;
        int picture = 0;
        QString detail;
        QString time;
        QString spoken;
    };
    const RowTexts &textsOf(const QModelIndex &index) const;
    void forgetTexts() { m_textsRow = -1; }
    // Every row's texts of these roles changed.
    void refresh(const QVector<int> &roles);
    // A change of some of the source's roles changes the texts made of them.
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QmlHelper *m_helper = nullptr;
    QMetaObject::Connection m_sourceDataChanged;
    // The row whose texts were made last (-1: none), until any change.
    mutable int m_textsRow = -1;
    mutable RowTexts m_texts;
};
