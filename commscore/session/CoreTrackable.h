#pragma once

// Base of the core objects that the selection trackers follow: the sessions,
// contacts and timeline entries that list rows carry, and the dial data that
// stands in for a typed number. The trackers and the actions provider take
// only objects of this class.

#include <QObject>

class CoreTrackable : public QObject
{
    Q_OBJECT

public:
    explicit CoreTrackable(QObject *parent = nullptr);
    ~CoreTrackable() override;
};
