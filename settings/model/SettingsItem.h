#pragma once

// The object behind one control of the settings pages: a switch, check box,
// radio button, drop-down, text or password field, label, link, level meter
// or a container of other items. The settings container picks the delegate
// by type and binds to the properties; the page content that made the item
// answers its texts and takes the values the user edits, and the item
// reports the values of its drop-down or switch for signed-in pages.
//
// The texts come from the page content that owns the item; an item without
// an owner (made before its content exists, or after the content has gone)
// shows empty texts and an empty choice list, and its edits change only the
// item itself.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class SettingsPageContent;

class SettingsItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString inactiveText READ inactiveText NOTIFY inactiveTextChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY tooltipTextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString editedText READ editedText WRITE setEditedText NOTIFY editedTextChanged)
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QQmlListProperty<SettingsItem> childItems READ childItemList NOTIFY
                   childItemsChanged)
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(QRegularExpression validatorRegExp READ validatorRegExp NOTIFY
                   validatorRegExpChanged)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)
    Q_PROPERTY(double widthRatio READ widthRatio NOTIFY widthRatioChanged)
    Q_PROPERTY(bool useErrorResetLink READ useErrorResetLink NOTIFY useErrorResetLinkChanged)
    Q_PROPERTY(int textId READ textId CONSTANT)
    Q_PROPERTY(bool showColumnContentAlways READ showColumnContentAlways WRITE
                   setShowColumnContentAlways NOTIFY showColumnContentAlwaysChanged)

public:
    // type is a SettingsItemType, textId a SettingsItemTextId; owner is the
    // page content that answers the item's texts (it may be null).
    SettingsItem(int type, SettingsPageContent *owner, int textId, QObject *parent);
    ~SettingsItem() override;

    int type() const { return m_type; }
    int textId() const { return m_textId; }
    SettingsPageContent *owner() const;
    // True while the owner shows a value that came from the core (see
    // SettingsPageContent): nothing the item does then goes back to it.
    bool isShowingCoreValue() const { return m_showingCoreValue; }
    int errorTextId() const { return m_errorTextId; }
    bool isEnabled() const { return m_enabled; }
    bool isReadOnly() const { return m_readOnly; }
    QString description() const;
    QString inactiveText() const;
    QString tooltipText() const { return m_tooltipText; }
    void setTooltipText(const QString &text);
    // Empty while the item shows no error.
    QString errorText() const;
    QString value() const;
    int currentIndex() const { return m_currentIndex; }
    QString editedText() const { return m_editedText; }
    bool isOn() const { return m_on; }
    virtual bool isActive() const { return m_active; }
    QStringList values() const;
    int level() const { return m_level; }
    QRegularExpression validatorRegExp() const { return m_validatorRegExp; }
    bool isWaiting() const { return m_waiting; }
    double widthRatio() const { return m_widthRatio; }
    bool useErrorResetLink() const { return m_useErrorResetLink; }
    bool showColumnContentAlways() const { return m_showColumnContentAlways; }
    void setShowColumnContentAlways(bool always);

    // The children that container items show; the list does not own them.
    QList<SettingsItem *> childItems() const { return m_childItems; }
    int childCount() const { return m_childItems.size(); }
    SettingsItem *childAt(int index) const;
    // Appends a child; a child listed already is listed again.
    void addChild(SettingsItem *child);
    // Moves or inserts a child at index (0 to the number of children).
    void insertChild(SettingsItem *child, int index);
    void deleteChild(int index);
    // Deletes every child, the last first.
    void clearChildren();

    // The name of a SettingsItemTextId value (empty when it has none); the
    // key of reported values and the item's name in log records.
    static QString textIdName(int textId);
    // The text the item reports for its value: a drop-down's value (the
    // owner's report text for the language choice), "true" or "false" for a
    // switch with a column; empty for the other types.
    QString reportingValue() const;

public slots:
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    void setReadOnly(bool readOnly);
    void setValue(const QString &value);
    void setCurrentIndex(int index);
    void setEditedText(const QString &text);
    void setOn(bool on);
    virtual void setActive(bool active);
    void setLevel(int level);
    void setErrorTextId(int errorTextId);
    void setValidatorRegExp(const QRegularExpression &pattern);
    void setWaiting(bool waiting);
    void setWidthRatio(double ratio);
    void setUseErrorResetLink(bool use);
    // Emits activated once for the object that asked (a section focusing
    // the item): the asking object's connections to the item are cut first.
    void activate();
    void removeChild(QObject *child);

signals:
    void clicked();
    void errorResetLinkClicked();
    void enabledChanged(bool enabled);
    void readOnlyChanged(bool readOnly);
    void descriptionChanged(const QString &description);
    void inactiveTextChanged(const QString &text);
    void tooltipTextChanged(const QString &text);
    void errorTextChanged(const QString &text);
    void valueChanged(const QString &value);
    void currentIndexChanged(int index);
    void editedTextChanged();
    void onChanged(bool on);
    void activeChanged(bool active);
    void valuesChanged(const QStringList &values);
    void childItemsChanged();
    void levelChanged(int level);
    void validatorRegExpChanged(const QRegularExpression &pattern);
    void waitingChanged(bool waiting);
    void widthRatioChanged(double ratio);
    void useErrorResetLinkChanged(bool use);
    void openFileDialog(const QString &title, const QString &path, const QStringList &nameFilters);
    void fileSelected(const QUrl &url);
    void valueReported(const QString &key, const QString &value);
    void showColumnContentAlwaysChanged();
    void activated();

protected:
    bool event(QEvent *event) override;

private:
    friend class SettingsPageContent;

    QQmlListProperty<SettingsItem> childItemList();
    static int childItemCount(QQmlListProperty<SettingsItem> *list);
    static SettingsItem *childItemAt(QQmlListProperty<SettingsItem> *list, int index);
    void watchChild(SettingsItem *child);
    // Emits valueReported for a drop-down or a switch with a column.
    void reportValue();

    // The owner's edit operations for text ids whose value goes to the
    // owner every time (the tone files).
    bool passesEveryValue() const;

    const int m_type;
    const QPointer<SettingsPageContent> m_owner;
    const int m_textId;
    bool m_showingCoreValue = false;
    int m_errorTextId;
    bool m_enabled = true;
    bool m_readOnly = false;
    bool m_on = false;
    bool m_active = false;
    int m_level = 0;
    QRegularExpression m_validatorRegExp;
    bool m_waiting = false;
    double m_widthRatio;
    bool m_useErrorResetLink = false;
    QString m_editedText;
    QList<SettingsItem *> m_childItems;
    QString m_storedValue;
    bool m_editPending = false;
    QString m_tooltipText;
    int m_currentIndex = -1;
    bool m_showColumnContentAlways = false;
};

// The name of a SettingsItemTextId value for log records: its key, or the
// number when the value has none.
QString settingsTextIdName(int textId);
// Deletes the item when there is one; it leaves its parent's children.
void deleteSettingsItem(SettingsItem *item);
