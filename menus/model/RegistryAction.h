#pragma once

#include <QAction>

// The client's native widget action. Every action of the action registry is
// one, and it remembers the id it was made for so that a handler reached
// through a signal can tell which entry the user chose.
class RegistryAction : public QAction
{
    Q_OBJECT

public:
    explicit RegistryAction(int id, QObject *parent = nullptr);
    ~RegistryAction() override;

    int id() const { return m_id; }

private:
    const int m_id;
};
