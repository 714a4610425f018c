#pragma once

// The account's status source: it follows the presence of the addresses it
// accepts (addresses with a user part, "sip:" and "tel:" addresses and
// telephone numbers) and reports once it is ready to act on them. It starts
// ready; the control API changes that (setReady).

#include <QObject>
#include <QString>

class CoreAccount;

class CoreStatusSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreStatusSource(QObject *parent = nullptr);
    ~CoreStatusSource() override;

    // The account's source, made on first use as a child of the account.
    static CoreStatusSource *forAccount(CoreAccount *account);

    bool accepts(const QString &target) const;
    bool isReady() const { return m_ready; }
    // Control API: becoming ready is reported with ready().
    void setReady(bool ready);
    // Control API: the core asks the client to close its main window.
    void requestClose() { emit closeRequested(); }

    // The main window tells the source which item is active now (its text;
    // empty for none). The stand-in keeps the last one (control API).
    virtual void setActiveItem(const QString &text);
    QString activeItem() const { return m_activeItem; }
    int activeItemReports() const { return m_activeItemReports; }

signals:
    void ready();
    void closeRequested();

private:
    bool m_ready = true;
    QString m_activeItem;
    int m_activeItemReports = 0;
};
