#pragma once

// The main window controller's calls into the neighbouring classes that
// come with their own work (contact selection, the call-settings toolbar,
// web buttons, drag and drop, the context menus and the main search's
// pages), gathered in one place.

#include <QList>
#include <QVariant>

class CoreAccount;
class CoreConfiguration;
class CoreServiceRef;
class CommsSessionUiHelper;
class MediaAudioHelper;
class QAbstractItemModel;
class QItemSelectionModel;
class QObject;
class SearchManager;
class SelectionHandlerBase;

namespace MainWindowNeighbours {

SelectionHandlerBase *createContactSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selection,
                                                   const CoreServiceRef &service, QObject *parent);
// The call-settings toolbar helper; null when there is none.
QObject *createToolbarHelper(CoreAccount *context, MediaAudioHelper *audio, QObject *parent);
QObject *createWebButtonHandler(CoreAccount *context, CoreConfiguration *configuration,
                                const CoreServiceRef &service, const QString &language, int index,
                                QObject *parent);
void setWebButtonLanguage(QObject *handler, const QString &language);
QObject *createDragDropHandler(CoreAccount *context, bool allowed, CommsSessionUiHelper *helper,
                               QObject *parent);
SearchManager *createMainSearch(CoreAccount *context, QAbstractItemModel *history, QObject *parent);
QList<SelectionHandlerBase *> searchPagesOfKind(SearchManager *search, int kind);
SelectionHandlerBase *searchPageOfKind(SearchManager *search, int kind);
SelectionHandlerBase *searchSelectionHandler(SearchManager *search);
QAbstractItemModel *searchModel(SearchManager *search);
void selectSearchPageForKind(SearchManager *search, int kind);
// The capability of the search's own group that a directory list needs
// (null: no directory), and that group (null when it has none).
QVariant searchDirectoryCapability(SearchManager *search);
QObject *searchDefaultGroup(SearchManager *search);

} // namespace MainWindowNeighbours
