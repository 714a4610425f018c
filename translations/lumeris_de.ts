<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Erstellt mit Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Edition: %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Geben Sie einen Namen für dieses Konto ein:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Geben Sie einen neuen Namen für dieses Konto ein:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Konto benennen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Konto umbenennen</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Anrufdienste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Einstellungen für eingehende Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Einstellungen für ausgehende Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Mit %1 anrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Vom Tischtelefon anrufen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Nummer wählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Nach Verfügbarkeit sortieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Offline-Kontakte anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Profilbilder anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Webportal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Meeting starten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Meeting-Link kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Meeting-Link per E-Mail senden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Gasteinladung kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Gasteinladung per E-Mail senden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Gastlink zurücksetzen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 5</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 6</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Chatverlauf-Eintrag 7</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Meetingraum-Option 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Meetingraum-Option 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Meetingraum-Option 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Meetingraum-Aktion 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Meetingraum-Aktion 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Voicemail anrufen</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Konnektoren</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Meeting wechseln</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>Sie nehmen bereits an einem Meeting teil. Möchten Sie es verlassen und dem neuen Meeting beitreten?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Verlassen und beitreten</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>Die Anmeldung war nicht erfolgreich. Überprüfen Sie Ihren Benutzernamen und Ihr Passwort, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>Ihr Konto ist gesperrt. Wenden Sie sich an Ihren Dienstanbieter, um es entsperren zu lassen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>Der Proxyserver hat die Verbindung abgelehnt. Überprüfen Sie Ihre Proxyeinstellungen, und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>Sie wurden abgemeldet, da Ihre Anmeldedaten nicht mehr akzeptiert werden. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>Sie wurden abgemeldet. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Netzwerk nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>Das Netzwerk ist nicht verfügbar. Der Client stellt die Verbindung wieder her, sobald es wieder verfügbar ist.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Ihr Dienst umfasst diesen Client nicht. Wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Der Client versucht, die Verbindung wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>Der Server ist nicht erreichbar oder konnte nicht als vertrauenswürdig eingestuft werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>Der Dienst ist momentan nicht verfügbar. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>Die Kommunikationssitzung konnte nicht gestartet werden. Stellen Sie sicher, dass in Ihren Datenordner geschrieben werden kann, und starten Sie den Client dann neu.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>Das Fenster kann nicht dargestellt werden. Melden Sie sich ab und wieder an, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>Das Fenster kann nicht dargestellt werden. Beenden Sie den Client und starten Sie ihn neu, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Anzeigeproblem</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Ihre Änderungen werden bei der nächsten Anmeldung wirksam.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Ihre Änderungen werden beim nächsten Start des Clients wirksam.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>Die Diagnosedateien wurden geschrieben. Sie finden sie im Diagnoseordner.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden: Auf diesem Computer ist kein Webbrowser eingerichtet, der sie anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Das Upgrade wird installiert. Bitte warten...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>Das Upgrade wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>Das Upgrade wurde installiert. Es wird beim nächsten Start wirksam.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>Das Upgrade konnte nicht installiert werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>Sie können die Installation wiederholen oder die heruntergeladene Datei selbst installieren.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Upgrade von </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Upgrade fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Installation wiederholen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Heruntergeladenes Installationsprogramm öffnen</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>%1 an %2 übergeben?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Besetztlampenfeld ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Diese Meldung wieder anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>Das Fenster „%1“ wird ausgeblendet. Sie können es über das Menü des Hauptfensters oder in den Einstellungen unter „%2“ wieder einblenden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Besetztlampenfeld</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Besetztlampenfeld</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 klingelt</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>Der Anruf wurde beendet.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Von diesem Computer anrufen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Von meinem Tischtelefon anrufen</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Anrufen über</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>Sie haben die Datei von %1 abgelehnt</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 schreibt…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 schreiben…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 hat die Datei abgelehnt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>%1 wurde empfangen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 wartet darauf, dass die andere Seite sie annimmt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 wartet darauf, angenommen zu werden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Einige Dateien wurden nicht gesendet: Dateien dieser Art dürfen nicht geteilt werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>Diese Unterhaltung wurde geändert: Einige ihrer Funktionen sind möglicherweise nicht mehr verfügbar.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>Die Gegenseite sieht Chatnachrichten während dieser Sitzung möglicherweise nicht.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 ist ein Programm oder ein Skript und wird nicht geöffnet. Zeigen Sie die Datei im Ordner an, um sie anzusehen.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 wurde um %2 zum Chat hinzugefügt</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 wurde um %2 aus dem Chat entfernt</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 ist dem Chat um %2 beigetreten</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 hat den Chat um %2 verlassen</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 wurde um %2 in den Chat eingeladen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>Dieser Anruf wird aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>Die Nachrichten dieses Chats werden von Ihrem Anbieter gespeichert.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 hat um %2 einen Link geteilt: %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>Sie haben um %1 begonnen, Ihren Bildschirm zu teilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>Sie haben um %1 aufgehört, Ihren Bildschirm zu teilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 hat um %2 begonnen, den Bildschirm zu teilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 hat um %2 aufgehört, den Bildschirm zu teilen</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>Die Bildschirmfreigabe endete um %1 an ihrer Zeitgrenze von %n Minute</numerusform>
            <numerusform>Die Bildschirmfreigabe endete um %1 an ihrer Zeitgrenze von %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>Die Bildschirmfreigabe ist um %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>Meeting-ID: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Meeting-Kennwort: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Per Telefon an %1 teilnehmen:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Zugangscode: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Online am Meeting teilnehmen:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>Neu bei Meetings? Bereiten Sie sich unter %1 vor</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>Sie sind in meinen Meetingraum eingeladen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Treten Sie meinem Meetingraum bei:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>Bis dann.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Treffen Sie mich in %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Einladung zu %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Nummer: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Besprechungsdetails</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>Befehl nicht ausgeführt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>Der Befehl für %1 konnte nicht ausgeführt werden: Die Verbindung ist nicht bereit. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Übergeben oder zusammenführen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>%1 an %2 übergeben oder beide zu einer Kommunikation zusammenführen?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>%1 zu diesem Anruf einladen oder eine neue Kommunikation mit Ihnen beiden beginnen?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Zur Unterhaltung hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>Ein Gruppenchat mit allen Beteiligten wird gestartet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>Eine Telefonkonferenz mit allen Beteiligten wird gestartet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>%1 zur Gruppe hinzufügen? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>Die Person nimmt dann am Gruppenchat teil.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>Die Person nimmt dann am Gruppenanruf teil.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>Eine gemeinsame Kommunikation mit allen beginnen? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>%1 an %2 übergeben?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>Neue Kommunikation</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Kontaktauswahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>Diese Anfrage kann in dieser Anwendung nicht beantwortet werden.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Kennwort nicht akzeptiert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>Das Kennwort wurde zu oft abgelehnt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Kennwortprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>Der Server konnte das Kennwort nicht prüfen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Anfrage nicht abgeschlossen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>Die Anfrage konnte nicht abgeschlossen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Anfrage zurückgezogen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>Die Anfrage wurde zurückgezogen. Sie müssen nichts weiter tun.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sitzungen beendet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>Diese Sitzungen konnten nicht fortgesetzt werden:
%1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The message could not be delivered to everyone in the chat.</source>
        <translation>Die Nachricht konnte nicht an alle Teilnehmer des Chats zugestellt werden.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Gast wartet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Jemand möchte dieser Sitzung als Gast beitreten.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Einlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>Die Mitglieder dieses Bereichs:
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Eingehende Anfrage</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Wartung des Dienstes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Ihr Anbieter führt Wartungsarbeiten durch. Einige Funktionen sind möglicherweise kurzzeitig nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Hinweis zum Dienst</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Ihr Anbieter hat den Anrufdienst neu gestartet. Laufende Anrufe waren nicht betroffen.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>Eine Sitzung konnte nach dem Zurücksetzen der Verbindung nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 hat die Sitzung verlassen.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Ihr Anbieter hat dies nicht erlaubt: %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Anruflimit erreicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>Sie haben so viele Anrufe, wie Ihr Konto erlaubt. Beenden Sie einen Anruf, bevor Sie einen weiteren beginnen oder annehmen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Teilnehmerlimit erreicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>Die Unterhaltung hat so viele Teilnehmer, wie sie aufnehmen kann. Niemand sonst kann beitreten.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Sitzungslimit erreicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>Sie haben so viele offene Sitzungen, wie Ihr Konto erlaubt. Schließen Sie eine, bevor Sie eine weitere öffnen.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Anrufqualität</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>Die Verbindung dieses Anrufs ist schlecht. Die Gegenseite hört Sie möglicherweise schlecht.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Unbekannter Anrufer</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 ruft an. Möchten Sie den Anruf annehmen? Ihr aktueller Anruf wird gehalten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 wartet auf Sie. Möchten Sie diese Sitzung jetzt übernehmen?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>Die Gegenseite ist besetzt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>Die Gegenseite hat den Anruf abgelehnt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>Die Gegenseite hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>Kein Anruf aktiv</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Mit dem Audio dieses Computers teilnehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Von der Besprechung anrufen lassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Per Telefon einwählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Ohne Audio teilnehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Über ein Raumsystem teilnehmen</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Eingehender Videoanruf</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Anruf wird aufgebaut…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Es klingelt…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>Diese Kommunikation wurde beendet</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>Anruf beenden und diesen Tab schließen?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>Anruf beenden und dieses Fenster schließen?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>%1 ist zu groß zum Senden. Dateien bis %2 MB können gesendet werden.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>Dateien, die nicht gesendet werden können</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>Dateien dieser Arten können nicht gesendet werden: %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>Möchten Sie den Chatverlauf dieser Unterhaltung löschen? Die Nachrichten lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Besprechung beendet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>Der Organisator hat die Besprechung beendet. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Sitzung beendet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>Die Sitzung wurde beendet. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Aus der Besprechung entfernt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>Sie wurden aus der Besprechung entfernt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Unterhaltung beendet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>Die Gegenseite hat die Unterhaltung beendet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 hat die Unterhaltung beendet.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>Die Freigabe wurde nach ihrem Zeitlimit von %n Minute beendet.</numerusform>
            <numerusform>Die Freigabe wurde nach ihrem Zeitlimit von %n Minuten beendet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>Die Freigabe ist fehlgeschlagen und kann nicht erneut gestartet werden.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>Diese eingeschränkte Sitzung verlassen? Als Eigentümer beenden Sie sie für alle.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>Diese eingeschränkte Sitzung verlassen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>Der Anruf ist noch nicht verbunden. Trotzdem verlassen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>In dieser Sitzung läuft eine Freigabe. Beenden und verlassen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>Diese Gruppenunterhaltung gehört Ihnen. Verlassen? Sie läuft ohne Sie weiter.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Eingeschränkte Sitzung verlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Besprechung verlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Unterhaltung verlassen</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Klingelt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Anruf wird aufgebaut…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>Gehalten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <location line="+63" />
        <source>, </source>
        <comment>between the names of a session's participants</comment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 and %2 more</source>
        <comment>three participants' names and how many others</comment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Gruppenunterhaltung</translation>
    </message>
    <message>
        <location line="-119" />
        <source>%1: %2</source>
        <comment>a label and a session's title</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Not transferable</source>
        <translation>Nicht übergebbar</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <location line="+111" />
        <source>%1, %2 (%3)</source>
        <comment>the first words of two sessions' titles and how many more sessions there are</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <location line="-183" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Anruf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (für %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (Führungskraft: %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (Meeting)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>Mein Meeting</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Chat mit %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(gesperrt)</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindow.cpp" line="+410" />
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Communication %1</source>
        <translation>Kommunikation %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Kommunikationsfenster</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, Video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, Freigabe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, Aufzeichnung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, gehalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, eingehender Anruf</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, Kontaktkarte wird bearbeitet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, Kontaktkarte wird angezeigt</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Besprechung verlassen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>In meinen Raum einladen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Halten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Jemand anderes…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Parken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Aufnahme anhalten</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Tab anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Anruferinformationen</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Gruppenunterhaltung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Kommunikation %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Beim Meetingdienst anmelden</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>Nicht im Verzeichnis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>Das Verzeichnis hat keinen Eintrag für diesen Kontakt.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Aus dem Verzeichnis hinzufügen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>Das Verzeichnis kennt %1 %2. Den neuen Kontakt mit den Angaben aus dem Verzeichnis füllen, einschließlich der Chat-Adresse?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>Das Verzeichnis kennt %1 %2. Den neuen Kontakt mit den Angaben aus dem Verzeichnis füllen?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Aus dem Verzeichnis übernehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>Das Verzeichnis hat Angaben zu %1 %2. Die Angaben des Kontakts durch sie ersetzen?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Bereits in Ihren Kontakten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>Diese Adresse gehört zu %1, der bzw. die bereits in Ihren Kontakten ist.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Geben Sie eine Telefonnummer ein: Ziffern, bei Bedarf mit + * #.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Geben Sie eine E-Mail-Adresse wie name@example.com ein.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>…</source>
        <extracomment>Ends a name cut short in the question before a contact is deleted</extracomment>
        <translation>…</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Delete contact</source>
        <extracomment>Title of the question before a contact is deleted</extracomment>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>Möchten Sie %1 aus Ihren Kontakten löschen?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>Dieser Kontakt wurde gelöscht. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Kontakt gelöscht</translation>
    </message>
</context>
<context>
    <name>ContactPickDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ContactPickDialog.cpp" line="+136" />
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite the contacts below</source>
        <translation>Die folgenden Kontakte einladen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Ohne Einladungen starten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Teilnehmerzahl begrenzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Kontakte:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>Höchstens %n Teilnehmer</numerusform>
            <numerusform>Höchstens %n Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Sitzung benennen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Sitzung einrichten</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>Die Kontakte werden eingeladen, sobald die Sitzung begonnen hat.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>Zu Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Aus Gruppe &amp;entfernen</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Kontakte entfernen</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Fax öffnen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Als ungehört markieren</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Zurückrufen</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Als gehört markieren</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Kontakt entfernen</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Meinen Raum öffnen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>Einstellungen für meinen Raum...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Meinen Raum starten</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Standort ändern...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Bild ändern...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Anrufe anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Voicemail anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Voicemail aktualisieren</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Audio</source>
        <comment>active communications menu</comment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>CoreAction</name>
    <message>
        <location filename="../commscore/actions/CoreAction.cpp" line="+20" />
        <source>Pick Up</source>
        <translation>Anruf heranholen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Aufschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Vom Tischtelefon anrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Bildschirm freigeben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Raum beitreten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>In meinen Raum einladen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Kontaktseite öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Präsenz anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Aus Verlauf entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Kontaktdetails</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Kontakt blockieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Kontaktblockierung aufheben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Anruf parken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Anruf weiterverbinden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Telefonkonferenz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Benutzerdefinierte Präsenz festlegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Im Space chatten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Sofortnachricht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Space beitreten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Space verlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Datei teilen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Zurückrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Webseite öffnen</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris kann Ihre Einstellungen nicht im Ordner %1 speichern. Änderungen, die Sie jetzt vornehmen, gehen verloren, wenn Lumeris beendet wird. Prüfen Sie, ob auf dem Datenträger Platz ist und ob Sie in diesen Ordner schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>Nicht weiterverbinden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Nummer hinzufügen...</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1, %2: %3</source>
        <extracomment>Transfer choice: contact name, kind of phone number, the number</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Durchwahl</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>Die Verbindung zum Server konnte nicht hergestellt werden, während der Netzwerkproxy ermittelt wurde. Überprüfen Sie Ihre Netzwerk- und Proxyeinstellungen, und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Proxyanmeldung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>Der Proxyserver %1 an Port %2 benötigt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>Anmeldung fortsetzen?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Frage zur Anmeldung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Mit diesem Konto ist ein anderes Gerät angemeldet. Möchten Sie sich hier anmelden und die andere Anmeldung beenden?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>Der Server bittet Sie, diese Anmeldung zu bestätigen, bevor er fortfährt.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Hier anmelden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>Der Server benötigt Ihre Aufmerksamkeit, bevor diese Sitzung fortgesetzt werden kann. Wählen Sie „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Melden Sie sich an, bevor Sie Ihr Passwort ändern.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>Das neue Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>Das aktuelle Passwort ist falsch.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Ihr Anbieter erlaubt diesem Client nicht, das Passwort zu ändern.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>Lumeris-Dateien</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Grinsendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Lächelndes Gesicht mit offenem Mund</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Lächelndes Gesicht mit lächelnden Augen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Strahlendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Lachendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Lächelndes Gesicht mit Schweißtropfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Gesicht mit Freudentränen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Leicht lächelndes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Zwinkerndes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Lächelndes Gesicht mit geröteten Wangen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Lächelndes Gesicht mit Heiligenschein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Lächelndes Gesicht mit Herzaugen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Kuss zuwerfendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Sich die Lippen leckendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Gesicht mit herausgestreckter Zunge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Nachdenkliches Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Neutrales Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Augenrollendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Süffisant lächelndes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Gelangweiltes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Enttäuschtes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Weinendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Heulendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Wütendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Vor Angst schreiendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Errötetes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Schlafendes Gesicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Lächelndes Gesicht mit Sonnenbrille</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Klatschende Hände</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Gefaltete Hände</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Rotes Herz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Partyknaller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Heißgetränk</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>Ihre Eingaben gehen verloren. Verwerfen und schließen?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Wählen Sie mindestens eine Person aus.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Einige der Adressen sind ungültig.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Schreiben Sie eine erste Nachricht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Geben Sie einen Gruppennamen mit höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>Neue Kontaktgruppe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>Neuer Bereich</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>Neue Unterhaltung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>In meinen Raum einladen</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Telefon (geschäftlich)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Durchwahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Telefon (privat)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Chat-Adresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Konferenztelefon</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>Konferenz-PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>Vorname (phonetisch)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Nachname (phonetisch)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yahoo ID</source>
        <translation>Yahoo ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>Gruppen-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>E-Mail für Besprechungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>Benutzer-ID für Besprechungen</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Geben Sie Ihr Passwort unter %1 &gt; Erweitert erneut ein.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Erneute Anmeldung mit Ihren neuen Daten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>Der Client meldet sich mit den von Ihnen eingegebenen Daten an.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Wenden Sie sich an Ihren Dienstanbieter, um Ihre Anmeldedaten zu erneuern.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Anmeldung fehlgeschlagen. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>Ihre Anmeldedaten wurden nicht akzeptiert. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>Der Dienst hat die gespeicherten Anmeldedaten abgelehnt. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>Der Dienst hat die gespeicherten Anmeldedaten abgelehnt. %1 Einstellungen jetzt öffnen?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Anrufe sind zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Die Verbindung zum Telefondienst ist unterbrochen. Der Client versucht es weiter; Anrufe funktionieren wieder, sobald der Dienst antwortet.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>Chat und Präsenz sind zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Die Verbindung zum Messaging-Dienst ist unterbrochen. Der Client versucht es weiter; Chat und Präsenz funktionieren wieder, sobald der Dienst antwortet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Ihre Einstellungen zur Anrufweiterleitung sind nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Die Einstellungen zur Anrufweiterleitung Ihres Kontos können zurzeit nicht gelesen oder geändert werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Ihre Voicemail-Einstellungen sind nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Die Voicemail-Einstellungen Ihres Kontos können zurzeit nicht gelesen oder geändert werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>Es gibt ein Problem mit Ihrem Audiogerät.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Prüfen Sie, ob Headset, Mikrofon und Lautsprecher angeschlossen und eingeschaltet sind.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>In Ihrem Konto fehlen Angaben. Geben Sie sie unter %1 ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Einige Dienste Ihres Kontos, etwa die Voicemail, benötigen Angaben, die nur Sie eingeben können. Geben Sie sie unter %1 &gt; Erweitert ein.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Ihre Anrufe und Nachrichten sind nicht verschlüsselt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Ihr Dienstanbieter bietet Verschlüsselung an, hat sie für Ihr Konto aber nicht aktiviert. Andere Personen im Netzwerk können möglicherweise mithören.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>Ihre Netzwerkverbindung ist schlecht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Anrufe können abgehackt klingen oder abbrechen. Gehen Sie näher an Ihren WLAN-Zugangspunkt oder verwenden Sie eine kabelgebundene Verbindung.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>Ihre Kontakte können zurzeit nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Die Kontaktliste wird wieder angezeigt, sobald der Dienst antwortet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>Ihr Kennwort ist abgelaufen. Ändern Sie es jetzt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>Ihr Kennwort läuft bald ab. Ändern Sie es jetzt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>Das Update konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>Die Vorbereitung des Updates ist fehlgeschlagen. Der Client versucht es später erneut.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>Ein Update ist zur Installation bereit.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>Das Update wird installiert, wenn Sie den Client beenden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Ihre Anrufe werden weitergeleitet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Eingehende Anrufe werden an eine andere Nummer weitergeleitet. Anrufweiterleitung ausschalten?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>Das Add-in Ihres Dienstanbieters fehlt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 findet das Add-in nicht, das Ihr Dienstanbieter dafür eingerichtet hat. Bitten Sie Ihren Administrator, es erneut zu installieren.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>Ihr Dienstanbieter hat eine Nachricht für Sie.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Ihr Betriebssystem wird nicht mehr unterstützt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Einige Funktionen könnten nicht mehr funktionieren. Die unterstützten Systeme sind unter %1 aufgeführt.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Einige Ihrer Nachrichten konnten nicht zugestellt werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Nicht zugestellte Nachrichten: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Melden Sie sich erneut an, damit Ihre Dienste weiterlaufen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Ihr Dienstanbieter bittet Sie, sich erneut anzumelden. Melden Sie sich ab und mit Ihren Zugangsdaten wieder an, wenn es Ihnen passt.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>Endbenutzervereinbarung</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>Diese Vereinbarung wird zwischen Ihnen und dem Hersteller von Lumeris geschlossen. Sie gilt für Ihre Nutzung des Lumeris-Desktop-Clients („die Software“). Indem Sie &lt;b&gt;Ich stimme zu&lt;/b&gt; wählen, nehmen Sie sie an. Wenn Sie sie nicht annehmen, wählen Sie &lt;b&gt;Abbrechen&lt;/b&gt; und verwenden Sie die Software nicht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. Was Sie tun dürfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>Sie dürfen die Software auf Computern installieren und verwenden, die Ihnen gehören oder über die Sie die Kontrolle haben, um die Kommunikationsdienste zu nutzen, die Ihr Dienstanbieter Ihnen bereitstellt. Sie dürfen Kopien zu Sicherungszwecken aufbewahren.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. Was Sie nicht tun dürfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>Sie dürfen die Software nicht verkaufen, vermieten oder verleihen, ihre Hinweise nicht entfernen und sie nicht verwenden, um gegen Gesetze zu verstoßen, anderen zu schaden oder sich Zugang zu Systemen und Konten zu verschaffen, die nicht Ihnen gehören.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Ihr Dienst</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Anrufe, Nachrichten, Präsenz, Besprechungen und Voicemail werden von Ihrem Dienstanbieter zu dessen eigenen Bedingungen bereitgestellt. Gebühren, Verfügbarkeit und Support für den Dienst sind eine Angelegenheit zwischen Ihnen und Ihrem Dienstanbieter.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Notrufe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>Die Software ist kein Ersatz für ein gewöhnliches Telefon. Notrufe funktionieren möglicherweise nicht oder übermitteln Ihren Standort nicht, wenn Ihr Netzwerk, die Stromversorgung oder der Dienst ausgefallen ist. Halten Sie eine andere Möglichkeit bereit, um Hilfe zu rufen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. Ihre Daten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>Die Software speichert Ihre Einstellungen und ein Protokoll ihrer eigenen Tätigkeit auf Ihrem Computer. Das Protokoll enthält niemals Ihr Passwort. Was Ihr Dienstanbieter über Ihre Nutzung des Dienstes speichert, richtet sich nach dessen Datenschutzbestimmungen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Updates</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>Die Software kann Updates anbieten. Ein Update kann Funktionen ändern oder entfernen. Diese Vereinbarung gilt auch für Updates, sofern diese nicht mit eigenen Bedingungen bereitgestellt werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. Keine Gewährleistung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>Die Software wird, soweit gesetzlich zulässig, „wie besehen“ und ohne jegliche Gewährleistung bereitgestellt. Der Hersteller haftet, soweit gesetzlich zulässig, nicht für indirekte Schäden oder Folgeschäden, die aus ihrer Nutzung entstehen. Keine Bestimmung dieser Vereinbarung schränkt Rechte ein, die Ihnen das Recht Ihres Landes gewährt und die nicht durch Vereinbarung eingeschränkt werden können.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Beendigung der Vereinbarung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>Diese Vereinbarung endet, wenn Sie gegen sie verstoßen. Sie können sie jederzeit beenden, indem Sie die Software entfernen. Wenn sie endet, müssen Sie die Nutzung der Software einstellen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>Wenn Sie Fragen zu dieser Vereinbarung haben, wenden Sie sich an Ihren Dienstanbieter.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>Am Schreibtisch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>Im Homeoffice</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Öffnet eine Unterhaltung mit einem Klick statt zwei.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Lumeris starten, wenn ich mich am Computer anmelde</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>Was macht ein gutes Passwort aus?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Mein Passwort speichern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Meine Anmeldedaten speichern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Arbeitsmodi verwenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Vor dem Löschen eines Kontakts fragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Vor dem Löschen des Chatverlaufs fragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Beim Ändern meiner Präsenz nach einer Notiz fragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Vor dem Verlassen eines Anrufs fragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Vor dem Starten eines Anrufs oder dem Annehmen einer wartenden Sitzung fragen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Bei neuen Unterhaltungen einen Ton abspielen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Fehler- und Hinweisleisten sofort anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Unterhaltungen mit einem Klick öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Favoriten oben anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Kompakte Listenzeilen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Das erste Wort eines Satzes großschreiben</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Geben Sie ein neues Passwort ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>Die beiden neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(Fehler %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>Der Start mit dem Computer konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>Das Einrichten des Starts mit dem Computer ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Anrufe mit unterdrückter Nummer abweisen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Alle Anrufe weiterleiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Anrufe weiterleiten, wenn ich besetzt bin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Nicht angenommene Anrufe weiterleiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Anrufe weiterleiten, wenn ich nicht erreichbar bin</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Diese Nummern bei meinen Anrufen mitklingeln lassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Ihre Anrufe klingeln gleichzeitig auch an bis zu zehn weiteren Telefonen. Das Telefon, das zuerst abnimmt, erhält den Anruf.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>Diese Nummern nicht klingeln lassen, während ich telefoniere</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Weitere Standorte</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>Weitere Telefone, etwa ein Mobil- oder Festnetztelefon zu Hause, die Ihre Anrufe erreichen können. Anrufe erreichen die eingeschalteten Standorte.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Meine Anrufe an meine weiteren Standorte leiten</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Heimarbeitsplatz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Ihre Anrufe klingeln an einem anderen Telefon, etwa zu Hause oder im Hotel, als wären Sie an Ihrem Arbeitsplatz.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Nummer des Heimarbeitsplatzes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Webseite für eingehende Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Anrufe werden nicht weitergeleitet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>Kein weiteres Telefon klingelt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>Kein weiterer Standort ist eingeschaltet</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Der Anbieter hat die Änderung abgelehnt (Fehler %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Der Anbieter hat nicht rechtzeitig geantwortet. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 ist eingeschaltet, aber keine weitere Nummer klingelt. Fügen Sie eine Nummer hinzu.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1: Keiner ist eingeschaltet, daher erreichen Ihre Anrufe kein weiteres Telefon.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Geben Sie eine Webadresse ein, die mit http:// oder https:// beginnt.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Geben Sie eine Telefonnummer aus Ziffern und Leerzeichen ein, mit + nur am Anfang: mindestens %1 Ziffern, höchstens %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>LeftPaneButtonsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/LeftPaneButtonsModel.cpp" line="+253" />
        <source>Chats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Ein anderes Konto ist noch angemeldet.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>Der Benutzername oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Geben Sie Ihren Benutzernamen ein.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Firmen-Single-Sign-On</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Web-Anmeldung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Telefonnummer und PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Gastzugang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Standardanmeldung</translation>
    </message>
</context>
<context>
    <name>MainWindowController</name>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerQml.cpp" line="+333" />
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>Am Telefon</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>Bin gleich zurück</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Präsentiert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>In einem Meeting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Außer Haus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Präsenzstatus unbekannt</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>Möchten Sie den ausgewählten Eintrag löschen?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>Möchten Sie den %n ausgewählten Eintrag löschen?</numerusform>
            <numerusform>Möchten Sie die %n ausgewählten Einträge löschen?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>Möchten Sie alle Anrufe aus Ihrem Anrufverlauf löschen?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>Möchten Sie alle Ihre Voicemails löschen?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>Möchten Sie %1 aus Ihren Kontakten löschen?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>Möchten Sie die ausgewählten Kontakte löschen?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerCalls.cpp" line="+194" />
        <location line="+10" />
        <location line="+45" />
        <location line="+10" />
        <source>Call</source>
        <extracomment>Title of the box that asks before calling a number from elsewhere
----------
Button that starts the call the box asks about
----------
Title of the box that asks before calling the selected contact</extracomment>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>Möchten Sie %1 anrufen?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>Ein neuer Gastlink ersetzt den aktuellen: Gäste mit dem alten Link, auch diejenigen, die in der Lobby Ihres Raums warten, können nicht mehr teilnehmen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>Ein neuer Gastlink ersetzt den aktuellen: Gäste mit dem alten Link können nicht mehr teilnehmen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Gastlink zurücksetzen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Link zurücksetzen</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>Diese Unterhaltung ist nicht mehr verfügbar.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Klingelton auswählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Tondateien (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Diese Audiogeräte verwenden</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Klingeln auf</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Diese Kamera verwenden</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Mit einem Anruf bei der Mailbox testen</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>Die gewählte Tondatei ist nicht mehr da; stattdessen klingelt der Standardton.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Nur eine Tondatei (WAV, MP3 oder OGG) mit höchstens 5 MB kann Klingelton sein.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>Die Tondatei kann nicht gelesen werden, daher wird nichts abgespielt.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Wie der Anrufton</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>Das gewählte Gerät ist nicht angeschlossen; bis es zurück ist, wird der Standard verwendet.</translation>
    </message>
</context>
<context>
    <name>MenuBarHandler</name>
    <message>
        <location filename="../menus/handler/ElideMenuText.cpp" line="+17" />
        <source>…</source>
        <comment>ellipsis of a shortened menu text</comment>
        <translation>…</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+259" />
        <source>Profile Shown: %1</source>
        <extracomment>%1 is the shared word for a choice that is on.</extracomment>
        <translation>Profil sichtbar: %1</translation>
    </message>
</context>
<context>
    <name>MenuDefinitions</name>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+437" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>A&amp;nruf</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>K&amp;ommunikation</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Meeting</source>
        <comment>menu title</comment>
        <translation>&amp;Meeting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Card</source>
        <comment>menu title</comment>
        <translation>&amp;Kontaktkarte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>Kontakt&amp;gruppen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Anrufen &amp;als</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>&amp;Voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>Anruf&amp;verlauf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>C&amp;hatverlauf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Voicemail-Ver&amp;lauf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>Mein &amp;Raum</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Freigabe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>&amp;Weiterverbinden mit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Konferenz mit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>Anruf&amp;aufzeichnung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>Zu Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Aus Gruppe &amp;entfernen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Anrufen &amp;mit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>Anmeldung a&amp;bbrechen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>&amp;Raum öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>Anruf&amp;steuerung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>&amp;Lauter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>Lei&amp;ser</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Anrufoption &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Anrufoption &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Anrufoption &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Anruf&amp;funktion starten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>Registerkarte &amp;schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächste Registerkarte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>&amp;Vorherige Registerkarte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>&amp;Meinen Raum öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>&amp;Kontakte anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>&amp;Verzeichnis anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Alle als &amp;gelesen markieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>&amp;Wähltastatur</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Webseite &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>&amp;Besetztlampenfeld</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Anruf&amp;verlauf anzeigen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>Verlauf &amp;löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>C&amp;hatverlauf anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Alle Chats als &amp;gelesen markieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>&amp;Voicemails anzeigen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>Neuer &amp;Kontakt</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Mein Kontakt</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>&amp;Standort ändern...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>&amp;Bild ändern...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>Neuer &amp;Gruppenchat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>Neuer &amp;Bereich</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>Neue Kontaktgr&amp;uppe</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>Kontakt &amp;entfernen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>Anruf an&amp;fordern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>&amp;Hauptfenster anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Wähltastatur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>In &amp;Fenster anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>In &amp;Registerkarte anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>Fenster &amp;ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>Konferenz &amp;sperren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>Konferenz &amp;entsperren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>Vollbild &amp;beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>&amp;Teilnehmer anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Teilnehmer &amp;ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>Alle Teilnehmer &amp;entlassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>Alle Teilnehmer &amp;stummschalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>Stummschaltung aller Teilnehmer &amp;aufheben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>&amp;Besprechungsfenster anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>Freigabe &amp;starten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>Freigabe &amp;pausieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>Freigabe &amp;fortsetzen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>Freigabe &amp;beenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>&amp;Anwendung während der Freigabe anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>Teilnehmern Freigabe &amp;erlauben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>Teilnehmer &amp;kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>&amp;Videovorschau anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>&amp;Videovorschau ausblenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>Besprechung &amp;beenden</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Anruf&amp;funktion beenden</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>Zu &amp;Kontakten hinzufügen</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>Freigabe des T&amp;eilnehmers beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>Kontakt &amp;speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>Bearbeiten &amp;abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>Aus dem Verzeichnis &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>Stumm&amp;schalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>Stummschaltung &amp;aufheben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>&amp;Nachricht senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Entlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Zum &amp;Präsentator machen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>Präsentator&amp;rolle entziehen</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>&amp;Audioanruf</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/MessageBoxDialog.cpp" line="+149" />
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Standard&amp;werte wiederherstellen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Ja, a&amp;lle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>&amp;Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Arbeit)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Mobil)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Privat)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Durchwahl)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Pager)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 (Sonstige)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>: </source>
        <extracomment>Between a number's label and the number, as in &quot;Work phone: +1 555 0101&quot;.</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <location line="+125" />
        <source>Copy to %1</source>
        <comment>contact group</comment>
        <translation>Nach %1 kopieren</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>In Gruppe kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Nach %1 verschieben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>In Gruppe verschieben</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Gruppe ganz nach oben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Gruppe nach oben</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Gruppe nach unten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Gruppe ganz nach unten</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Anruf anzeigen</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Anruf hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Von diesem Computer anrufen</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Tischtelefon-Anruf anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Vom Tischtelefon anrufen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Tischtelefon-Anruf hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Von meinem Tischtelefon anrufen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Geteilten Bildschirm anzeigen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Bildschirm teilen</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Präsenz sichtbar: %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>Ihr Voicemail-Postfach ist voll. Löschen Sie Nachrichten, um Platz für neue zu schaffen.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>Ihr Voicemail-Postfach ist fast voll.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Nicht mehr für Anrufe verwenden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>Für Anrufe verwenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Rückruf, wenn eine besetzte Nummer frei wird</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Eine markierte Nummer per Tastenkürzel anrufen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Markieren Sie eine Telefonnummer in einer beliebigen Anwendung und drücken Sie das Tastenkürzel, um sie anzurufen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Eine andere Anwendung verwendet dieses Tastenkürzel.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Meine Nummer unterdrücken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 ist die Standardanwendung für Anrufe auf diesem Computer.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 ist nicht die Standardanwendung für Anrufe auf diesem Computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Nummern aus anderen Anwendungen bestätigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>Ein Anruf, der über einen Link oder eine andere Anwendung gestartet wird, wartet, bis Sie die Nummer bestätigen.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Der Anbieter hat die Änderung abgelehnt (Fehler %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Der Anbieter hat nicht rechtzeitig geantwortet. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>Die Einstellungen für ausgehende Anrufe konnten nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>Die Bilddatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>Wählen Sie eine Bilddatei, keinen Ordner und keine Verknüpfung.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>Die Bilddatei ist leer.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>Die Bilddatei ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>Die Bilddatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>Die Datei ist kein Bild in einem unterstützten Format (PNG, JPEG, BMP oder GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>Das Bild ist größer als %1 × %1 Pixel.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>Die Bilddatei ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>Das Bild kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>&amp;Aktuelles Passwort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>Neues Passwort &amp;bestätigen:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>Passwort nicht geändert</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Geben Sie Ihr aktuelles Passwort und dann zweimal Ihr neues Passwort ein.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Ihr Passwort wird geändert...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>Ihr Passwort konnte nicht geändert werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>Sie müssen Ihr Passwort ändern, bevor Sie Ihr Konto weiter verwenden können.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Geben Sie ein neues Passwort ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Fehlercode:</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>Die Einstellungen dieser Seite kommen mit einer späteren Version des Clients.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Präsenzstatus</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Präsenzeinstellungen...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Erweiterter Präsenzstatus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>Benutzerdefinierte Status</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>Ihr Präsenzstatus wird wieder automatisch festgelegt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>Ihr Präsenzstatus kann momentan nicht automatisch festgelegt werden.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Inaktiv (von Ihnen festgelegt)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Abwesend (von Ihnen festgelegt)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Verfügbar (von Ihnen festgelegt)</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+33" />
        <location filename="../settings/content/ServicesAgentState.cpp" line="+66" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-2" />
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="-31" />
        <source>Be right back</source>
        <translation>Bin gleich zurück</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Beschäftigt (von Ihnen festgelegt)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Präsentiert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>Konzentriert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>Im Videoanruf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>Mittagspause</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>Im Urlaub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>Remote tätig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Außer Haus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>In einem Meeting</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>Auf dem Arbeitsweg</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Heute nicht mehr erreichbar</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>„Nicht stören“ deaktivieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>Für %1 Minuten</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>Für %n Stunde</numerusform>
            <numerusform>Für %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Teilt den Bildschirm</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Vor %1 Minuten aktiv</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Vor %n Stunde aktiv</numerusform>
            <numerusform>Vor %n Stunden aktiv</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Zuletzt aktiv: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>morgen um %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>Von wo aus arbeiten Sie?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>Ihr Standort wird zusammen mit Ihrer Präsenz übermittelt. Wählen Sie den erkannten Standort oder beschreiben Sie, wo Sie sich befinden.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Erkannter Standort</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Anderer Ort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Beim nächsten Mal erneut fragen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Beschreiben Sie Ihren Standort</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>Keine Zeitzone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Zeitzonen:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Für andere sichtbar: %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Erkannter Standort: %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Erkannter Standort: unbekannt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>Es wird kein Standort angezeigt</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Präsenzanfragen</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>Die Anbietereinstellungen können nicht verwendet werden, daher kann der Client nicht gestartet werden.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>Die Anbietereinstellungen geben den Anwendungsmodus %1 an, der diesem Client unbekannt ist, daher kann er nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Lumeris wird bereits ausgeführt, hat diese Befehlszeile aber nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptDialog.cpp" line="+33" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/framework/window/SharedHelpers.cpp" line="+101" />
        <source>Calling service</source>
        <translation>Anrufdienst</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Messaging-Dienst</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Verzeichnisdienst</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Besprechungsdienst</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Anderer Dienst</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 h %2 min</source>
        <extracomment>A duration: %1 hours (days counted in hours), %2 minutes.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 min</source>
        <extracomment>A duration in minutes.</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 s</source>
        <extracomment>A duration in seconds.</extracomment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This message was removed.</source>
        <translation>Diese Nachricht wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Durchwahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+127" />
        <source> (%1)</source>
        <extracomment>A keyboard shortcut hint after a title; %1 is the key sequence.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <location line="+106" />
        <location line="+41" />
        <source>%1 %2</source>
        <extracomment>A date and a time: %1 is the date, %2 the time.
----------
A history time: %1 is the short day name within the last week, else the date; %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-34" />
        <source>until %1</source>
        <extracomment>The end time of a presence state today; %1 is the time.</extracomment>
        <translation>bis %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Weitere Kontakte</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Moderatoren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail, %1</source>
        <extracomment>A voice mail's length, as in &quot;Voicemail, 0:38&quot;.</extracomment>
        <translation>Voicemail, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Abgelehnter Anruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Auf einem anderen Gerät angenommen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1, %2</source>
        <extracomment>A call's kind and its length, as in &quot;Outgoing call, 5:12&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+81" />
        <location line="+3" />
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Rufnummer unterdrückt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Hub öffnen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>Der Hub ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Lachen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Zwinkern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Traurig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Weinen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>Wütend</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Überrascht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Zunge raus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Kuss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Verwirrt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Müde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Krank</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Engel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Gebrochenes Herz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Klatschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Bier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Kuchen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>Diese Funktion wird in dieser Version nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>Noch keine Nachrichten</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>%1 kann Ihren Dienst momentan nicht erreichen. Anrufe, Chat und Präsenzstatus funktionieren möglicherweise erst wieder, wenn die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Ihr Dienst ist momentan nicht verfügbar. Anrufe, Chat und Präsenzstatus funktionieren möglicherweise erst wieder, wenn er wieder verfügbar ist.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>Dienststatus</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Befehl abgeschlossen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>Der von Ihnen gestartete Befehl wurde abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ResultDialog.cpp" line="+64" />
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Passwort erforderlich</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>Der Server benötigt Ihr Passwort, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>Das Passwort wurde nicht akzeptiert. Geben Sie es erneut ein.</translation>
    </message>
</context>
<context>
    <name>SearchGroupItemsModel</name>
    <message>
        <location filename="../models/search/SearchGroupWatcher.cpp" line="+87" />
        <source>, </source>
        <extracomment>Joins the names of a conversation's participants, as in &quot;Ann, Bob&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4" />
        <source> +%1</source>
        <extracomment>More participants than the names shown, as in &quot;Ann, Bob, Carl +2&quot;.</extracomment>
        <translation> +%1</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind1</name>
    <message>
        <location filename="../models/search/SearchGroupKind1.cpp" line="+23" />
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Weitere Kontakte</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Nachrichten in Spaces</translation>
    </message>
</context>
<context>
    <name>SearchGroupKinds11to13</name>
    <message>
        <location filename="../models/search/SearchGroupKinds11to13.cpp" line="+26" />
        <source>Spaces</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voicemails</source>
        <extracomment>The header of the voice mails found in the history</extracomment>
        <translation>Voicemails</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../models/search/SearchPage.cpp" line="+183" />
        <source>All</source>
        <extracomment>A page of search results: everything found, in groups</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spaces</source>
        <extracomment>A page of search results: the spaces found</extracomment>
        <translation>Spaces</translation>
    </message>
    <message>
        <location line="+3" />
        <source>People</source>
        <extracomment>A page of search results: the people found</extracomment>
        <translation>Personen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>%1 im Hauptfenster anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 zeigt Ihre Anrufe, Nachrichten und Besprechungen in einer Ansicht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Fenster mit den Besetztlampen anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>Mich benachrichtigen, wenn eine überwachte Leitung klingelt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Mit einem Ton benachrichtigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Mit einer Mitteilung benachrichtigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Nur wenn ich verfügbar bin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Überwachte Anrufe mit einem Klick annehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Benachrichtigungston</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Anrufe je nach Verfügbarkeit weiterleiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Agentenstatus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>Sie sind in keiner Warteschlange Mitglied.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Anrufe mit diesem Computer steuern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Anrufe mit meinem Tischtelefon steuern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Nummer des Tischtelefons</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>Nicht weiterleiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Weiterleiten an</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>An die Voicemail weiterleiten</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>Der Agentenstatus konnte nicht geändert werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>Der Steuerungsmodus kann während eines Anrufs nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>Sie sind bei Ihren Warteschlangen angemeldet; deren Anrufe erreichen Sie noch nicht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Anrufe aus Ihren Warteschlangen erreichen Sie.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Anrufe aus Ihren Warteschlangen erreichen Sie nicht.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>Sie schließen die Arbeit zum letzten Anruf ab; der nächste Anruf wartet, bis Sie fertig sind.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>Sie sind von Ihren Warteschlangen abgemeldet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Keine Warteschlangenanrufe</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1: %2</source>
        <comment>agent state with a reason</comment>
        <extracomment>An agent state with its reason: the state, then the reason's name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesBusyLampField.cpp" line="+194" />
        <source>Choose an alert tone</source>
        <translation>Alarmton auswählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Audiodateien (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Sitzungs-Debug</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Klingelton auswählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Audiodateien (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Unbeantwortete Anrufe an die Voicemail senden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Über neue Sprachnachrichten informieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Anmeldung merken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Abwesenheitsnachricht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Rückrufnummer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Anzahl der Klingeltöne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>Wenn ich beschäftigt bin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Anruf an die Voicemail senden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Anruf an meine Nummer weiterleiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Klingeln lassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Übersicht der Anrufdienste öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>Dieser Eintrag ist ungültig.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio und Video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Eingehende Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Ausgehende Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Start und Anmeldung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Anwendungsmodus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Standard-Anrufanwendung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Besetztlampenfeld</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Weiterleitung nach Anwesenheit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Agentenstatus</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Anrufsteuerung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Erweiterungsoptionen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>Weitere Erweiterungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Installierte Erweiterungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Freigabesteuerung</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Freizugebenden Inhalt auswählen</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <location filename="../ui/framework/text/SharedTextFunctions.cpp" line="+13" />
        <location filename="../settings/model/SettingsSection.cpp" line="-22" />
        <source>Hub</source>
        <comment>Name of the view that gathers calls, messages and meetings</comment>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <comment>Name of the start view</comment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not available</source>
        <comment>Menu entry shown in place of a command that cannot be used</comment>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Anrufdienste</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>Das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>Der Benutzername oder das Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>Der Server hat die Sitzung beendet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>Die Datei ist zu groß zum Senden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>Der Kontakt wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>Das Meeting ist bereits beendet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>0</source>
        <comment>Signed offset of zero</comment>
        <translation>0</translation>
    </message>
    <message>
        <location line="+2" />
        <source>+%1</source>
        <comment>Positive signed offset</comment>
        <translation>+%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of range</source>
        <comment>Offset too small to show</comment>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>-%1</source>
        <comment>Negative signed offset</comment>
        <translation>-%1</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%n participants</source>
        <comment>Session information</comment>
        <translation>
            <numerusform>%n Teilnehmer</numerusform>
            <numerusform>%n Teilnehmer</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>Die Sitzung wird an anderer Stelle verwendet (Fehler %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>Die Sitzung ist fehlgeschlagen (Fehler %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>%1 wartend</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>video quality</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>HD</source>
        <comment>video quality</comment>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>SmallListDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/SmallListDialog.cpp" line="+91" />
        <location line="+2" />
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Diese Liste erneut anzeigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>Das Anmeldefenster konnte nicht geöffnet werden. Starten Sie den Client neu. Falls dies erneut auftritt, installieren Sie ihn neu.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>Es ist noch ein Anruf aktiv. Wenn Sie das Programm beenden, wird der Anruf getrennt. Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>Es ist noch ein Anruf aktiv. Wenn Sie sich abmelden, wird der Anruf getrennt. Möchten Sie sich abmelden?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Nutzungsrichtlinie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Ihr Dienstanbieter bittet Sie, seine Nutzungsrichtlinie zu akzeptieren, bevor Sie den Dienst nutzen.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Erneut anmelden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Ihr Dienstanbieter bittet Sie, sich erneut anzumelden. Melden Sie sich jetzt ab und mit Ihrem aktuellen Passwort wieder an.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TextSelectionRange</name>
    <message>
        <location filename="../ui/framework/text/TextSelectionRange.cpp" line="+39" />
        <location line="+6" />
        <source>%1: %2</source>
        <extracomment>A copied chat message: %1 is the sender, %2 the message text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-3" />
        <source>%1 %2</source>
        <extracomment>The time of a copied chat message: %1 is the date, %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>[%1] %2: %3</source>
        <extracomment>A copied chat message: %1 is the date and time, %2 the sender, %3 the message text.</extracomment>
        <translation>[%1] %2: %3</translation>
    </message>
</context>
<context>
    <name>TimelineTabsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/TimelineTabsModel.cpp" line="+96" />
        <source>Recent calls</source>
        <translation>Letzte Anrufe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Sprachnachrichten</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Datei auswählen…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Standardton</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>Kein Ton</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>&amp;Audiogerät</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headset</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Headset</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Speakers</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Lautsprecher</translation>
    </message>
</context>
<context>
    <name>UiController</name>
    <message>
        <location filename="../ui/mainwindow/controller/UiController.cpp" line="+96" />
        <source>...</source>
        <extracomment>Ends a name that was cut to fit a confirmation text</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Please confirm</source>
        <extracomment>Title of the box that asks before an operation on a contact or an account</extracomment>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>das Standardprogramm für Anrufe aus anderen Programmen</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>Die Sitzung wurde auf dieses Gerät verschoben.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n Sitzung wurde auf dieses Gerät verschoben.</numerusform>
            <numerusform>%n Sitzungen wurden auf dieses Gerät verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n Sitzung konnte nicht auf dieses Gerät verschoben werden.</numerusform>
            <numerusform>%n Sitzungen konnten nicht auf dieses Gerät verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Sitzungen verschoben</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>Möchten Sie mit %1 fortfahren?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Möchten Sie %1 als %2 festlegen?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Standardprogramm</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Soll %1 als %2 verwendet werden?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Standardprogramm für Anrufe</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>Möchten Sie %1 löschen?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Mehrere Einträge ausgewählt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>Möchten Sie dies für alle ausgewählten Einträge tun?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Laufender Anruf</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>Neuer Anruf</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>In dieser Unterhaltung findet ein Anruf statt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>Diese Unterhaltung enthält einen Anruf. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>Ein anderer Anruf ist aktiv und wird gehalten. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>Möchten Sie den Anruf starten?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Erforderliches Update</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>Ein erforderliches Update für %1 ist verfügbar. Diese Version kann nicht mehr verwendet werden. Möchten Sie das Update jetzt herunterladen?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>Eine neue Version von %1 ist verfügbar. Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>Die Downloadseite wird in Ihrem Webbrowser geöffnet. Installieren Sie das Update von dort aus; %1 wird jetzt geschlossen.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Öffnen Sie diese Adresse, um das Update herunterzuladen:
%1</translation>
    </message>
</context>
<context>
    <name>UpdateRequestController</name>
    <message>
        <location filename="../app/update/UpdateRequestController.cpp" line="+255" />
        <location line="+14" />
        <location line="+10" />
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="-23" />
        <source>An update of %1 is in progress. Try again when it has finished.</source>
        <translation>Ein Update von %1 wird gerade durchgeführt. Versuchen Sie es erneut, wenn es abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Updates von %1 werden auf diesem Computer für alle Benutzer zentral verwaltet. Bitten Sie Ihren Administrator, die neue Version zu installieren.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>%1 wird jetzt geschlossen, damit das Update installiert werden kann.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>Ihr Administrator aktualisiert %1. Speichern Sie Ihre Arbeit: %1 wird geschlossen, wenn das Update beginnt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>Auf diesem Computer wird ein Update installiert. Speichern Sie Ihre Arbeit: Das Programm wird möglicherweise geschlossen, wenn das Update beginnt.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Erforderliches Update</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>Sie verwenden die neueste Version</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>Das Update ist bereit zur Installation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Update wird heruntergeladen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>Ein erforderliches Update ist verfügbar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Aktualisieren Sie jetzt, um die neuesten Funktionen und Fehlerbehebungen zu erhalten, oder lassen Sie sich später erinnern.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>Das Update wurde heruntergeladen. Installieren Sie es jetzt; das Programm wird während der Installation des Updates geschlossen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>Diese Version kann nicht mehr verwendet werden. Laden Sie das Update herunter und installieren Sie es, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Anrufe zur Voicemail leiten, wenn ich besetzt bin</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Unbeantwortete Anrufe zur Voicemail leiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Alle Anrufe zur Voicemail leiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>Wenn eine Voicemail eingeht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>In meinem Sprachpostfach behalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Nachrichtenanzeige an meinem Telefon einschalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Per E-Mail weiterleiten</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>Mich per E-Mail über neue Voicemails benachrichtigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>Mir jede Voicemail als Kopie per E-Mail senden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>Mich per SMS über neue Voicemails benachrichtigen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Klingelzeichen, bevor ein unbeantworteter Anruf zur Voicemail geht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Anrufer, die 0 drücken, werden weiterverbunden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>Zur Vermittlung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>Zu einer anderen Nummer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>Die Voicemail ist für Ihr Konto ausgeschaltet.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>Der Anbieter hat die Änderung abgelehnt (Fehler %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Geben Sie eine E-Mail-Adresse wie name@example.com ein.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>Für diese Web-Schaltfläche ist keine gültige Webadresse hinterlegt.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Webseite %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Webportal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Ihr Anbieter stellt ein Webportal für Ihr Konto bereit. Möchten Sie es jetzt öffnen?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Diagnosedaten senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>Die Protokolle der letzten Tage gehen an Ihren Dienstanbieter, damit er einen Fehler finden kann. Sie enthalten keine Passwörter. Jetzt senden?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>Nicht senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Ausführliche Protokollierung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Auch Webinhalte protokollieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Webseiten zu Anrufen öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Diagnosedaten senden…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Proxyserver</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Benutzername am Server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Anmeldung beim Dienst</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>Konferenzdaten meines Raums</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>Moderator-PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Konferenz-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>Gast-PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Diagnoseserver</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>Der Name, unter dem der Server des Dienstes Sie kennt. Ihr Anbieter legt ihn fest.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Wohin Diagnosedaten gehen, wenn Sie sie senden.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Geben Sie einen Servernamen ohne Leerzeichen und ohne Schema ein.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Geben Sie einen Port von 0 bis %1 ein.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Erweiterungen dürfen meine Präsenz sehen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Erweiterungen dürfen Anrufe starten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Integration in das E-Mail-Programm</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Zeigt die Präsenz Ihrer Kontakte in Ihrem E-Mail-Programm und lässt Sie sie von dort mit %1 anrufen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>Es sind keine Erweiterungen installiert.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Startet mit dem Client: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Herausgeber: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>Die Integration in das E-Mail-Programm konnte nicht umgeschaltet werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>Das Plug-in des E-Mail-Programms konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>Die Integration benötigt %1, auf diesem Computer wurde aber keines gefunden.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Heimarbeitsplatz ausschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Heimarbeitsplatz einschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Paralleles Klingeln ausschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Paralleles Klingeln einschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1 ist eingeschaltet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>Die Voicemail braucht eine Anzahl von Klingeltönen von mindestens eins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Anrufweiterleitung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>Bei besetzt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>Bei Nichtannahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>Bei Nichterreichbarkeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Heimarbeitsplatz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Weitere Standorte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Paralleles Klingeln</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Meine Nummer unterdrücken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Einstellungen für eingehende Anrufe…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Einstellungen für ausgehende Anrufe…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>Besprechung für alle beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>Alle anderen Teilnehmer aus dieser Besprechung entfernen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>Diese Besprechung für alle Teilnehmer beenden?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>Besprechung beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Alle entfernen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>Besprechung für alle beenden…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Konferenz entsperren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Konferenz sperren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Alle stummschalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Stummschaltung für alle aufheben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Alle Teilnehmer entlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Entlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Zum Präsentator machen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Präsentatorrolle entziehen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Kontaktkarte öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Teilnehmer kopieren</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>Einstellungen für meinen Raum…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Meinen Bildschirm freigeben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Unterhaltung mit Ausgewählten beginnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Kontaktaktionen</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Besprechungsdetails kopieren</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Alle aus der Besprechung entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Aus der Besprechung entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Alle aus Anruf und Chat entlassen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Aus Anruf und Chat entlassen</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>Keine offenen Kommunikationen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Offene Kommunikationen</translation>
    </message>
</context>
<context>
    <name>HeaderedSetProvider</name>
    <message>
        <location filename="../menus/providers/HeaderedSetProvider.cpp" line="+1" />
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Chat-Adresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Chat-Adresse %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Anrufe tätigen als</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Teilnehmer ohne Namen</translation>
    </message>
</context>
</TS>
