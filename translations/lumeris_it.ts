<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Realizzato con Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Edizione: %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Immettere un nome per questo account:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Immettere un nuovo nome per questo account:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Assegna nome all'account</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Rinomina account</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Servizi di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Impostazioni chiamate in arrivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Impostazioni chiamate in uscita</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Chiama con %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Chiama dal telefono fisso</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Componi un numero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Ordina per disponibilità</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Mostra contatti offline</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Mostra immagini del profilo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Portale web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Avvia una riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Copia link della riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Invia link della riunione via e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Copia invito per ospiti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Invia invito per ospiti via e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Reimposta link per ospiti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Voce 1 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Voce 2 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Voce 3 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Voce 4 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Voce 5 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Voce 6 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Voce 7 della cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Opzione 1 della sala riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Opzione 2 della sala riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Opzione 3 della sala riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Azione 1 della sala riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Azione 2 della sala riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Chiama la segreteria telefonica</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Connettori</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Cambia riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>È in corso una riunione. Abbandonarla e partecipare a quella nuova?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Abbandona e partecipa</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>Impostazioni di %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>Accesso non riuscito. Controllare nome utente e password, quindi riprovare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>L'account è bloccato. Contattare il fornitore del servizio per sbloccarlo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>Il server proxy ha rifiutato la connessione. Controllare le impostazioni del proxy, quindi accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>La sessione è stata disconnessa perché le credenziali non sono più accettate. Accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>La sessione è stata disconnessa. Accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Rete non disponibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>La rete non è disponibile. Il client si riconnetterà non appena la rete sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Il servizio sottoscritto non include questo client. Contattare il fornitore del servizio.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>La connessione al server è stata interrotta. Il client sta tentando di riconnettersi.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Server non raggiungibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>Il server non è raggiungibile o non è stato possibile considerarlo attendibile. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>Il servizio non è al momento disponibile. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>Impossibile avviare la sessione di comunicazione. Verificare che la cartella dei dati sia scrivibile, quindi riavviare il client.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>Impossibile visualizzare la finestra. Disconnettersi e accedere di nuovo per continuare.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>Impossibile visualizzare la finestra. Uscire dal client e riavviarlo per continuare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Problema di visualizzazione</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Le modifiche avranno effetto al prossimo accesso.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Le modifiche avranno effetto al prossimo avvio del client.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>I file di diagnostica sono stati scritti e si trovano nella cartella di diagnostica.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>Impossibile aprire la guida: su questo computer non è configurato alcun browser web per visualizzarla.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Installazione dell'aggiornamento in corso. Attendere...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>L'aggiornamento è stato installato correttamente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>L'aggiornamento è stato installato e avrà effetto al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>Impossibile installare l'aggiornamento.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>È possibile ripetere l'installazione oppure installare manualmente il file scaricato.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Aggiornamento in corso </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Ripeti l'installazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Apri il programma di installazione scaricato</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>Trasferire %1 a %2?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Nascondi pannello di monitoraggio linee</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Mostra di nuovo questo messaggio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>La finestra %1 verrà nascosta. È possibile mostrarla di nuovo dal menu della finestra principale oppure nelle impostazioni, in %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Pannello di monitoraggio linee</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Pannello di monitoraggio linee</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 sta squillando</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>La chiamata è terminata.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Chiama da questo computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Chiama dal mio telefono fisso</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Chiama da</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>Hai rifiutato il file di %1</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 sta scrivendo…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 stanno scrivendo…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 ha rifiutato il file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>%1 è stato ricevuto</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 è in attesa che l’altra parte lo accetti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 è in attesa di essere accettato</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Alcuni file non sono stati inviati: i file di quel tipo non possono essere condivisi.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>Questa conversazione è stata modificata: alcune delle sue funzioni potrebbero non essere più disponibili.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>L’altra parte potrebbe non vedere i messaggi di chat durante questa sessione.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 è un programma o uno script: non viene aperto. Mostralo nella sua cartella per esaminarlo.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 è stato aggiunto alla chat alle %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 è stato rimosso dalla chat alle %2</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 è entrato nella chat alle %2</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 ha lasciato la chat alle %2</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 è stato invitato alla chat alle %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>Questa chiamata viene registrata.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>I messaggi di questa chat sono conservati dal tuo fornitore.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 ha condiviso un link alle %2: %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>Hai iniziato a condividere lo schermo alle %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>Hai smesso di condividere lo schermo alle %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 ha iniziato a condividere lo schermo alle %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 ha smesso di condividere lo schermo alle %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>La condivisione dello schermo si è fermata alle %1 al limite di %n minuto</numerusform>
            <numerusform>La condivisione dello schermo si è fermata alle %1 al limite di %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>La condivisione dello schermo non è riuscita alle %1</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>ID riunione: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Codice di accesso alla riunione: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Partecipa a %1 per telefono:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Codice di accesso: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Partecipa alla riunione online:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>Prima riunione? Per prepararsi: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>Invito a partecipare alla mia sala riunioni.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Partecipa alla mia sala riunioni:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>A presto.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Incontriamoci in %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Invito a %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>La mia sala</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Titolo: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Numero: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Dettagli della riunione</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>Comando non eseguito</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>Impossibile eseguire il comando per %1: la connessione non è pronta. Riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Trasferisci o unisci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>Trasferire %1 a %2 oppure unire le due in un'unica comunicazione?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>Invitare %1 a questa chiamata oppure avviare una nuova comunicazione tra voi due?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Aggiungi alla conversazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>Verrà avviata una chat di gruppo con tutti i partecipanti.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>Verrà avviata una teleconferenza con tutti i partecipanti.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>Aggiungere %1 al gruppo? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>Verrà aggiunto alla chat di gruppo.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>Verrà aggiunto alla chiamata di gruppo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>Avviare un'unica comunicazione con tutti? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>Trasferire %1 a %2?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>Nuova comunicazione</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Selezione contatti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>Impossibile rispondere a questa richiesta da questa applicazione.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Password non accettata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>La password è stata rifiutata troppe volte. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Verifica della password non riuscita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>Il server non è riuscito a verificare la password. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Richiesta non completata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>Impossibile completare la richiesta. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Richiesta ritirata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>La richiesta è stata ritirata e non richiede altre azioni.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sessioni terminate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>Impossibile proseguire le seguenti sessioni:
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
        <translation>Impossibile recapitare il messaggio a tutti i partecipanti della chat.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Ospite in attesa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Qualcuno attende di partecipare a questa sessione come ospite.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Ammetti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>I membri di questo spazio:
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Richiesta in arrivo</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Manutenzione del servizio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Il tuo fornitore sta effettuando una manutenzione. Alcune funzioni potrebbero non essere disponibili per breve tempo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Avviso del servizio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Il tuo fornitore ha riavviato il servizio di chiamata. Le chiamate in corso non sono state interessate.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>Non è stato possibile ripristinare una sessione dopo il ripristino della connessione.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 ha lasciato la sessione.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Il tuo fornitore non lo ha consentito: %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Limite di chiamate raggiunto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>Hai tante chiamate quante ne consente il tuo account. Termina una chiamata prima di avviarne o accettarne un'altra.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Limite di partecipanti raggiunto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>La conversazione ha tutti i partecipanti che può accogliere. Nessun altro può partecipare.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Limite di sessioni raggiunto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>Hai tante sessioni aperte quante ne consente il tuo account. Chiudine una prima di aprirne un'altra.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Qualità della chiamata</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>La connessione di questa chiamata è scarsa. L'altra parte potrebbe sentirti male.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Chiamante sconosciuto</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 sta chiamando. Vuoi rispondere? La chiamata in corso verrà messa in attesa.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 ti sta aspettando. Vuoi accettare questa sessione ora?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>L’altra parte è occupata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>L’altra parte ha rifiutato la chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>L’altra parte non ha risposto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>Nessuna chiamata in corso</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Partecipa con l'audio di questo computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Ricevi una chiamata dalla riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Chiama dal telefono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Partecipa senza audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Partecipa da un sistema per sale</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Videochiamata in arrivo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Squilla…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>Questa comunicazione è terminata</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>Termina chiamata</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>Terminare la chiamata e chiudere questa scheda?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>Terminare la chiamata e chiudere questa finestra?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>%1 è troppo grande per essere inviato. Si possono inviare file fino a %2 MB.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>File che non si possono inviare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>Non si possono inviare file di questi tipi: %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Cancella cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>Vuoi cancellare la cronologia chat di questa conversazione? I messaggi non potranno essere recuperati.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Riunione terminata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>L'organizzatore ha terminato la riunione. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Sessione terminata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>La sessione è stata terminata. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Rimosso dalla riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>Sei stato rimosso dalla riunione.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Conversazione terminata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>L'altra parte ha terminato la conversazione.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 ha terminato la conversazione.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>La condivisione si è interrotta al limite di %n minuto.</numerusform>
            <numerusform>La condivisione si è interrotta al limite di %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>La condivisione non è riuscita e non può essere riavviata.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>Uscire da questa sessione riservata? In quanto proprietario, la terminerai per tutti.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>Uscire da questa sessione riservata?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>La chiamata non è ancora connessa. Uscire comunque?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>In questa sessione è in corso una condivisione. Interromperla e uscire?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>Sei il proprietario di questa conversazione di gruppo. Uscire? Continuerà senza di te.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Esci dalla sessione riservata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Esci dalla riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Esci dalla conversazione</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Squilla</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Connessa</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Non connessa</translation>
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
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Conversazione di gruppo</translation>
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
        <translation>Non trasferibile</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Conversazione</translation>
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
        <translation>Chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (per %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (dirigente: %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (riunione)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>La mia riunione</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Chat con %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Gruppo: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(bloccata)</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindow.cpp" line="+410" />
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Communication %1</source>
        <translation>Comunicazione %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Finestra di comunicazione</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, registrazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, in attesa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, chiamata in arrivo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, modifica di una scheda contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, visualizzazione di una scheda contatto</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Abbandona la riunione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>Invita nella mia stanza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Qualcun altro…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Aggiungi partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Parcheggia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Sospendi registrazione</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Riprendi registrazione</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Cancella cronologia chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Chat di gruppo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Mostra scheda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Informazioni sul chiamante</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Conversazione di gruppo</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Comunicazione %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Accedi al servizio riunioni</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>Non presente nella rubrica aziendale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>La rubrica aziendale non ha voci per questo contatto.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Aggiungi dalla rubrica aziendale</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>La rubrica aziendale conosce %1 %2. Compilare il nuovo contatto con i dati della rubrica, indirizzo chat compreso?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>La rubrica aziendale conosce %1 %2. Compilare il nuovo contatto con i dati della rubrica?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Importa dalla rubrica aziendale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>La rubrica aziendale ha i dati di %1 %2. Sostituire con essi i dati del contatto?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Già tra i tuoi contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>Questo indirizzo appartiene a %1, già presente tra i tuoi contatti.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Inserisci un numero di telefono: cifre, con + * # se necessario.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Inserisci un indirizzo e-mail come nome@example.com.</translation>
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
        <translation>Elimina contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>Vuoi eliminare %1 dai tuoi contatti?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>Questo contatto è stato eliminato. Le modifiche non sono state salvate.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Contatto eliminato</translation>
    </message>
</context>
<context>
    <name>ContactPickDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ContactPickDialog.cpp" line="+136" />
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite the contacts below</source>
        <translation>Invita i contatti seguenti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Avvia senza invitare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Limita il numero di partecipanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Contatti:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Accetta tutto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>Al massimo %n partecipante</numerusform>
            <numerusform>Al massimo %n partecipanti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Assegna un nome alla sessione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Configura la sessione</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Inviti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>I contatti vengono invitati non appena la sessione è iniziata.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Aggiungi al gruppo</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Ri&amp;muovi dal gruppo</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Rimuovi contatti</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Apri fax</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Segna come non ascoltato</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Segna come ascoltato</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Rimuovi contatto</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Apri la mia stanza</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>Impostazioni della mia stanza...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Avvia la mia stanza</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Cambia posizione...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Cambia immagine...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Mostra chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Mostra segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Segna tutto come letto</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Aggiorna segreteria</translation>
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
        <translation>Intercetta chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Intrusione nella chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Chiama dal telefono da scrivania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Condividi schermo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Partecipa alla sala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>Invita nella mia sala</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Apri pagina contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Mostra presenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Mostra profilo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Rimuovi dalla cronologia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Dettagli contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Modifica contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Blocca contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Sblocca contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Elimina contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Parcheggia chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Trasferisci chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Chiamata in conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Imposta presenza personalizzata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>Termina chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Chatta nello spazio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Messaggio istantaneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Partecipa allo spazio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Abbandona lo spazio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Condividi file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Apri pagina web</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris non può salvare le impostazioni nella cartella %1. Le modifiche apportate ora andranno perse alla chiusura di Lumeris. Verificare che il disco abbia spazio e di poter scrivere in questa cartella.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>Non trasferire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Aggiungi un numero...</translation>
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
        <translation>Lavoro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>Impossibile stabilire la connessione al server durante il rilevamento del proxy di rete. Controllare le impostazioni di rete e del proxy, quindi accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Accesso al proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>Il server proxy %1 sulla porta %2 richiede un nome utente e una password.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>Continuare l'accesso?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Domanda sull'accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Un altro dispositivo ha effettuato l'accesso con questo account. Accedere qui e terminare l'altro accesso?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>Il server richiede di confermare questo accesso prima di proseguire.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Accedi qui</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>Il server richiede attenzione prima che questa sessione possa proseguire. Selezionare OK per continuare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Accesso</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Accedere prima di modificare la password.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>La nuova password non può essere vuota.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>La password attuale non è corretta.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Il fornitore non consente a questo client di modificare la password.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>File di Lumeris</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Faccina con grande sorriso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Faccina sorridente con bocca aperta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Faccina con occhi sorridenti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Faccina raggiante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Faccina che ride</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Faccina sorridente con sudore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Faccina con lacrime di gioia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Faccina leggermente sorridente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Faccina che fa l’occhiolino</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Faccina sorridente con guance rosa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Faccina sorridente con aureola</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Faccina sorridente con occhi a cuore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Faccina che manda un bacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Faccina che si lecca i baffi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Faccina che mostra la lingua</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Faccina pensierosa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Faccina neutra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Faccina che alza gli occhi al cielo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Faccina con sorrisetto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Faccina contrariata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Faccina delusa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Faccina che piange</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Faccina che piange a dirotto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Faccina arrabbiata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Faccina che urla di paura</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Faccina imbarazzata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Faccina che dorme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Faccina sorridente con occhiali da sole</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pollice in su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pollice in giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Mani che applaudono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Mani giunte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Cuore rosso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Spara coriandoli</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Bevanda calda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>I dati inseriti andranno persi. Ignorarli e chiudere?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Scegli almeno una persona.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Alcuni indirizzi non sono validi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Scrivi un primo messaggio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Inserisci un nome di gruppo di al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>Nuovo gruppo di contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>Nuovo spazio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>Nuova conversazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>Invita nella mia stanza</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Telefono di lavoro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Telefono personale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Indirizzo chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Telefono conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>PIN conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Indirizzo web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>Nome (fonetico)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Cognome (fonetico)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yahoo ID</source>
        <translation>ID Yahoo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Cercapersone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>ID gruppo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>E-mail riunioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>ID utente riunioni</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Immettere di nuovo la password in %1 &gt; Avanzate.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Nuovo accesso con i nuovi dati in corso...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>Il client sta effettuando l'accesso con i dati immessi.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Contattare il proprio fornitore di servizi per rinnovare i dati di accesso.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Accesso non riuscito. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>I dati di accesso non sono stati accettati. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>Il servizio ha rifiutato i dati di accesso memorizzati. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>Il servizio ha rifiutato i dati di accesso memorizzati. %1 Aprire ora le impostazioni?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Le chiamate non sono al momento disponibili.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La connessione al servizio telefonico è interrotta. Il client continua a riprovare; le chiamate funzioneranno di nuovo non appena il servizio risponderà.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>Chat e presenza non sono al momento disponibili.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>La connessione al servizio di messaggistica è interrotta. Il client continua a riprovare; chat e presenza funzioneranno di nuovo non appena il servizio risponderà.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Le impostazioni di inoltro chiamate non sono raggiungibili.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Al momento non è possibile leggere o modificare le impostazioni di inoltro chiamate dell'account. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Le impostazioni della segreteria telefonica non sono raggiungibili.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Al momento non è possibile leggere o modificare le impostazioni della segreteria telefonica dell'account. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>Si è verificato un problema con il dispositivo audio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Verificare che cuffie, microfono e altoparlanti siano collegati e accesi.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>Mancano alcuni dati dell'account. Inserirli in %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Alcuni servizi dell'account, come la segreteria telefonica, richiedono dati che solo l'utente può inserire. Inserirli in %1 &gt; Avanzate.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Le chiamate e i messaggi non sono crittografati.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Il provider di servizi offre la crittografia, ma non l'ha attivata per questo account. Altri utenti della rete potrebbero essere in grado di ascoltare.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>La connessione di rete è scarsa.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Le chiamate potrebbero interrompersi o cadere. Avvicinarsi al punto di accesso wireless o utilizzare una connessione cablata.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>Al momento non è possibile caricare i contatti.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>L'elenco contatti verrà visualizzato di nuovo non appena il servizio risponderà.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>La password è scaduta. Modificarla ora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>La password scadrà a breve. Modificarla ora.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>Impossibile preparare l'aggiornamento.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>Preparazione dell'aggiornamento non riuscita. Il client riproverà più tardi.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>Un aggiornamento è pronto per l'installazione.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>L'aggiornamento verrà installato alla chiusura del client.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Le chiamate vengono inoltrate.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Le chiamate in arrivo vengono inoltrate a un altro numero. Disattivare l'inoltro chiamate?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>Manca il componente aggiuntivo del provider di servizi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 non trova il componente aggiuntivo configurato dal provider di servizi per l'applicazione. Chiedere all'amministratore di reinstallarlo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>È disponibile un messaggio del provider di servizi.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Il sistema operativo non è più supportato.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Alcune funzionalità potrebbero smettere di funzionare. I sistemi supportati sono elencati su %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Non è stato possibile recapitare alcuni messaggi.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Messaggi non recapitati: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Accedere di nuovo per mantenere attivi i servizi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Il provider di servizi richiede un nuovo accesso. Disconnettersi e accedere di nuovo con i propri dati quando è più comodo.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>Contratto con l'utente finale</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>Il presente contratto è stipulato tra l’utente e il produttore di Lumeris. Disciplina l’uso del client desktop Lumeris («il software»). Scegliendo &lt;b&gt;Accetto&lt;/b&gt;, l’utente lo accetta. Se non lo accetta, scegliere &lt;b&gt;Annulla&lt;/b&gt; e non utilizzare il software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. Cosa è consentito fare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>È consentito installare e utilizzare il software su computer di proprietà dell’utente o sotto il suo controllo, per usufruire dei servizi di comunicazione forniti dal proprio fornitore di servizi. È consentito conservare copie di backup.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. Cosa non è consentito fare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>Non è consentito vendere, noleggiare o prestare il software, rimuoverne le note, né utilizzarlo per violare la legge, danneggiare altri o accedere a sistemi e account non propri.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Il servizio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Chiamate, messaggi, presenza, riunioni e segreteria telefonica sono forniti dal fornitore di servizi dell’utente secondo le proprie condizioni. Costi, disponibilità e assistenza per il servizio riguardano esclusivamente l’utente e il suo fornitore di servizi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Chiamate di emergenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>Il software non sostituisce un telefono tradizionale. Le chiamate di emergenza potrebbero non funzionare, o non comunicare la posizione dell’utente, in caso di interruzione della rete, dell’alimentazione elettrica o del servizio. Tenere a disposizione un altro modo per chiedere aiuto.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. I dati dell’utente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>Il software conserva le impostazioni dell’utente e un registro della propria attività sul computer dell’utente. Il registro non contiene mai la password. I dati che il fornitore di servizi memorizza sull’uso del servizio da parte dell’utente sono disciplinati dalle sue condizioni sulla privacy.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Aggiornamenti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>Il software può proporre aggiornamenti. Un aggiornamento può modificare o rimuovere funzionalità. Il presente contratto si applica anche agli aggiornamenti, salvo che questi siano accompagnati da condizioni proprie.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. Nessuna garanzia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>Il software è fornito «così com’è», senza alcuna garanzia, nei limiti consentiti dalla legge. Il produttore non è responsabile di danni indiretti o consequenziali derivanti dal suo utilizzo, nei limiti consentiti dalla legge. Nessuna disposizione del presente contratto limita i diritti che la legge del paese dell’utente gli riconosce e che non possono essere limitati per contratto.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Cessazione del contratto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>Il presente contratto cessa se l’utente lo viola. L’utente può porvi fine in qualsiasi momento rimuovendo il software. Alla cessazione, l’utente deve smettere di utilizzare il software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>Per domande sul presente contratto, contattare il proprio fornitore di servizi.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>Alla scrivania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>In movimento</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>Lavoro da casa</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Apre una conversazione con un clic invece di due.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Avvia Lumeris quando accedo al computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>Che cosa rende sicura una password?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Conferma la nuova password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Ricorda la mia password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Salva i miei dati di accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Usa le modalità di lavoro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Modalità di lavoro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Chiedi prima di eliminare un contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Chiedi prima di cancellare la cronologia della chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Chiedi una nota quando cambio la mia presenza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Chiedi prima di lasciare una chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Chiedi prima di avviare una chiamata o accettare una sessione in attesa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Riproduci un suono per le nuove conversazioni</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Mostra subito i banner di errore e di informazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Mostra i suggerimenti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Apri le conversazioni con un solo clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Mostra i preferiti in alto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Righe di elenco compatte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Controlla l’ortografia durante la digitazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Usa la maiuscola per la prima parola di una frase</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Inserisci una nuova password.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>Le due nuove password non coincidono.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(errore %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>Non è stato possibile impostare l’avvio con il computer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>L’impostazione dell’avvio con il computer non è riuscita.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Rifiuta le chiamate da numeri nascosti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Avviso di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Inoltro di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Inoltra tutte le chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Inoltra le chiamate quando sono occupato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Inoltra le chiamate a cui non rispondo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Inoltra le chiamate quando non sono raggiungibile</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Squillo simultaneo</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Fai squillare questi numeri con le mie chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Le sue chiamate squillano contemporaneamente anche su un massimo di dieci altri telefoni. Il primo telefono che risponde prende la chiamata.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>Non far squillare questi numeri mentre sono in una chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Postazioni remote</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>Altri telefoni, come un cellulare o un telefono di casa, che le sue chiamate possono raggiungere. Le chiamate raggiungono le postazioni attive.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Lascia che le mie chiamate raggiungano le mie postazioni remote</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Ufficio remoto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Le chiamate squillano su un altro telefono, ad esempio di casa o dell'albergo, come se fossi alla tua scrivania.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Numero dell'ufficio remoto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Pagina web per le chiamate in arrivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Le chiamate non vengono inoltrate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>Nessun altro telefono squilla</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>Nessuna postazione remota è attiva</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Il fornitore ha rifiutato la modifica (errore %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Il fornitore non ha risposto in tempo. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 è attivo, ma nessun altro numero squilla. Aggiunga un numero.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1: nessuna è attiva, quindi le sue chiamate non raggiungono altri telefoni.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Inserisci un indirizzo web che inizi con http:// o https://.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Inserisci un numero di telefono composto da cifre e spazi, con + solo all'inizio: almeno %1 cifre, al massimo %2 caratteri.</translation>
    </message>
</context>
<context>
    <name>LeftPaneButtonsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/LeftPaneButtonsModel.cpp" line="+253" />
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Un altro account ha ancora l'accesso attivo.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>Il nome utente o la password non sono corretti.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Immettere il nome utente.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Immettere la password.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>L'accesso è stato annullato.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>Nome utente e password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Single sign-on aziendale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Accesso web</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Numero di telefono e PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Accesso ospite</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Accesso standard</translation>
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
        <translation>Inattivo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>Al telefono</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>Torno subito</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>In presentazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>In riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Fuori ufficio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Presenza sconosciuta</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>Eliminare la voce selezionata?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>Eliminare %n voce selezionata?</numerusform>
            <numerusform>Eliminare le %n voci selezionate?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>Eliminare tutte le chiamate dalla cronologia chiamate?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>Eliminare tutti i messaggi della segreteria?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>Eliminare %1 dai contatti?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>Eliminare i contatti selezionati?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>Chiamare %1?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>Un nuovo link ospite sostituisce quello attuale: gli ospiti con il vecchio link, compresi quelli in attesa nella sala d'attesa della stanza, non potranno più partecipare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>Un nuovo link ospite sostituisce quello attuale: gli ospiti con il vecchio link non potranno più partecipare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Reimposta link ospite</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Reimposta link</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>Questa conversazione non è più disponibile.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Scegli una suoneria</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>File audio (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Usa questi dispositivi audio</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Squilla su</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Usa questa fotocamera</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Prova con una chiamata alla segreteria</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>Il file audio scelto non c'è più; suona invece il tono predefinito.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Solo un file audio (WAV, MP3 o OGG) di al massimo 5 MB può essere una suoneria.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>Il file audio non è leggibile, quindi non viene riprodotto nulla.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Come l'audio della chiamata</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>Il dispositivo scelto non è presente; si usa quello predefinito finché non torna.</translation>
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
        <translation>Profilo visibile: %1</translation>
    </message>
</context>
<context>
    <name>MenuDefinitions</name>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+437" />
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>C&amp;hiamata</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>C&amp;omunicazioni</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Meeting</source>
        <comment>menu title</comment>
        <translation>&amp;Riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Card</source>
        <comment>menu title</comment>
        <translation>&amp;Scheda contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>&amp;Gruppi di contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Chiama &amp;come</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>&amp;Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>Cronologia &amp;chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>Cronologia c&amp;hat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Cronologia segreteria &amp;telefonica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>La mia &amp;stanza</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>&amp;Trasferisci a</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Conferenza con</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>&amp;Registrazione chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Aggiungi al gruppo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Ri&amp;muovi dal gruppo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Chiama &amp;con</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Accedi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>A&amp;nnulla accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>&amp;Apri stanza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>&amp;Controlli chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>Al&amp;za volume</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>A&amp;bbassa volume</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Opzione di chiamata &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Opzione di chiamata &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Opzione di chiamata &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Avvia &amp;funzione di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>&amp;Chiudi scheda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>Scheda &amp;successiva</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>Scheda &amp;precedente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>Sempre in pri&amp;mo piano</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>Apri la &amp;mia stanza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>Mostra &amp;contatti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>Mostra &amp;rubrica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Segna tutto come &amp;letto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>&amp;Tastierino</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Pagina Web &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>&amp;Spie di occupato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Mostra &amp;cronologia chiamate</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>Cance&amp;lla cronologia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>Mostra cronologia c&amp;hat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Segna tutte le chat come &amp;lette</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>Mostra messaggi della &amp;segreteria</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>Nuovo c&amp;ontatto</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>Il mio &amp;contatto</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>Cambia &amp;posizione...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>Cambia &amp;immagine...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>Nuova chat di &amp;gruppo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>Nuovo &amp;spazio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>Nuovo gr&amp;uppo di contatti</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>&amp;Rimuovi contatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>&amp;Richiedi una chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>Mostra la finestra &amp;principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Tastierino</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>Mostra in una &amp;finestra</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>Mostra in una &amp;scheda</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>&amp;Nascondi finestra</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>&amp;Blocca la conferenza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>&amp;Sblocca la conferenza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Esci da schermo intero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>Mostra &amp;partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Nascondi &amp;partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>&amp;Congeda tutti i partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>Disattiva l'&amp;audio di tutti i partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>&amp;Riattiva l'audio di tutti i partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>Mostra la finestra della &amp;riunione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>&amp;Avvia condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Sospendi condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>&amp;Riprendi condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;50%</source>
        <translation>&amp;50%</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;200%</source>
        <translation>&amp;200%</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>&amp;Interrompi condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>Mostra l'&amp;applicazione durante la condivisione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>&amp;Consenti ai partecipanti di condividere</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>&amp;Copia partecipanti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>Mostra &amp;anteprima video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>Nascondi &amp;anteprima video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>&amp;Termina riunione</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Interrompi &amp;funzione di chiamata</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>&amp;Aggiungi ai contatti</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>Interrompi la condivisione del partecipant&amp;e</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>&amp;Salva contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>&amp;Annulla la modifica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>&amp;Importa dalla rubrica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>&amp;Disattiva audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>&amp;Riattiva audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>Invia &amp;messaggio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Escludi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Rendi &amp;presentatore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>&amp;Revoca presentatore</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>Chiamata &amp;audio</translation>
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
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Reimposta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Ripristina &amp;predefiniti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>Salva t&amp;utto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Sì a &amp;tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>In&amp;terrompi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>&amp;Non mostrare più questo messaggio</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>numero</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>telefono</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 di lavoro</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 cellulare</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 di casa</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 interno</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 del cercapersone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Altro %1</translation>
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
        <translation>Copia in %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>Copia nel gruppo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Sposta in %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>Sposta nel gruppo</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Sposta il gruppo in cima</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Sposta il gruppo su</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Sposta il gruppo giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Sposta il gruppo in fondo</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Mostra chiamata</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Aggiungi chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Chiama da questo computer</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Mostra chiamata del telefono fisso</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Chiama dal telefono fisso</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Aggiungi chiamata dal telefono fisso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Chiama dal mio telefono fisso</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Mostra schermo condiviso</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Condividi schermo</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Presenza visibile: %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>La casella della segreteria telefonica è piena. Eliminare alcuni messaggi per liberare spazio per quelli nuovi.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>La casella della segreteria telefonica è quasi piena.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Non usarla più per le chiamate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>Usala per le chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Richiamami quando un numero occupato si libera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Chiama un numero selezionato con un tasto di scelta rapida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Seleziona un numero di telefono in qualsiasi applicazione e premi il tasto di scelta rapida per chiamarlo.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Tasto di scelta rapida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Un'altra applicazione usa questo tasto di scelta rapida.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Nascondi il mio numero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 è l'applicazione predefinita per le chiamate su questo computer.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 non è l'applicazione predefinita per le chiamate su questo computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Conferma i numeri da altre applicazioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>Una chiamata avviata da un collegamento o da un'altra applicazione attende che tu ne confermi il numero.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Il fornitore ha rifiutato la modifica (errore %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Il fornitore non ha risposto in tempo. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>Non è stato possibile modificare le impostazioni delle chiamate in uscita.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>Impossibile trovare il file dell'immagine.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>È possibile scegliere solo un file di immagine, non una cartella o un collegamento.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>Il file dell'immagine è vuoto.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>Il file dell'immagine supera %1 MB.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>Impossibile leggere il file dell'immagine.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>Il file non è un'immagine in un formato supportato (PNG, JPEG, BMP o GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>L'immagine supera %1 × %1 pixel.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>Il file dell'immagine è danneggiato e non può essere letto.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>Al momento non è possibile cambiare l'immagine.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>Impossibile salvare l'immagine.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>Password &amp;attuale:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;Nuova password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>C&amp;onferma nuova password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Memorizza la password</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>Password non modificata</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Modifica password</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Immettere la password attuale, quindi la nuova password due volte.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Modifica della password in corso...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>Impossibile modificare la password. Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>È necessario modificare la password prima di poter continuare a utilizzare l'account.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Immettere una nuova password.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>Le nuove password non corrispondono.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>La password è stata modificata.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Codice di errore:</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>Le impostazioni di questa pagina arriveranno con una versione successiva del client.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Impostazioni della presenza...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Presenza avanzata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>Stati personalizzati</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>La presenza viene di nuovo impostata automaticamente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>Al momento non è possibile impostare automaticamente la presenza.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Inattivo (impostato manualmente)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Assente (impostato manualmente)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Disponibile (impostato manualmente)</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+33" />
        <location filename="../settings/content/ServicesAgentState.cpp" line="+66" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-2" />
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <location line="-31" />
        <source>Be right back</source>
        <translation>Torno subito</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Occupato (impostato manualmente)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>In presentazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Non in ufficio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>In concentrazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>In videochiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>In pausa pranzo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>In ferie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>Al lavoro da remoto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Fuori ufficio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>Momentaneamente assente</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>In riunione</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>In viaggio</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Assente per il resto della giornata</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>Disattiva Non disturbare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>Per %1 minuti</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>Per %n ora</numerusform>
            <numerusform>Per %n ore</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Condivisione dello schermo in corso</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 fino a %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Attivo %1 minuti fa</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Attivo %n ora fa</numerusform>
            <numerusform>Attivo %n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Ultima attività: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>domani alle %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>Da dove sta lavorando?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>La posizione viene inviata insieme alla presenza. Scegliere la posizione rilevata o descrivere dove ci si trova.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Posizione rilevata</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Altrove:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Chiedi di nuovo la prossima volta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Descrivere la posizione</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>Nessun fuso orario</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Fusi orari:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Ultimi utilizzati</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Visibile agli altri: %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Posizione rilevata: %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Posizione rilevata: sconosciuta</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>Nessuna posizione visualizzata</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Richieste di presenza</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>Impossibile utilizzare le impostazioni del fornitore, pertanto non è possibile avviare il client.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>Le impostazioni del fornitore indicano la modalità applicazione %1, che questo client non riconosce, pertanto non è possibile avviarlo.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Lumeris è già in esecuzione, ma non ha accettato questa riga di comando.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/framework/window/SharedHelpers.cpp" line="+101" />
        <source>Calling service</source>
        <translation>Servizio di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Servizio di messaggistica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Servizio di directory</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Servizio per riunioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Altro servizio</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 h %2 min</source>
        <extracomment>A duration: %1 hours (days counted in hours), %2 minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 min</source>
        <extracomment>A duration in minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 s</source>
        <extracomment>A duration in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This message was removed.</source>
        <translation>Questo messaggio è stato rimosso.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Interno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Cercapersone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Altro</translation>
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
        <translation>fino a %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Altri contatti</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Moderatori</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Voicemail</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail, %1</source>
        <extracomment>A voice mail's length, as in &quot;Voicemail, 0:38&quot;.</extracomment>
        <translation>Messaggio vocale, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing call</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Chiamata rifiutata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Risposta su un altro dispositivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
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
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Numero nascosto</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Apri l'hub</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>L'hub non è disponibile</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Risata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Occhiolino</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Pianto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>Arrabbiato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Sorpreso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Linguaccia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Bacio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Figo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Confuso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Imbarazzato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Assonnato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Malato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Angelo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Diavolo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Cuore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Cuore spezzato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Pollice in su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Pollice in giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Applauso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Festa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Birra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Torta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>Questa funzione non è supportata in questa versione.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>Ancora nessun messaggio</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>Al momento %1 non riesce a raggiungere il servizio. Chiamate, chat e presenza potrebbero non funzionare finché la connessione non verrà ripristinata.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Il servizio non è al momento disponibile. Chiamate, chat e presenza potrebbero non funzionare finché non verrà ripristinato.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>Stato del servizio</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Comando completato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>Il comando avviato è stato completato.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ResultDialog.cpp" line="+64" />
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Password richiesta</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>Il server richiede la password per continuare.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>La password non è stata accettata. Immetterla di nuovo.</translation>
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
        <translation>Contatti</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Altri contatti</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Rubrica personale</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Messaggi negli spazi</translation>
    </message>
</context>
<context>
    <name>SearchGroupKinds11to13</name>
    <message>
        <location filename="../models/search/SearchGroupKinds11to13.cpp" line="+26" />
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Ricerche recenti</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Chiamate</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voicemails</source>
        <extracomment>The header of the voice mails found in the history</extracomment>
        <translation>Messaggi vocali</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../models/search/SearchPage.cpp" line="+183" />
        <source>All</source>
        <extracomment>A page of search results: everything found, in groups</extracomment>
        <translation>Tutto</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spaces</source>
        <extracomment>A page of search results: the spaces found</extracomment>
        <translation>Spazi</translation>
    </message>
    <message>
        <location line="+3" />
        <source>People</source>
        <extracomment>A page of search results: the people found</extracomment>
        <translation>Persone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>Mostra %1 nella finestra principale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 riunisce chiamate, messaggi e riunioni in un'unica vista.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Mostra la finestra delle spie di occupato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>Avvisami quando squilla una linea monitorata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Avvisa con un tono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Avvisa con una notifica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Solo quando sono disponibile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Rispondi alle chiamate monitorate con un clic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Tono di avviso</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Inoltra le chiamate in base alla disponibilità</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Stato agente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>Non fai parte di alcuna coda di chiamate.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Gestisci le chiamate con questo computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Gestisci le chiamate con il mio telefono fisso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Numero del telefono fisso</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>Non inoltrare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Inoltra a</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>Inoltra alla segreteria</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>Impossibile cambiare lo stato agente. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>La modalità di gestione delle chiamate non può essere cambiata durante una chiamata.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Connesso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>Sei connesso alle tue code di chiamata; le loro chiamate non ti raggiungono ancora.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Le chiamate delle tue code ti raggiungono.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Le chiamate delle tue code non ti raggiungono.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Post-chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>Concludi il lavoro dell'ultima chiamata; la prossima attende finché non hai finito.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>Sei disconnesso dalle tue code di chiamata.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Nessuna chiamata dalle code</translation>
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
        <translation>Scegli un tono di avviso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>File audio (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Debug della sessione</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Scegli una suoneria</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>File audio (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Inoltra le chiamate senza risposta alla segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Avvisami dei nuovi messaggi vocali</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Ricorda il mio accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Messaggio di assenza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Numero da richiamare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Numero di squilli</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>Quando sono occupato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Inoltra la chiamata alla segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Inoltra la chiamata al mio numero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Lascia squillare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Suoneria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Apri il centro dei servizi di chiamata</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>Questa voce non è valida.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio e video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Chiamate in arrivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Chiamate in uscita</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Estensioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Avvio e accesso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Modalità dell’applicazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Dispositivi audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Applicazione di chiamata predefinita</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Pannello linee occupate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Inoltro in base alla presenza</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Stato dell’agente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Controllo delle chiamate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Opzioni delle estensioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>Altre estensioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Estensioni installate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>Altre impostazioni</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Controlli di condivisione</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Scegli cosa condividere</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not available</source>
        <comment>Menu entry shown in place of a command that cannot be used</comment>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Servizi di chiamata</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>La rete non è disponibile.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>Il nome utente o la password non sono corretti.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>Il server ha terminato la sessione.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>Il file è troppo grande per essere inviato.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>Impossibile trovare il contatto.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>La riunione è già terminata.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>Impossibile completare l'operazione.</translation>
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
        <translation>Fuori intervallo</translation>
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
            <numerusform>%n partecipante</numerusform>
            <numerusform>%n partecipanti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>La sessione è in uso altrove (errore %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>La sessione non è riuscita (errore %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>%1 in attesa</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>Alta</translation>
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
        <translation>Scegli</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Mostra di nuovo questo elenco</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>Impossibile aprire la finestra di accesso. Riavviare il client; se il problema si ripresenta, reinstallarlo.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>È ancora in corso una chiamata. Uscendo, la chiamata verrà terminata. Uscire?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>È ancora in corso una chiamata. Disconnettendosi, la chiamata verrà terminata. Disconnettersi?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Criteri di utilizzo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Il fornitore del servizio richiede di accettare i propri criteri di utilizzo prima di utilizzare il servizio.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Il fornitore del servizio richiede di accedere di nuovo. Disconnettersi ora e accedere con la password attuale.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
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
        <translation>Chiamate recenti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Messaggi vocali</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Scegli un file…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Tono predefinito</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>Nessun tono</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Dispositivo audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>Dispositivo &amp;audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headset</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Cuffie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Speakers</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Altoparlanti</translation>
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
        <translation>Confermare</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>il programma predefinito per le chiamate da altri programmi</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>La sessione è stata spostata su questo dispositivo.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n sessione è stata spostata su questo dispositivo.</numerusform>
            <numerusform>%n sessioni sono state spostate su questo dispositivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>Non è stato possibile spostare %n sessione su questo dispositivo.</numerusform>
            <numerusform>Non è stato possibile spostare %n sessioni su questo dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Sessioni spostate</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>Continuare con %1?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Si desidera che %1 diventi %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Programma predefinito</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>%1 deve essere %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Programma di chiamata predefinito</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Più voci selezionate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>Eseguire questa operazione per tutte le voci selezionate?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Chiamata in corso</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>Nuova chiamata</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>In questa conversazione è in corso una chiamata. Continuare?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>In questa conversazione è presente una chiamata. Continuare?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>È in corso un'altra chiamata, che verrà messa in attesa. Continuare?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>Avviare la chiamata?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>È disponibile un aggiornamento obbligatorio di %1. Questa versione non può più essere utilizzata. Scaricare l'aggiornamento ora?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>È disponibile una nuova versione di %1. Scaricarla ora?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Scarica l'aggiornamento</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>La pagina di download verrà aperta nel browser web. Installare l'aggiornamento da lì; %1 verrà chiuso ora.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>Impossibile avviare il browser web. Aprire questo indirizzo per scaricare l'aggiornamento:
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
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location line="-23" />
        <source>An update of %1 is in progress. Try again when it has finished.</source>
        <translation>È in corso un aggiornamento di %1. Riprovare al termine.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Gli aggiornamenti di %1 su questo computer vengono gestiti per tutti gli utenti. Chiedere all'amministratore di installare la nuova versione.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>%1 verrà chiuso ora per consentire l'installazione dell'aggiornamento.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>L'amministratore sta aggiornando %1. Salvare il lavoro: %1 verrà chiuso all'avvio dell'aggiornamento.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>È in corso l'installazione di un aggiornamento su questo computer. Salvare il lavoro: il programma potrebbe chiudersi all'avvio dell'aggiornamento.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>Il programma è aggiornato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>L'aggiornamento è pronto per l'installazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Download dell'aggiornamento in corso…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>È disponibile un aggiornamento obbligatorio</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 è la versione più recente disponibile.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Aggiornare ora per ottenere le funzionalità e le correzioni più recenti, oppure ricevere un promemoria più tardi.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>L'aggiornamento è stato scaricato. Installarlo ora; il programma verrà chiuso durante l'installazione dell'aggiornamento.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>Questa versione non può più essere utilizzata. Scaricare e installare l'aggiornamento per continuare.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Inoltra le chiamate alla segreteria quando sono occupato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Inoltra le chiamate senza risposta alla segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Inoltra tutte le chiamate alla segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>Quando arriva un messaggio vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>Conservalo nella mia casella vocale</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Accendi la spia dei messaggi sul mio telefono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Inoltralo via e-mail</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>Avvisami via e-mail dei nuovi messaggi vocali</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>Inviami una copia di ogni messaggio vocale via e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>Avvisami via SMS dei nuovi messaggi vocali</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Squilli prima che una chiamata senza risposta vada in segreteria</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Chi chiama e preme 0 viene trasferito</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>Al centralino</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>A un altro numero</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>La segreteria è disattivata per il tuo account.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>Il fornitore ha rifiutato la modifica (errore %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Inserisci un indirizzo e-mail come nome@example.com.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>Questo pulsante web non ha un indirizzo web valido.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Pagina Web %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Portale web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Il fornitore offre un portale web per l'account. Aprirlo ora?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Invia diagnostica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>I registri degli ultimi giorni vanno al tuo fornitore di servizi per aiutarlo a trovare un guasto. Non contengono password. Inviarli ora?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>Non inviare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Registrazione dettagliata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Registra anche i contenuti web</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Apri pagine web per le chiamate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Invia diagnostica…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Apri la cartella dei dati</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Server proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Nome utente del server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Segreteria</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Accesso al servizio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>Dati di conferenza della mia stanza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>PIN del moderatore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>ID della conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>PIN ospite</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Server di diagnostica</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>Il nome con cui ti conosce il server del servizio. Lo imposta il tuo fornitore.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Dove va la diagnostica quando la invii.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Inserisci un nome di server senza spazi né schema.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Inserisci una porta da 0 a %1.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Consenti alle estensioni di vedere la mia presenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Consenti alle estensioni di avviare chiamate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Integrazione con il client di posta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Mostra la presenza dei tuoi contatti nel client di posta e ti permette di chiamarli da lì con %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>Nessuna estensione installata.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Si avvia con il client: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Editore: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>Impossibile cambiare l'integrazione con il client di posta. Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>Impossibile verificare il plug-in del client di posta.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>L'integrazione richiede %1, ma non ne è stato trovato nessuno su questo computer.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Disattiva l'ufficio remoto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Attiva l'ufficio remoto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Disattiva lo squillo simultaneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Attiva lo squillo simultaneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1 è attivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>La segreteria ha bisogno di un numero di squilli pari ad almeno uno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Inoltro di chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>Se occupato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>Se senza risposta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>Se non raggiungibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Ufficio remoto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Postazioni remote</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Squillo simultaneo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Nascondi il mio numero</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Impostazioni delle chiamate in arrivo…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Impostazioni delle chiamate in uscita…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>Termina la riunione per tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>Rimuovere tutti gli altri partecipanti da questa riunione?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>Terminare questa riunione per tutti i partecipanti?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>Termina riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Rimuovi tutti…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>Termina la riunione per tutti…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Sblocca conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Blocca conferenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Disattiva audio di tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Riattiva audio di tutti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Congeda tutti i partecipanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Congeda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Rendi presentatore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Revoca ruolo di presentatore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Apri scheda contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chatta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Copia partecipanti</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>Impostazioni della mia stanza…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Condividi il mio schermo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Avvia una conversazione con i selezionati</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Azioni del contatto</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Copia i dettagli della riunione</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Rimuovi tutti dalla riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Rimuovi dalla riunione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Escludi tutti dalla chiamata e dalla chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Escludi dalla chiamata e dalla chat</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>Nessuna comunicazione aperta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Comunicazioni aperte</translation>
    </message>
</context>
<context>
    <name>HeaderedSetProvider</name>
    <message>
        <location filename="../menus/providers/HeaderedSetProvider.cpp" line="+1" />
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Indirizzo chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Indirizzo chat %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 e altri %2</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Effettua chiamate come</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Partecipante senza nome</translation>
    </message>
</context>
</TS>
