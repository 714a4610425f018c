#pragma once

// The floating control bar of a session's screen share, with an optional
// preview of what is shared. The session UI data makes it for its session
// and places it with moveNextTo; the page moves and resizes it (moveBy,
// resizeBy, resizeTo) and asks for the share selector (showShareSelector).
// The panel keeps its last size in account setting 79 for the next share.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QSize>

class CommsSessionUiHelper;
class CommunicationSession;
class CoreAccount;

class ShareControlPanelWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *session READ sessionObject NOTIFY sessionChanged)
    // The session's share object for the page (null without one).
    Q_PROPERTY(QObject *share READ shareObject NOTIFY sessionChanged)
    Q_PROPERTY(QString sessionTitle READ sessionTitle NOTIFY sessionChanged)
    Q_PROPERTY(QSize maxSizeWithPreview READ maxSizeWithPreview CONSTANT)
    Q_PROPERTY(QSize minSizeWithPreview READ minSizeWithPreview CONSTANT)
    Q_PROPERTY(QSize sizeWithNoPreview READ sizeWithNoPreview CONSTANT)
    Q_PROPERTY(QObject *commsSessionUiHelper READ commsSessionUiHelperObject CONSTANT)

public:
    static QString pageUrl();
    // Account setting: the panel's last size, "<width>,<height>".
    static constexpr int panelSizeSetting = 79;

    // Loads its page at once; nothing here is owned.
    ShareControlPanelWindow(CommunicationSession *session, CommsSessionUiHelper *helper, CoreAccount *coreContext,
                            QWindow *parent = nullptr);
    ~ShareControlPanelWindow() override;

    QObject *sessionObject() const;
    QObject *shareObject() const;
    QString sessionTitle() const;
    QSize maxSizeWithPreview() const { return m_maxSizeWithPreview; }
    QSize minSizeWithPreview() const { return m_minSizeWithPreview; }
    QSize sizeWithNoPreview() const { return m_sizeWithNoPreview; }
    QObject *commsSessionUiHelperObject() const;

    // Puts the panel into the top-right corner of `area` (a screen's
    // available geometry), 20 pixels in from its right and top edges.
    void moveNextTo(const QRect &area);

    Q_INVOKABLE void moveBy(int dx, int dy);
    Q_INVOKABLE void resizeBy(int dw, int dh);
    Q_INVOKABLE void resizeTo(const QSize &size);
    Q_INVOKABLE void ensurePanelFitsScreen(const QSize &size);
    // The size stored in account setting 79; the preview's largest size when
    // nothing valid is stored.
    Q_INVOKABLE QSize getPreviousSize() const;

    // With a preview the panel may grow between the preview's sizes;
    // without one it has one fixed size.
    QSize minimumSize() const override;
    QSize maximumSize() const override;

signals:
    void sessionChanged();
    void showShareSelector();

private slots:
    void updateSizeLimits();

private:
    bool showsPreview() const;

    QPointer<CommunicationSession> m_session;
    QPointer<CommsSessionUiHelper> m_commsSessionUiHelper;
    QPointer<CoreAccount> m_coreContext;
    const QSize m_sizeWithNoPreview{232, 95};
    const QSize m_minSizeWithPreview{232, 225};
    const QSize m_maxSizeWithPreview{608, 438};
};
