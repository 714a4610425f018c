#pragma once

// What every tab has, whether it sits in the main window's tab bar or is the
// single tab of a communications window: an identifier for the whole run, a
// title (an override wins over the plain title), the active flag, the tab's
// placement and the window that hosts it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

class QWindow;

class TabData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool isActiveTab READ isActiveTab WRITE setActiveTab NOTIFY isActiveTabChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString iconPath READ iconPath NOTIFY iconPathChanged)
    Q_PROPERTY(bool needsAttention READ needsAttention NOTIFY needsAttentionChanged)

public:
    // Where the tab is shown.
    enum Placement { NotShown = 0, OwnWindow = 1, MainWindowTab = 2 };

    explicit TabData(QObject *parent = nullptr);
    ~TabData() override;

    QUuid uuid() const { return m_identifier; }
    QString id() const { return m_identifier.toString(); }
    // The override when there is one, else the plain title.
    QString title() const { return m_titleOverride.isEmpty() ? m_title : m_titleOverride; }
    bool isActiveTab() const { return m_isActiveTab; }
    int type() const { return m_type; }
    // Something happened in the tab while it was not the active one (its
    // session asked for attention, a call or a share came in); the tab bar
    // marks it until the tab is made active.
    bool needsAttention() const { return m_needsAttention; }

    void setTitle(const QString &title);
    void setTitleOverride(const QString &title);
    void setActiveTab(bool active);
    void setType(int type);
    void setNeedsAttention(bool needsAttention);

    virtual QString iconPath() const;

    // The communications window that hosts the tab; null when none was set
    // or it is gone. With connectClose, closeWindow() closes that window.
    QWindow *hostWindow() const;
    virtual void setHostWindow(QWindow *window, bool connectClose);
    // Undoes the closeWindow() connection (the tab leaves its window).
    virtual void disconnectHostWindow();

    // Asks the tab to close its user interface: the base asks its owner
    // through closeTab() and answers true.
    Q_INVOKABLE virtual bool closeUi();

signals:
    void isActiveTabChanged(bool isActiveTab);
    void typeChanged();
    void closeTab();
    void closeWindow();
    void titleChanged(const QString &title);
    void shownChanged(bool shown);
    // The page of a tab in the main window asks to pop it out.
    void detachTab();
    void callChanged();
    void iconPathChanged();
    void needsAttentionChanged(bool needsAttention);

private:
    void setTitleField(QString TabData::*field, const QString &text);

    const QUuid m_identifier;
    QString m_title;
    QString m_titleOverride;
    bool m_isActiveTab = false;
    int m_type = NotShown;
    bool m_needsAttention = false;
    QPointer<QWindow> m_hostWindow;
    QMetaObject::Connection m_closeConnection;
};
