#pragma once

// One page of the settings window, built by the settings model for one
// settings context. It knows its type (SettingsPageType), its title and the
// help topic that the context-help action opens while it is shown.
//
// The page's sections and items come with the settings pages themselves; a
// page made here has none yet.

#include "settings/model/SettingsContext.h"

#include <QObject>
#include <QString>

class SettingsPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString contextTopic READ contextTopic CONSTANT)
    Q_PROPERTY(int contextKind READ contextKind CONSTANT)

public:
    SettingsPage(int type, const SettingsContext &context, QObject *parent);
    ~SettingsPage() override;

    int type() const { return m_type; }
    SettingsContext context() const { return m_context; }
    int contextKind() const { return m_context.kind(); }
    QString title() const;
    // The help topic of the page; empty when it has none.
    QString contextTopic() const;

    // The title of a page type; empty for a type without a page.
    static QString titleFor(int type);
    // The base path of the page's icon in the themed icon set.
    static QString iconBaseFor(int type);
    // Whether the type names a page (0 to 7).
    static bool isPageType(int type);

private:
    const int m_type;
    const SettingsContext m_context;
};
