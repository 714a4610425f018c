<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Sitzungs-Debugfenster</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>QML-Logger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Stilansicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>XMPP-Debugkonsole</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Client abstürzen lassen (Debug-Build)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Basiert auf Open-Source-Software</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Open-Source-Software und Lizenzen</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Lizenzen durchblättern</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Details zur Verfügbarkeit</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>Ohne Ende</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>Ende des Tages</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Anrufe weiterleiten an</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>Neue Weiterleitungsnummer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Zur Erinnerung einmal klingeln</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>Mich vor dem Weiterleiten des Anrufs benachrichtigen</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n Klingeln</numerusform>
            <numerusform>%n Klingeln</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>Es sind keine Einstellungen verfügbar.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Anrufe erreichen %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Telefonnummer eines Standorts hinzufügen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Telefonnummer des Standorts</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Standort entfernen</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Beschreibung des Standorts</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>Anrufe nicht an dieses Telefon umleiten</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Annahme dort bestätigen lassen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Anrufe dort von diesem Computer aus steuern</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Besetztlampenfeld</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Überwachte Leitungen</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>Keine überwachten Leitungen</translation>
    </message>
</context>
<context>
    <name>BlfLineRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfLineRow.qml" line="+25" />
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calling</source>
        <translation>Ruft an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Besetzt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Anruf auf %1 heranholen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Heranholen</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Unbekannter Anrufer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Eingehender Videoanruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Lehnt den eingehenden Anruf ab</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Nimmt den eingehenden Anruf an</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Nimmt den eingehenden Anruf an</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Lehnt den eingehenden Anruf ab und schließt dieses Fenster</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Übergeben</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Beendet den Anruf und schließt dieses Fenster</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Meeting verlassen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Verlässt das Meeting und schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Gesprächsqualität (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Hörqualität (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Übertragungsbewertung (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>Eigene Seite</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Gegenseite</translation>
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
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Verstärkungsregelung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Sendeverzögerung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Empfangsverzögerung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Sendeverlust</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Empfangsverlust</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Nutzlasttyp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Keyframes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Delta-Frames</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Verworfene Frames</translation>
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
        <translation>Stream-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Aktiver Sprecher</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Empfangen %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Anrufstatistik</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Messwerte seit dem letzten Zurücksetzen: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>Warten auf Verbindungsaufbau des Anrufs.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 liest den Anruf erneut ein; Ctrl+Alt+Shift+R setzt die Zähler zurück.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Qualität</translation>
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
        <translation>Kein Video in diesem Anruf.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Statistik scrollen</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Fehler: keiner</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Wählfeld</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>Der Anruf nimmt gerade keine Töne an.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Geben Sie eine Nummer ein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Geben Sie die Parkposition nur in Ziffern ein.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Geben Sie eine Telefonnummer ein: Ziffern, bei Bedarf mit + * #.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>Der Anruf kann jetzt nicht weitergeleitet werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>Die Nummer kann dem Anruf jetzt nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>Der Anruf kann dort nicht geparkt werden.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Anruf weiterleiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Anruf parken</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Anruf an diese Nummer weiterleiten:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Diese Nummer zum Anruf hinzurufen:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Parkposition (leer lassen für eine freie):</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>Der Anruf ist auf Position %1 geparkt. Er wartet dort, bis ihn jemand annimmt.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Parken</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>Keine anderen Anrufe</translation>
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
        <translation>Zu sendende Dateien</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Dateien anhängen</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Nachricht schreiben</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Empfangen als %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>Nicht empfangen: Der Absender hat die Übertragung abgebrochen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>Nicht gespeichert: Der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>Nicht gespeichert: Die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>Nicht gespeichert: In den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>Wartet auf Annahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Wird übertragen… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Zugestellt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>Neue Nachrichten</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Bietet Ihnen eine Datei an</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Teilt einen Bildschirm mit Ihnen</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Dateien anhängen</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>In das Hauptfenster verschieben</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Anmeldeseite des Meetingdienstes</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>Diese Konnektoren verbinden %1 mit anderen Programmen auf diesem Computer. Deaktivieren Sie diejenigen, die Sie nicht verwenden möchten.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Konnektoren</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Konnektoren durchblättern</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>Der Kontakt konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>Diese Nummer oder Adresse ist nicht in Ihren Kontakten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>Dieser Kontakt kann nicht geändert werden.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Aus dem Verzeichnis übernehmen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (archiviert)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Wählfeld</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Zu wählende Nummer</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Nummer oder Adresse eingeben</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Letztes Zeichen löschen</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Text der Vereinbarung</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Vereinbarung scrollen</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Klicken Sie erneut auf „Ich stimme zu“, um die Vereinbarung anzunehmen.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Möchten Sie die Einrichtung von %1 wirklich beenden?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Einrichtung fortsetzen</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>Ein Gast</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Möchte Ihrem Raum beitreten</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Abweisen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Einlassen</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>Verlaufsfilter</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Zuletzt</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Elementgalerie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Ziehbereich</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Klicken oder ziehen Sie mich</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Klicks: %1, begonnene Ziehvorgänge: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Ausstehendes Bild</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>Ein Anwendungsfenster und der erste Bildschirm</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Bereich für Klicks außerhalb</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Pop-up öffnen</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Zum Schließen an eine andere Stelle klicken</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Präsenzbeobachter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Teilt dem Kern mit, welche Kontakte eine Liste anzeigt; zeichnet nichts</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Zentrierter Fluss</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Eckschattierung</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Fortschrittsring</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 im Bereich 0 bis 100 und 125 im Bereich 50 bis 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Einstellungselemente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Link-Klicks: %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>ListArea</name>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+506" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Call in progress</source>
        <translation>Anruf läuft</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>Gehalten</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Laufende Kommunikation</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>Keine Verzeichniseinträge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>Noch keine Unterhaltungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>Noch keine Kontakte</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Anrufverlauf</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>Keine Voicemails</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>Noch keine Chats</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>Noch keine Anrufe</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>Der Hub ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Startseite des Dienstes</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Ihr Anbieter bietet keine Startseite des Dienstes an.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>Die Einstellungen sind in einem Tab geöffnet.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>%1 fehlgeschlagen mit Antwort %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Live-Meeting</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>Das Meeting wurde beendet.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Dienstadresse</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>SIP-Request-URI</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>SIP-Outbound-Proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>Teilnehmer-ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Authentifizierungstoken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Sitzungsname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Seite mit Einwahlnummern</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Einwahlnummern</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>Keine Einwahlnummern</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Teilnehmer (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Alle stummschalten</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Stummschaltung für alle aufheben</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>stummgeschaltet</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(Sie)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Nicht stummgeschaltet</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Konferenz schließen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Meetingdetails scrollen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Fehler: keiner</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>Das Meeting hat noch nicht begonnen.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>Der Besitzer hat Sie aus dem Meeting entfernt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>Das Meeting wurde vom Besitzer geschlossen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Das Meeting wurde beendet. Die maximale Meetingdauer wurde erreicht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Das Meeting wurde nicht gefunden. Wenden Sie sich an den Organisator des Meetings.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Beitritt zum Meeting nicht möglich. Problem mit der Netzwerkverbindung.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Sie werden zum Meeting weitergeleitet, sobald es beginnt.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Beitritt zum Meeting...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Geben Sie Ihren Namen ein, um dem Meeting beizutreten</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>Vorname Nachname</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Meeting beitreten</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>Mit dem Beitritt zu diesem Meeting stimmen Sie den &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; und der &lt;a href=&quot;%2&quot;&gt;Datenschutzrichtlinie&lt;/a&gt; zu.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Nutzungsbedingungen und Datenschutzrichtlinie</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>Diese Einstellungen gelten auf diesem Computer, auch vor der Anmeldung.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Einstellungen Ihres Kontos.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>Es sind noch keine Einstellungen verfügbar.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Netzwerk wird geprüft…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Server wird kontaktiert…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Ihr Konto wird vorbereitet…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Abmeldung läuft…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Bitte warten…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Bei Ihrem Konto anmelden</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>name@firma.de</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Anmeldung abbrechen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>MainHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainHeader.qml" line="+119" />
        <source>Presence: %1</source>
        <translation>Präsenzstatus: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Ihren Präsenzstatus ändern</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Kontomenü</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Abmelden oder beenden</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Lädt Sie in einen Raum ein</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Präsenzstatus</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Standort teilen...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>Diese Personen möchten Ihren Präsenzstatus sehen</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n Anfrage</numerusform>
            <numerusform>%n Anfragen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Präsenzanfragen</translation>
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
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Anfrage von %1 ablehnen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>%1 Ihren Präsenzstatus sehen lassen</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Anmeldeseite</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Chat mit %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Letzte Suchen löschen</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Kontakte und Verlauf durchsuchen</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Ihr Video</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Gegenstelle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>Keine Sitzungen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>Kein angemeldetes Konto</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Sitzungen durchblättern</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Informationen ausblenden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Informationen anzeigen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Chat ausblenden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Chat anzeigen</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Aufnahme pausiert</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Teilnehmer ausblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Teilnehmer anzeigen</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Hub anzeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Hub ausblenden</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Einwahl-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Datei für %1 auswählen</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Nummer für %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Klingelzeichen</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Klingelzeichen vor der Weiterleitung</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>Sie geben frei</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Vorschau Ihrer Freigabe</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>Warten auf das erste Bild Ihrer Freigabe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Noch nichts freigegeben</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Anderes freigeben</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Freizugebenden Inhalt auswählen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Alle Teilnehmer der Sitzung sehen den ausgewählten Bildschirm.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Zurück zur Freigabesteuerung</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Freigeben</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Freigegebener Bildschirm</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>Warten auf den freigegebenen Bildschirm</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Anruferinformationen</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>In dieser Unterhaltung wurden keine Dateien geteilt.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>Die Nachrichten dieser Unterhaltung erscheinen hier.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Telefonnummer hinzufügen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Nummer, die bei Ihren Anrufen mitklingelt</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Annahme bestätigen lassen</translation>
    </message>
</context>
<context>
    <name>SmileySelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/SmileySelector.qml" line="+40" />
        <source>Smileys</source>
        <translation>Smileys</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+142" />
        <source>Style gallery</source>
        <translation>Stilgalerie</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Schriftart: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Elementgalerie anzeigen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Text und Flächen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Primärer Text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Sekundärer Text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Abgeblendeter Text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Akzenttext</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Deaktivierter Text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Ausgewählte Listenzeile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Hervorgehobene Zeile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Eingehende Nachricht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Popup-Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>App-Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>Sie teilen Ihren Bildschirm</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Nicht ausgewählte Registerkarte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Anrufen</translation>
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
        <translation>Im Gespräch</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Symbole: normal, Hover, aktiv, aktiv mit Hover</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleView.qml" line="+42" />
        <source>Import colours</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Farben exportieren</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Zurück zu den Farben</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Galerie blättern</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Farbstufe</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Farben durchblättern</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Alle zufällig</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Alle invertieren</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Galerien</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>benötigt Aufmerksamkeit</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>Weitere Tabs</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Ihre Anrufe werden hier geöffnet.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>%1 Prozent heruntergeladen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Ihr Video</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>Warten auf Video</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Video-Voicemail</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Drücken Sie Esc oder doppelklicken Sie, um den Vollbildmodus zu verlassen</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Video-Voicemail</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>Diese Seite hat keine Adresse.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>Die Adresse dieser Seite kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>Diese Seite ist gerade nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Proxy des Systems verwenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure server</source>
        <translation>Sicherer Server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Sicherer Port</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 teilt den Bildschirm</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Präsentatoren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>stummgeschaltet</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Personen suchen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Einige der Adressen sind ungültig.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Erste Nachricht schreiben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Smiley einfügen</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Name des Bereichs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Name der Gruppe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Einladung senden</translation>
    </message>
</context>
</TS>
