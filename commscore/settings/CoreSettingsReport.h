#pragma once

// The core side that takes the values the signed-in settings pages report
// (the current choice of some drop-downs and switches, keyed by the item's
// name): the whole map once per rebuild of the pages, then single values as
// the user changes them. The core keeps the latest value of each key; the
// values are never logged, only their number.

#include <QObject>
#include <QString>
#include <QVariantMap>

class QAbstractItemModel;

class CoreSettingsReport : public QObject
{
    Q_OBJECT

public:
    explicit CoreSettingsReport(QObject *parent = nullptr);
    ~CoreSettingsReport() override;

    // The latest value of each reported key.
    QVariantMap reportedValues() const { return m_values; }
    int reportCount() const { return m_reportCount; }
    // The core's lists: 0 is the extension list (CoreExtensionList); null
    // for any other id.
    QAbstractItemModel *listModel(int id) const;

public slots:
    // The whole map of one rebuild; keys it lacks keep their values.
    void reportValues(const QVariantMap &values);
    // One value the user changed.
    void reportValue(const QString &key, const QString &value);

private:
    QVariantMap m_values;
    int m_reportCount = 0;
};
