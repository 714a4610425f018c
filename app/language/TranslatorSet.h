#pragma once

// The application's translators, one per kind: kinds 0, 1 and 2 are the
// client's translation files (loaded from a file name and a folder), kind 3
// is the core library's translator, kind 4 Qt's own texts (standard buttons
// and dialogs) from the system's Qt translations. install() installs a kind the first time
// and reloads it in place on every later call; the translators are children
// of the set and live as long as it does. GUI thread only.

#include <QMap>
#include <QObject>
#include <QPointer>

class QTranslator;

class TranslatorSet : public QObject
{
    Q_OBJECT

public:
    static constexpr int CoreTranslatorKind = 3;
    static constexpr int OptionalTranslatorKind = 2;
    static constexpr int QtTranslatorKind = 4;

    explicit TranslatorSet(QObject *parent = nullptr);
    ~TranslatorSet() override;

    // True when the kind's translations are in place (always for kind 3);
    // false when loading failed or, for kinds 2 and 4, when there is no file.
    bool install(int kind, const QString &fileName, const QString &directory);

    // The kind's translator, null when it has none.
    QTranslator *translator(int kind) const;

private:
    QMap<int, QPointer<QTranslator>> m_translators;
};
