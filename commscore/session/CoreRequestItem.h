#pragma once

// The core's record of one request that came with an item the client may
// turn down: its kind (4: the answer to the request is final) and whether
// the client rejected it. Owned by the core object that made it.

#include <QObject>

class CoreRequestItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kind READ kind CONSTANT)

public:
    // The kind of a request whose answer ends it.
    static constexpr int FinalKind = 4;

    explicit CoreRequestItem(int kind, QObject *parent = nullptr);
    ~CoreRequestItem() override;

    int kind() const { return m_kind; }
    // How often the client rejected the item (for the control API).
    int rejectCount() const { return m_rejectCount; }

public slots:
    void reject();

signals:
    void rejected();

private:
    const int m_kind;
    int m_rejectCount = 0;
};
