#pragma once

// The package as a per-user installation's installer reads it: that
// installer runs as the user, who may not read the service's verified copy,
// so the user gets a read-only copy of it in a new private folder of the
// user's temporary folder, made and removed as the user. What the user
// might change in it reaches only the user's own installation.

#include "updater/Platform.h"

#include <string>

class UserPackageCopy
{
public:
    explicit UserPackageCopy(UserToken user) : m_user(user) {}
    ~UserPackageCopy();
    UserPackageCopy(const UserPackageCopy &) = delete;
    UserPackageCopy &operator=(const UserPackageCopy &) = delete;

    // False, with nothing left behind, when the copy cannot be made.
    bool make(const std::wstring &packagePath);
    const std::wstring &path() const { return m_path; }

private:
    void remove();

    UserToken m_user;
    std::wstring m_folder;
    std::wstring m_path;
};
