#include "ui/mainwindow/presence/PresenceRequestDialog.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/framework/window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The request list's role that holds the asking contact.
constexpr int contactRole = 333;

} // namespace

PresenceRequestDialog::PresenceRequestDialog(CoreAccount *coreObject, QAbstractItemModel *requestModel,
                                             bool alwaysOnTop)
    : QmlWindow(alwaysOnTop, true, true, nullptr)
    , m_model(requestModel)
    , m_coreObject(coreObject)
    , m_applicationOnTop(alwaysOnTop)
{
    resize(DefaultWidth, DefaultHeight);
    setTexts();

    if (requestModel) {
        CHECKED_CONNECT(requestModel, &QAbstractItemModel::rowsInserted, this,
                        &PresenceRequestDialog::refresh);
        CHECKED_CONNECT(requestModel, &QAbstractItemModel::rowsRemoved, this,
                        &PresenceRequestDialog::refresh);
        CHECKED_CONNECT(requestModel, &QAbstractItemModel::layoutChanged, this,
                        &PresenceRequestDialog::resizeToContent);
    } else {
        LOG(4) << "Presence request window without a request list";
    }
    CHECKED_CONNECT(this, &QWindow::visibleChanged, this, &QmlWindow::connectApplicationSignal);

    if (!loadPage(pageUrl()))
        LOG(4) << "The presence request page could not be loaded";
}

PresenceRequestDialog::~PresenceRequestDialog()
{
    // The window base hides the window on its way out.
    disconnect(this, &QWindow::visibleChanged, this, &QmlWindow::connectApplicationSignal);
}

QString PresenceRequestDialog::pageUrl()
{
    return QStringLiteral("qrc:/windows/PresenceRequestDialog/PresenceRequestDialog.qml");
}

void PresenceRequestDialog::setTexts()
{
    setTitle(tr("Presence requests"));
}

void PresenceRequestDialog::setItemHeight(int height)
{
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    emit itemHeightChanged();
}

void PresenceRequestDialog::setHeightExtraSpacing(int spacing)
{
    if (spacing == m_heightExtraSpacing)
        return;
    m_heightExtraSpacing = spacing;
    emit heightExtraSpacingChanged();
}

QString PresenceRequestDialog::initialsOf(const QString &name) const
{
    return OutsideText::initials(name);
}

int PresenceRequestDialog::contentHeight() const
{
    return std::min(m_model->rowCount(), int(MaximumShownRows)) * m_itemHeight + m_heightExtraSpacing;
}

void PresenceRequestDialog::add(QObject *contact)
{
    auto *coreContact = qobject_cast<Contact *>(contact);
    if (!coreContact)
        return;
    coreContact->setPresencePolicy(0);
    coreContact->addToContactList();
    coreContact->acceptPresenceRequest();
}

void PresenceRequestDialog::decline(QObject *contact)
{
    if (auto *coreContact = qobject_cast<Contact *>(contact))
        coreContact->declinePresenceRequest();
}

void PresenceRequestDialog::refresh()
{
    if (!m_model || m_model->rowCount() == 0 || m_closing) {
        hide();
        return;
    }
    resize(width(), contentHeight());
    showDialog();
}

void PresenceRequestDialog::resizeToContent()
{
    if (m_model && m_model->rowCount() > 0)
        resize(width(), contentHeight());
}

void PresenceRequestDialog::showDialog()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool storedOnTop = scope.read(scope.makeKey(StaysOnTopSetting), false).toBool();
    setAlwaysOnTop(storedOnTop || m_applicationOnTop);

    const bool opening = !isVisible();
    if (opening) {
        QScreen *screen = nullptr;
        const QRect area = activeScreenGeometry(&screen);
        if (screen)
            setScreen(screen);
        if (!area.isEmpty())
            setFramePosition(area.center() - QPoint(width() / 2, height() / 2));
    }

    // Beside a main window that is where it was left, the window shows in
    // its normal state; otherwise it comes forward. It never stays hidden
    // while requests wait.
    const int state = mainWindowOnScreenState();
    if (state == 1 || state == 2)
        showNormal();
    else
        show();
    // Opening, it takes the keyboard as a dialog does, so that Escape or
    // Enter answer it at once; a desktop that maps it without the focus
    // would leave the keys with the window behind it.
    if (opening)
        requestActivate();
}

bool PresenceRequestDialog::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    if (event->type() == QEvent::Close) {
        hide();
        event->ignore();
    }
    return QmlWindow::event(event);
}

void PresenceRequestDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QmlWindow::keyPressEvent(event);
        return;
    }
    event->ignore();
    QmlWindow::keyPressEvent(event);
    if (!event->isAccepted()) {
        event->accept();
        close();
    }
}

bool PresenceRequestDialog::canClose()
{
    answerRemainingRequests();
    return false;
}

void PresenceRequestDialog::answerRemainingRequests()
{
    if (!m_model)
        return;
    m_closing = true;
    // The rows as they are now: the core drops answered rows when it likes
    // (at once, later or never), so the loop must not wait for the list to
    // empty.
    QList<QPointer<QObject>> contacts;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row)
        contacts.append(m_model->index(row, 0).data(contactRole).value<QObject *>());
    for (const QPointer<QObject> &object : qAsConst(contacts)) {
        auto *contact = qobject_cast<Contact *>(object.data());
        if (!contact) {
            LOG(4) << "A presence request without a contact ends the answers";
            break;
        }
        contact->setOption(Contact::SetAsideOption, true);
    }
    m_closing = false;
}
