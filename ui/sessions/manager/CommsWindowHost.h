#pragma once

#include "commscore/CoreUiControllerBase.h"

class CommsSessionUiHelper;

// What the communications windows and their helpers need from the user
// interface of the signed-in account: the helpers they publish to their
// pages and whether they stay above other windows. The main window's UI
// controller implements it, so that this layer does not reach up to it.
class CommsWindowHost : public CoreUiControllerBase
{
    Q_OBJECT

public:
    using CoreUiControllerBase::CoreUiControllerBase;

    // Whether boxes must be kept above the communications windows.
    virtual bool isAnyCommunicationsWindowOnTop() const = 0;
    // The helpers the pages see; null when the account has no such helper.
    virtual QObject *presenceHelperObject() const = 0;
    virtual QObject *configXmlObject() const = 0;
    virtual QObject *profilePictureHelperObject() const = 0;
    virtual QObject *mediaAudioHelperObject() const = 0;
    virtual CommsSessionUiHelper *commsSessionUiHelper() const = 0;
    // A new error banner model of the account (an ErrorInfoModel) for a
    // window of its own, owned by parent; null without an account.
    virtual QObject *createErrorInfoModel(QObject *parent) const = 0;
    // Puts the details of the live meeting the user is in on the clipboard;
    // false when there is no such meeting (nothing is copied).
    virtual bool copyLiveMeetingDetails() = 0;
};
