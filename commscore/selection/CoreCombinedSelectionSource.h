#pragma once

// The core's source of commands on two selections at once: contacts or
// history entries the user picked (the primary selection, a
// CoreSecondSelectionTracker) together with the active communications
// picked in the other list (the secondary one, a CoreSelectionTracker). Its
// menu offers what joins the two: calling the picked contacts into the one
// selected communication, and inviting them to the user's room.
// A source made from the wrong kinds of selection is not valid and offers
// nothing.

#include <QObject>
#include <QPointer>

class CoreConfiguration;
class CoreMenuModel;
class CoreSecondSelectionTracker;
class CoreSelectionTracker;
class CoreSelectionTrackerBase;

class CoreCombinedSelectionSource : public QObject
{
    Q_OBJECT

public:
    CoreCombinedSelectionSource(CoreConfiguration *configuration, QObject *primary, QObject *secondary,
                                QObject *parent);
    ~CoreCombinedSelectionSource() override;

    // Whether primary is a CoreSecondSelectionTracker and secondary a
    // CoreSelectionTracker.
    static bool accepts(const QObject *primary, const QObject *secondary);
    bool isValid() const;

    CoreConfiguration *configuration() const;
    CoreSecondSelectionTracker *primary() const;
    CoreSelectionTracker *secondary() const;
    // The menu of the two selections, made on first use and owned by the
    // source: rows of one communication with the primary's objects.
    CoreMenuModel *menuModel();

private:
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreSecondSelectionTracker> m_primary;
    QPointer<CoreSelectionTracker> m_secondary;
    CoreMenuModel *m_menuModel = nullptr;
};
