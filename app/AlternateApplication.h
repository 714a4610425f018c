#pragma once

// The application object of the meeting-guest client (application mode 3).

#include "Application.h"

class AlternateApplication : public Application
{
    Q_OBJECT

public:
    AlternateApplication(int &argc, char **argv);
    ~AlternateApplication() override;

protected:
    bool createStartupWindows() override;
};
