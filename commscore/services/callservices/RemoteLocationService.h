#pragma once

// The remote locations of the signed-in account, kept by the provider:
// further phones (RemoteLocation) that the account's calls may reach, and
// the service's option (the provider's own switch of it). The service shows
// what the provider holds in its location model; every change goes to the
// provider as a request. A request makes the service busy (idle false); the
// answer comes on a later event-loop turn: requestSucceeded or requestFailed
// (with the provider's detail for ErrorRefused) names the location (null for
// an addition that failed), and after a refused or unanswered change the
// location takes the provider's values back. What the other side changes is
// announced at once. Owned by the account's CallServiceManager, which offers
// it as service kind CallService::RemoteLocations; GUI thread.

#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/ErrorDetail.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class CallServiceManager;
class RemoteLocationModel;

class RemoteLocationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool option READ option NOTIFY optionChanged)
    Q_PROPERTY(bool idle READ isIdle NOTIFY idleChanged)

public:
    // The longest description the provider keeps.
    static constexpr int MaximumDescriptionLength = 40;
    enum Error { NoError = 0, ErrorTimedOut = 4, ErrorRefused = 7 };
    Q_ENUM(Error)

    // What the provider holds.
    struct State
    {
        bool option = false;
        QVector<RemoteLocation::Values> locations;
    };

    RemoteLocationService(const State &state, CallServiceManager *manager);
    ~RemoteLocationService() override;

    bool option() const { return m_option; }
    bool isIdle() const { return m_pending == 0; }
    RemoteLocationModel *locationModel() const { return m_model; }
    // The location of a number (compared by its digits and leading +).
    RemoteLocation *findLocation(const QString &number) const;
    int lastError(ErrorDetail *detail = nullptr) const;

public slots:
    void setOption(bool option);
    void addLocation(const QString &number, bool active);
    void removeLocation(RemoteLocation *location);
    // Sends the location's values (its number stays) to the provider.
    void updateLocation(RemoteLocation *location);
    // Asks the provider for a location's values again.
    void requestDetails(RemoteLocation *location);
    // Asks the provider for the whole list again; listChanged tells it.
    void refresh();

signals:
    void optionChanged(bool option);
    void idleChanged(bool idle);
    void listChanged();
    void locationAdded(RemoteLocation *location);
    void locationRemoved(RemoteLocation *location);
    void locationChanged(RemoteLocation *location);
    void requestSucceeded(RemoteLocation *location);
    void requestFailed(RemoteLocation *location, int code, const ErrorDetail &detail);

public:
    // The simulated provider: the other side adds, removes or changes a
    // location (announced at once); false when the number is taken (add) or
    // unknown.
    bool providerAdd(const RemoteLocation::Values &values);
    bool providerRemove(const QString &number);
    bool providerSetActive(const QString &number, bool active);
    State providerState() const;
    // The whole state as the provider file gives it (announced as a new list).
    void resetProvider(const State &state);
    // The change requests that reached the provider, by kind of request.
    int requestCount() const { return m_requestCount; }

private:
    enum Request { Add, Remove, Update, Details, Option, Refresh };
    void send(Request request, const QPointer<RemoteLocation> &location, const RemoteLocation::Values &values,
              bool option);
    int judge(Request request, const RemoteLocation *location, const RemoteLocation::Values &values,
              ErrorDetail *detail) const;
    void finish(Request request, const QPointer<RemoteLocation> &location, const RemoteLocation::Values &values,
                bool option, int error, const ErrorDetail &detail);
    int providerIndex(const QString &number) const;
    // The location takes what the provider holds for it, announced.
    void restore(RemoteLocation *location);
    RemoteLocation *appendLocation(const RemoteLocation::Values &values);
    void dropLocation(RemoteLocation *location);

    bool m_option = false;
    QVector<RemoteLocation::Values> m_provider;
    RemoteLocationModel *m_model;
    int m_pending = 0;
    int m_lastError = NoError;
    ErrorDetail m_lastDetail;
    int m_requestCount = 0;
    QPointer<CallServiceManager> m_manager;
};
