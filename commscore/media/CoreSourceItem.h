#pragma once

// One selectable item of the core's item source (see CoreItemSource): an
// identity that stays the same across restarts, a name, its own level (-1
// when it has none), the level it was last given and the levels it offers.
// For the cameras the levels are video quality codes.

#include <QByteArray>
#include <QList>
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
    // The level the item plays at now: the one last given, else its own.
    int currentLevel() const { return m_appliedLevel != -1 ? m_appliedLevel : m_ownLevel; }

    // The levels the item offers, in ascending order.
    QList<int> supportedLevels() const { return m_supportedLevels; }
    void setSupportedLevels(const QList<int> &levels);
    // An item the core keeps from the user's choice (the source still lists it).
    bool isExcluded() const { return m_excluded; }
    void setExcluded(bool excluded) { m_excluded = excluded; }

private:
    QByteArray m_identity;
    QString m_name;
    int m_ownLevel;
    int m_appliedLevel = -1;
    QList<int> m_supportedLevels;
    bool m_excluded = false;
};
