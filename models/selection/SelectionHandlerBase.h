#pragma once

// The object through which a QML list view selects rows of a list model:
// single, toggled (Control) and range (Shift) selection, the current row and
// the objects behind the selected rows. The creator owns the list model and
// a selection model over it and hands both in; the handler owns neither.
// Concrete handlers say which role yields a row's object, which rows
// selectFirstAccepted may stop at, and how a selection reads as text.

#include "commscore/model/CoreListRoles.h"

#include <QItemSelection>
#include <QObject>
#include <QPointer>
#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include <functional>

class Contact;

class SelectionHandlerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    // Roles every served model answers.
    enum Role {
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ModelItemRole = CoreListRoles::ModelItemRole,
        ContactRole = CoreListRoles::ContactRole
    };

    SelectionHandlerBase(QAbstractItemModel *model, QItemSelectionModel *selectionModel,
                         QObject *parent = nullptr);
    ~SelectionHandlerBase() override;

    // A text form of the selection (drag data).
    Q_INVOKABLE virtual QString selectionAsString() const = 0;

    QItemSelectionModel *selectionModel() const { return m_selectionModel; }
    int lastModifiers() const { return m_lastModifiers; }

    // The distinct objects of the selected rows, in first-seen order.
    QList<QObject *> selection() const;
    // Whether selection() would list anything: stops at the first object,
    // however many rows are selected.
    bool hasSelection() const;
    int currentIndex() const;
    // Makes the row current and the only selected row; ignored for a row
    // outside the list or one that cannot be selected.
    void setCurrentIndex(int row);

    void selectFirstAccepted();
    void selectIndex(const QModelIndex &index, bool toggle);

    Q_INVOKABLE void selectByModelItem(const QVariant &item);
    Q_INVOKABLE void selectByContact(const QVariant &contact);
    // Mouse and keyboard selection; modifiers are Qt::KeyboardModifiers bits.
    Q_INVOKABLE void select(int row, int modifiers);

    // Calls visit with the object under `role` of each row of `selection`
    // that is selectable and enabled, range by range and top to bottom, as
    // QItemSelection::indexes() lists them (null objects included); rows of
    // item type 0 are skipped when typedOnly is set. Stops as soon as visit
    // answers false. The rows of a list behind the core's wrapper and sort
    // proxies are read from the list below them, so a range of many rows
    // costs one row mapping per row and no index lists; a list that hands
    // out its rows' objects directly (CoreRowObjects) is not read through
    // data() at all.
    static void visitObjects(const QItemSelection &selection, int role, bool typedOnly,
                             const std::function<bool(QObject *)> &visit);
    // The same for the core's trackable objects (CoreTrackable) only, as
    // the core's selection takes them: others and null objects are skipped.
    // A list whose objects are all trackable (CoreRowObjects) is taken at
    // its word, so that its objects are not fetched one by one to be looked
    // at.
    static void visitTrackables(const QItemSelection &selection, int role,
                                const std::function<bool(QObject *)> &visit);

public slots:
    void clearSelection();

signals:
    void currentIndexChanged();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    virtual int objectRole() const = 0;
    virtual bool isSelectableRow(const QModelIndex &index) const = 0;

    QAbstractItemModel *model() const { return m_model; }
    // The objects under objectRole() of the selected rows whose item type is
    // not 0, each once.
    QList<QObject *> selectedObjects() const;
    // The drag text of contacts: their keys in decimal, in order, joined by
    // commas; null entries are skipped.
    static QString contactKeysText(const QList<const Contact *> &contacts);

private:
    void selectFirstMatch(int role, const QVariant &value);

    QPointer<QAbstractItemModel> m_model;
    QPointer<QItemSelectionModel> m_selectionModel;
    int m_lastModifiers = 0;
};
