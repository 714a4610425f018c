<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Okno debugowania sesji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>Rejestrator QML</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Widok stylów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>Konsola debugowania XMPP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Wywołaj awarię klienta (kompilacja debugowania)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Zbudowano w oparciu o oprogramowanie open source</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Oprogramowanie open source i licencje</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Przewiń licencje</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Szczegóły dostępności</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>Bez końca</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>Koniec dnia</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Przekazuj połączenia do</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>Nowy numer przekazywania</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Zadzwoń raz, aby mi przypomnieć</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>Powiadom mnie przed przekazaniem połączenia</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n dzwonek</numerusform>
            <numerusform>%n dzwonki</numerusform>
            <numerusform>%n dzwonków</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>Brak dostępnych ustawień.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Połączenia trafiają na %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Dodaj numer telefonu lokalizacji</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Numer telefonu lokalizacji</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+6" />
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Usuń lokalizację</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Opis lokalizacji</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>Nie przekierowuj połączeń na ten telefon</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Proś o potwierdzenie odebrania tam</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Steruj tamtymi połączeniami z tego komputera</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Panel zajętości linii</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Monitorowane linie</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>Brak monitorowanych linii</translation>
    </message>
</context>
<context>
    <name>BlfLineRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfLineRow.qml" line="+25" />
        <source>Available</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calling</source>
        <translation>Nawiązywanie połączenia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Dzwoni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Przejmij połączenie na %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Przejmij</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Nieznany rozmówca</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Przychodzące połączenie wideo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Odrzuca połączenie przychodzące</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Odbiera połączenie przychodzące</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Odbiera połączenie przychodzące</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Odrzuca połączenie przychodzące i zamyka to okno</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Zawieś</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Dodaj uczestników</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Kończy połączenie i zamyka to okno</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Opuść spotkanie</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Opuszcza spotkanie i zamyka to okno</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Jakość konwersacyjna (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Jakość odsłuchu (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Współczynnik transmisji (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>Ta strona</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Strona zdalna</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+23" />
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <location line="-22" />
        <source>Echo cancellation</source>
        <translation>Usuwanie echa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Regulacja wzmocnienia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Tłumienie szumów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Opóźnienie wysyłania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Opóźnienie odbioru</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Straty przy wysyłaniu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Straty przy odbiorze</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Typ ładunku</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>kl./s</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Szybkość transmisji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Klatki kluczowe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Klatki delta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Odrzucone klatki</translation>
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
        <translation>Identyfikator strumienia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Aktywny mówca</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Wysłane</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Odebrane %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Statystyki połączenia</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Próbki od ostatniego zerowania: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>Oczekiwanie na nawiązanie połączenia.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 ponownie odczytuje połączenie; Ctrl+Alt+Shift+R zeruje liczniki.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No video in this call.</source>
        <translation>Brak wideo w tym połączeniu.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Przewiń statystyki</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Błąd: brak</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Klawiatura numeryczna</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>Połączenie nie przyjmuje teraz tonów.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Wpisz numer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Wpisz miejsce parkowania wyłącznie cyframi.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Wpisz numer telefonu: cyfry, w razie potrzeby z + * #.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>Nie można teraz przekazać połączenia.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>Nie można teraz dodać numeru do połączenia.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>Nie można tam zaparkować połączenia.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Przekaż połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Dodaj uczestnika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Zaparkuj połączenie</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Przekaż połączenie na ten numer:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Zadzwoń pod ten numer i dołącz go do połączenia:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Miejsce parkowania (pozostaw puste, aby wybrać wolne):</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>Połączenie zaparkowano w miejscu %1. Czeka tam, aż ktoś je odbierze.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Zaparkuj</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>Brak innych połączeń</translation>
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
        <translation>Pliki do wysłania</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Dołącz pliki</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Napisz wiadomość</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Odebrano jako %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>Nie odebrano: nadawca przerwał przesyłanie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>Nie zapisano: dysk jest pełny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>Nie zapisano: nie udało się zapisać pliku</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>Nie zapisano: nie można zapisywać w folderze</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>Oczekuje na przyjęcie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Przesyłanie… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Dostarczono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Przeczytano</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>Nowe wiadomości</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Oferuje Ci plik</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Udostępnia Ci ekran</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Dołącz pliki</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>Przenieś do okna głównego</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Strona logowania do usługi spotkań</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>Te konektory łączą program %1 z innymi programami na tym komputerze. Wyłącz te, których nie chcesz używać.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Konektory</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>Włącz: %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Przewiń konektory</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>Nie udało się zapisać kontaktu.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>Tego numeru lub adresu nie ma w Twoich kontaktach.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>Tego kontaktu nie można zmienić.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Połączenie wideo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Dodaj do kontaktów</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Importuj z katalogu</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (w archiwum)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>Nowy</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Klawiatura numeryczna</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Numer do wybrania</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Wprowadź numer lub adres</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Usuń ostatni znak</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Treść umowy</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Przewiń umowę</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Naciśnij ponownie „Akceptuję”, aby zaakceptować umowę.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>Akceptuję</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Czy na pewno chcesz zakończyć konfigurację programu %1?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Kontynuuj konfigurację</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nowy</numerusform>
            <numerusform>%n nowe</numerusform>
            <numerusform>%n nowych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>Gość</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Prosi o dołączenie do Twojego pokoju</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Odmów</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Wpuść</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>Filtr historii</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Ostatnie</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Galeria elementów</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Obszar przeciągania</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Kliknij lub przeciągnij mnie</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Kliknięcia: %1, rozpoczęte przeciągnięcia: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Oczekujący obraz</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>Okno aplikacji i pierwszy ekran</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Obszar kliknięcia na zewnątrz</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Otwórz okno podręczne</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Kliknij w innym miejscu, aby zamknąć</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Obserwator obecności</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Informuje rdzeń, które kontakty wyświetla lista; niczego nie rysuje</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Wyśrodkowany przepływ</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Cieniowanie narożnika</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Pierścień postępu</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 w zakresie od 0 do 100 oraz 125 w zakresie od 50 do 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Elementy ustawień</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Kliknięcia łącza: %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>Nowy</translation>
    </message>
</context>
<context>
    <name>ListArea</name>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+506" />
        <source>Voicemail</source>
        <translation>Wiadomość głosowa</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Call in progress</source>
        <translation>Trwa połączenie</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Dzwoni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Trwające komunikacje</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>Brak wpisów w katalogu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>Brak rozmów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>Brak kontaktów</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Historia czatów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Historia połączeń</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>Brak wiadomości głosowych</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>Brak czatów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>Brak połączeń</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>Brak wyników dla „%1”</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>Hub jest wyłączony.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Strona główna usługi</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Twój dostawca nie udostępnia strony głównej usługi.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>Ustawienia są otwarte na karcie.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>%1 nie powiodło się, odpowiedź: %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Spotkanie na żywo</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>Spotkanie zostało zakończone.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Adres usługi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>URI żądania SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>Serwer proxy wychodzący SIP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>Identyfikator uczestnika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Token uwierzytelniania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Strona z numerami dostępowymi</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Ukryte</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Numery dostępowe</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>Brak numerów dostępowych</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Uczestnicy (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Wycisz wszystkich</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Wyłącz wyciszenie wszystkich</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>wyciszony</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(Ty)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Niewyciszony</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Zamknij konferencję</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Przewiń szczegóły spotkania</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Błąd: brak</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>Spotkanie jeszcze się nie rozpoczęło.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>Właściciel usunął Cię ze spotkania.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>Spotkanie zostało zamknięte przez właściciela.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Spotkanie zakończone. Osiągnięto limit czasu spotkania.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Nie można znaleźć spotkania. Skontaktuj się z organizatorem spotkania.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Nie można dołączyć do spotkania. Problem z połączeniem sieciowym.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>Dołączysz do spotkania automatycznie, gdy się ono rozpocznie.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Dołączanie do spotkania...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Wprowadź swoje imię i nazwisko, aby dołączyć do spotkania</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>Dołączając do tego spotkania, akceptujesz &lt;a href=&quot;%1&quot;&gt;Warunki&lt;/a&gt; i &lt;a href=&quot;%2&quot;&gt;Politykę prywatności&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Warunki i polityka prywatności</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Powrót do logowania</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>Wszystkie ustawienia</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>Te ustawienia obowiązują na tym komputerze, także przed zalogowaniem.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Ustawienia Twojego konta.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>Nie ma jeszcze dostępnych ustawień.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Uruchamianie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Sprawdzanie sieci…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Łączenie z serwerem…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Przygotowywanie konta…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Logowanie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Wylogowywanie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Proszę czekać…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>Logo %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Zaloguj się na swoje konto</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>nazwa@firma.pl</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Anuluj logowanie</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>MainHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainHeader.qml" line="+119" />
        <source>Presence: %1</source>
        <translation>Status obecności: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Zmień swój status obecności</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>Mój pokój</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Menu konta</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Wyloguj się lub zakończ</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Zaprasza Cię do pokoju</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n nowy</numerusform>
            <numerusform>%n nowe</numerusform>
            <numerusform>%n nowych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Status obecności</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Udostępnij lokalizację...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>Te osoby chcą widzieć Twój status obecności</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n prośba</numerusform>
            <numerusform>%n prośby</numerusform>
            <numerusform>%n próśb</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Prośby o dostęp do statusu obecności</translation>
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
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Odrzuć prośbę użytkownika %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>Zezwól użytkownikowi %1 na wyświetlanie Twojego statusu obecności</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Strona logowania</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Czat z %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Ostatnie wyszukiwania</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Wyczyść ostatnie wyszukiwania</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Szukaj w kontaktach i historii</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Twoje wideo</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Strona zdalna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Rozpoczęto</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>Brak sesji</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>Brak zalogowanego konta</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Przewiń sesje</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Ukryj informacje</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Ukryj czat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Pokaż czat</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Nagrywanie wstrzymane</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Ukryj uczestników</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Pokaż uczestników</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Pokaż hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Ukryj hub</translation>
    </message>
</context>
<context>
    <name>SessionPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionPage.qml" line="+111" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
</context>
<context>
    <name>SessionWarnings</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionWarnings.qml" line="+32" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Ustawienia połączeń telefonicznych</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Wybierz plik dla: %1</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Numer dla: %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Dzwonki</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Dzwonki przed przekierowaniem</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>Wszystkie ustawienia</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Strony ustawień</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>Udostępniasz</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Podgląd udostępnianej zawartości</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>Oczekiwanie na pierwszy obraz udostępnianej zawartości</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Nic nie jest jeszcze udostępniane</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Udostępnij coś innego</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Wybierz, co udostępnić</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Wszyscy uczestnicy sesji zobaczą wybrany ekran.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Ekran %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Powrót do sterowania udostępnianiem</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Udostępniony ekran</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>Oczekiwanie na udostępniony ekran</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Informacje o dzwoniącym</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>W tej rozmowie nie udostępniono żadnych plików.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>Tutaj pojawiają się wiadomości z tej rozmowy.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Dodaj numer telefonu</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Numer, który dzwoni razem z Państwa połączeniami</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Proś mnie o potwierdzenie</translation>
    </message>
</context>
<context>
    <name>SmileySelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/SmileySelector.qml" line="+40" />
        <source>Smileys</source>
        <translation>Emotikony</translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+142" />
        <source>Style gallery</source>
        <translation>Galeria stylów</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Czcionka: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Pokaż galerię elementów</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Tekst i powierzchnie</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Tekst podstawowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Tekst pomocniczy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Tekst przyciemniony</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Tekst akcentujący</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Nieodebrane połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Tekst wyłączony</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Zaznaczony wiersz listy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Wyróżniony wiersz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Wiadomość przychodząca</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Wyskakujące powiadomienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Etykietka narzędzia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>Powiadomienie aplikacji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>Udostępniasz swój ekran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Niezaznaczona karta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Podstawowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Badge 3</source>
        <translation>Plakietka 3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>In a call</source>
        <translation>W trakcie połączenia</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Ikony: normalna, po najechaniu, aktywna, aktywna po najechaniu</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
</context>
<context>
    <name>StyleView</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleView.qml" line="+42" />
        <source>Import colours</source>
        <translation>Importuj kolory</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Eksportuj kolory</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Powrót do kolorów</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Przewiń galerię</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Podstawowy</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Poziom kolorów</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Rodzina czcionek</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Przewiń kolory</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Losuj wszystkie</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Odwróć wszystkie</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>wymaga uwagi</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>Więcej kart</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Tutaj otwierają się połączenia wykonywane i odbierane.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>Pobrano %1 procent</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Przypomnij mi później</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Twoje wideo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>Oczekiwanie na wideo</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Wiadomość wideo poczty głosowej</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Naciśnij Esc lub kliknij dwukrotnie, aby opuścić tryb pełnoekranowy</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Wiadomość wideo poczty głosowej</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>Ta strona nie ma adresu.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>Nie można tutaj otworzyć adresu tej strony.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>Ta strona jest w tej chwili niedostępna.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Użyj proxy systemu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure server</source>
        <translation>Bezpieczny serwer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Bezpieczny port</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Zapisane</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 udostępnia ekran</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Prezenterzy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>wyciszony</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Szukaj osób</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Niektóre adresy są nieprawidłowe.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Napisz pierwszą wiadomość</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Wstaw emotikonę</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Nazwa przestrzeni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Wyślij zaproszenie</translation>
    </message>
</context>
</TS>
