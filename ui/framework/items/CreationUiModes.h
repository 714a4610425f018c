#pragma once

// The kinds of creation tab that the main window's "new" popup offers (a
// new conversation, a group, a contact and so on), as a list model for the
// popup's page. Which kinds are offered follows the provider's client
// configuration once, at construction; a click on a row comes back through
// setSelectedMode as modeSelected.

#include <QAbstractListModel>
#include <QList>

class CoreConfiguration;

class CreationUiModes : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Mode {
        NewChat = 0,
        NewConferaSpace = 1,
        NewContact = 2,
        NewContactGroup = 3,
        // Opened only by its own command, never offered in the list.
        NewMyRoomInvitation = 4
    };
    Q_ENUM(Mode)

    enum Role { ModeRole = Qt::UserRole };

    // Without a configuration only the modes that need no switch are offered.
    explicit CreationUiModes(const CoreConfiguration *configuration, QObject *parent = nullptr);
    ~CreationUiModes() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setSelectedMode(CreationUiModes::Mode mode);

    // The translated name of a mode; a creation tab of that mode takes it as
    // its title. Empty for a value that is no mode.
    static QString modeText(Mode mode);

signals:
    void modeSelected(CreationUiModes::Mode mode);

private:
    QList<Mode> m_modes;
};
