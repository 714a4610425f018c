#pragma once

// The account's link-handling part (CoreAccount::linkHandlingPart): whether
// the provider lets the client handle the second of its own link texts
// (CoreControl::setSecondLinkEnabled).

#include <QObject>

class CoreLinkHandlingPart : public QObject
{
    Q_OBJECT

public:
    explicit CoreLinkHandlingPart(QObject *parent = nullptr);

    bool isSecondLinkEnabled() const;
};
