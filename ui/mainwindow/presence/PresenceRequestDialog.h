#pragma once

// The small window that lists the people who ask to see the user's presence,
// each with Accept and Decline. The application makes one after sign-in over
// the core's request list (CoreAccount::listModel(132)); the window shows
// itself while the list has requests, sized to them, and hides when it is
// empty. Closing it only hides it: every request still listed is then set
// aside in the core.
//
// Page: "qrc:/windows/PresenceRequestDialog/PresenceRequestDialog.qml", one
// PresenceRequestItem per request.

#include "commscore/account/CoreAccount.h"
#include "ui/framework/window/QmlWindow.h"

#include <QAbstractItemModel>
#include <QPointer>

class PresenceRequestDialog : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(int heightExtraSpacing READ heightExtraSpacing WRITE setHeightExtraSpacing
                   NOTIFY heightExtraSpacingChanged)

public:
    // The global stored setting that keeps the window on top.
    static constexpr int StaysOnTopSetting = 97;
    static constexpr int DefaultWidth = 475;
    static constexpr int DefaultHeight = 80;
    // The window grows with the requests up to this many rows; the list
    // scrolls beyond them.
    static constexpr int MaximumShownRows = 6;

    // coreObject: the signed-in account; requestModel: its request list
    // (either may be null); alwaysOnTop: the application's answer.
    PresenceRequestDialog(CoreAccount *coreObject, QAbstractItemModel *requestModel, bool alwaysOnTop);
    ~PresenceRequestDialog() override;

    static QString pageUrl();

    QAbstractItemModel *model() const { return m_model.data(); }
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);
    int heightExtraSpacing() const { return m_heightExtraSpacing; }
    void setHeightExtraSpacing(int spacing);
    CoreAccount *coreObject() const { return m_coreObject.data(); }

    // Up to two letters for the picture of a person (OutsideText::initials).
    Q_INVOKABLE QString initialsOf(const QString &name) const;

signals:
    void itemHeightChanged();
    void heightExtraSpacingChanged();

public slots:
    void showDialog();
    // Accepts or declines the request of a contact of the list.
    void add(QObject *contact);
    void decline(QObject *contact);
    void refresh();
    void resizeToContent();

protected:
    bool event(QEvent *event) override;
    bool canClose() override;
    // Escape closes the window as its title bar does, unless an item of the
    // page uses the key.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTexts();
    // Sets aside every request listed when the close began.
    void answerRemainingRequests();
    int contentHeight() const;

    QPointer<QAbstractItemModel> m_model;
    int m_itemHeight = 0;
    int m_heightExtraSpacing = 0;
    QPointer<CoreAccount> m_coreObject;
    bool m_closing = false;
    bool m_applicationOnTop;
};
