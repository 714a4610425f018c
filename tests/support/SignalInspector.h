#pragma once

// Tells whether a signal of an object has any receiver, for tests that check
// which connections a routine made (QObject answers this only to the sender
// itself).

class QObject;

class SignalInspector
{
public:
    // signature as in the meta-object, for example "errorOccurred(QObject*,int,int)";
    // a signature the sender lacks fails the calling test with a fatal message.
    static bool isConnected(const QObject *sender, const char *signature);
    // How many connections the signal has (a connection to a signal counts
    // once per connect); the same signatures as above.
    static int receiverCount(const QObject *sender, const char *signature);
};
