/*
 * Gives the main window plain functions that create its neighbouring objects and drive its search,
 * so callers handle only base classes and forward-declared types. The compiler keeps one of two
 * sets with the same signatures, so callers need not know which one was built. The first set hands
 * its arguments on to the real classes, and its search functions use the search pointer without
 * checking it, so it must not be null. The second set creates simpler objects or returns null and
 * empty values, which callers must therefore accept.
 */
#include "MainWindowNeighbours.h"

#include "CoreServiceRef.h"
#include "ListSelectionHandler.h"
#include "Log.h"
#include "SearchManager.h"

#if __has_include("ContactSelectionHandler.h")
// This one header decides for the whole group: once ContactSelectionHandler.h is found, all six
// includes below must resolve, or the build stops instead of falling back to the second set.
#define LUMERIS_MAIN_WINDOW_NEIGHBOURS 1
#include "CommsDragDropHandler.h"
#include "CoreAccount.h"
#include "ContactSelectionHandler.h"
#include "CoreSearchSource.h"
#include "MenuNodeController.h"
#include "WebButtonHandler.h"
#endif

namespace MainWindowNeighbours {

#ifdef LUMERIS_MAIN_WINDOW_NEIGHBOURS

SelectionHandlerBase *createContactSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selection,
                                                   const CoreServiceRef &service, QObject *parent)
{
    return new ContactSelectionHandler(model, selection, service, parent);
}

QObject *createToolbarHelper(CoreAccount *context, MediaAudioHelper *audio, QObject *parent)
{
    return new MenuNodeController(context, audio, parent);
}

QObject *createWebButtonHandler(CoreAccount *context, CoreConfiguration *configuration,
                                const CoreServiceRef &service, const QString &language, int index,
                                QObject *parent)
{
    return new WebButtonHandler(context, configuration, service, language, index, parent);
}

void setWebButtonLanguage(QObject *handler, const QString &language)
{
    // The cast yields null for a null handler and for an object of another class, so the call then
    // does nothing.
    if (auto *button = qobject_cast<WebButtonHandler *>(handler))
        button->setActiveLanguage(language);
}

QObject *createDragDropHandler(CoreAccount *context, bool allowed, CommsSessionUiHelper *helper, QObject *parent)
{
    return new CommsDragDropHandler(context, allowed, helper, parent);
}

SearchManager *createMainSearch(CoreAccount *context, QAbstractItemModel *history, QObject *parent)
{
    // The search source is read from the context, so a null context must give a null source here
    // instead of being dereferenced.
    return new SearchManager(context, context ? context->searchSource() : nullptr, history, false, nullptr,
                             parent);
}

QList<SelectionHandlerBase *> searchPagesOfKind(SearchManager *search, int kind)
{
    return search->pagesOfKind(kind);
}

SelectionHandlerBase *searchPageOfKind(SearchManager *search, int kind)
{
    return search->pageOfKind(kind);
}

SelectionHandlerBase *searchSelectionHandler(SearchManager *search)
{
    return search->selectionHandler();
}

QAbstractItemModel *searchModel(SearchManager *search)
{
    return search->model();
}

void selectSearchPageForKind(SearchManager *search, int kind)
{
    search->selectPageForKind(kind);
}

QVariant searchDirectoryCapability(SearchManager *search)
{
    return search->defaultGroupCapability();
}

QObject *searchDefaultGroup(SearchManager *search)
{
    return search->defaultGroup();
}

#else

// Until the neighbouring classes exist the window makes do without them:
// contacts select through a plain list selection, the search has no pages.

SelectionHandlerBase *createContactSelectionHandler(QAbstractItemModel *model, QItemSelectionModel *selection,
                                                   const CoreServiceRef &, QObject *parent)
{
    // The plain list selection needs no core service, so that argument is dropped; the caller
    // still gets a working handler owned by the parent it passed.
    return new ListSelectionHandler(model, selection, parent);
}

QObject *createToolbarHelper(CoreAccount *, MediaAudioHelper *, QObject *)
{
    LOG(1) << "The call-settings toolbar waits for its helper";
    return nullptr;
}

QObject *createWebButtonHandler(CoreAccount *, CoreConfiguration *, const CoreServiceRef &, const QString &, int,
                                QObject *)
{
    LOG(1) << "A web button waits for its handler";
    return nullptr;
}

void setWebButtonLanguage(QObject *, const QString &)
{
}

QObject *createDragDropHandler(CoreAccount *, bool, CommsSessionUiHelper *, QObject *)
{
    LOG(1) << "Dragging onto communications waits for its handler";
    return nullptr;
}

SearchManager *createMainSearch(CoreAccount *, QAbstractItemModel *, QObject *parent)
{
    // The search object is real here too, made without context or history. A non-null search
    // therefore does not mean that the functions below return a page, handler or model.
    return new SearchManager(0, parent);
}

QList<SelectionHandlerBase *> searchPagesOfKind(SearchManager *, int)
{
    // An empty list lets a loop over the pages simply run zero times.
    return {};
}

SelectionHandlerBase *searchPageOfKind(SearchManager *, int)
{
    return nullptr;
}

SelectionHandlerBase *searchSelectionHandler(SearchManager *)
{
    return nullptr;
}

QAbstractItemModel *searchModel(SearchManager *)
{
    return nullptr;
}

void selectSearchPageForKind(SearchManager *, int)
{
}

QVariant searchDirectoryCapability(SearchManager *)
{
    // A default QVariant is null, which stands for having no directory.
    return QVariant();
}

QObject *searchDefaultGroup(SearchManager *)
{
    return nullptr;
}

#endif

} // namespace MainWindowNeighbours
