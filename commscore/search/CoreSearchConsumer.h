#pragma once

// Takes what the client's searches select (the data of their queries) so
// that the core's own features can offer it. The stand-in keeps what it got,
// in order, for the control API.

#include <QList>
#include <QObject>
#include <QVariant>

class CoreSearchConsumer : public QObject
{
    Q_OBJECT

public:
    explicit CoreSearchConsumer(QObject *parent = nullptr);
    ~CoreSearchConsumer() override;

    void consume(const QVariant &data);

    // Control API.
    QList<QVariant> consumed() const { return m_consumed; }
    void clear() { m_consumed.clear(); }

private:
    QList<QVariant> m_consumed;
};
