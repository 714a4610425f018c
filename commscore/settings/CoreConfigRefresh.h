#pragma once

// The core's refresh of a client configuration: made over a configuration,
// it has the core take the configuration's values anew from their source;
// the client makes one after the diagnostic settings changed and destroys
// it at once. The text narrows the refresh to ids named in it (empty: all);
// the two numbers choose the refresh's scope and options.
//
// The simulated provider keeps its values in memory, so a refresh only
// counts itself (CoreControl::configurationRefreshCount).

#include <QString>

class CoreConfiguration;

class CoreConfigRefresh
{
public:
    CoreConfigRefresh(CoreConfiguration *configuration, const QString &filter, int scope,
                      int options);
    ~CoreConfigRefresh();

    CoreConfigRefresh(const CoreConfigRefresh &) = delete;
    CoreConfigRefresh &operator=(const CoreConfigRefresh &) = delete;
};
