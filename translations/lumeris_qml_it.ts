<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Finestra di debug della sessione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>Logger QML</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Visualizzazione stili</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>Console di debug XMPP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Arresta il client in modo anomalo (build di debug)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Realizzato con software open source</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Software open source e licenze</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Scorri le licenze</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Dettagli di disponibilità</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Fino a</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>Senza fine</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>Fine della giornata</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Trasferisci le chiamate a</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>Nuovo numero di trasferimento</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Squilla una volta come promemoria</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>Avvisami prima che la chiamata venga trasferita</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n squillo</numerusform>
            <numerusform>%n squilli</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>Nessuna impostazione disponibile.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Le chiamate raggiungono %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Aggiungi il numero di telefono di una postazione</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Numero di telefono della postazione</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Rimuovi la postazione</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Descrizione della postazione</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>Non deviare le chiamate su questo telefono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Chiedimi di confermare la risposta lì</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Controlla le chiamate lì da questo computer</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Pannello di monitoraggio linee</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Linee monitorate</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>Nessuna linea monitorata</translation>
    </message>
</context>
<context>
    <name>BlfLineRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfLineRow.qml" line="+25" />
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calling</source>
        <translation>Chiamata in uscita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Squilla</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Intercetta la chiamata su %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Intercetta</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Chiamante sconosciuto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Videochiamata in arrivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Rifiuta la chiamata in arrivo</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Risponde alla chiamata in arrivo</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Risponde alla chiamata in arrivo</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Rifiuta la chiamata in arrivo e chiude questa finestra</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Metti in attesa</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Aggiungi partecipanti</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Termina la chiamata e chiude questa finestra</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Abbandona la riunione</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Abbandona la riunione e chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Qualità conversazionale (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Qualità di ascolto (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Indice di trasmissione (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>Lato locale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Lato remoto</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+23" />
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Echo cancellation</source>
        <translation>Cancellazione dell’eco</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Controllo del guadagno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Soppressione del rumore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Ritardo di invio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Ritardo di ricezione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Perdita in invio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Perdita in ricezione</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Tipo di payload</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Velocità in bit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Fotogrammi chiave</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Fotogrammi delta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Fotogrammi scartati</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SSRC</source>
        <translation>SSRC</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CNAME</source>
        <translation>CNAME</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stream ID</source>
        <translation>ID flusso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Oratore attivo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Ricevuti %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Statistiche della chiamata</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Campioni dall’ultima reimpostazione: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>In attesa della connessione della chiamata.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 rilegge la chiamata; Ctrl+Alt+Shift+R reimposta i contatori.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No video in this call.</source>
        <translation>Nessun video in questa chiamata.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Scorri le statistiche</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Errore: nessuno</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>La chiamata ora non accetta toni.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Inserisci la posizione di parcheggio solo con cifre.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Inserisci un numero di telefono: cifre, con + * # dove serve.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>La chiamata non può essere trasferita ora.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>Il numero non può essere aggiunto alla chiamata ora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>La chiamata non può essere parcheggiata lì.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Trasferisci chiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Aggiungi partecipante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Parcheggia chiamata</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Trasferisci la chiamata a questo numero:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Chiama questo numero e aggiungilo alla chiamata:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Posizione di parcheggio (lascia vuoto per usarne una libera):</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>La chiamata è parcheggiata nella posizione %1. Attende lì finché qualcuno non la riprende.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Parcheggia</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>Nessun'altra chiamata</translation>
    </message>
</context>
<context>
    <name>ChatAttachmentsRow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatAttachmentsRow.qml" line="+21" />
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
        <location line="+10" />
        <source>Files to send</source>
        <translation>File da inviare</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Allega file</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Scrivi un messaggio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Ricevuto come %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>Non ricevuto: il mittente ha interrotto il trasferimento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>Non salvato: il disco è pieno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>Non salvato: impossibile scrivere il file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>Non salvato: impossibile scrivere nella cartella</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>In attesa di essere accettato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Trasferimento… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Consegnato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Letto</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>Non inviato</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>Nuovi messaggi</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Ti offre un file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Condivide uno schermo con te</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Allega file</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>Sposta nella finestra principale</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Pagina di accesso al servizio riunioni</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>Questi connettori collegano %1 ad altri programmi su questo computer. Disattivare quelli che non si desidera utilizzare.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Connettori</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>Abilita %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Scorri i connettori</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>Impossibile salvare il contatto.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>Questo numero o indirizzo non è tra i tuoi contatti.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>Questo contatto non può essere modificato.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Importa dalla rubrica aziendale</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (archiviato)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Numero da chiamare</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Inserire un numero o un indirizzo</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Elimina l'ultimo carattere</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Testo del contratto</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Scorri il contratto</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Premi di nuovo «Accetto» per accettare il contratto.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Vuoi davvero uscire dalla configurazione di %1?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Continua la configurazione</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nuovo</numerusform>
            <numerusform>%n nuovi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>Un ospite</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Chiede di entrare nella tua stanza</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Respingi</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Ammetti</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>Filtro cronologia</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Recenti</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Galleria elementi</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Area di trascinamento</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Fare clic o trascinare</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Clic: %1, trascinamenti avviati: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Immagine in attesa</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>Una finestra dell'applicazione e il primo schermo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Area di pressione esterna</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Apri popup</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Fare clic altrove per chiudere</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Osservatore presenza</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Indica al core quali contatti mostra un elenco; non disegna nulla</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Flusso centrato</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Ombreggiatura angolare</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Anello di avanzamento</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 nell'intervallo da 0 a 100 e 125 nell'intervallo da 50 a 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Elementi delle impostazioni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Clic sul collegamento: %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>ListArea</name>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+506" />
        <source>Voicemail</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Call in progress</source>
        <translation>Chiamata in corso</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Conversazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Squilla</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Comunicazioni in corso</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>Nessuna voce in rubrica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>Ancora nessuna conversazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>Ancora nessun contatto</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Cronologia chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Cronologia chiamate</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>Nessun messaggio vocale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>Ancora nessuna chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>Ancora nessuna chiamata</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>L'hub è disattivato.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Home del servizio</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Il provider non offre alcuna pagina iniziale del servizio.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>Le impostazioni sono aperte in una scheda.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>%1 non riuscito con risposta %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Riunione dal vivo</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>La riunione è terminata.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Indirizzo del servizio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>URI della richiesta SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>Proxy in uscita SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>ID partecipante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Token di autenticazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Nome della sessione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Pagina dei numeri di accesso</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Numeri di accesso</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>Nessun numero di accesso</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Partecipanti (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Disattiva audio di tutti</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Riattiva audio di tutti</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>audio disattivato</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(tu)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Audio attivato</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Chiudi conferenza</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Scorri i dettagli della riunione</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Errore: nessuno</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>La riunione non è ancora iniziata.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>L'organizzatore ha rimosso l'utente dalla riunione.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>La riunione è stata chiusa dall'organizzatore.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Riunione terminata. È stato raggiunto il limite di tempo della riunione.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Impossibile trovare la riunione. Contattare l'organizzatore della riunione.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Impossibile partecipare alla riunione. Problema di connessione di rete.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Si accederà alla riunione non appena questa inizierà.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Partecipazione alla riunione in corso...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Immettere il proprio nome per partecipare alla riunione</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>Nome Cognome</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>Partecipando a questa riunione si accettano i &lt;a href=&quot;%1&quot;&gt;Termini&lt;/a&gt; e l'&lt;a href=&quot;%2&quot;&gt;Informativa sulla privacy&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Termini</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Termini e Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Torna all'accesso</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>Tutte le impostazioni</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>Queste impostazioni valgono su questo computer, anche prima dell'accesso.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Impostazioni del tuo account.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>Non sono ancora disponibili impostazioni.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Avvio in corso…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Verifica della rete…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Preparazione dell'account…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Disconnessione in corso…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Accedi al tuo account</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>nome@azienda.it</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Annulla l'accesso</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>MainHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainHeader.qml" line="+119" />
        <source>Presence: %1</source>
        <translation>Presenza: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Modifica la presenza</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>La mia stanza</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Menu account</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Disconnetti o esci</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Ti invita in una stanza</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nuovo</numerusform>
            <numerusform>%n nuovi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Condividi posizione...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>Questi contatti chiedono di vedere lo stato di presenza</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n richiesta</numerusform>
            <numerusform>%n richieste</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Richieste di presenza</translation>
    </message>
</context>
<context>
    <name>PresenceRequestItem</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestItem.qml" line="+31" />
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+111" />
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Rifiuta la richiesta di %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>Consenti a %1 di vedere la presenza</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Pagina di accesso</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Chatta con %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Cancella ricerche recenti</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Cerca nei contatti e nella cronologia</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Video personale</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Interlocutore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>Nessuna sessione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>Nessun account connesso</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Scorri le sessioni</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Nascondi informazioni</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Mostra informazioni</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Nascondi chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Mostra chat</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Registrazione in pausa</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Nascondi partecipanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Mostra partecipanti</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Mostra l'hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Nascondi l'hub</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionPage.qml" line="+111" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>SessionWarnings</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionWarnings.qml" line="+32" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Impostazioni di accesso telefonico</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Scegli un file per %1</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Numero per %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Squilli</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Squilli prima dell'inoltro</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>Tutte le impostazioni</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>Condivisione in corso</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Anteprima della condivisione</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>In attesa della prima immagine della condivisione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Ancora nessuna condivisione</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Condividi altro</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Scegli cosa condividere</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Tutti i partecipanti della sessione vedranno lo schermo selezionato.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Torna ai controlli di condivisione</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Schermo condiviso</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>In attesa dello schermo condiviso</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Informazioni sul chiamante</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>In questa conversazione non sono stati condivisi file.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>I messaggi di questa conversazione vengono mostrati qui.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Aggiungi un numero di telefono</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Numero che squilla con le sue chiamate</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Chiedimi di confermare</translation>
    </message>
</context>
<context>
    <name>SmileySelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/SmileySelector.qml" line="+40" />
        <source>Smileys</source>
        <translation>Emoticon</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+142" />
        <source>Style gallery</source>
        <translation>Galleria degli stili</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Carattere: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Mostra la galleria elementi</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Testo e superfici</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Testo principale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Testo secondario</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Testo attenuato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Testo in evidenza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Chiamata persa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Testo disattivato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Riga dell'elenco selezionata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Riga evidenziata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Messaggio in arrivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Notifica popup</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Descrizione comando</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>Notifica dell'app</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>È in corso la condivisione dello schermo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Scheda non selezionata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Principale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Badge 3</source>
        <translation>Badge 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>In a call</source>
        <translation>In chiamata</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Icone: normale, al passaggio del mouse, attiva, attiva al passaggio del mouse</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleView.qml" line="+42" />
        <source>Import colours</source>
        <translation>Importa colori</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Esporta colori</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Torna ai colori</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Scorri la galleria</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Livello colore</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Famiglia di caratteri</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Scorri i colori</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Rendi tutti casuali</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Inverti tutti</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Gallerie</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>richiede attenzione</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>Altre schede</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Qui si aprono le chiamate che effettui o ricevi.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Download dell'aggiornamento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>Scaricato il %1 percento</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Ignora questa versione</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Video personale</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>In attesa del video</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Messaggio video della segreteria</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Premere Esc o fare doppio clic per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Messaggio video della segreteria</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>Questa pagina non ha un indirizzo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>L'indirizzo di questa pagina non può essere aperto qui.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>Questa pagina non è raggiungibile in questo momento.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Usa il proxy del sistema</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure server</source>
        <translation>Server sicuro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Porta sicura</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Salvata</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 sta condividendo</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Presentatori</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>audio disattivato</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Cerca persone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Alcuni indirizzi non sono validi.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Scrivi un primo messaggio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Inserisci uno smiley</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Nome dello spazio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Invia invito</translation>
    </message>
</context>
</TS>
