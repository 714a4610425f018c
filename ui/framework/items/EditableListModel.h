#pragma once

// The field rows of the contact card: which fields the provider's client
// configuration shows, in which order, and which of them the user may edit,
// decided once at construction. Later only setModes adds or removes the
// display-name row and the meeting-email row. The values of the fields are
// not kept here: the page binds them to the contact.

#include <QAbstractListModel>
#include <QList>

class CoreConfiguration;
class EditableListItem;

class EditableListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FieldEditableRole = Qt::EditRole,
        FieldGroupRole = 322,
        ContactPropertyRole = 359,
        FieldTypeRole = 360,
        FieldNameRole = 361
    };

    // Without a configuration no field is shown.
    explicit EditableListModel(const CoreConfiguration *configuration, QObject *parent = nullptr);
    ~EditableListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Hides or shows the display-name row (only where the configuration
    // lets the display name be hidden) and shows or hides the meeting-email
    // row.
    void setModes(bool hideDisplayName, bool showConferaEmail);

private:
    void insertIfMissing(int type, bool editable);
    void removeRowsOfType(int type);

    QList<EditableListItem *> m_items;
    bool m_displayNameModeEnabled = false;
    bool m_displayNameHidden = false;
};
