#pragma once

// The executives the signed-in user assists (and may place calls as): their
// names in the provider's order. executivesChanged follows each change.

#include <QObject>
#include <QStringList>

class CoreExecutivesSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreExecutivesSource(QObject *parent = nullptr);
    ~CoreExecutivesSource() override;

    QStringList executives() const { return m_executives; }
    // Control API.
    void setExecutives(const QStringList &executives);

signals:
    void executivesChanged();

private:
    QStringList m_executives;
};
