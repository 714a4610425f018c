#pragma once

// The presence states of the core library: the numbers that own and
// contacts' presence objects report and that the presence menu, the
// availability texts and the pages compare with (IMPState.Available and so
// on). Several states share one text: the idle and manual variants of a
// state read like the state itself.

#include <QObject>

class PresenceState : public QObject
{
    Q_OBJECT

public:
    enum State {
        Unknown = 0,
        Offline = 1,
        Inactive = 2,
        InactiveManual = 3,
        AwayIdle = 4,
        Unavailable = 5,
        OnThePhone = 6,
        Away = 7,
        AwayExtended = 8,
        AvailableIdle = 9,
        BeRightBack = 10,
        UnavailableMobile = 11,
        Available = 12,
        BusyIdle = 13,
        Presenting = 14,
        PresentingScreen = 15,
        InACall = 16,
        InAMeeting = 17,
        BusyExtended = 18,
        Busy = 19,
        OutOfOffice = 20,
        DoNotDisturb = 21,
        Custom22 = 22,
        Custom23 = 23,
        NoState = 24,
        Custom25 = 25,
        Custom26 = 26,
        Custom27 = 27,
        PresentingCustom = 28,
        Custom29 = 29,
        Custom30 = 30,
        Custom31 = 31,
        Custom32 = 32,
        AutomaticAvailable = 33
    };
    Q_ENUM(State)

    explicit PresenceState(QObject *parent = nullptr);
    ~PresenceState() override;
};
