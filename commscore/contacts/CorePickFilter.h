#pragma once

// The account's filter of contact pick requests: the core refuses to let the
// user answer some requests (by request key) from this client.

#include <QObject>
#include <QSet>
#include <QString>

class CorePickFilter : public QObject
{
    Q_OBJECT

public:
    explicit CorePickFilter(QObject *parent = nullptr);
    ~CorePickFilter() override;

    // False for a key the core refuses.
    bool accepts(const QString &key) const;

    // Control API: refuses the key (on) or lets it through again.
    void setRefused(const QString &key, bool refused);

private:
    QSet<QString> m_refusedKeys;
};
