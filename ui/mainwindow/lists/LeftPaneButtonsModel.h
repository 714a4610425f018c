#pragma once

// The view buttons of the main window's left pane: which views have a
// button, in which order, and which view is active. The page draws one
// button per row and switches its content by activeView; it names the views
// through this type (LeftPaneButtonsModel.CallHistory and so on).
//
// The buttons come from the signed-in account's configuration once, when
// the main window controller builds the model for it; a model made without
// one has no buttons and shows the contacts view. The active view is chosen
// from the view remembered at the last exit, else the provider's default,
// and remembered again when the model goes.

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CoreAccount;
class CoreConfiguration;

class LeftPaneButtonsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int activeWebButtonIndex READ activeWebButtonIndex NOTIFY
                   activeWebButtonIndexChanged)

public:
    enum ButtonType {
        ConferaHome = 0,
        Contacts = 1,
        ConferaHomeHub = 2,
        CallHistory = 3,
        ChatHistory = 4,
        Dialpad = 5,
        Directory = 6,
        Web = 7,
        Hub = 8,
        Settings = 9
    };
    Q_ENUM(ButtonType)

    enum Role {
        IconRole = Qt::DisplayRole,
        ToolTipRole = Qt::ToolTipRole,
        ButtonTypeRole = 296,
        PositionRole = 357,
        ButtonIndexRole = 358
    };

    explicit LeftPaneButtonsModel(CoreAccount *coreContext = nullptr, QObject *parent = nullptr);
    ~LeftPaneButtonsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int activeView() const { return m_activeView; }
    int activeWebButtonIndex() const { return m_activeWebButtonIndex; }
    // The view that was active before the last change.
    int previousView() const { return m_previousView; }
    QString activeViewName() const { return getViewName(m_activeView); }
    bool hasView(int view) const;
    // The view as "LeftPaneButtonsModel::ButtonType::Name" for log records.
    static QString viewText(int view);

    Q_INVOKABLE void setActiveView(int view, int index);
    Q_INVOKABLE void setActiveView(int view);
    // The translated tooltip of a view's button; empty for views without one.
    Q_INVOKABLE QString getToolTip(int view) const;
    // The translated name of the settings view, also used in banner texts.
    static QString settingsWord();
    // The help topic of a view (untranslated; the call history and the
    // service's hub share one); empty for ids outside the views.
    static QString topicWord(int view);
    // The provider's default button, by name.
    Q_INVOKABLE QString getConfDefaultButtonAsString() const;
    Q_INVOKABLE int confNameToButtonType(const QString &name) const;
    Q_INVOKABLE int confNameToButtonIndex(const QString &name) const;
    Q_INVOKABLE QString getViewName(int view) const;

signals:
    void activeViewChanged(int view);
    void activeWebButtonIndexChanged(int index);

public slots:
    // Views read the icon paths again after a style change.
    void refreshLayout();

private:
    struct Entry
    {
        int buttonType;
        int position;
        QString confName;
        int buttonIndex;
    };

    void buildEntries();
    void chooseStartView();
    const Entry *findByConfName(const QString &name) const;
    QString confNameOf(int view, int index) const;

    QVector<Entry> m_entries;
    int m_activeView = Contacts;
    int m_previousView = Contacts;
    int m_activeWebButtonIndex = 0;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreAccount> m_coreContext;
};
