#pragma once

// The user's choice whether pictures of people are shown (QML
// showProfilePictures), kept in the account's stored setting 1. The
// contact, history, conversation, search and participant lists show
// avatars only while it is on. Made by the UI controller, published by every
// window as profilePictureHelper.

#include "commscore/account/CoreAccount.h"

#include <QObject>
#include <QPointer>

class ProfilePictureHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showProfilePictures READ showProfilePictures NOTIFY showProfilePicturesChanged)

public:
    // The account's stored setting that keeps the choice (default: on).
    static constexpr int ShowPicturesSetting = 1;

    // coreContext: the signed-in account whose settings keep the choice.
    explicit ProfilePictureHelper(CoreAccount *coreContext, QObject *parent = nullptr);
    ~ProfilePictureHelper() override;

    bool showProfilePictures() const { return m_showProfilePictures; }

public slots:
    // Stores the choice and announces it, also when it did not change.
    void setShowProfilePictures(bool show);

signals:
    void showProfilePicturesChanged();

private:
    QPointer<CoreAccount> m_coreContext;
    bool m_showProfilePictures = true;
};
