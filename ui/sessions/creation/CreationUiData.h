#pragma once

// A creation tab: the form in which the user prepares something new (a
// chat, a space, a contact, a group, a room invitation) before any core
// session exists. Shown as a tab of the main window or in a communications
// window of its own; the tab closes itself by going (deleteLater), and the
// tabs model and the window that shows it follow its going.
//
// This holds what the pages and the window need of the tab: its mode and
// title (the mode's name, following the language), its text-field actions,
// the contact card of a new contact, the people chosen (with the search
// that finds them and a preview of the chat that exists with them), the
// operations that finish the work and the closing rule. A finishing
// operation the core refuses keeps the tab and what the user entered, and
// says why (errorText); only a success lets the tab go.

#include "ui/sessions/tabs/TabData.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

class ChatConversation;
class ChatMessageModel;
class ChatMessageProxy;
class CommsWindowHost;
class Contact;
class ContactCardData;
class CoreAccount;
class CoreContactSelection;
class MessageBoxDialog;
class QAbstractItemModel;
class SearchManager;
class TextFieldActionsHandler;
class TextSelectionHelper;

class CreationUiData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeNameChanged)
    Q_PROPERTY(bool hasInputData READ hasInputData WRITE setHasInputData NOTIFY hasInputDataChanged)
    Q_PROPERTY(QObject *contactCardData READ contactCardObject CONSTANT)
    Q_PROPERTY(QString source READ getSource CONSTANT)
    Q_PROPERTY(QObject *contactSelectionModel READ contactSelectionObject CONSTANT)
    Q_PROPERTY(QObject *contactModel READ contactModel NOTIFY contactModelChanged)
    Q_PROPERTY(QObject *selectionHandler READ selectionHandler NOTIFY selectionHandlerChanged)
    Q_PROPERTY(QVariantList searchResults READ searchResults NOTIFY searchResultsChanged)
    Q_PROPERTY(QObject *messageModel READ messageModel NOTIFY messageModelChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int maxGroupNameLength READ maxGroupNameLength CONSTANT)
    Q_PROPERTY(QString spaceName READ spaceName NOTIFY spaceNameChanged)
    Q_PROPERTY(QString initialText READ initialText NOTIFY initialTextChanged)
    Q_PROPERTY(bool hasInvalidNames READ hasInvalidNames NOTIFY hasInvalidNamesChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QObject *smileyModel READ smileyModel CONSTANT)
    Q_PROPERTY(QObject *profilePictureHelper READ profilePictureHelper CONSTANT)
    Q_PROPERTY(QObject *textSelectionHelper READ textSelectionHelperObject CONSTANT)
    Q_PROPERTY(QObject *configXML READ configXml CONSTANT)

public:
    // mode: a CreationUiModes::Mode. Neither the controller nor the account
    // is owned.
    CreationUiData(CommsWindowHost *uiController, CoreAccount *coreContext, int mode, QObject *parent = nullptr);
    ~CreationUiData() override;

    // The longest name a new contact group may have.
    static constexpr int MaxGroupNameLength = 256;
    // The longest text a tab takes to start with; the rest is cut.
    static constexpr int MaxInitialTextLength = 8192;

    int mode() const { return m_mode; }
    int maxGroupNameLength() const { return MaxGroupNameLength; }
    // The page of the mode (a qrc URL); empty for a value that is no mode.
    QString getSource() const;
    // The translated name of the mode; empty for a value that is no mode.
    QString modeName() const;

    // Whether the page holds anything the user typed or chose.
    bool hasInputData() const { return m_hasInputData; }
    void setHasInputData(bool hasInput);

    // The card of the new contact (owned): in add mode, its saving adds the
    // contact and closes the tab.
    ContactCardData *contactCardData() const { return m_contactCardData; }

    // Handed to the window that shows the tab (owned).
    TextFieldActionsHandler *textFieldActionsHandler() const { return m_textFieldActions; }
    // The selection across the preview's messages, which Copy takes (owned).
    TextSelectionHelper *textSelectionHelper() const { return m_textSelectionHelper; }

    // The smileys a first message may carry (the account's); null, logged,
    // without an account.
    QObject *smileyModel() const;
    // The UI controller's helpers the page shows people with; null once
    // the controller is gone.
    QObject *profilePictureHelper() const;
    QObject *configXml() const;
    // The main window's single-click mode, followed while both live; false
    // without a main window.
    bool singleClickMode() const { return m_singleClickMode; }

    // The people chosen (owned): the recipients of a chat or invitation,
    // the members of a group or space.
    CoreContactSelection *target() const { return m_contactSelection; }
    SearchManager *searchManager() const { return m_searchManager; }
    QObject *contactModel() const;
    QObject *selectionHandler() const;
    // The people the search finds now and nobody chose yet, each as a map
    // of contact (the object), name, address and presenceColor (the style
    // colour of their presence).
    QVariantList searchResults() const { return m_searchResults; }
    // The preview of the chat that exists with the chosen people, or null
    // before anyone was chosen.
    QObject *messageModel() const;
    ChatConversation *previewConversation() const;

    QString searchText() const { return m_searchText; }
    // Searches the people in the modes that choose people.
    void setSearchText(const QString &text);
    // The name of the new space; the name of a new conversation.
    QString spaceName() const { return m_spaceName; }
    QString conversationName() const { return m_spaceName; }
    void setSpaceName(const QString &name);
    // The text the page starts with (a first message, a space's name), as
    // plain text of at most MaxInitialTextLength characters; a space's tab
    // takes it as its name too.
    QString initialText() const { return m_initialText; }
    void setInitialText(const QString &text);
    // Adds the contacts (core contacts; other objects are skipped) to the
    // people chosen, each once, in one change.
    void preselectContacts(const QList<QObject *> &contacts);
    void addInitialContacts(const QList<Contact *> &contacts);
    // Whether a chosen address is no valid address.
    bool hasInvalidNames() const;
    // Why the last finishing operation failed; empty after a success or
    // before any.
    QString errorText() const { return m_errorText; }

    // The finishing operations. Each checks what the page sends, asks for
    // the work to be done and lets the tab go when it was; otherwise the
    // tab stays and errorText says why.
    // A chat with the people, started by sending the text
    // (startChatRequested; its receiver answers with finishRequest).
    Q_INVOKABLE void startChatAndCloseUi(const QString &text);
    // A space with the people and the name
    // (startConferaConversationRequested).
    Q_INVOKABLE void startConferaConversationAndCloseUi(const QString &name);
    // A contact group of the name (trimmed, 1 to MaxGroupNameLength
    // characters) with the chosen contacts.
    Q_INVOKABLE void createGroupAndCloseUi(const QString &name);
    // Invites the people to the user's own room.
    Q_INVOKABLE void sendMyRoomInviteAndCloseUi();
    // The answer to a request this tab sent: 0 lets the tab go, any other
    // result code keeps it and shows the code's text.
    void finishRequest(int resultCode);

    // The user closes the tab. Without input the tab goes (deferred) and
    // false is answered: whoever shows it follows the tab's going. With
    // input a discard question opens (or comes forward) and false is
    // answered; only its acceptance lets the tab go.
    Q_INVOKABLE bool closeIfDone();
    bool closeUi() override { return closeIfDone(); }
    // The open discard question, or null.
    MessageBoxDialog *discardQuestion() const;

signals:
    void hasInputDataChanged();
    // The language changed.
    void modeNameChanged();
    void messageModelChanged(QObject *model);
    void selectionHandlerChanged();
    void contactModelChanged();
    void searchTextChanged(const QString &text);
    void searchResultsChanged();
    void startChatRequested(const QString &text);
    void startConferaConversationRequested(const QString &name);
    void spaceNameChanged(const QString &name);
    void initialTextChanged();
    void hasInvalidNamesChanged();
    void errorTextChanged();

public slots:
    // Rebuilds the preview of the chat with the chosen people.
    void onContactSelectionChanged();
    // Keeps the people the search finds (searchResults).
    void registerSearchQueries();

private slots:
    void setSingleClickMode(bool singleClickMode);

private:
    QObject *contactCardObject() const;
    QObject *textSelectionHelperObject() const;
    void followSingleClickMode();
    QObject *contactSelectionObject() const;
    void makeContactCard();
    void makeSearchManager();
    bool choosesPeople() const;
    // Checks that people are chosen and valid; otherwise says why.
    bool checkPeople();
    void setErrorText(const QString &text);

    QPointer<CommsWindowHost> m_uiController;
    QPointer<CoreAccount> m_coreContext;
    const int m_mode;
    bool m_hasInputData = false;
    TextSelectionHelper *m_textSelectionHelper = nullptr;
    TextFieldActionsHandler *m_textFieldActions = nullptr;
    ContactCardData *m_contactCardData = nullptr;
    CoreContactSelection *m_contactSelection = nullptr;
    SearchManager *m_searchManager = nullptr;
    QPointer<ChatConversation> m_previewConversation;
    ChatMessageModel *m_previewMessages = nullptr;
    ChatMessageProxy *m_messageProxy = nullptr;
    QVariantList m_searchResults;
    QString m_searchText;
    QString m_spaceName;
    QString m_initialText;
    QString m_errorText;
    bool m_hadInvalidNames = false;
    bool m_singleClickMode = false;
    QPointer<MessageBoxDialog> m_discardQuestion;
};
