/*
 * Folds a needle once, so that holdsAt can compare it with many texts.
 */
#include "commscore/search/CoreFoldedText.h"

namespace CoreFoldedText {

QString asciiFolded(const QString &text)
{
    QString folded(text.size(), Qt::Uninitialized);
    ushort *out = reinterpret_cast<ushort *>(folded.data());
    const ushort *in = reinterpret_cast<const ushort *>(text.constData());
    for (int i = 0; i < text.size(); ++i) {
        // One character beyond ASCII voids the whole answer, not just that character.
        if (in[i] >= 0x80)
            return QString();
        out[i] = fold(in[i]);
    }
    return folded;
}

} // namespace CoreFoldedText
