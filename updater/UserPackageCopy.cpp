/*
 * Copies a package into a newly created folder under the impersonated user's temporary folder, and
 * deletes it again under the same identity. A non-empty m_folder marks that a copy exists, so
 * make() first drops an earlier one and the destructor does nothing after a failure.
 */
#include "updater/UserPackageCopy.h"

#include "updater/SystemHelpers.h"
#include "updater/UpdaterLog.h"
#include "updater/UpgradeRequest.h"

UserPackageCopy::~UserPackageCopy()
{
    remove();
}

bool UserPackageCopy::make(const std::wstring &packagePath)
{
    remove();
    Platform &platform = Platform::current();
    ImpersonationScope asUser(m_user);
    if (!asUser.active())
        return false;
    const std::wstring temp = getTempFolder();
    if (!temp.empty())
        m_folder = platform.createUniquePrivateDirectory(temp + L"upkeeper-package-");
    // Without a separator, find_last_of gives npos, and npos + 1 wraps to 0: the whole string is
    // the name.
    const std::wstring path = m_folder + L"/" + packagePath.substr(packagePath.find_last_of(L"\\/") + 1);
    if (m_folder.empty() || !platform.copyFile(packagePath, path, UpgradeRequest::packageLimitBytes(), true)) {
        UpdaterLog::instance().write(L"The package could not be handed to the user, error %d", platform.lastError());
        if (!m_folder.empty())
            platform.removeDirectory(m_folder);
        m_folder.clear();
        return false;
    }
    m_path = path;
    return true;
}

void UserPackageCopy::remove()
{
    if (m_folder.empty())
        return;
    Platform &platform = Platform::current();
    ImpersonationScope asUser(m_user);
    if (!m_path.empty())
        platform.deleteFile(m_path);
    platform.removeDirectory(m_folder);
    m_path.clear();
    m_folder.clear();
}
