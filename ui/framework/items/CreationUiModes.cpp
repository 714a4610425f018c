/*
 * Builds a short list of modes in the constructor and serves it as a flat, unchanging model, so no
 * row or reset signals are needed. The view reads a translated text and the mode value for each
 * row through data, and hands the chosen mode back to setSelectedMode, which only relays it as a
 * signal and remembers nothing.
 */
#include "ui/framework/items/CreationUiModes.h"

#include "commscore/CoreVariant.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

namespace {

// Client configuration: group messaging, and group chats within it.
constexpr int GroupMessagingId = 157;
constexpr int GroupChatsId = 492;

} // namespace

CreationUiModes::CreationUiModes(const CoreConfiguration *configuration, QObject *parent)
    : QAbstractListModel(parent)
{
    // Both switches must be on; a null configuration counts as both off.
    if (configuration && configuration->boolValue(GroupMessagingId)
        && configuration->boolValue(GroupChatsId))
        m_modes.append(NewChat);
    // Spaces live in the provider's messaging service.
    if (CoreVariant::offersSpaces())
        m_modes.append(NewConferaSpace);
    // These two need no switch, so the list is never empty. Since earlier modes may be missing, a
    // row number is not a mode value: with neither chats nor spaces, row 0 is NewContact.
    m_modes.append(NewContact);
    m_modes.append(NewContactGroup);
}

CreationUiModes::~CreationUiModes() = default;

int CreationUiModes::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : m_modes.size();
}

QVariant CreationUiModes::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_modes.size())
        return QVariant();
    const Mode mode = m_modes.at(index.row());
    if (role == Qt::DisplayRole)
        return modeText(mode);
    if (role == ModeRole)
        return QVariant::fromValue(mode);
    LOG(4) << "Creation mode list asked for unknown role" << role;
    return QVariant();
}

QHash<int, QByteArray> CreationUiModes::roleNames() const
{
    // Starts from the base names so that the standard ones, such as "display", stay usable in QML
    // beside "mode".
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ModeRole, QByteArrayLiteral("mode"));
    return names;
}

void CreationUiModes::setSelectedMode(CreationUiModes::Mode mode)
{
    // The mode is passed on as given, without checking that the list offers it.
    emit modeSelected(mode);
}

QString CreationUiModes::modeText(Mode mode)
{
    // Without a default branch the compiler can warn when a new mode has no text; a value outside
    // the enum falls through to the log line.
    switch (mode) {
    case NewChat:
        return tr("New conversation");
    case NewConferaSpace:
        return tr("New space");
    case NewContact:
        return tr("New contact");
    case NewContactGroup:
        return tr("New contact group");
    case NewMyRoomInvitation:
        return tr("Invite to my room");
    }
    LOG(2) << "No name for creation mode" << int(mode);
    return QString();
}
