#pragma once

// The content of the Voice mail settings page: every item mirrors one
// setting of the account's voice-mail service. An item shows what the
// service holds and follows its announcements without sending them back;
// what the user changes goes straight to the service. The provider either
// lets the user turn voice mail on and off here (a switch over the
// settings) or keeps that elsewhere (a column that shows the settings, or
// a note while voice mail is off).
//
// A text field or the ring count keeps what the user chose while the
// provider takes it, so that the old value does not come back in between.
// A number or e-mail address that does not pass the check stays in its
// field as typed, with the reason, and is not sent.

#include "settings/model/SettingsPageContent.h"

#include <QHash>
#include <QPointer>
#include <QString>

class MessageBoxDialog;
class SettingsItem;
class VoiceMailService;
class VoteAggregator;

class VoiceMailSettingsContent : public SettingsPageContent
{
    Q_OBJECT

public:
    explicit VoiceMailSettingsContent(QObject *parent);
    ~VoiceMailSettingsContent() override;

    void setActive(bool active) override;
    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

    // Client configuration 155 names the page's form; this value selects the
    // column form (voice mail is turned on and off at the provider).
    static constexpr const char *ColumnFormValue = "portal";
    // Client configurations of the ring count's range.
    static constexpr int RingsMinimumConfiguration = 254;
    static constexpr int RingsMaximumConfiguration = 255;

    MessageBoxDialog *failureBox() const;

    // An e-mail address the provider can send to: name@domain with a
    // dotted domain, no spaces, at most 254 characters.
    static bool isAcceptableAddress(const QString &text);

private:
    void buildVoiceMailItems(SettingsItem *root, const SettingsContext &context);
    void buildVoiceMailOffItems(SettingsItem *root);
    void rebuildColumn(SettingsItem *root, const SettingsContext &context, bool enabled);
    SettingsItem *addFlag(int type, int textId, int setting, SettingsItem *parent, bool inverted = false);
    SettingsItem *addText(int type, int textId, SettingsItem *parent);
    void onRequestFinished(SettingsItem *root, int error);
    // The provider announced `text` for the setting of `item`.
    void showAnnounced(SettingsItem *item, const QString &text);
    // The provider answered every request: what it holds is shown.
    void settleSentValues();
    bool editText(SettingsItem *item, int setting, const QString &text);

    // What an item shows instead of the provider's value: a value sent and
    // not answered yet, or a text that did not pass the check (refused).
    struct KeptText {
        QPointer<SettingsItem> item;
        QString text;
        bool refused = false;
    };

    QPointer<VoiceMailService> m_service;
    QPointer<VoteAggregator> m_availabilityVote;
    QPointer<MessageBoxDialog> m_messageBox;
    // By text id.
    QHash<int, KeptText> m_kept;
};
