/*
 * Starts the resource for each change handed to handleChange, whichever item it concerns, and runs
 * the first scan of the list with a temporary repeat value.
 */
#include "app/wiring/ResourceFlagWatcher.h"

#include "commscore/account/CoreAccount.h"

#include <QAbstractItemModel>

ResourceFlagWatcher::ResourceFlagWatcher(CoreAccount *account, int storedSettingKey,
                                         const QString &resourceName, int flagRole, QObject *parent)
    : CoreListFlagWatcher(account, flagRole, parent)
    , m_resource(account, storedSettingKey, resourceName)
{
}

ResourceFlagWatcher::~ResourceFlagWatcher() = default;

void ResourceFlagWatcher::handleChange(CoreHandle item)
{
    Q_UNUSED(item)
    m_resource.start();
}

void ResourceFlagWatcher::scanInitialRows()
{
    QAbstractItemModel *model = listModel();
    if (!model)
        return;
    // The scan can itself start the resource, so 0 applies only until the saved value is put back
    // for later changes.
    const int savedRepeat = m_resource.repeatValue();
    m_resource.setRepeatValue(0);
    scanRows(0, model->rowCount() - 1);
    m_resource.setRepeatValue(savedRepeat);
}
