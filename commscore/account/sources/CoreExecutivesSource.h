#pragma once

// The executives the signed-in user assists (and may place calls as): their
// names in the provider's order. executivesChanged follows each change.

#include <QHash>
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

    // The executive the user answers calls for now (a name; empty while
    // none), and the service's two texts for a kind of contact: its role
    // (RoleExecutive for an executive's contact) and what a call's title
    // shows of the party (ShowsAddress: its address). Control API: the
    // setters.
    static const char RoleExecutive[];
    static const char ShowsAddress[];
    QString currentExecutive() const { return m_currentExecutive; }
    void setCurrentExecutive(const QString &name) { m_currentExecutive = name; }
    QStringList kindTexts(int contactKind) const;
    void setKindTexts(int contactKind, const QString &role, const QString &display);

signals:
    void executivesChanged();

private:
    QStringList m_executives;
    QString m_currentExecutive;
    QHash<int, QStringList> m_kindTexts;
};
