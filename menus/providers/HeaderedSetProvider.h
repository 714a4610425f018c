#pragma once

// The provider of the contact action sets whose first entry is a header
// naming what the actions apply to (the main window's Contacts menu): it
// works as IncludedSetProvider does, on the selection of the main window's
// lists, keeps the header's text current, follows the main window when it
// becomes the tab source, and switches the whole set off while the active
// communications hold a selection of their own. The header is made when the
// set is looked at again (a new selection, a change of a contact it names),
// in one pass over the names however many there are.

#include "menus/providers/IncludedSetProvider.h"

class CoreSelectionTrackerBase;

class HeaderedSetProvider : public IncludedSetProvider
{
    Q_OBJECT
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)

public:
    HeaderedSetProvider(MenuBarHandler *handler, const MenuDefinitions &definitions, QObject *parent);
    ~HeaderedSetProvider() override;

    void rebuildItems(bool refreshOnly) override;
    // One name, two names, the first name and how many others, or the
    // plain header with nothing selected.
    QString headerText() const;

public slots:
    // The tab source changed: the main window brings its list selection,
    // any other window none; a message box changes nothing.
    void reattachSource(QObject *window);

signals:
    void headerTextChanged();

private:
    // Makes the header's text again; headerTextChanged follows a new one.
    void updateHeader();
    QString composeHeader() const;

    QPointer<CoreSelectionTrackerBase> m_secondarySelection;
    QString m_headerText;
};
