#pragma once

// The source of the questions the core library asks the user (for example a
// proxy's credentials). It asks nothing yet; the client may already hand it
// to its prompt adapter.

#include <QObject>

class CorePromptSource : public QObject
{
    Q_OBJECT

public:
    explicit CorePromptSource(QObject *parent = nullptr);
    ~CorePromptSource() override;
};
