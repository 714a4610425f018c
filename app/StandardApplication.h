#pragma once

// The application object of the full client (application modes 0 to 2).

#include "Application.h"

class StandardApplication : public Application
{
    Q_OBJECT

public:
    StandardApplication(int &argc, char **argv);
    ~StandardApplication() override;

protected:
    bool createStartupWindows() override;
};
