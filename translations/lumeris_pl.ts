<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Zbudowano przy użyciu Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Wydanie: %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Wprowadź nazwę tego konta:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Wprowadź nową nazwę tego konta:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Nazwij konto</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Zmień nazwę konta</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>O programie %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Usługi połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Ustawienia połączeń przychodzących</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Ustawienia połączeń wychodzących</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Dodaj do kontaktów</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Zadzwoń przez %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Zadzwoń z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Wybierz numer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Sortuj według dostępności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Pokaż kontakty offline</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Pokaż zdjęcia profilowe</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Portal internetowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Rozpocznij spotkanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Kopiuj link do spotkania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Wyślij link do spotkania e-mailem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Kopiuj zaproszenie dla gości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Wyślij zaproszenie dla gości e-mailem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Zresetuj link dla gości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 5</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 6</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Wpis historii czatu 7</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Opcja pokoju spotkań 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Opcja pokoju spotkań 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Opcja pokoju spotkań 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Akcja pokoju spotkań 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Akcja pokoju spotkań 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Zadzwoń na pocztę głosową</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Opcje</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Konektory</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Zmień spotkanie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>Uczestniczysz w spotkaniu. Czy chcesz je opuścić i dołączyć do nowego?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Opuść i dołącz</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>Ustawienia programu %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>Logowanie nie powiodło się. Sprawdź nazwę użytkownika i hasło, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>Twoje konto jest zablokowane. Skontaktuj się z dostawcą usług, aby je odblokować.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>Serwer proxy odrzucił połączenie. Sprawdź ustawienia serwera proxy, a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>Wylogowano Cię, ponieważ Twoje dane logowania nie są już akceptowane. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>Wylogowano Cię. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Wylogowano</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Sieć niedostępna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>Sieć jest niedostępna. Klient połączy się ponownie, gdy tylko sieć znów będzie dostępna.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Usługa niedostępna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Twoja usługa nie obejmuje tego klienta. Skontaktuj się z dostawcą usług.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>Połączenie z serwerem zostało przerwane. Klient próbuje połączyć się ponownie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Serwer nieosiągalny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>Nie można połączyć się z serwerem lub nie można mu zaufać. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Usługa chwilowo niedostępna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>Usługa jest obecnie niedostępna. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>Nie można rozpocząć sesji komunikacyjnej. Sprawdź, czy można zapisywać w folderze danych, a następnie uruchom klienta ponownie.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>Nie można wyświetlić okna. Wyloguj się i zaloguj ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>Nie można wyświetlić okna. Zamknij klienta i uruchom go ponownie, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Problem z wyświetlaniem</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Zmiany zaczną obowiązywać po następnym zalogowaniu.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Zmiany zaczną obowiązywać po następnym uruchomieniu klienta.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>Pliki diagnostyczne zostały zapisane. Znajdziesz je w folderze diagnostyki.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>Nie można otworzyć pomocy: na tym komputerze nie skonfigurowano przeglądarki internetowej, która mogłaby ją wyświetlić.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Trwa instalowanie uaktualnienia. Proszę czekać...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>Uaktualnienie zostało pomyślnie zainstalowane.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>Uaktualnienie zostało zainstalowane. Zacznie działać po następnym uruchomieniu.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>Nie można zainstalować uaktualnienia.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>Możesz ponowić instalację lub samodzielnie zainstalować pobrany plik.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Uaktualnianie </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Uaktualnienie nie powiodło się</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Ponów instalację</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Otwórz pobrany instalator</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>Przekazać %1 do %2?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Ukryj panel zajętości linii</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Pokazuj ten komunikat ponownie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>Okno %1 zostanie ukryte. Możesz je ponownie wyświetlić z menu okna głównego lub w ustawieniach, w sekcji %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Panel zajętości linii</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Panel zajętości linii</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 dzwoni</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>Połączenie zostało zakończone.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Dzwoń z tego komputera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Połączenie wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Dzwoń z mojego telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Dzwoń z</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>Odrzucono plik od %1</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 pisze…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 piszą…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 odrzucił plik</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>Odebrano plik %1</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 czeka na akceptację przez drugą stronę</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 czeka na przyjęcie</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Niektóre pliki nie zostały wysłane: plików tego rodzaju nie można udostępniać.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>Ta rozmowa została zmieniona: niektóre jej funkcje mogą być już niedostępne.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>Druga strona może nie widzieć wiadomości czatu podczas tej sesji.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 to program lub skrypt: nie zostanie otwarty. Pokaż go w folderze, aby go obejrzeć.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 został dodany do czatu o %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 został usunięty z czatu o %2</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 dołączył do czatu o %2</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 opuścił czat o %2</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 został zaproszony do czatu o %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>Ta rozmowa jest nagrywana.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>Wiadomości tego czatu przechowuje Twój dostawca.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 udostępnił link o %2: %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>Zacząłeś udostępniać ekran o %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>Przestałeś udostępniać ekran o %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 zaczyna udostępniać ekran o %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 przestaje udostępniać ekran o %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>Udostępnianie ekranu zatrzymało się o %1 po osiągnięciu limitu %n minuty</numerusform>
            <numerusform>Udostępnianie ekranu zatrzymało się o %1 po osiągnięciu limitu %n minut</numerusform>
            <numerusform>Udostępnianie ekranu zatrzymało się o %1 po osiągnięciu limitu %n minut</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>Udostępnianie ekranu nie powiodło się o %1</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>Identyfikator spotkania: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Kod dostępu do spotkania: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Dołącz do %1 telefonicznie:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Kod dostępu: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Dołącz do spotkania online:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>Pierwsze spotkanie? Przygotuj się na stronie %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>Zapraszam do mojego pokoju spotkań.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Dołącz do mojego pokoju spotkań:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>Do zobaczenia.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Dołącz do mnie w %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Zaproszenie do %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>Mój pokój</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Tytuł: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Numer: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Szczegóły spotkania</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>Polecenie nie zostało wykonane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>Nie można wykonać polecenia dla %1: połączenie nie jest gotowe. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Przekaż lub scal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>Przekazać %1 do %2 czy scalić obie w jedną komunikację?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>Zaprosić %1 do tego połączenia czy rozpocząć nową komunikację z udziałem was obojga?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Dodaj do konwersacji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>Zostanie rozpoczęty czat grupowy ze wszystkimi uczestnikami.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>Zostanie rozpoczęte połączenie konferencyjne ze wszystkimi uczestnikami.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>Dodać %1 do grupy? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>Dołączy do czatu grupowego.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>Dołączy do połączenia grupowego.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>Rozpocząć jedną wspólną komunikację ze wszystkimi? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>Przekazać %1 do %2?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Zaproś</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>Nowa komunikacja</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Wybór kontaktu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>Na to żądanie nie można odpowiedzieć z poziomu tej aplikacji.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Hasło nie zostało zaakceptowane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>Hasło zostało odrzucone zbyt wiele razy. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Nie udało się sprawdzić hasła</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>Serwer nie mógł sprawdzić hasła. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Żądanie nie zostało zrealizowane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>Nie można zrealizować żądania. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Żądanie zostało wycofane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>Żądanie zostało wycofane i nie wymaga już żadnych działań.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sesje zakończone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>Nie można kontynuować tych sesji:
%1</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The message could not be delivered to everyone in the chat.</source>
        <translation>Nie udało się dostarczyć wiadomości do wszystkich uczestników czatu.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Gość czeka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Ktoś czeka, aby dołączyć do tej sesji jako gość.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Wpuść</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Członkowie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>Członkowie tego obszaru:
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Przychodzące żądanie</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Konserwacja usługi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Twój dostawca przeprowadza prace konserwacyjne. Niektóre funkcje mogą być przez krótki czas niedostępne.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Komunikat usługi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Twój dostawca ponownie uruchomił usługę połączeń. Trwające połączenia nie zostały naruszone.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>Nie udało się przywrócić sesji po zresetowaniu połączenia.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Ktoś</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 opuścił(a) sesję.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Twój dostawca na to nie zezwolił: %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Osiągnięto limit połączeń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>Masz tyle połączeń, na ile pozwala Twoje konto. Zakończ połączenie, zanim rozpoczniesz lub odbierzesz kolejne.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Osiągnięto limit uczestników</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>Rozmowa ma tylu uczestników, ilu może pomieścić. Nikt więcej nie może dołączyć.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Osiągnięto limit sesji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>Masz tyle otwartych sesji, na ile pozwala Twoje konto. Zamknij jedną, zanim otworzysz kolejną.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Jakość połączenia</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>Połączenie tej rozmowy jest słabe. Druga strona może Cię źle słyszeć.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Nieznany rozmówca</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 dzwoni. Czy chcesz odebrać? Bieżące połączenie zostanie zawieszone.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 czeka na Ciebie. Czy chcesz teraz przyjąć tę sesję?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>Rozmówca jest zajęty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>Rozmówca odrzucił połączenie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>Rozmówca nie odebrał</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>Brak trwającego połączenia</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Dołącz z dźwiękiem tego komputera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Odbierz połączenie od spotkania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Dołącz przez telefon</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Dołącz bez dźwięku</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Dołącz z systemu konferencyjnego sali</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Przychodzące połączenie wideo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Dzwoni…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>W trakcie połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>Zawieszone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>Ta komunikacja została zakończona</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>Zakończ połączenie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>Zakończyć połączenie i zamknąć tę kartę?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>Zakończyć połączenie i zamknąć to okno?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>Nowy kontakt</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>Plik %1 jest za duży, aby go wysłać. Można wysyłać pliki do %2 MB.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>Pliki, których nie można wysłać</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>Nie można wysyłać plików tych rodzajów: %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Wyczyść historię czatu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>Czy chcesz wyczyścić historię czatu tej rozmowy? Wiadomości nie będzie można przywrócić.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Spotkanie zakończone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>Organizator zakończył spotkanie. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Sesja zakończona</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>Sesja została zakończona. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Usunięto ze spotkania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>Usunięto Cię ze spotkania.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Rozmowa zakończona</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>Druga strona zakończyła rozmowę.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 zakończył(a) rozmowę.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>Udostępnianie zatrzymało się po limicie czasu wynoszącym %n min.</numerusform>
            <numerusform>Udostępnianie zatrzymało się po limicie czasu wynoszącym %n min.</numerusform>
            <numerusform>Udostępnianie zatrzymało się po limicie czasu wynoszącym %n min.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>Udostępnianie nie powiodło się i nie można go ponownie uruchomić.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>Opuścić tę sesję z ograniczeniami? Jako jej właściciel zakończysz ją dla wszystkich.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>Opuścić tę sesję z ograniczeniami?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>Połączenie nie zostało jeszcze nawiązane. Opuścić mimo to?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>W tej sesji trwa udostępnianie. Zatrzymać je i wyjść?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>Jesteś właścicielem tej rozmowy grupowej. Opuścić ją? Będzie trwała bez Ciebie.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Opuść sesję z ograniczeniami</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Opuść spotkanie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Opuść rozmowę</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Dzwoni</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Połączono</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>Zawieszone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Brak połączenia</translation>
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
        <translation>%1 i %2 innych</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Konwersacja grupowa</translation>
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
        <translation>Bez możliwości przekazania</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Konwersacja</translation>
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
        <translation>Połączenie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (dla: %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (kierownik: %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (spotkanie)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>Moje spotkanie</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Czat z: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Czat grupowy</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Grupa: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(zablokowany)</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindow.cpp" line="+410" />
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Communication %1</source>
        <translation>Komunikacja %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Okno komunikacji</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, nagrywanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, zawieszone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, połączenie przychodzące</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, edycja wizytówki kontaktu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, wyświetlanie wizytówki kontaktu</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Opuść spotkanie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>Zaproś do mojego pokoju</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Wznów</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Zawieś</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Przekaż</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Ktoś inny…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Dodaj uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Zaparkuj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Wstrzymaj nagrywanie</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Wznów nagrywanie</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Wyczyść historię czatu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Czat grupowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Pokaż kartę</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Zamknij kartę</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Informacje o dzwoniącym</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Rozmowa grupowa</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Komunikacja %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Zaloguj się do usługi spotkań</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>Brak w katalogu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>Katalog nie zawiera wpisu dla tego kontaktu.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Dodaj z katalogu</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>Katalog zna osobę %1 %2. Wypełnić nowy kontakt danymi z katalogu, łącznie z adresem czatu?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>Katalog zna osobę %1 %2. Wypełnić nowy kontakt danymi z katalogu?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Importuj z katalogu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>Katalog zawiera dane osoby %1 %2. Zastąpić nimi dane kontaktu?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Importuj</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Już w Twoich kontaktach</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>Ten adres należy do: %1 – ta osoba jest już w Twoich kontaktach.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Wpisz numer telefonu: cyfry, w razie potrzeby z + * #.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Wpisz adres e-mail, np. nazwa@example.com.</translation>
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
        <translation>Usuń kontakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>Czy chcesz usunąć %1 z kontaktów?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>Ten kontakt został usunięty. Twoje zmiany nie zostały zapisane.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Kontakt usunięty</translation>
    </message>
</context>
<context>
    <name>ContactPickDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ContactPickDialog.cpp" line="+136" />
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite the contacts below</source>
        <translation>Zaproś poniższe kontakty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Rozpocznij bez zapraszania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Ogranicz liczbę uczestników</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Kontakty:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Zaakceptuj wszystkie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>Maksymalnie %n uczestnik</numerusform>
            <numerusform>Maksymalnie %n uczestników</numerusform>
            <numerusform>Maksymalnie %n uczestników</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Nazwij sesję</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Skonfiguruj sesję</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Zaproszenia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>Kontakty zostaną zaproszone, gdy tylko sesja się rozpocznie.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Dodaj do grupy</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Usuń z grupy</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Usuń kontakty</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Otwórz faks</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Oznacz jako nieodsłuchane</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Oddzwoń</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Oznacz jako odsłuchane</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Oznacz jako przeczytane</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Usuń kontakt</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Otwórz mój pokój</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>Ustawienia mojego pokoju...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Uruchom mój pokój</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Zmień lokalizację...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Zmień zdjęcie...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Pokaż połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Pokaż pocztę głosową</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Oznacz wszystko jako przeczytane</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Odśwież pocztę głosową</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Audio</source>
        <comment>active communications menu</comment>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>CoreAction</name>
    <message>
        <location filename="../commscore/actions/CoreAction.cpp" line="+20" />
        <source>Pick Up</source>
        <translation>Przejmij połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Włącz się do połączenia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Czatuj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Zadzwoń z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Połączenie wideo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Udostępnij ekran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Dołącz do pokoju</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>Zaproś do mojego pokoju</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Wyślij plik</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Otwórz stronę kontaktu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>Wyślij wiadomość e-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Pokaż obecność</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Pokaż profil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Usuń z historii</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Szczegóły kontaktu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Edytuj kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Dodaj kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Zablokuj kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Odblokuj kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Usuń kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Zaparkuj połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Przekaż połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Połączenie konferencyjne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Ustaw niestandardową obecność</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>Zakończ połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Numer dostępowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Czatuj w przestrzeni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Wiadomość błyskawiczna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Dołącz do przestrzeni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Opuść przestrzeń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Oddzwoń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Otwórz stronę internetową</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris nie może zapisać ustawień w folderze %1. Zmiany wprowadzone teraz zostaną utracone po zamknięciu Lumeris. Sprawdź, czy na dysku jest miejsce i czy możesz zapisywać w tym folderze.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>Nie przełączaj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Dodaj numer...</translation>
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
        <translation>Służbowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Komórkowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Domowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Wewnętrzny</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>Nie można nawiązać połączenia z serwerem podczas wykrywania sieciowego serwera proxy. Sprawdź ustawienia sieci i serwera proxy, a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Logowanie do serwera proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>Serwer proxy %1 na porcie %2 wymaga nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>Kontynuować logowanie?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Pytanie dotyczące logowania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Na innym urządzeniu zalogowano się przy użyciu tego konta. Zalogować się tutaj i zakończyć sesję na tamtym urządzeniu?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>Serwer prosi o potwierdzenie tego logowania, zanim będzie kontynuować.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Zaloguj się tutaj</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>Serwer wymaga Twojej uwagi, zanim ta sesja będzie mogła być kontynuowana. Wybierz OK, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Logowanie</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Zaloguj się, zanim zmienisz hasło.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>Nowe hasło nie może być puste.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>Bieżące hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Twój dostawca nie zezwala na zmianę hasła w tym kliencie.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>Pliki Lumeris</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Szeroko uśmiechnięta buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Uśmiechnięta buźka z otwartymi ustami</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Uśmiechnięta buźka z uśmiechniętymi oczami</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Promienna buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Śmiejąca się buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Uśmiechnięta buźka z kroplą potu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Buźka ze łzami radości</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Lekko uśmiechnięta buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Mrugająca buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Uśmiechnięta buźka z rumieńcami</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Uśmiechnięta buźka z aureolą</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Uśmiechnięta buźka z oczami w kształcie serc</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Buźka przesyłająca całusa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Buźka delektująca się jedzeniem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Buźka z wystawionym językiem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Zamyślona buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Neutralna buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Buźka przewracająca oczami</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Buźka z ironicznym uśmieszkiem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Niezadowolona buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Rozczarowana buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Płacząca buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Głośno płacząca buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Zła buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Buźka krzycząca ze strachu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Zarumieniona buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Śpiąca buźka</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Uśmiechnięta buźka w okularach przeciwsłonecznych</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Kciuk w górę</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Kciuk w dół</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Klaszczące dłonie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Złożone dłonie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Czerwone serce</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Tuba z konfetti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Gorący napój</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>Wprowadzone tutaj dane zostaną utracone. Odrzucić je i zamknąć?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Wybierz co najmniej jedną osobę.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Niektóre adresy są nieprawidłowe.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Napisz pierwszą wiadomość.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Wpisz nazwę grupy o długości co najwyżej %1 znaków.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>Nowa grupa kontaktów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>Nowa przestrzeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>Nowa rozmowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>Nowy kontakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>Zaproś do mojego pokoju</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Telefon służbowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Numer wewnętrzny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Telefon komórkowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Telefon prywatny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Adres czatu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Telefon konferencyjny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Identyfikator konferencji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>PIN konferencji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Adres internetowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Dział</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>Imię (fonetycznie)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Nazwisko (fonetycznie)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yahoo ID</source>
        <translation>Identyfikator Yahoo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User ID</source>
        <translation>Identyfikator użytkownika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>Identyfikator grupy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>Adres e-mail spotkań</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>Identyfikator użytkownika spotkań</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Wprowadź ponownie hasło w obszarze %1 &gt; Zaawansowane.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Ponowne logowanie przy użyciu nowych danych...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>Klient loguje się przy użyciu wprowadzonych danych.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Skontaktuj się z dostawcą usług, aby odnowić dane logowania.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Logowanie nie powiodło się. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>Twoje dane logowania nie zostały zaakceptowane. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>Usługa odrzuciła zapisane dane logowania. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>Usługa odrzuciła zapisane dane logowania. %1 Czy otworzyć teraz ustawienia?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Połączenia są obecnie niedostępne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Połączenie z usługą telefoniczną zostało przerwane. Klient ponawia próby; połączenia zaczną znowu działać, gdy tylko usługa odpowie.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>Czat i obecność są obecnie niedostępne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Połączenie z usługą wiadomości zostało przerwane. Klient ponawia próby; czat i obecność zaczną znowu działać, gdy tylko usługa odpowie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Ustawienia przekierowania połączeń są niedostępne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Nie można obecnie odczytać ani zmienić ustawień przekierowania połączeń dla Twojego konta. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Ustawienia poczty głosowej są niedostępne.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>Nie można obecnie odczytać ani zmienić ustawień poczty głosowej dla Twojego konta. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>Wystąpił problem z urządzeniem audio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Sprawdź, czy zestaw słuchawkowy, mikrofon i głośniki są podłączone i włączone.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>W Twoim koncie brakuje danych. Wprowadź je w sekcji %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Niektóre usługi Twojego konta, np. poczta głosowa, wymagają danych, które możesz wprowadzić tylko Ty. Wprowadź je w sekcji %1 &gt; Zaawansowane.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Twoje połączenia i wiadomości nie są szyfrowane.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Twój dostawca usług oferuje szyfrowanie, ale nie włączył go dla Twojego konta. Inne osoby w sieci mogą mieć możliwość podsłuchiwania.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>Jakość połączenia sieciowego jest niska.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Połączenia mogą być przerywane lub zrywane. Zbliż się do punktu dostępu bezprzewodowego lub użyj połączenia przewodowego.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>Nie można obecnie wczytać kontaktów.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>Lista kontaktów pojawi się ponownie, gdy tylko usługa odpowie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>Twoje hasło wygasło. Zmień je teraz.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>Twoje hasło wkrótce wygaśnie. Zmień je teraz.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>Nie udało się przygotować aktualizacji.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>Przygotowanie aktualizacji nie powiodło się. Klient spróbuje ponownie później.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>Aktualizacja jest gotowa do instalacji.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>Aktualizacja zostanie zainstalowana po zamknięciu klienta.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Twoje połączenia są przekierowywane.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Połączenia przychodzące są przekierowywane na inny numer. Wyłączyć przekierowanie połączeń?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>Brak dodatku Twojego dostawcy usług.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 nie może znaleźć dodatku skonfigurowanego dla niego przez Twojego dostawcę usług. Poproś administratora o ponowną instalację dodatku.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>Dostawca usług ma dla Ciebie wiadomość.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Twój system operacyjny nie jest już obsługiwany.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Niektóre funkcje mogą przestać działać. Lista obsługiwanych systemów jest dostępna pod adresem %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Nie udało się dostarczyć niektórych wiadomości.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Niedostarczone wiadomości: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Zaloguj się ponownie, aby Twoje usługi nadal działały.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Twój dostawca usług prosi o ponowne zalogowanie. W dogodnym momencie wyloguj się i zaloguj ponownie przy użyciu swoich danych.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>Umowa z użytkownikiem końcowym</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>Niniejsza umowa zostaje zawarta między Tobą a producentem programu Lumeris. Dotyczy korzystania z klienta stacjonarnego Lumeris („oprogramowanie”). Wybierając &lt;b&gt;Akceptuję&lt;/b&gt;, akceptujesz ją. Jeśli jej nie akceptujesz, wybierz &lt;b&gt;Anuluj&lt;/b&gt; i nie korzystaj z oprogramowania.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. Co wolno Ci robić</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>Możesz instalować oprogramowanie i korzystać z niego na komputerach, których jesteś właścicielem lub nad którymi sprawujesz kontrolę, w celu korzystania z usług komunikacyjnych zapewnianych przez Twojego dostawcę usług. Możesz przechowywać kopie zapasowe.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. Czego nie wolno Ci robić</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>Nie wolno Ci sprzedawać, wynajmować ani użyczać oprogramowania, usuwać zawartych w nim informacji ani używać go do łamania prawa, wyrządzania szkody innym lub uzyskiwania dostępu do systemów i kont, które nie należą do Ciebie.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Twoja usługa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Połączenia, wiadomości, obecność, spotkania i poczta głosowa są świadczone przez Twojego dostawcę usług na jego własnych warunkach. Opłaty, dostępność i pomoc techniczna dotyczące usługi są sprawą między Tobą a Twoim dostawcą usług.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Połączenia alarmowe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>Oprogramowanie nie zastępuje zwykłego telefonu. Połączenia alarmowe mogą nie działać lub nie przekazywać Twojej lokalizacji w przypadku awarii sieci, zasilania lub usługi. Zapewnij sobie inny sposób wezwania pomocy.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. Twoje dane</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>Oprogramowanie przechowuje Twoje ustawienia i dziennik własnej pracy na Twoim komputerze. Dziennik nigdy nie zawiera Twojego hasła. Informacje, które Twój dostawca usług przechowuje na temat korzystania przez Ciebie z usługi, podlegają jego zasadom ochrony prywatności.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Aktualizacje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>Oprogramowanie może oferować aktualizacje. Aktualizacja może zmienić lub usunąć funkcje. Niniejsza umowa obejmuje również aktualizacje, chyba że są one dostarczane z własnymi warunkami.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. Brak gwarancji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>Oprogramowanie jest udostępniane „w stanie, w jakim jest”, bez jakiejkolwiek gwarancji, w zakresie dozwolonym przez prawo. Producent nie ponosi odpowiedzialności za szkody pośrednie ani wynikowe wynikające z korzystania z oprogramowania, w zakresie dozwolonym przez prawo. Żadne postanowienie niniejszej umowy nie ogranicza praw przysługujących Ci na mocy prawa Twojego kraju, których nie można ograniczyć umową.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Rozwiązanie umowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>Niniejsza umowa wygasa, jeśli ją naruszysz. Możesz ją rozwiązać w dowolnym momencie, usuwając oprogramowanie. Z chwilą jej wygaśnięcia musisz zaprzestać korzystania z oprogramowania.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>Jeśli masz pytania dotyczące niniejszej umowy, skontaktuj się ze swoim dostawcą usług.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>Przy biurku</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>W drodze</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>Praca z domu</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Otwiera rozmowę jednym kliknięciem zamiast dwóch.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Loguj automatycznie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Uruchamiaj Lumeris po zalogowaniu do komputera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>Jak wygląda dobre hasło?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Zapamiętaj moje hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Zapisz moje dane logowania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Używaj trybów pracy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Pytaj przed usunięciem kontaktu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Pytaj przed wyczyszczeniem historii czatu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Pytaj o notatkę przy zmianie mojej obecności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Pytaj przed opuszczeniem połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Pytaj przed rozpoczęciem połączenia lub przyjęciem oczekującej sesji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Odtwarzaj dźwięk przy nowych rozmowach</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Od razu pokazuj paski błędów i informacji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Otwieraj rozmowy jednym kliknięciem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Pokazuj ulubione na górze</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Kompaktowe wiersze list</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Sprawdzaj pisownię podczas pisania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Zaczynaj zdanie wielką literą</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Wpisz nowe hasło.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>Oba nowe hasła się różnią.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(błąd %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>Nie udało się skonfigurować uruchamiania wraz z komputerem.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>Konfiguracja uruchamiania wraz z komputerem nie powiodła się.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Odrzucaj połączenia z ukrytych numerów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Połączenie oczekujące</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Przekierowanie połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Przekierowuj wszystkie połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Przekierowuj połączenia, gdy mam zajęte</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Przekierowuj nieodebrane połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Przekierowuj połączenia, gdy jestem nieosiągalny</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Jednoczesne dzwonienie</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Dzwoń na te numery razem z moimi połączeniami</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Państwa połączenia dzwonią jednocześnie także na maksymalnie dziesięciu innych telefonach. Połączenie przejmuje telefon, który odbierze pierwszy.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>Nie dzwoń na te numery, gdy prowadzę rozmowę</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Lokalizacje zdalne</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>Inne telefony, na przykład komórkowy lub domowy, do których mogą trafiać Państwa połączenia. Połączenia trafiają do włączonych lokalizacji.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Pozwól, by moje połączenia trafiały do moich lokalizacji zdalnych</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Biuro zdalne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Połączenia dzwonią na innym telefonie, np. domowym lub hotelowym, tak jakbyś był przy swoim biurku.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Numer biura zdalnego</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Strona WWW dla połączeń przychodzących</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Połączenia nie są przekierowywane</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>Żaden inny telefon nie dzwoni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>Żadna lokalizacja zdalna nie jest włączona</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Dostawca odrzucił zmianę (błąd %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Dostawca nie odpowiedział na czas. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 jest włączone, ale żaden inny numer nie dzwoni. Proszę dodać numer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1: żadna nie jest włączona, więc połączenia nie trafiają do innego telefonu.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Wpisz adres WWW zaczynający się od http:// lub https://.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Wpisz numer telefonu złożony z cyfr i spacji, z + tylko na początku: co najmniej %1 cyfry, najwyżej %2 znaki.</translation>
    </message>
</context>
<context>
    <name>LeftPaneButtonsModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/LeftPaneButtonsModel.cpp" line="+253" />
        <source>Chats</source>
        <translation>Czaty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Historia połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Klawiatura numeryczna</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Inne konto jest nadal zalogowane.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>Nazwa użytkownika lub hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Wprowadź hasło.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>Logowanie zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>Nazwa użytkownika i hasło</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Karta inteligentna</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Logowanie jednokrotne firmy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Logowanie przez przeglądarkę</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Certyfikat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Numer telefonu i PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Dostęp gościa</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Logowanie standardowe</translation>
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
        <translation>Nieaktywny</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Nieobecny</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>Rozmawia przez telefon</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Prezentuje</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>W trakcie połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>Na spotkaniu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Status obecności nieznany</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>Czy chcesz usunąć zaznaczony wpis?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>Czy chcesz usunąć %n zaznaczony wpis?</numerusform>
            <numerusform>Czy chcesz usunąć %n zaznaczone wpisy?</numerusform>
            <numerusform>Czy chcesz usunąć %n zaznaczonych wpisów?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>Czy chcesz usunąć wszystkie połączenia z historii połączeń?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>Czy chcesz usunąć wszystkie wiadomości głosowe?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>Czy chcesz usunąć %1 z kontaktów?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>Czy chcesz usunąć zaznaczone kontakty?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>Czy chcesz zadzwonić do: %1?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>Nowy link dla gości zastąpi bieżący: goście ze starym linkiem, także ci oczekujący w poczekalni Twojego pokoju, nie będą mogli już dołączyć.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>Nowy link dla gości zastąpi bieżący: goście ze starym linkiem nie będą mogli już dołączyć.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Zresetuj link dla gości</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Zresetuj link</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Zmień zdjęcie</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>Ta rozmowa nie jest już dostępna.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Wybierz dzwonek</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Zestaw słuchawkowy</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Głośniki</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Urządzenie wejściowe</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Poziom mikrofonu</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Używaj tych urządzeń audio</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Dzwoń na</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Używaj tej kamery</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Sprawdź, dzwoniąc do poczty głosowej</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>Wybranego pliku dźwiękowego już nie ma; zamiast niego dzwoni dźwięk domyślny.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Dzwonkiem może być tylko plik dźwiękowy (WAV, MP3 lub OGG) o rozmiarze najwyżej 5 MB.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>Nie można odczytać pliku dźwiękowego, więc nic nie zostanie odtworzone.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Tak jak dźwięk połączenia</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>Wybranego urządzenia nie ma; do jego powrotu używane jest domyślne.</translation>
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
        <translation>Profil widoczny: %1</translation>
    </message>
</context>
<context>
    <name>MenuDefinitions</name>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+437" />
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Kontakty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>&amp;Połączenie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>K&amp;omunikacja</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Meeting</source>
        <comment>menu title</comment>
        <translation>&amp;Spotkanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Card</source>
        <comment>menu title</comment>
        <translation>&amp;Karta kontaktu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>&amp;Grupy kontaktów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Dzwoń &amp;jako</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>Poczta &amp;głosowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>&amp;Historia połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>Historia &amp;czatów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Historia poczty &amp;głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>Mój &amp;pokój</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>Przekaż &amp;do</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Konferencja z</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>&amp;Nagrywanie połączeń</translation>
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
        <translation>&amp;Dodaj do grupy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>&amp;Usuń z grupy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Zadzwoń &amp;przez</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Zaloguj się</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>&amp;Anuluj logowanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>Zaznacz w&amp;szystko</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>&amp;Wyloguj się</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>&amp;Otwórz pokój</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>&amp;Sterowanie połączeniem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>&amp;Zwiększ głośność</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>Z&amp;mniejsz głośność</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Opcja połączenia &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Opcja połączenia &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Opcja połączenia &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Włącz &amp;funkcję połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>&amp;Zamknij kartę</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>&amp;Następna karta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>&amp;Poprzednia karta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>Otwórz &amp;mój pokój</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>Pokaż &amp;kontakty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>Pokaż &amp;katalog</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Oznacz wszystko jako &amp;przeczytane</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>&amp;Klawiatura numeryczna</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Strona internetowa &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>Pole &amp;sygnalizacji zajętości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Pokaż &amp;historię połączeń</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>&amp;Wyczyść historię</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>Pokaż historię &amp;czatów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Oznacz wszystkie czaty jako &amp;przeczytane</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>Pokaż &amp;wiadomości głosowe</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>Nowy &amp;kontakt</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Mój kontakt</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>Zmień &amp;lokalizację...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>Zmień &amp;zdjęcie...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>Nowy czat &amp;grupowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>Nowa &amp;przestrzeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>Nowa gr&amp;upa kontaktów</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>&amp;Usuń kontakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>&amp;Poproś o połączenie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>Pokaż &amp;okno główne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Klawiatura</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>Pokaż w &amp;oknie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>Pokaż na &amp;karcie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>&amp;Ukryj okno</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>&amp;Zablokuj konferencję</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>&amp;Odblokuj konferencję</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>&amp;Zamknij pełny ekran</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>Pokaż &amp;uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Ukryj &amp;uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>&amp;Usuń wszystkich uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Wycisz wszystkich uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>Wyłącz w&amp;yciszenie wszystkich uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>Pokaż okno &amp;spotkania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>&amp;Rozpocznij udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>W&amp;znów udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>&amp;Dopasuj do okna</translation>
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
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>P&amp;omniejsz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>&amp;Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>Pokaż &amp;aplikację podczas udostępniania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>&amp;Zezwól uczestnikom na udostępnianie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>&amp;Kopiuj uczestników</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>Pokaż &amp;podgląd wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>Ukryj &amp;podgląd wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>&amp;Zakończ spotkanie</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Wyłącz &amp;funkcję połączenia</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>&amp;Dodaj do kontaktów</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>Zatrzymaj udost&amp;ępnianie uczestnika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>&amp;Zapisz kontakt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>&amp;Anuluj edycję</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>&amp;Importuj z katalogu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>&amp;Wycisz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>Wyłącz &amp;wyciszenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>Wyślij &amp;wiadomość</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Ustaw jako &amp;prezentera</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>&amp;Odbierz rolę prezentera</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Układ</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>Połączenie &amp;audio</translation>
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
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>O&amp;drzuć</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Resetuj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Przywróć domyś&amp;lne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>Zap&amp;isz wszystko</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Tak dla &amp;wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>&amp;Przerwij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>Pon&amp;ów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignoruj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>Nie pokazuj tego &amp;komunikatu ponownie</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>numer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>telefon</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 służbowy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 komórkowy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 domowy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 wewnętrzny</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>%1 pagera</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Inny %1</translation>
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
        <translation>Kopiuj do %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>Kopiuj do grupy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Przenieś do %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>Przenieś do grupy</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Przenieś grupę na górę</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Przenieś grupę wyżej</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Przenieś grupę niżej</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Przenieś grupę na dół</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Wyślij wiadomość</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Pokaż połączenie</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Dodaj połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Dzwoń z tego komputera</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Pokaż połączenie z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Dzwoń z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Dodaj połączenie z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Dzwoń z mojego telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Połączenie wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Pokaż udostępniony ekran</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Udostępnij ekran</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Obecność widoczna: %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>Skrzynka poczty głosowej jest pełna. Usuń wiadomości, aby zrobić miejsce na nowe.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>Skrzynka poczty głosowej jest prawie pełna.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Przestań używać do połączeń</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>Używaj do połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Oddzwoń, gdy zajęty numer się zwolni</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Dzwoń pod zaznaczony numer skrótem klawiszowym</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Zaznacz numer telefonu w dowolnej aplikacji i naciśnij skrót, aby do niego zadzwonić.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Inna aplikacja używa tego skrótu.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Ukryj mój numer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 jest domyślną aplikacją do połączeń na tym komputerze.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 nie jest domyślną aplikacją do połączeń na tym komputerze.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Potwierdzaj numery z innych aplikacji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>Połączenie rozpoczęte z linku lub innej aplikacji czeka, aż potwierdzisz numer.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – Dostawca odrzucił zmianę (błąd %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>Dostawca nie odpowiedział na czas. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>Nie udało się zmienić ustawień połączeń wychodzących.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Zmień zdjęcie</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>Nie można znaleźć pliku obrazu.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>Można wybrać tylko plik obrazu, a nie folder ani dowiązanie.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>Plik obrazu jest pusty.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>Plik obrazu jest większy niż %1 MB.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>Nie można odczytać pliku obrazu.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>Plik nie jest obrazem w obsługiwanym formacie (PNG, JPEG, BMP lub GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>Obraz jest większy niż %1 × %1 pikseli.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>Plik obrazu jest uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>Nie można teraz zmienić obrazu.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>Nie udało się zapisać obrazu.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>&amp;Bieżące hasło:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;Nowe hasło:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>&amp;Potwierdź nowe hasło:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Zapamiętaj moje hasło</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Bieżące hasło</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>Hasło nie zostało zmienione</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Zmień hasło</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Wprowadź bieżące hasło, a następnie dwukrotnie nowe hasło.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Zmienianie hasła...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>Nie można zmienić hasła. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>Hasło musi zostać zmienione, zanim będzie można dalej korzystać z konta.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Wprowadź nowe hasło.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>Nowe hasła nie są zgodne.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Kod błędu:</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>Ustawienia tej strony pojawią się w późniejszej wersji klienta.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Status obecności</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Ustawienia statusu obecności...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Zaawansowany status obecności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>Statusy niestandardowe</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>Twój status obecności jest znów ustawiany automatycznie.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>Obecnie nie można automatycznie ustawić Twojego statusu obecności.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Nieaktywny (ustawione przez Ciebie)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Nieaktywny</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Nieobecny (ustawione przez Ciebie)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Nieobecny</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>W trakcie połączenia</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Dostępny (ustawione przez Ciebie)</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+33" />
        <location filename="../settings/content/ServicesAgentState.cpp" line="+66" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-2" />
        <source>Available</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <location line="-31" />
        <source>Be right back</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Zajęty (ustawione przez Ciebie)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Prezentuje</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Nieobecny w biurze</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>Skupienie na pracy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>W trakcie połączenia wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>Na lunchu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>Na urlopie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>Praca zdalna</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>Chwilowo nieobecny</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>Na spotkaniu</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>W drodze</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Nieobecny do końca dnia</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>Wyłącz tryb Nie przeszkadzać</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>Przez %1 min</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>Przez %n godzinę</numerusform>
            <numerusform>Przez %n godziny</numerusform>
            <numerusform>Przez %n godzin</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Udostępnia ekran</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Aktywny %1 min temu</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Aktywny %n godzinę temu</numerusform>
            <numerusform>Aktywny %n godziny temu</numerusform>
            <numerusform>Aktywny %n godzin temu</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Ostatnio aktywny %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>jutro o %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>Skąd pracujesz?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>Twoja lokalizacja jest przesyłana wraz ze statusem obecności. Wybierz wykrytą lokalizację lub opisz, gdzie jesteś.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Wykryta lokalizacja</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Gdzie indziej:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Zapytaj ponownie następnym razem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Opisz swoją lokalizację</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>Brak strefy czasowej</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Strefy czasowe:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Ostatnio używane</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Widoczne dla innych: %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Wykryta lokalizacja: %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Wykryta lokalizacja: nieznana</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>Lokalizacja nie jest wyświetlana</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Prośby o dostęp do statusu obecności</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>Nie można użyć ustawień dostawcy, dlatego nie można uruchomić klienta.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>Ustawienia dostawcy wskazują tryb aplikacji %1, którego ten klient nie zna, dlatego nie można go uruchomić.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Program Lumeris jest już uruchomiony, ale nie przyjął tego wiersza polecenia.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/framework/window/SharedHelpers.cpp" line="+101" />
        <source>Calling service</source>
        <translation>Usługa połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Usługa wiadomości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Usługa katalogowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Usługa spotkań</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Inna usługa</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 h %2 min</source>
        <extracomment>A duration: %1 hours (days counted in hours), %2 minutes.</extracomment>
        <translation>%1 godz. %2 min</translation>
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
        <translation>Ta wiadomość została usunięta.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Służbowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Komórkowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Domowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Inny</translation>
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
        <translation>do %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Inne kontakty</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Moderatorzy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Połączenie nieodebrane</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Voicemail</source>
        <translation>Wiadomość głosowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail, %1</source>
        <extracomment>A voice mail's length, as in &quot;Voicemail, 0:38&quot;.</extracomment>
        <translation>Wiadomość głosowa, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing call</source>
        <translation>Połączenie wychodzące</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Odrzucone połączenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Odebrano na innym urządzeniu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Połączenie przychodzące</translation>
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
        <translation>Nieznany</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Numer zastrzeżony</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anonimowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Konferencja</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Otwórz hub</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>Hub jest niedostępny</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Śmiech</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Mrugnięcie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Smutny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Płacz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>Zły</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Zaskoczony</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Pokazany język</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Pocałunek</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Wyluzowany</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Zdezorientowany</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Zawstydzony</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Śpiący</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Chory</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Anioł</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Diabeł</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Serce</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Złamane serce</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Kciuk w górę</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Kciuk w dół</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Brawa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Impreza</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Kawa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Piwo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Tort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Prezent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Kwiat</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>Ta funkcja nie jest obsługiwana w tej wersji.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>Brak wiadomości</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>%1 nie może obecnie połączyć się z Twoją usługą. Połączenia, czat i status obecności mogą nie działać do czasu przywrócenia połączenia.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Twoja usługa jest obecnie niedostępna. Połączenia, czat i status obecności mogą nie działać do czasu jej przywrócenia.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>Stan usługi</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Polecenie zakończone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>Uruchomione przez Ciebie polecenie zostało zakończone.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/ResultDialog.cpp" line="+64" />
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Wymagane hasło</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>Serwer wymaga hasła, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>Hasło nie zostało zaakceptowane. Wprowadź je ponownie.</translation>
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
        <translation>Kontakty</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Inne kontakty</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Książka adresowa</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Wiadomości w przestrzeniach</translation>
    </message>
</context>
<context>
    <name>SearchGroupKinds11to13</name>
    <message>
        <location filename="../models/search/SearchGroupKinds11to13.cpp" line="+26" />
        <source>Spaces</source>
        <translation>Przestrzenie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Ostatnie wyszukiwania</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Połączenia</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voicemails</source>
        <extracomment>The header of the voice mails found in the history</extracomment>
        <translation>Wiadomości głosowe</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../models/search/SearchPage.cpp" line="+183" />
        <source>All</source>
        <extracomment>A page of search results: everything found, in groups</extracomment>
        <translation>Wszystko</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Spaces</source>
        <extracomment>A page of search results: the spaces found</extracomment>
        <translation>Przestrzenie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>People</source>
        <extracomment>A page of search results: the people found</extracomment>
        <translation>Osoby</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>Historia</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>Pliki</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>Pokaż %1 w oknie głównym</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 zbiera połączenia, wiadomości i spotkania w jednym widoku.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>Otwórz %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Pokaż okno lampek zajętości</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>Powiadamiaj mnie, gdy dzwoni monitorowana linia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Powiadamiaj dźwiękiem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Powiadamiaj komunikatem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Tylko gdy jestem dostępny</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Odbieraj monitorowane połączenia jednym kliknięciem</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Dźwięk powiadomienia</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Przekierowuj połączenia zależnie od dostępności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Stan agenta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>Nie należysz do żadnej kolejki połączeń.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Steruj połączeniami z tego komputera</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Steruj połączeniami z telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Numer telefonu biurkowego</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>Nie przekierowuj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Przekieruj na</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>Przekieruj do poczty głosowej</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>Nie udało się zmienić stanu agenta. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>Trybu sterowania połączeniami nie można zmienić w trakcie połączenia.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Dołączono</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>Nie dołączono</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Zalogowany</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>Jesteś zalogowany do swoich kolejek; ich połączenia jeszcze do ciebie nie docierają.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Połączenia z twoich kolejek docierają do ciebie.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Połączenia z twoich kolejek nie docierają do ciebie.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Obsługa po rozmowie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>Kończysz pracę po ostatniej rozmowie; następne połączenie czeka, aż skończysz.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Wylogowany</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>Jesteś wylogowany ze swoich kolejek.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Bez połączeń z kolejek</translation>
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
        <translation>Wybierz dźwięk alertu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Debugowanie sesji</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Wybierz dzwonek</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Przekazuj nieodebrane połączenia do poczty głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Powiadamiaj o nowych wiadomościach głosowych</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Zapamiętaj moje logowanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Wiadomość o nieobecności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Numer do oddzwonienia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Liczba sygnałów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>Gdy jestem zajęty</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Przekaż połączenie do poczty głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Przekieruj połączenie na mój numer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Pozwól dzwonić</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Dzwonek</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Otwórz centrum usług połączeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Poziom mikrofonu</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>Ten wpis jest nieprawidłowy.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio i wideo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Połączenia przychodzące</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Połączenia wychodzące</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Rozszerzenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Uruchamianie i logowanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Tryb aplikacji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Urządzenia audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Domyślna aplikacja do połączeń</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Panel zajętości linii</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Przekierowanie według obecności</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Stan agenta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Sterowanie połączeniami</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Opcje rozszerzeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>Więcej rozszerzeń</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Zainstalowane rozszerzenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>Więcej ustawień</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Sterowanie udostępnianiem</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Wybierz, co udostępnić</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <location filename="../ui/framework/text/SharedTextFunctions.cpp" line="+13" />
        <location filename="../settings/model/SettingsSection.cpp" line="-22" />
        <source>Hub</source>
        <comment>Name of the view that gathers calls, messages and meetings</comment>
        <translation>Centrum</translation>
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
        <translation>Niedostępne</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Usługi połączeń</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>Sieć jest niedostępna.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>Nazwa użytkownika lub hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>Serwer zakończył sesję.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>Plik jest za duży, aby go wysłać.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>Nie można znaleźć kontaktu.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>Spotkanie już się zakończyło.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>Nie można ukończyć operacji.</translation>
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
        <translation>Poza zakresem</translation>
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
            <numerusform>%n uczestnik</numerusform>
            <numerusform>%n uczestnicy</numerusform>
            <numerusform>%n uczestników</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>Sesja jest używana w innym miejscu (błąd %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>Sesja zakończyła się niepowodzeniem (błąd %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>Oczekujący: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
        <translation>Niska</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Standardowa</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>Wysoka</translation>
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
        <translation>Wybierz</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Pokaż tę listę ponownie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>Nie można otworzyć okna logowania. Uruchom klienta ponownie; jeśli problem się powtórzy, zainstaluj go ponownie.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>Trwa połączenie. Zamknięcie programu je zakończy. Czy chcesz zakończyć pracę programu?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>Trwa połączenie. Wylogowanie je zakończy. Czy chcesz się wylogować?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Zasady korzystania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Twój dostawca usług prosi o zaakceptowanie zasad korzystania, zanim zaczniesz korzystać z usługi.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Zaloguj się ponownie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Twój dostawca usług prosi o ponowne zalogowanie. Wyloguj się teraz i zaloguj przy użyciu bieżącego hasła.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>Zaznacz w&amp;szystko</translation>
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
        <translation>Ostatnie połączenia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Wiadomości głosowe</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Wybierz plik…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Dźwięk domyślny</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>Brak dźwięku</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Urządzenie audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>Urządzenie &amp;audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headset</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Zestaw słuchawkowy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Speakers</source>
        <extracomment>Where the call audio goes.</extracomment>
        <translation>Głośniki</translation>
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
        <translation>Potwierdź</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>domyślnym programem do połączeń z innych programów</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>Sesja została przeniesiona na to urządzenie.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>Przeniesiono %n sesję na to urządzenie.</numerusform>
            <numerusform>Przeniesiono %n sesje na to urządzenie.</numerusform>
            <numerusform>Przeniesiono %n sesji na to urządzenie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>Nie udało się przenieść %n sesji na to urządzenie.</numerusform>
            <numerusform>Nie udało się przenieść %n sesji na to urządzenie.</numerusform>
            <numerusform>Nie udało się przenieść %n sesji na to urządzenie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Przeniesione sesje</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>Czy kontynuować z %1?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Czy %1 ma zostać %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Program domyślny</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Czy %1 ma być %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Domyślny program do połączeń</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>Czy usunąć %1?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Zaznaczono kilka wpisów</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>Czy wykonać tę czynność dla wszystkich zaznaczonych wpisów?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Trwa połączenie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>Nowe połączenie</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>W tej konwersacji trwa połączenie. Czy kontynuować?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>W tej konwersacji jest połączenie. Czy kontynuować?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>Trwa inne połączenie, które zostanie zawieszone. Czy kontynuować?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>Czy rozpocząć połączenie?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>Dostępna jest wymagana aktualizacja programu %1. Tej wersji nie można już używać. Pobrać aktualizację teraz?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>Dostępna jest nowa wersja programu %1. Pobrać ją teraz?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>Strona pobierania zostanie otwarta w przeglądarce internetowej. Zainstaluj z niej aktualizację; program %1 zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Otwórz ten adres, aby pobrać aktualizację:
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
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <location line="-23" />
        <source>An update of %1 is in progress. Try again when it has finished.</source>
        <translation>Trwa aktualizacja programu %1. Spróbuj ponownie po jej zakończeniu.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Aktualizacje programu %1 na tym komputerze są zarządzane centralnie dla wszystkich jego użytkowników. Poproś administratora o zainstalowanie nowej wersji.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>Program %1 zostanie teraz zamknięty, aby można było zainstalować aktualizację.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>Administrator aktualizuje program %1. Zapisz swoją pracę: program %1 zostanie zamknięty po rozpoczęciu aktualizacji.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>Na tym komputerze jest instalowana aktualizacja. Zapisz swoją pracę: program może zostać zamknięty po rozpoczęciu aktualizacji.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>Aktualizowanie programu %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Sprawdź dostępność aktualizacji</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>Aktualizacja jest gotowa do zainstalowania</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>Dostępna jest wymagana aktualizacja</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 to najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Zaktualizuj teraz, aby uzyskać najnowsze funkcje i poprawki, lub ustaw przypomnienie na później.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>Aktualizacja została pobrana. Zainstaluj ją teraz; na czas instalacji program zostanie zamknięty.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>Tej wersji nie można już używać. Pobierz i zainstaluj aktualizację, aby kontynuować.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Przekazuj połączenia do poczty głosowej, gdy linia jest zajęta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Przekazuj nieodebrane połączenia do poczty głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Przekazuj wszystkie połączenia do poczty głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>Gdy nadejdzie wiadomość głosowa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>Zachowaj ją w mojej skrzynce głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Włącz lampkę wiadomości w moim telefonie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Przekaż ją e-mailem</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>Powiadamiaj mnie e-mailem o nowych wiadomościach głosowych</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>Wysyłaj mi e-mailem kopię każdej wiadomości głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>Powiadamiaj mnie SMS-em o nowych wiadomościach głosowych</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Liczba dzwonków, zanim nieodebrane połączenie trafi do poczty głosowej</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Dzwoniący, którzy naciśną 0, są przełączani</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>Do operatora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>Na inny numer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>Poczta głosowa jest wyłączona dla Twojego konta.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>Dostawca odrzucił zmianę (błąd %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Wpisz adres e-mail, np. nazwa@example.com.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>Ten przycisk internetowy nie ma prawidłowego adresu internetowego.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Strona internetowa %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Portal internetowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Twój dostawca udostępnia portal internetowy dla Twojego konta. Czy chcesz go teraz otworzyć?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Wyślij diagnostykę</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>Dzienniki z ostatnich dni trafią do dostawcy usług, aby pomóc znaleźć błąd. Nie zawierają haseł. Wysłać je teraz?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>Nie wysyłaj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Szczegółowe rejestrowanie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Rejestruj także treści internetowe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Otwieraj strony internetowe dla połączeń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Wyślij diagnostykę…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Otwórz folder danych</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Serwer proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Nazwa użytkownika serwera</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Poczta głosowa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Logowanie do usługi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>Dane konferencji mojego pokoju</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Numer dostępowy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>PIN moderatora</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Identyfikator konferencji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>PIN gościa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Serwer diagnostyczny</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>Nazwa, pod którą zna Cię serwer usługi. Ustala ją dostawca.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Dokąd trafia diagnostyka, gdy ją wysyłasz.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Wpisz nazwę serwera bez spacji i bez schematu.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Wpisz port od 0 do %1.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Zezwalaj rozszerzeniom na widzenie mojej obecności</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Zezwalaj rozszerzeniom na rozpoczynanie połączeń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Integracja z klientem poczty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Pokazuje obecność kontaktów w kliencie poczty i pozwala dzwonić do nich stamtąd za pomocą %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>Nie zainstalowano żadnych rozszerzeń.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Uruchamiane z klientem: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Wydawca: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>Nie udało się przełączyć integracji z klientem poczty. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>Nie udało się sprawdzić wtyczki klienta poczty.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>Integracja wymaga %1, a na tym komputerze nie znaleziono żadnego.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Wyłącz biuro zdalne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Włącz biuro zdalne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Wyłącz jednoczesne dzwonienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Włącz jednoczesne dzwonienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1: włączone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>Poczta głosowa wymaga liczby dzwonków równej co najmniej jeden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Przekierowanie połączeń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>Gdy zajęte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>Gdy brak odpowiedzi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>Gdy nieosiągalny</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Biuro zdalne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Lokalizacje zdalne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Jednoczesne dzwonienie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Ukryj mój numer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Ustawienia połączeń przychodzących…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Ustawienia połączeń wychodzących…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Usuń wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>Zakończ spotkanie dla wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>Usunąć z tego spotkania wszystkich pozostałych uczestników?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>Zakończyć to spotkanie dla wszystkich uczestników?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>Zakończ spotkanie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Usuń wszystkich…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>Zakończ spotkanie dla wszystkich…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Odblokuj konferencję</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Zablokuj konferencję</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Wycisz wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Wyłącz wyciszenie wszystkich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Odłącz wszystkich uczestników</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Ustaw jako prezentera</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Odbierz rolę prezentera</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Otwórz kartę kontaktu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Zadzwoń</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Kopiuj uczestników</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>Ustawienia mojego pokoju…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Udostępnij mój ekran</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Rozpocznij rozmowę z zaznaczonymi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Akcje kontaktu</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Kopiuj szczegóły spotkania</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Usuń wszystkich ze spotkania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Usuń ze spotkania</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Odłącz wszystkich od połączenia i czatu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Odłącz od połączenia i czatu</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>Brak otwartych komunikacji</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Otwarte komunikacje</translation>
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
        <translation>Adres czatu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Adres czatu %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 i %2 innych</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Dzwoń jako</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Uczestnik bez nazwy</translation>
    </message>
</context>
</TS>
