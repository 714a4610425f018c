#pragma once

// The extensions the core knows, as a list model: one row per extension,
// its CoreExtension object under role 362 (ExtensionRole) and its name as
// the display text. The settings-report object hands it out as its list 0
// (CoreSettingsReport::listModel). Rows are only appended while the client
// runs; the control API's reset empties the list.

#include <QAbstractListModel>
#include <QList>

class CoreExtension;

class CoreExtensionList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ExtensionRole = 362;

    // The core's one list.
    static CoreExtensionList *instance();
    ~CoreExtensionList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Control API: the list takes the extension over.
    void append(CoreExtension *extension);
    void clear();

private:
    CoreExtensionList();

    QList<CoreExtension *> m_extensions;
};
