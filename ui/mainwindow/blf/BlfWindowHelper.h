#pragma once

// The ring alert of the busy-lamp-field window: it watches the line state of
// every monitored contact of its list, tells the window when some line
// starts or stops ringing (ringingChanged) and plays the ring sound (the
// account's stored setting 72 names its file) while a line rings, the sound
// is allowed (stored settings 28, 21 and 24) and no communication keeps it
// silent (start() to stop()).
//
// The watch list follows the list's rows as they are inserted, removed or
// reset: a line added while the client runs rings like the others, and a
// ringing line that leaves the list goes silent.

#include <QHash>
#include <QObject>
#include <QPointer>

class Contact;
class CoreAccount;
class CoreResourceHandleFromSetting;
class QAbstractItemModel;

class BlfWindowHelper : public QObject
{
    Q_OBJECT

public:
    // Contact::LineRinging: the only state that rings.
    static constexpr int RingingState = 3;
    // The account's stored settings the sound follows.
    static constexpr int ShownSetting = 21;
    static constexpr int AlertWhenHiddenSetting = 24;
    static constexpr int SoundEnabledSetting = 28;
    static constexpr int SoundPathSetting = 72;

    // contactsModel lists the monitored contacts under role 333; neither it
    // nor the account is owned.
    BlfWindowHelper(CoreAccount *coreContext, QAbstractItemModel *contactsModel, QObject *parent = nullptr);
    ~BlfWindowHelper() override;

    CoreResourceHandleFromSetting *alertSound() const { return m_alertSound; }
    bool isActive() const { return m_active; }
    bool isSoundEnabled() const { return m_soundEnabled; }
    // Whether some watched line rings now.
    bool isAnyLineRinging() const;
    // The watched lines' states by contact key.
    QHash<int, int> lineStates() const { return m_lineStates; }

public slots:
    // Watches every row of the list, then makes the sound (on the first
    // call) and applies the sound settings.
    void refresh();
    // A communication needs the user: the ring stays silent until stop().
    void start();
    void stop();
    // Reads the sound settings again (settingsReapplied first, so the sound
    // takes a changed file).
    void applySoundSetting();

signals:
    void ringingChanged(bool anyLineRinging);
    void settingsReapplied();

private slots:
    void onLineStateChanged();
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onModelAboutToBeReset();
    void onModelReset();

private:
    void watchRows(int first, int last);
    void forget(Contact *contact);
    // Starts the sound while a line rings and the sound may play, stops it
    // otherwise. contactKey names the line that changed (-1: none).
    void evaluateSound(int contactKey);

    CoreResourceHandleFromSetting *m_alertSound = nullptr;
    QHash<int, int> m_lineStates;
    QHash<int, QPointer<Contact>> m_watched;
    QPointer<QAbstractItemModel> m_contactsModel;
    bool m_active = false;
    bool m_soundEnabled = false;
    QPointer<CoreAccount> m_coreContext;
};
