#pragma once

// One page of the settings window, built by the settings model for one
// settings context: its type (SettingsPageType), its translated title, the
// base of its icon, and the ordered sections that the settings window shows.
// The page owns the content of its type (the object that knows the page's
// settings and fills the sections with items); it decides which sections
// exist for the context and the client configuration, drops the empty
// ones, collects the values that a signed-in account's items report, and
// tells its content whether it is the shown page.
//
// The contents live in a layer above this one: they are made through the
// factory that the application (or a test) registers with setContentFactory.

#include "settings/model/SettingsContext.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

class CoreSettingsReport;
class SettingsPage;
class SettingsPageContent;
class SettingsSection;

class SettingsPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString iconBase READ iconBase CONSTANT)
    Q_PROPERTY(QQmlListProperty<SettingsSection> sections READ sectionList NOTIFY sectionsChanged)
    Q_PROPERTY(int contextKind READ contextKind CONSTANT)

public:
    // Makes the content of a page type for the page (its parent); null when
    // the type has none. coreObject is the model's core object.
    using ContentFactory = SettingsPageContent *(*)(int type, QObject *coreObject, SettingsPage *page);
    static void setContentFactory(ContentFactory factory);
    // The Services page is titled by a text the client shares with the
    // windows that send the user there; it comes from the layer that holds
    // the shared texts.
    using SharedTitle = QString (*)();
    static void setServicesTitle(SharedTitle title);

    // coreObject is kept when it takes reported values (CoreSettingsReport).
    SettingsPage(int type, const SettingsContext &context, QObject *coreObject, QObject *parent);
    ~SettingsPage() override;

    int type() const { return m_type; }
    SettingsContext context() const { return m_context; }
    int contextKind() const { return m_context.kind(); }
    QString title() const;
    QString iconBase() const { return iconBaseFor(m_type); }
    // The help topic of whatever has the focus: the topic of the settings
    // item that holds it (found up the focus object's parents), else the
    // page's own topic.
    QString contextTopic() const;
    // The same, from focus (may be null).
    QString contextTopicFor(QObject *focus) const;
    // The text id of the settings item that holds focus: the first object
    // up its parents with a "settingsTextId" other than -1; -1 when none.
    static int focusedTextId(QObject *focus);
    // The help topic of an item by its text id; empty when it has none.
    static QString itemTopic(int textId);
    // A text id for log records, with its enumeration's scope and name:
    // "SettingsItemTextId::TextId::DoNotDisturb", or the bare number in
    // place of the key when the value has none.
    static QString settingsTextIdName(int textId);
    SettingsPageContent *content() const;
    QList<SettingsSection *> sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.isEmpty(); }

    // Replaces the sections by those the page has for its context, filled
    // by the content; empty sections are dropped. Called once, by the model.
    void buildSections();
    // The section kinds of a page type for a context, in display order, by
    // the sections' table (SettingsSection::isBuiltFor).
    static QList<int> sectionKinds(int type, const SettingsContext &context);

    // Values reported while the sections were built (signed-in context only):
    // the item's name -> its reported text. The model takes them over.
    QMap<QString, QString> reportedValues() const { return m_reportedValues; }
    void releaseReportedValues() { m_reportedValues.clear(); }

    // Opens the first section of that kind at the item; nothing for
    // sectionType -1 or a kind the page lacks.
    Q_INVOKABLE void activateItem(int sectionType, int itemTextId);

    // The title of a page type; empty for a type without a page.
    static QString titleFor(int type);
    // The base path of the page's icon in the themed icon set; the views
    // add the state and "_normal.png" or the like.
    static QString iconBaseFor(int type);
    // Whether the type names a page (0 to 7).
    static bool isPageType(int type);

public slots:
    // Tells the content whether this page is the shown one.
    void onActivePageChanged(SettingsPage *page);
    // A section lost its last item: it leaves the page.
    void onSectionChanged();

signals:
    void titleChanged(const QString &title);
    void sectionsChanged();

protected:
    bool event(QEvent *event) override;

private:
    QQmlListProperty<SettingsSection> sectionList();
    static int sectionCount(QQmlListProperty<SettingsSection> *list);
    static SettingsSection *sectionAt(QQmlListProperty<SettingsSection> *list, int index);
    void collectReportedValues(SettingsSection *section);

    QMap<QString, QString> m_reportedValues;
    const int m_type;
    const SettingsContext m_context;
    QPointer<SettingsPageContent> m_content;
    QList<SettingsSection *> m_sections;
    QPointer<CoreSettingsReport> m_coreObject;
};
