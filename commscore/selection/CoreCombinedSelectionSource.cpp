/*
 * Pairs two selection trackers, given as plain objects, and builds one menu from them. The
 * constructor keeps both or, when accepts refuses their kinds, neither, so the later methods must
 * cope with null trackers. menuModel asks the secondary for its one session and the primary for
 * whether it has an object, and adds the command rows when both are there.
 */
#include "commscore/selection/CoreCombinedSelectionSource.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/actions/CoreMenuRow.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

CoreCombinedSelectionSource::CoreCombinedSelectionSource(CoreConfiguration *configuration, QObject *primary,
                                                         QObject *secondary, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
{
    if (!accepts(primary, secondary)) {
        LOG_CAT(3, "core") << "No combined selection of these kinds";
        return;
    }
    m_primary = qobject_cast<CoreSecondSelectionTracker *>(primary);
    m_secondary = qobject_cast<CoreSelectionTracker *>(secondary);
}

bool CoreCombinedSelectionSource::accepts(const QObject *primary, const QObject *secondary)
{
    return qobject_cast<const CoreSecondSelectionTracker *>(primary)
        && qobject_cast<const CoreSelectionTracker *>(secondary);
}

CoreCombinedSelectionSource::~CoreCombinedSelectionSource() = default;

CoreConfiguration *CoreCombinedSelectionSource::configuration() const
{
    return m_configuration.data();
}

bool CoreCombinedSelectionSource::isValid() const
{
    // Both are QPointers, so a valid source turns invalid once either tracker is destroyed.
    return m_primary && m_secondary;
}

CoreSecondSelectionTracker *CoreCombinedSelectionSource::primary() const
{
    return m_primary.data();
}

CoreSelectionTracker *CoreCombinedSelectionSource::secondary() const
{
    return m_secondary.data();
}

CoreMenuModel *CoreCombinedSelectionSource::menuModel()
{
    // The selections are read at the first call; later calls answer the same model with the same
    // session.
    if (m_menuModel)
        return m_menuModel;
    // The rows act on the one communication; several leave nothing to join.
    QObject *session = m_secondary && !m_secondary->hasSeveral() ? m_secondary->first() : nullptr;
    m_menuModel = new CoreMenuModel(session, this);
    // With two communications selected session is null, so the model is made but gets no rows
    // here.
    if (session && m_primary && m_primary->first()) {
        m_menuModel->appendRow(new CoreMenuRow(CoreAction::Call, session, m_menuModel));
        m_menuModel->appendRow(new CoreMenuRow(CoreAction::InviteToMyRoom, session, m_menuModel));
    }
    return m_menuModel;
}
