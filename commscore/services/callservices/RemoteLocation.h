#pragma once

// One further phone that the account's calls may reach (a remote location):
// its number, a description, whether it is on, and three call-handling
// switches (calls are not diverted from it, the answer there is to be
// confirmed, the calls there may be controlled from the client). The
// account's RemoteLocationService holds the provider's locations as these
// objects; a view may also make one of its own to hold values. Setting a
// value changes only the object: a request goes to the provider through
// RemoteLocationService::updateLocation. GUI thread.

#include <QObject>
#include <QString>

class RemoteLocation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool active READ isActive NOTIFY changed)

public:
    struct Values
    {
        QString number;
        QString description;
        bool active = false;
        bool dontDivertCalls = false;
        bool answerConfirmation = false;
        bool callControl = false;
        bool operator==(const Values &other) const;
        bool operator!=(const Values &other) const { return !(*this == other); }
    };

    explicit RemoteLocation(QObject *parent = nullptr);
    RemoteLocation(const Values &values, QObject *parent);
    ~RemoteLocation() override;

    QString number() const { return m_values.number; }
    QString description() const { return m_values.description; }
    bool isActive() const { return m_values.active; }
    bool dontDivertCalls() const { return m_values.dontDivertCalls; }
    bool answerConfirmation() const { return m_values.answerConfirmation; }
    bool callControl() const { return m_values.callControl; }
    Values values() const { return m_values; }

    void setNumber(const QString &number);
    void setDescription(const QString &description);
    void setActive(bool active);
    void setDontDivertCalls(bool dontDivert);
    void setAnswerConfirmation(bool confirmation);
    void setCallControl(bool callControl);
    // All values at once; changed is emitted once when any differs.
    void setValues(const Values &values);

signals:
    // Any value changed.
    void changed();
    // The service set the values the provider holds (a details answer, a
    // refused change going back, the other side).
    void updated(RemoteLocation *location);

private:
    void set(const Values &values);

    Values m_values;
};
