#pragma once

// The last texts searched in the main window, newest first, at most five,
// without duplicates (an equal text moves to the front; comparison is
// case-sensitive). The list is loaded from the account's settings when the
// model is made and stored back when it is destroyed, and only there: the
// settings of another account, or the machine's own, never receive it, and
// once the account's settings context is gone nothing is stored.
//
// Stored form (account key 84): the UTF-8 bytes of each text in Base64,
// newest first, joined with "|" (Base64 never holds that separator); an
// empty list is an empty value.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

// One recent search; the model shares it with the rows that show it.
class RecentSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit RecentSearch(const QString &text);

    QString text() const { return m_text; }

private:
    const QString m_text;
};

class RecentSearchesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int MaximumCount = 5;
    // The account's stored-setting key of the list.
    static constexpr int StoredSettingId = 84;

    // userSettings names the account's settings scope; null keeps the list
    // in memory only.
    explicit RecentSearchesModel(QObject *userSettings, QObject *parent = nullptr);
    ~RecentSearchesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void addSearch(const QString &text);
    Q_INVOKABLE void clear();

    // The texts, newest first.
    QStringList texts() const;

    // The stored form of a list of texts, and the texts of a stored form.
    static QByteArray encode(const QStringList &texts);
    static QStringList decode(const QByteArray &stored);

private:
    void store() const;

    QList<QSharedPointer<RecentSearch>> m_entries;
    QPointer<QObject> m_userSettings;
};
