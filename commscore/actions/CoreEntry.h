#pragma once

// One entry that a call feature announces as pending: something the user
// takes up from the menu bar (Ctrl+7 to Ctrl+9) while it waits. Its kind
// says which of the two ways of taking it up applies; its state moves on
// when it is taken up or the provider's side withdraws it, and changed()
// tells so. Owned by the feature that announced it; holders count their
// references through CountedRef.

#include "commscore/RefCounter.h"

#include <QObject>

class CoreEntry : public QObject
{
    Q_OBJECT

public:
    // States: a new entry of the direct kinds, one that waits for the user
    // (every other kind), and one that is done with.
    enum State { NewState = 0, WaitingState = 12, DoneState = 13 };

    CoreEntry(int kind, int state, QObject *parent = nullptr);
    ~CoreEntry() override;

    int kind() const { return m_kind; }
    int state() const { return m_state; }
    // Whether the entry may be taken up the second way.
    bool allowsSecondOperation() const { return m_secondAllowed; }
    // Kinds 2 and 5 are taken up directly from their new state.
    static bool isDirectKind(int kind) { return kind == 2 || kind == 5; }
    // The state in which an entry of the kind waits for the user.
    static int pendingStateOf(int kind) { return isDirectKind(kind) ? NewState : WaitingState; }

    // How often each operation ran (for the control API).
    int firstOperationRuns() const { return m_firstRuns; }
    int secondOperationRuns() const { return m_secondRuns; }

    // Control API.
    void setState(int state);
    void setSecondOperationAllowed(bool allowed);

    RefCounter &refCounter() { return m_refCounter; }

public slots:
    // The user takes the entry up: it is done with. Nothing once it is.
    void runFirstOperation();
    // The second way, where the entry allows it.
    void runSecondOperation();

signals:
    void changed(QObject *entry);

private:
    const int m_kind;
    int m_state;
    bool m_secondAllowed = false;
    int m_firstRuns = 0;
    int m_secondRuns = 0;
    RefCounter m_refCounter{1, false, "CoreEntry"};
};
