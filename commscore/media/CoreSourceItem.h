#pragma once

// One selectable item of the core's item source (see CoreItemSource): an
// identity that stays the same across restarts, a name for the log, its own
// level (-1 when it has none) and the level it was last given.

#include <QByteArray>
#include <QObject>
#include <QString>

class CoreSourceItem : public QObject
{
    Q_OBJECT

public:
    CoreSourceItem(const QByteArray &identity, const QString &name, int ownLevel = -1,
                   QObject *parent = nullptr);
    ~CoreSourceItem() override;

    QByteArray identity() const { return m_identity; }
    QString name() const { return m_name; }

    // The item's own level for a use and a channel (0 and 0 for the default
    // use); -1 when the item has no level of its own.
    int level(int use, int channel) const;
    // The level the item plays at from now on; -1 until one was given.
    void setLevel(int level);
    int appliedLevel() const { return m_appliedLevel; }

private:
    QByteArray m_identity;
    QString m_name;
    int m_ownLevel;
    int m_appliedLevel = -1;
};
