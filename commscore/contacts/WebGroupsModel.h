#pragma once

// The groups of web entries (portal links and web buttons) that the
// provider configures for the user.

#include <QObject>

class WebGroupsModel : public QObject
{
    Q_OBJECT

public:
    explicit WebGroupsModel(QObject *parent = nullptr);
    ~WebGroupsModel() override;
};
