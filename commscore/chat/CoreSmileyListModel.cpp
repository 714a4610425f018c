/*
 * Builds the fixed smiley list from a table and offers it as a flat model and as picture tags for
 * messages. The constructor turns each table entry into its final texts once; data() and
 * getSmileyImgTag then only read m_smileys. A new smiley needs just a row in the table, at the
 * place where the selector should show it, and a picture of the matching name.
 */
#include "commscore/chat/CoreSmileyListModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// One row of the table, in a form that needs no Qt strings before the model is made.
struct SmileyEntry
{
    // Wide enough for code points that do not fit into one QChar: 0x1F600 becomes two of them
    // (D83D, DE00), while 0x2764 stays one.
    char32_t codePoint;
    // Without the extension: the constructor makes "joy" into "joy.png", and that full form is
    // what getSmileyImgTag expects.
    const char *fileName;
    // The English source text, marked for translation. Its context must be the one the constructor
    // passes to translate(), or the translation is not found.
    const char *description;
};

// The names are translated when the model is made.
const SmileyEntry smileyEntries[] = {
    {0x1F600, "grinning", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Grinning face")},
    {0x1F603, "smiley", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with open mouth")},
    {0x1F604, "smile", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with smiling eyes")},
    {0x1F601, "grin", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Beaming face")},
    {0x1F606, "laughing", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Laughing face")},
    {0x1F605, "sweat_smile", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with sweat")},
    {0x1F602, "joy", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face with tears of joy")},
    {0x1F642, "slight_smile", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Slightly smiling face")},
    {0x1F609, "wink", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Winking face")},
    {0x1F60A, "blush", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with rosy cheeks")},
    {0x1F607, "innocent", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with halo")},
    {0x1F60D, "heart_eyes", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with heart eyes")},
    {0x1F618, "kiss", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face blowing a kiss")},
    {0x1F60B, "yum", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face savouring food")},
    {0x1F61B, "tongue", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face with tongue")},
    {0x1F914, "thinking", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Thinking face")},
    {0x1F610, "neutral", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Neutral face")},
    {0x1F644, "eye_roll", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face with rolling eyes")},
    {0x1F60F, "smirk", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smirking face")},
    {0x1F612, "unamused", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Unamused face")},
    {0x1F61E, "disappointed", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Disappointed face")},
    {0x1F622, "cry", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Crying face")},
    {0x1F62D, "sob", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Loudly crying face")},
    {0x1F620, "angry", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Angry face")},
    {0x1F631, "scream", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Face screaming in fear")},
    {0x1F633, "flushed", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Flushed face")},
    {0x1F634, "sleeping", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Sleeping face")},
    {0x1F60E, "sunglasses", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Smiling face with sunglasses")},
    {0x1F44D, "thumbs_up", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Thumbs up")},
    {0x1F44E, "thumbs_down", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Thumbs down")},
    {0x1F44F, "clap", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Clapping hands")},
    {0x1F64F, "folded_hands", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Folded hands")},
    {0x2764, "heart", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Red heart")},
    {0x1F389, "party", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Party popper")},
    {0x2615, "coffee", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Hot beverage")},
    {0x1F525, "fire", QT_TRANSLATE_NOOP("CoreSmileyListModel", "Fire")},
};

} // namespace

// The descriptions are translated here and then kept, so a translator has to be installed before
// the model is made; one installed later changes nothing in it.
CoreSmileyListModel::CoreSmileyListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_smileys.reserve(int(std::size(smileyEntries)));
    for (const SmileyEntry &entry : smileyEntries) {
        // fromUcs4 reads from an array with a length, hence the array of one; it makes the
        // surrogate pair where one is needed.
        const char32_t codePoint[] = {entry.codePoint};
        m_smileys.append({QString::fromUcs4(codePoint, 1), QString::fromLatin1(entry.fileName) + QStringLiteral(".png"),
                          QCoreApplication::translate("CoreSmileyListModel", entry.description)});
    }
}

CoreSmileyListModel::~CoreSmileyListModel() = default;

int CoreSmileyListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_smileys.size();
}

QVariant CoreSmileyListModel::data(const QModelIndex &index, int role) const
{
    // An index that is invalid, out of range or of another model gives an empty variant instead of
    // a read past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Smiley &smiley = m_smileys.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return smiley.text;
    case FileNameRole:
        return smiley.fileName;
    case Qt::ToolTipRole:
    case DescriptionRole:
        return smiley.description;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreSmileyListModel::roleNames() const
{
    // The inherited names stay, so a delegate can use "display" as well as "text" for the emoji.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TextRole, "text");
    names.insert(FileNameRole, "fileName");
    names.insert(DescriptionRole, "description");
    return names;
}

QString CoreSmileyListModel::getSmileyImgTag(const QString &fileName, int width, int height) const
{
    // The comparison is exact and minds case: "joy.png" is found, "joy" and "Joy.png" are not.
    const auto known = std::find_if(m_smileys.cbegin(), m_smileys.cend(),
                                    [&fileName](const Smiley &smiley) { return smiley.fileName == fileName; });
    // A width or height of zero or less gives no tag either, so callers must be ready for an empty
    // text even with a known name.
    if (known == m_smileys.cend() || width <= 0 || height <= 0)
        return QString();
    // The name and the emoji come from the list entry, not from the caller. Entries hold no
    // quotes, angle brackets or percent signs, so they need no escaping and cannot disturb the
    // later arg() calls; a table row with such characters would break this.
    return QStringLiteral("<img src=\"qrc:/smileys/%1\" width=\"%2\" height=\"%3\" alt=\"%4\"/>")
        .arg(known->fileName)
        .arg(width)
        .arg(height)
        .arg(known->text);
}
