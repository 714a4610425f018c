#pragma once

// Fills a call window's list of the people an executive's call can be
// handed to: one entry per contact of the list, transferring the window's
// call to that contact's address when picked. The entries and the command
// above them show only while the window's call is an executive's and the
// list is not empty; the call's own party and contacts without an id never
// show.

#include "menus/providers/ModelListProviderBase.h"

class AccountContext;
class Call;
class CommunicationSession;

class FilteredModelListProvider : public ModelListProviderBase
{
    Q_OBJECT

public:
    // directory: where the call's party is looked up by its address.
    FilteredModelListProvider(MenuBarHandler *handler, QAbstractItemModel *model, AccountContext *directory,
                              CommunicationSession *commsSession, MenuModel *menuModel, QObject *parent);
    ~FilteredModelListProvider() override;

public slots:
    void refreshVisibility() override;

protected:
    MenuBarItem *createItem(Contact *contact, int row) override;

private:
    Contact *remoteContact() const;
    // Follows the session's current call: whether it is an executive's may
    // change while it runs.
    void watchCall();

    QPointer<CommunicationSession> m_commsSession;
    QPointer<AccountContext> m_directory;
    QPointer<Call> m_watchedCall;
};
