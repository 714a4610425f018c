<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/windows/AboutWindow.cpp" line="+94" />
        <source>Built with Qt %1 (%2)</source>
        <translation>Built with Qt %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Edition: %1</source>
        <translation>Edition: %1</translation>
    </message>
    <message>
        <location line="+54" />
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>AccountErrorDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/AccountErrorDialog.cpp" line="+21" />
        <source>Enter a name for this account:</source>
        <translation>Enter a name for this account:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a new name for this account:</source>
        <translation>Enter a new name for this account:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name Account</source>
        <translation>Name Account</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rename Account</source>
        <translation>Rename Account</translation>
    </message>
</context>
<context>
    <name>ActionRegistry</name>
    <message>
        <location filename="../menus/model/ActionRegistry.cpp" line="+128" />
        <source>About %1</source>
        <comment>about window</comment>
        <translation>About %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Settings</source>
        <comment>application menu</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Services</source>
        <comment>call services settings</comment>
        <translation>Call Services</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Call Settings</source>
        <comment>calls</comment>
        <translation>Incoming Call Settings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Call Settings</source>
        <comment>calls</comment>
        <translation>Outgoing Call Settings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Main Window</source>
        <translation>Show Main Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Contacts</source>
        <translation>Add to Contacts</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+104" />
        <location line="+355" />
        <source>Call</source>
        <comment>calls</comment>
        <translation>Call</translation>
    </message>
    <message>
        <location line="-457" />
        <source>Call with %1</source>
        <comment>first call entry</comment>
        <translation>Call with %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <comment>second call entry</comment>
        <translation>Call from Desk Phone</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Dial a Number</source>
        <comment>calls</comment>
        <translation>Dial a Number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Name</source>
        <comment>contact list option</comment>
        <translation>Sort by Name</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort by Availability</source>
        <comment>contact list option</comment>
        <translation>Sort by Availability</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Offline Contacts</source>
        <comment>contact list option</comment>
        <translation>Show Offline Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Profile Pictures</source>
        <comment>contact list option</comment>
        <translation>Show Profile Pictures</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Help</source>
        <comment>context help</comment>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web Portal</source>
        <comment>application menu</comment>
        <translation>Web Portal</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start a Meeting</source>
        <comment>personal room</comment>
        <translation>Start a Meeting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Meeting Link</source>
        <comment>personal room</comment>
        <translation>Copy Meeting Link</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Meeting Link</source>
        <comment>personal room</comment>
        <translation>Email Meeting Link</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copy Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Copy Guest Invitation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Email Guest Invitation</source>
        <comment>personal room</comment>
        <translation>Email Guest Invitation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <comment>personal room</comment>
        <translation>Reset Guest Link</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 1</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 2</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 3</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 4</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 5</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 5</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 6</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 6</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Chat History Entry 7</source>
        <comment>chat history</comment>
        <translation>Chat History Entry 7</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 1</source>
        <translation>Meeting Room Option 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 2</source>
        <translation>Meeting Room Option 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Option 3</source>
        <translation>Meeting Room Option 3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 1</source>
        <translation>Meeting Room Action 1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting Room Action 2</source>
        <translation>Meeting Room Action 2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Voice Mail</source>
        <comment>calls</comment>
        <translation>Call Voice Mail</translation>
    </message>
    <message>
        <location line="+296" />
        <location line="+102" />
        <source>Options</source>
        <comment>contact list options</comment>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>AddinNotificationWindow</name>
    <message>
        <location filename="../ui/windows/AddinNotificationWindow.cpp" line="+23" />
        <source>Connectors</source>
        <translation>Connectors</translation>
    </message>
</context>
<context>
    <name>AlternateApplication</name>
    <message>
        <location filename="../app/start/AlternateApplication.cpp" line="+38" />
        <source>Switch Meeting</source>
        <translation>Switch Meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are in a meeting. Do you want to leave it and join the new one?</source>
        <translation>You are in a meeting. Do you want to leave it and join the new one?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave and Join</source>
        <translation>Leave and Join</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../ui/windows/AlternateSettingsWindow.cpp" line="+13" />
        <source>%1 Settings</source>
        <translation>%1 Settings</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/messages/ApplicationMessages.cpp" line="+79" />
        <source>Signing in did not succeed. Check your user name and password, then try again.</source>
        <translation>Signing in did not succeed. Check your user name and password, then try again.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your account is locked. Contact your service provider to unlock it.</source>
        <translation>Your account is locked. Contact your service provider to unlock it.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The proxy server refused the connection. Check your proxy settings, then sign in again.</source>
        <translation>The proxy server refused the connection. Check your proxy settings, then sign in again.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out because your credentials are no longer accepted. Sign in again.</source>
        <translation>You were signed out because your credentials are no longer accepted. Sign in again.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You were signed out. Sign in again.</source>
        <translation>You were signed out. Sign in again.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Sign-in Failed</source>
        <translation>Sign-in Failed</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Signed Out</source>
        <translation>Signed Out</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Network Unavailable</source>
        <translation>Network Unavailable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The network is not available. The client connects again as soon as it is back.</source>
        <translation>The network is not available. The client connects again as soon as it is back.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Service Not Available</source>
        <translation>Service Not Available</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service does not include this client. Contact your service provider.</source>
        <translation>Your service does not include this client. Contact your service provider.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Connection Problem</source>
        <translation>Connection Problem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the server was interrupted. The client tries to connect again.</source>
        <translation>The connection to the server was interrupted. The client tries to connect again.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server Unreachable</source>
        <translation>Server Unreachable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server cannot be reached or could not be trusted. Try again later.</source>
        <translation>The server cannot be reached or could not be trusted. Try again later.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service Unavailable</source>
        <translation>Service Unavailable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service is not available at the moment. Try again later.</source>
        <translation>The service is not available at the moment. Try again later.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The communications session could not start. Check that your data folder can be written, then start the client again.</source>
        <translation>The communications session could not start. Check that your data folder can be written, then start the client again.</translation>
    </message>
    <message>
        <location line="+58" />
        <source>The window cannot be drawn. Sign out and sign in again to continue.</source>
        <translation>The window cannot be drawn. Sign out and sign in again to continue.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The window cannot be drawn. Exit the client and start it again to continue.</source>
        <translation>The window cannot be drawn. Exit the client and start it again to continue.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display Problem</source>
        <translation>Display Problem</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Your changes take effect the next time you sign in.</source>
        <comment>notice after a setting</comment>
        <translation>Your changes take effect the next time you sign in.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your changes take effect the next time you start the client.</source>
        <comment>notice after a setting</comment>
        <translation>Your changes take effect the next time you start the client.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The diagnostic files were written. You find them in the diagnostics folder.</source>
        <comment>notice after diagnostics</comment>
        <translation>The diagnostic files were written. You find them in the diagnostics folder.</translation>
    </message>
    <message>
        <location filename="../app/actions/ApplicationActions.cpp" line="+210" />
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The help could not be opened: this computer has no web browser set up to show it.</source>
        <translation>The help could not be opened: this computer has no web browser set up to show it.</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsFiles</name>
    <message>
        <location filename="../app/start/ApplicationSettingsFiles.cpp" line="+132" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installing the upgrade. Please wait...</source>
        <translation>Installing the upgrade. Please wait...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade was installed successfully.</source>
        <translation>The upgrade was installed successfully.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upgrade was installed. It takes effect on the next start.</source>
        <translation>The upgrade was installed. It takes effect on the next start.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The upgrade could not be installed.</source>
        <translation>The upgrade could not be installed.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You can retry the installation or install the downloaded file yourself.</source>
        <translation>You can retry the installation or install the downloaded file yourself.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upgrading </source>
        <translation>Upgrading </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Retry installation</source>
        <translation>Retry installation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the downloaded installer</source>
        <translation>Open the downloaded installer</translation>
    </message>
</context>
<context>
    <name>BlfDragDropHandler</name>
    <message>
        <location filename="../ui/mainwindow/selection/BlfDragDropHandler.cpp" line="+55" />
        <location line="+6" />
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Transfer %1 to %2?</source>
        <translation>Transfer %1 to %2?</translation>
    </message>
</context>
<context>
    <name>BlfHideConfirmDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/BlfHideConfirmDialog.cpp" line="+65" />
        <source>Hide Busy Lamp Field</source>
        <translation>Hide Busy Lamp Field</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show this message again</source>
        <translation>Show this message again</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</source>
        <translation>The %1 window will be hidden. You can show it again from the main window's menu, or in the settings under %2.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Busy Lamp Field</source>
        <translation>Busy Lamp Field</translation>
    </message>
</context>
<context>
    <name>BlfWindow</name>
    <message>
        <location filename="../ui/mainwindow/blf/BlfWindow.cpp" line="+158" />
        <source>Busy Lamp Field</source>
        <translation>Busy Lamp Field</translation>
    </message>
    <message>
        <location line="+40" />
        <source>%1 is ringing</source>
        <translation>%1 is ringing</translation>
    </message>
</context>
<context>
    <name>CallDebugInfo</name>
    <message>
        <location filename="../commscore/session/calls/CallDebugInfo.cpp" line="+172" />
        <location line="+63" />
        <source>The call has ended.</source>
        <translation>The call has ended.</translation>
    </message>
</context>
<context>
    <name>CallModeMenu</name>
    <message>
        <location filename="../menus/actions/CallModeMenu.cpp" line="+72" />
        <source>Call from This Computer</source>
        <translation>Call from This Computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video Call</source>
        <translation>Video Call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call from My Desk Phone</source>
        <translation>Call from My Desk Phone</translation>
    </message>
    <message>
        <location line="+89" />
        <location line="+57" />
        <source>Call From</source>
        <translation>Call From</translation>
    </message>
</context>
<context>
    <name>ChatMessageModel</name>
    <message>
        <location filename="../models/chat/ChatMessageModel.cpp" line="+484" />
        <source>You declined the file from %1</source>
        <translation>You declined the file from %1</translation>
    </message>
    <message>
        <location line="-429" />
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <location line="+384" />
        <source>%1 is typing…</source>
        <translation>%1 is typing…</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 are typing…</source>
        <translation>%1 are typing…</translation>
    </message>
    <message>
        <location line="+47" />
        <source>%1 declined the file</source>
        <translation>%1 declined the file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 was received</source>
        <translation>%1 was received</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 is waiting for the other side to accept it</source>
        <translation>%1 is waiting for the other side to accept it</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is waiting to be accepted</source>
        <translation>%1 is waiting to be accepted</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Some of the files were not sent: files of that kind may not be shared.</source>
        <translation>Some of the files were not sent: files of that kind may not be shared.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>This conversation was changed: some of its features may no longer be available.</source>
        <translation>This conversation was changed: some of its features may no longer be available.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The other party may not see chat messages during this session.</source>
        <translation>The other party may not see chat messages during this session.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</source>
        <translation>%1 is a program or a script: it is not opened. Show it in its folder to look at it.</translation>
    </message>
</context>
<context>
    <name>ChatMessageStore</name>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+175" />
        <source>%1 was added to the chat at %2</source>
        <translation>%1 was added to the chat at %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 was removed from the chat at %2</source>
        <translation>%1 was removed from the chat at %2</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+21" />
        <location line="+17" />
        <source>%1 joined the chat at %2</source>
        <translation>%1 joined the chat at %2</translation>
    </message>
    <message>
        <location line="-40" />
        <location line="+38" />
        <source>%1 left the chat at %2</source>
        <translation>%1 left the chat at %2</translation>
    </message>
    <message>
        <location line="-36" />
        <source>%1 was invited to the chat at %2</source>
        <translation>%1 was invited to the chat at %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>This call is being recorded.</source>
        <translation>This call is being recorded.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Messages of this chat are kept by your provider.</source>
        <translation>Messages of this chat are kept by your provider.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>%1 shared a link at %2: %3</source>
        <translation>%1 shared a link at %2: %3</translation>
    </message>
    <message>
        <location filename="../models/chat/ChatMessageStore.cpp" line="+1" />
        <source>You started sharing your screen at %1</source>
        <translation>You started sharing your screen at %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You stopped sharing your screen at %1</source>
        <translation>You stopped sharing your screen at %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 started sharing their screen at %2</source>
        <translation>%1 started sharing their screen at %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 stopped sharing their screen at %2</source>
        <translation>%1 stopped sharing their screen at %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The screen share stopped at %1 at its time limit of %n minute(s)</source>
        <translation>
            <numerusform>The screen share stopped at %1 at its time limit of %n minute</numerusform>
            <numerusform>The screen share stopped at %1 at its time limit of %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The screen share failed at %1</source>
        <translation>The screen share failed at %1</translation>
    </message>
</context>
<context>
    <name>ClipboardHelper</name>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+140" />
        <source>Meeting ID: %1</source>
        <translation>Meeting ID: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting passcode: %1</source>
        <translation>Meeting passcode: %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Join %1 by phone:</source>
        <translation>Join %1 by phone:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+60" />
        <source>Access code: %1</source>
        <translation>Access code: %1</translation>
    </message>
    <message>
        <location line="-53" />
        <source>Join the meeting online:</source>
        <translation>Join the meeting online:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>New to meetings? Get ready at %1</source>
        <translation>New to meetings? Get ready at %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>You are invited to my meeting room.</source>
        <translation>You are invited to my meeting room.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join my meeting room:</source>
        <translation>Join my meeting room:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>See you there.</source>
        <translation>See you there.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Join me in %1</source>
        <translation>Join me in %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invitation to %1</source>
        <translation>Invitation to %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room</source>
        <translation>My Room</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Title: %1</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number: %1</source>
        <translation>Number: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/selection/ClipboardHelper.cpp" line="+1" />
        <source>Meeting details</source>
        <translation>Meeting details</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <location filename="../app/wiring/CommandAction.cpp" line="+278" />
        <source>Command not carried out</source>
        <comment>command action time-out title</comment>
        <translation>Command not carried out</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command for %1 could not be carried out: the connection is not ready. Please try again later.</source>
        <comment>command action time-out text</comment>
        <translation>The command for %1 could not be carried out: the connection is not ready. Please try again later.</translation>
    </message>
</context>
<context>
    <name>CommsDragDropHandler</name>
    <message>
        <location filename="../ui/sessions/manager/CommsDragDropHandler.cpp" line="+203" />
        <source>Transfer or Merge</source>
        <translation>Transfer or Merge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer %1 to %2, or merge the two into one communication?</source>
        <translation>Transfer %1 to %2, or merge the two into one communication?</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+3" />
        <location line="+42" />
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="-44" />
        <source>Invite %1 into this call, or start a new communication with both of you?</source>
        <translation>Invite %1 into this call, or start a new communication with both of you?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add to Conversation</source>
        <translation>Add to Conversation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A group chat starts with all of you.</source>
        <translation>A group chat starts with all of you.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A conference call starts with all of you.</source>
        <translation>A conference call starts with all of you.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add %1 to the group? %2</source>
        <translation>Add %1 to the group? %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>They join the group chat.</source>
        <translation>They join the group chat.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>They join the group call.</source>
        <translation>They join the group call.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start one communication with everyone? %1</source>
        <translation>Start one communication with everyone? %1</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+12" />
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Transfer %1 to %2?</source>
        <translation>Transfer %1 to %2?</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+9" />
        <source>New Communication</source>
        <translation>New Communication</translation>
    </message>
</context>
<context>
    <name>CommsNotificationController</name>
    <message>
        <location filename="../ui/sessions/notifications/CommsNotificationController.cpp" line="+212" />
        <source>Contact Selection</source>
        <translation>Contact Selection</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This request cannot be answered from this application.</source>
        <translation>This request cannot be answered from this application.</translation>
    </message>
    <message>
        <location line="+115" />
        <source>Password Not Accepted</source>
        <translation>Password Not Accepted</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The password was refused too many times. Try again later.</source>
        <translation>The password was refused too many times. Try again later.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Password Check Failed</source>
        <translation>Password Check Failed</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The server could not check the password. Try again later.</source>
        <translation>The server could not check the password. Try again later.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Request Not Completed</source>
        <translation>Request Not Completed</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request could not be completed. Try again later.</source>
        <translation>The request could not be completed. Try again later.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Request Withdrawn</source>
        <translation>Request Withdrawn</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The request was withdrawn and needs nothing more from you.</source>
        <translation>The request was withdrawn and needs nothing more from you.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sessions Ended</source>
        <translation>Sessions Ended</translation>
    </message>
    <message>
        <location line="+1" />
        <source>These sessions could not be continued:
%1</source>
        <translation>These sessions could not be continued:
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
        <translation>The message could not be delivered to everyone in the chat.</translation>
    </message>
    <message>
        <location line="+202" />
        <source>Guest Waiting</source>
        <translation>Guest Waiting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Someone is waiting to join this session as a guest.</source>
        <translation>Someone is waiting to join this session as a guest.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Admit</source>
        <translation>Admit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <location line="-226" />
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The members of this space:
%1</source>
        <translation>The members of this space:
%1</translation>
    </message>
</context>
<context>
    <name>CommsSessionController</name>
    <message>
        <location filename="../ui/sessions/manager/CommsSessionController.cpp" line="+555" />
        <source>Incoming request</source>
        <translation>Incoming request</translation>
    </message>
    <message>
        <location line="+131" />
        <source>Service maintenance</source>
        <translation>Service maintenance</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</source>
        <translation>Your provider is carrying out maintenance. Some features may be unavailable for a short time.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Service notice</source>
        <translation>Service notice</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider restarted the call service. Calls in progress were not affected.</source>
        <translation>Your provider restarted the call service. Calls in progress were not affected.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <location line="+0" />
        <source>A session could not be restored after the connection was reset.</source>
        <translation>A session could not be restored after the connection was reset.</translation>
    </message>
    <message>
        <location line="-114" />
        <location line="+120" />
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 has left the session.</source>
        <translation>%1 has left the session.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Not permitted</source>
        <translation>Not permitted</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Your provider did not permit this: %1</source>
        <translation>Your provider did not permit this: %1</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Call limit reached</source>
        <translation>Call limit reached</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many calls as your account allows. End a call before you start or take another.</source>
        <translation>You have as many calls as your account allows. End a call before you start or take another.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Participant limit reached</source>
        <translation>Participant limit reached</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The conversation has as many participants as it can take. Nobody else can join.</source>
        <translation>The conversation has as many participants as it can take. Nobody else can join.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Session limit reached</source>
        <translation>Session limit reached</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have as many open sessions as your account allows. Close one before you open another.</source>
        <translation>You have as many open sessions as your account allows. Close one before you open another.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Call quality</source>
        <translation>Call quality</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The connection of this call is poor. The other side may hear you badly.</source>
        <translation>The connection of this call is poor. The other side may hear you badly.</translation>
    </message>
    <message>
        <location line="+60" />
        <location line="+14" />
        <source>Unknown caller</source>
        <translation>Unknown caller</translation>
    </message>
    <message>
        <location line="-318" />
        <source>%1 is calling. Do you want to answer? Your current call will be put on hold.</source>
        <translation>%1 is calling. Do you want to answer? Your current call will be put on hold.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is waiting for you. Do you want to take this session up now?</source>
        <translation>%1 is waiting for you. Do you want to take this session up now?</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiData</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+396" />
        <source>The other party is busy</source>
        <translation>The other party is busy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party declined the call</source>
        <translation>The other party declined the call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The other party did not answer</source>
        <translation>The other party did not answer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No call in progress</source>
        <translation>No call in progress</translation>
    </message>
    <message>
        <location line="-190" />
        <source>Join with this computer's audio</source>
        <translation>Join with this computer's audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Have the meeting call you</source>
        <translation>Have the meeting call you</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial in by phone</source>
        <translation>Dial in by phone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join without audio</source>
        <translation>Join without audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Join from a room system</source>
        <translation>Join from a room system</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Incoming video call</source>
        <translation>Incoming video call</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <translation>Calling…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing…</source>
        <translation>Ringing…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>In a call</source>
        <translation>In a call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>On hold</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This communication has ended</source>
        <translation>This communication has ended</translation>
    </message>
    <message>
        <location line="+210" />
        <source>End call</source>
        <translation>End call</translation>
    </message>
    <message>
        <location line="+3" />
        <source>End the call and close this tab?</source>
        <translation>End the call and close this tab?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End the call and close this window?</source>
        <translation>End the call and close this window?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+229" />
        <source>New contact</source>
        <translation>New contact</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataChat.cpp" line="+275" />
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is too large to send. Files of up to %2 MB can be sent.</source>
        <translation>%1 is too large to send. Files of up to %2 MB can be sent.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Files that cannot be sent</source>
        <translation>Files that cannot be sent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files of these kinds cannot be sent: %1</source>
        <translation>Files of these kinds cannot be sent: %1</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiDataHistory.cpp" line="+39" />
        <source>Clear Chat History</source>
        <extracomment>Title of the box that asks before a session's chat history is cleared</extracomment>
        <translation>Clear Chat History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</source>
        <extracomment>Asks before a session's chat history is cleared</extracomment>
        <translation>Do you want to clear the chat history of this conversation? The messages cannot be brought back.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionBindings.cpp" line="+1" />
        <source>Meeting ended</source>
        <translation>Meeting ended</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The organizer ended the meeting. %1</source>
        <translation>The organizer ended the meeting. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session ended</source>
        <translation>Session ended</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The session was ended. %1</source>
        <translation>The session was ended. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removed from the meeting</source>
        <translation>Removed from the meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You were removed from the meeting.</source>
        <translation>You were removed from the meeting.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversation ended</source>
        <translation>Conversation ended</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The other party ended the conversation.</source>
        <translation>The other party ended the conversation.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 ended the conversation.</source>
        <translation>%1 ended the conversation.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The share stopped at its time limit of %n minute(s).</source>
        <translation>
            <numerusform>The share stopped at its time limit of %n minute.</numerusform>
            <numerusform>The share stopped at its time limit of %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>The share failed and cannot be started again.</source>
        <translation>The share failed and cannot be started again.</translation>
    </message>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiData.cpp" line="+1" />
        <source>Leave this restricted session? As its owner, you end it for everyone.</source>
        <translation>Leave this restricted session? As its owner, you end it for everyone.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave this restricted session?</source>
        <translation>Leave this restricted session?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call is not connected yet. Leave anyway?</source>
        <translation>The call is not connected yet. Leave anyway?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A share is running in this session. Stop it and leave?</source>
        <translation>A share is running in this session. Stop it and leave?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You own this group conversation. Leave it? It goes on without you.</source>
        <translation>You own this group conversation. Leave it? It goes on without you.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave restricted session</source>
        <translation>Leave restricted session</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave meeting</source>
        <translation>Leave meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave conversation</source>
        <translation>Leave conversation</translation>
    </message>
</context>
<context>
    <name>CommsSessionUiHelper</name>
    <message>
        <location filename="../ui/sessions/uidata/CommsSessionUiHelper.cpp" line="+83" />
        <source>Ringing</source>
        <comment>call state</comment>
        <translation>Ringing</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calling…</source>
        <comment>call state</comment>
        <translation>Calling…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Connected</source>
        <comment>call state</comment>
        <translation>Connected</translation>
    </message>
    <message>
        <location line="+4" />
        <source>On hold</source>
        <comment>call state</comment>
        <translation>On hold</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Not connected</source>
        <comment>call state</comment>
        <translation>Not connected</translation>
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
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location line="+193" />
        <location line="+20" />
        <source>Group conversation</source>
        <translation>Group conversation</translation>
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
        <translation>Not transferable</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+67" />
        <source>Conversation</source>
        <translation>Conversation</translation>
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
        <translation>Call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice Mail</source>
        <comment>the account's voice mail as a session's title</comment>
        <translation>Voice Mail</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (for %2)</source>
        <comment>a call's title and the executive the user takes it for</comment>
        <translation>%1 (for %2)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1%2 (executive: %3)</source>
        <comment>a call's title, the party's address (may be empty) and the executive the call is for</comment>
        <translation>%1%2 (executive: %3)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>%1 (meeting)</source>
        <comment>a meeting's name or host</comment>
        <translation>%1 (meeting)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>My meeting</source>
        <translation>My meeting</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Chat with %1</source>
        <comment>a group chat named after its people</comment>
        <translation>Chat with %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group chat</source>
        <translation>Group chat</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Group: %1</source>
        <comment>a group's people</comment>
        <translation>Group: %1</translation>
    </message>
    <message>
        <location line="+22" />
        <source>(locked)</source>
        <comment>a group chat nobody may join</comment>
        <translation>(locked)</translation>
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
        <translation>Communication %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Communication window</source>
        <translation>Communication window</translation>
    </message>
    <message>
        <location line="+6" />
        <source>, video</source>
        <translation>, video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, sharing</source>
        <translation>, sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, recording</source>
        <translation>, recording</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, on hold</source>
        <translation>, on hold</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, incoming call</source>
        <translation>, incoming call</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, editing a contact card</source>
        <translation>, editing a contact card</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, showing a contact card</source>
        <translation>, showing a contact card</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindowMenuActions</name>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActions.cpp" line="+460" />
        <source>Leave Meeting</source>
        <translation>Leave Meeting</translation>
    </message>
    <message>
        <location line="+0" />
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Invite to My Room</source>
        <translation>Invite to My Room</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resume</source>
        <comment>call menu</comment>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <comment>call menu</comment>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Someone Else…</source>
        <comment>call menu: a party that is in no other call</comment>
        <translation>Someone Else…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add Participants</source>
        <translation>Add Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Park</source>
        <comment>call menu</comment>
        <translation>Park</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+5" />
        <source>Pause Recording</source>
        <comment>call recording</comment>
        <translation>Pause Recording</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Resume Recording</source>
        <comment>call recording</comment>
        <translation>Resume Recording</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Start Recording</source>
        <comment>call recording</comment>
        <translation>Start Recording</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Stop Recording</source>
        <comment>call recording</comment>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Clear Chat History</source>
        <comment>call menu</comment>
        <translation>Clear Chat History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Group Chat</source>
        <translation>Group Chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Window</source>
        <translation>Show Window</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show Tab</source>
        <translation>Show Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Close Window</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Close Tab</source>
        <translation>Close Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide Window</source>
        <translation>Hide Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on Top</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Caller Information</source>
        <translation>Caller Information</translation>
    </message>
    <message>
        <location filename="../ui/sessions/manager/CommunicationsWindowMenuActionsSubMenus.cpp" line="+170" />
        <source>Group Conversation</source>
        <translation>Group Conversation</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Communication %1</source>
        <translation>Communication %1</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../app/login/ConferaAuthDialog.cpp" line="+39" />
        <source>Sign in to the meeting service</source>
        <translation>Sign in to the meeting service</translation>
    </message>
</context>
<context>
    <name>ContactCardData</name>
    <message>
        <location filename="../ui/sessions/uidata/ContactCardData.cpp" line="+480" />
        <source>Not in the directory</source>
        <translation>Not in the directory</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The directory has no entry for this contact.</source>
        <translation>The directory has no entry for this contact.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Add from directory</source>
        <extracomment>Title of the question before a new contact is filled from the directory</extracomment>
        <translation>Add from directory</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>The directory knows %1 %2. Fill the new contact with the directory's details, chat address included?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The directory knows %1 %2. Fill the new contact with the directory's details?</source>
        <translation>The directory knows %1 %2. Fill the new contact with the directory's details?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Import from directory</source>
        <extracomment>Title of the question before a contact is filled from the directory</extracomment>
        <translation>Import from directory</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The directory has details of %1 %2. Replace the contact's details with them?</source>
        <extracomment>%1 given name, %2 family name of the directory's entry</extracomment>
        <translation>The directory has details of %1 %2. Replace the contact's details with them?</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import</source>
        <extracomment>Button of the question before a contact is filled from the directory</extracomment>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Already in your contacts</source>
        <extracomment>Title of the notice that a new contact's address belongs to a stored contact</extracomment>
        <translation>Already in your contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This address belongs to %1, who is in your contacts already.</source>
        <extracomment>%1 is the name of the contact that has the address already</extracomment>
        <translation>This address belongs to %1, who is in your contacts already.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <extracomment>Shown under a contact card's number field that holds no phone number</extracomment>
        <translation>Enter a phone number: digits, with + * # where needed.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <extracomment>Shown under a contact card's e-mail field that holds no plain address</extracomment>
        <translation>Enter an e-mail address such as name@example.com.</translation>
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
        <translation>Delete contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>%1 is the contact's name</extracomment>
        <translation>Do you want to delete %1 from your contacts?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>This contact was deleted. Your changes were not saved.</source>
        <extracomment>The contact shown in a card being edited was deleted elsewhere</extracomment>
        <translation>This contact was deleted. Your changes were not saved.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Contact deleted</source>
        <translation>Contact deleted</translation>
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
        <translation>Invite the contacts below</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start without inviting</source>
        <translation>Start without inviting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Limit the number of participants</source>
        <translation>Limit the number of participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Contacts:</source>
        <translation>&amp;Contacts:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accept all</source>
        <translation>Accept all</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>At most %n participants</source>
        <translation>
            <numerusform>At most %n participant</numerusform>
            <numerusform>At most %n participants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the session</source>
        <translation>Name the session</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set up the session</source>
        <translation>Set up the session</translation>
    </message>
    <message>
        <location line="+107" />
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contacts are invited as soon as the session has started.</source>
        <translation>The contacts are invited as soon as the session has started.</translation>
    </message>
</context>
<context>
    <name>ContextMenuHandler</name>
    <message>
        <location filename="../menus/context/ContextMenuHandlerSelection.cpp" line="+161" />
        <location line="+33" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Add to Group</translation>
    </message>
    <message>
        <location line="-32" />
        <location line="+33" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Re&amp;move from Group</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Remove Contacts</source>
        <translation>Remove Contacts</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Open Fax</source>
        <translation>Open Fax</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+16" />
        <source>Mark as Unheard</source>
        <translation>Mark as Unheard</translation>
    </message>
    <message>
        <location line="-12" />
        <source>Call Back</source>
        <translation>Call Back</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+7" />
        <location line="+15" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="-17" />
        <source>Mark as Heard</source>
        <translation>Mark as Heard</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Mark as Read</source>
        <translation>Mark as Read</translation>
    </message>
    <message>
        <location line="-189" />
        <source>Remove Contact</source>
        <translation>Remove Contact</translation>
    </message>
    <message>
        <location filename="../menus/context/ContextMenuHandler.cpp" line="+299" />
        <source>Open My Room</source>
        <comment>my room menu</comment>
        <translation>Open My Room</translation>
    </message>
    <message>
        <location line="+17" />
        <source>My Room Settings...</source>
        <comment>my room menu</comment>
        <translation>My Room Settings...</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Start My Room</source>
        <comment>my room menu</comment>
        <translation>Start My Room</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Change Location...</source>
        <comment>own contact menu</comment>
        <translation>Change Location...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change Picture...</source>
        <comment>own contact menu</comment>
        <translation>Change Picture...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Show Calls</source>
        <comment>call history menu</comment>
        <translation>Show Calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Voice Mail</source>
        <comment>call history menu</comment>
        <translation>Show Voice Mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as Read</source>
        <comment>call history menu</comment>
        <translation>Mark All as Read</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Refresh Voice Mail</source>
        <comment>chat history menu</comment>
        <translation>Refresh Voice Mail</translation>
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
        <translation>Pick Up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Barge In</source>
        <translation>Barge In</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from Desk Phone</source>
        <translation>Call from Desk Phone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video Call</source>
        <translation>Video Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share Screen</source>
        <translation>Share Screen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Room</source>
        <translation>Join Room</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite to My Room</source>
        <translation>Invite to My Room</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send File</source>
        <translation>Send File</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Page</source>
        <translation>Open Contact Page</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Presence</source>
        <translation>Show Presence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show Profile</source>
        <translation>Show Profile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from History</source>
        <translation>Remove from History</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add to Favourites</source>
        <translation>Add to Favourites</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Favourites</source>
        <translation>Remove from Favourites</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Details</source>
        <translation>Contact Details</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Contact</source>
        <translation>Edit Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add Contact</source>
        <translation>Add Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Block Contact</source>
        <translation>Block Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unblock Contact</source>
        <translation>Unblock Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copy Address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Contact</source>
        <translation>Delete Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park Call</source>
        <translation>Park Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer Call</source>
        <translation>Transfer Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference Call</source>
        <translation>Conference Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Custom Presence</source>
        <translation>Set Custom Presence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Call</source>
        <translation>End Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in Number</source>
        <translation>Dial-in Number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat in Space</source>
        <translation>Chat in Space</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Instant Message</source>
        <translation>Instant Message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join Space</source>
        <translation>Join Space</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Leave Space</source>
        <translation>Leave Space</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share File</source>
        <translation>Share File</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call Back</source>
        <translation>Call Back</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Web Page</source>
        <translation>Open Web Page</translation>
    </message>
</context>
<context>
    <name>CoreEventListener</name>
    <message>
        <location filename="../app/wiring/CoreEventListener.cpp" line="+18" />
        <source>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</source>
        <extracomment>%1 is the folder of the settings files</extracomment>
        <translation>Lumeris cannot save your settings in the folder %1. Changes you make now are lost when Lumeris ends. Check that the disk has room and that you may write to this folder.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings cannot be saved</source>
        <translation>Settings cannot be saved</translation>
    </message>
</context>
<context>
    <name>CoreObjectListModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/CoreObjectListModel.cpp" line="+71" />
        <source>Do Not Transfer</source>
        <translation>Do Not Transfer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Add a Number...</source>
        <translation>Add a Number...</translation>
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
        <translation>Work</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
</context>
<context>
    <name>CorePromptAdapter</name>
    <message>
        <location filename="../app/wiring/CorePromptAdapter.cpp" line="+80" />
        <source>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</source>
        <translation>The connection to the server could not be set up while the network proxy was being detected. Check your network and proxy settings, then sign in again.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Proxy Sign-In</source>
        <translation>Proxy Sign-In</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The proxy server %1 on port %2 needs a user name and password.</source>
        <translation>The proxy server %1 on port %2 needs a user name and password.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Continue Signing In?</source>
        <translation>Continue Signing In?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Sign-In Question</source>
        <translation>Sign-In Question</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another device is signed in with this account. Sign in here and end the other sign-in?</source>
        <translation>Another device is signed in with this account. Sign in here and end the other sign-in?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The server asks you to confirm this sign-in before it continues.</source>
        <translation>The server asks you to confirm this sign-in before it continues.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Sign In Here</source>
        <translation>Sign In Here</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The server needs your attention before this session can go on. Select OK to continue.</source>
        <translation>The server needs your attention before this session can go on. Select OK to continue.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign-In</source>
        <comment>title of the account's notice</comment>
        <translation>Sign-In</translation>
    </message>
</context>
<context>
    <name>CoreSession</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="+443" />
        <source>Sign in before you change your password.</source>
        <translation>Sign in before you change your password.</translation>
    </message>
    <message>
        <location filename="../commscore/account/CoreAccount.cpp" line="+563" />
        <location filename="../commscore/session/CoreSession.cpp" line="+3" />
        <source>The new password must not be empty.</source>
        <translation>The new password must not be empty.</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../commscore/session/CoreSession.cpp" line="+4" />
        <source>The current password is incorrect.</source>
        <translation>The current password is incorrect.</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../commscore/session/CoreSession.cpp" line="+5" />
        <source>Your provider does not let this client change the password.</source>
        <translation>Your provider does not let this client change the password.</translation>
    </message>
</context>
<context>
    <name>CoreSignalRelay</name>
    <message>
        <location filename="../app/wiring/CoreSignalRelay.cpp" line="+63" />
        <source>Lumeris Files</source>
        <comment>Folder below the documents folder for the files the client saves</comment>
        <translation>Lumeris Files</translation>
    </message>
</context>
<context>
    <name>CoreSmileyListModel</name>
    <message>
        <location filename="../commscore/chat/CoreSmileyListModel.cpp" line="+19" />
        <source>Grinning face</source>
        <translation>Grinning face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with open mouth</source>
        <translation>Smiling face with open mouth</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with smiling eyes</source>
        <translation>Smiling face with smiling eyes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beaming face</source>
        <translation>Beaming face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laughing face</source>
        <translation>Laughing face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sweat</source>
        <translation>Smiling face with sweat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tears of joy</source>
        <translation>Face with tears of joy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Slightly smiling face</source>
        <translation>Slightly smiling face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Winking face</source>
        <translation>Winking face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with rosy cheeks</source>
        <translation>Smiling face with rosy cheeks</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with halo</source>
        <translation>Smiling face with halo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with heart eyes</source>
        <translation>Smiling face with heart eyes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face blowing a kiss</source>
        <translation>Face blowing a kiss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face savouring food</source>
        <translation>Face savouring food</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with tongue</source>
        <translation>Face with tongue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thinking face</source>
        <translation>Thinking face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Neutral face</source>
        <translation>Neutral face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face with rolling eyes</source>
        <translation>Face with rolling eyes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smirking face</source>
        <translation>Smirking face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unamused face</source>
        <translation>Unamused face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disappointed face</source>
        <translation>Disappointed face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crying face</source>
        <translation>Crying face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loudly crying face</source>
        <translation>Loudly crying face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry face</source>
        <translation>Angry face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Face screaming in fear</source>
        <translation>Face screaming in fear</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flushed face</source>
        <translation>Flushed face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleeping face</source>
        <translation>Sleeping face</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Smiling face with sunglasses</source>
        <translation>Smiling face with sunglasses</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Thumbs up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Thumbs down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clapping hands</source>
        <translation>Clapping hands</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Folded hands</source>
        <translation>Folded hands</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red heart</source>
        <translation>Red heart</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party popper</source>
        <translation>Party popper</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hot beverage</source>
        <translation>Hot beverage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
</context>
<context>
    <name>CreationUiData</name>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+64" />
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What you entered here will be lost. Discard it and close?</source>
        <translation>What you entered here will be lost. Discard it and close?</translation>
    </message>
    <message>
        <location filename="../ui/sessions/creation/CreationUiData.cpp" line="+1" />
        <source>Choose at least one person.</source>
        <translation>Choose at least one person.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Some of the addresses are not valid.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Write a first message.</source>
        <translation>Write a first message.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a group name of at most %1 characters.</source>
        <translation>Enter a group name of at most %1 characters.</translation>
    </message>
</context>
<context>
    <name>CreationUiModes</name>
    <message>
        <location filename="../ui/framework/items/CreationUiModes.cpp" line="+64" />
        <source>New contact group</source>
        <translation>New contact group</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New space</source>
        <translation>New space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New conversation</source>
        <translation>New conversation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New contact</source>
        <translation>New contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Invite to my room</source>
        <translation>Invite to my room</translation>
    </message>
</context>
<context>
    <name>EditableListItem</name>
    <message>
        <location filename="../ui/framework/items/EditableListItem.cpp" line="+23" />
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Work phone</source>
        <translation>Work phone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile phone</source>
        <translation>Mobile phone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Personal phone</source>
        <translation>Personal phone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <location line="+1" />
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Postal code</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Chat address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference phone</source>
        <translation>Conference phone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Conference ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference PIN</source>
        <translation>Conference PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web address</source>
        <translation>Web address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <location line="+1" />
        <source>First name (phonetic)</source>
        <translation>First name (phonetic)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last name (phonetic)</source>
        <translation>Last name (phonetic)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Location</source>
        <translation>Location</translation>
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
        <translation>User ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Group ID</source>
        <translation>Group ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting email</source>
        <translation>Meeting email</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Meeting user ID</source>
        <translation>Meeting user ID</translation>
    </message>
</context>
<context>
    <name>ErrorInfoModel</name>
    <message>
        <location filename="../ui/mainwindow/lists/ErrorInfoModel.cpp" line="+196" />
        <source>Enter your password again under %1 &gt; Advanced.</source>
        <translation>Enter your password again under %1 &gt; Advanced.</translation>
    </message>
    <message>
        <location line="-10" />
        <source>Signing in again with your new details...</source>
        <translation>Signing in again with your new details...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client is signing in with the details you entered.</source>
        <translation>The client is signing in with the details you entered.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Contact your service provider to renew your sign-in details.</source>
        <translation>Contact your service provider to renew your sign-in details.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Sign-in failed. %1</source>
        <translation>Sign-in failed. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your sign-in details were not accepted. %1</source>
        <translation>Your sign-in details were not accepted. %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The service refused the stored sign-in details. %1</source>
        <translation>The service refused the stored sign-in details. %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The service refused the stored sign-in details. %1 Open the settings now?</source>
        <translation>The service refused the stored sign-in details. %1 Open the settings now?</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Calls are not available right now.</source>
        <comment>banner line</comment>
        <translation>Calls are not available right now.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>The connection to the telephone service is down. The client keeps trying; calls work again as soon as the service answers.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Chat and presence are not available right now.</source>
        <comment>banner line</comment>
        <translation>Chat and presence are not available right now.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>The connection to the messaging service is down. The client keeps trying; chat and presence work again as soon as the service answers.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your call forwarding settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Your call forwarding settings cannot be reached.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call forwarding settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>The call forwarding settings of your account cannot be read or changed right now. Try again later.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your voice mail settings cannot be reached.</source>
        <comment>banner line</comment>
        <translation>Your voice mail settings cannot be reached.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The voice mail settings of your account cannot be read or changed right now. Try again later.</source>
        <comment>banner details</comment>
        <translation>The voice mail settings of your account cannot be read or changed right now. Try again later.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>There is a problem with your audio device.</source>
        <comment>banner line</comment>
        <translation>There is a problem with your audio device.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Check that your headset, microphone and speakers are connected and switched on.</source>
        <comment>banner details</comment>
        <translation>Check that your headset, microphone and speakers are connected and switched on.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Your account lacks details. Enter them under %1.</source>
        <comment>banner line</comment>
        <translation>Your account lacks details. Enter them under %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</source>
        <comment>banner details</comment>
        <translation>Some services of your account, such as voice mail, need details that only you can enter. Enter them under %1 &gt; Advanced.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your calls and messages are not encrypted.</source>
        <comment>banner line</comment>
        <translation>Your calls and messages are not encrypted.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</source>
        <comment>banner details</comment>
        <translation>Your service provider offers encryption but has not switched it on for your account. Others on the network may be able to listen in.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your network connection is poor.</source>
        <comment>banner line</comment>
        <translation>Your network connection is poor.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</source>
        <comment>banner details</comment>
        <translation>Calls may break up or drop. Move closer to your wireless access point or use a wired connection.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Your contacts cannot be loaded right now.</source>
        <comment>banner line</comment>
        <translation>Your contacts cannot be loaded right now.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The contact list shows again as soon as the service answers.</source>
        <comment>banner details</comment>
        <translation>The contact list shows again as soon as the service answers.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password has expired. Change it now.</source>
        <comment>banner line</comment>
        <translation>Your password has expired. Change it now.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your password expires soon. Change it now.</source>
        <comment>banner line</comment>
        <translation>Your password expires soon. Change it now.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The update could not be prepared.</source>
        <comment>banner line</comment>
        <translation>The update could not be prepared.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preparing the update failed. The client tries again later.</source>
        <comment>banner details</comment>
        <translation>Preparing the update failed. The client tries again later.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is ready to install.</source>
        <comment>banner line</comment>
        <translation>An update is ready to install.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The update is installed when you quit the client.</source>
        <comment>banner details</comment>
        <translation>The update is installed when you quit the client.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your calls are forwarded.</source>
        <comment>banner line</comment>
        <translation>Your calls are forwarded.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming calls are forwarded to another number. Switch call forwarding off?</source>
        <comment>banner details</comment>
        <translation>Incoming calls are forwarded to another number. Switch call forwarding off?</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The add-in of your service provider is missing.</source>
        <comment>banner line</comment>
        <translation>The add-in of your service provider is missing.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</source>
        <comment>banner details</comment>
        <translation>%1 cannot find the add-in your service provider set up for it. Ask your administrator to install it again.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your service provider has a message for you.</source>
        <translation>Your service provider has a message for you.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Your operating system is no longer supported.</source>
        <comment>banner line</comment>
        <translation>Your operating system is no longer supported.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some features may stop working. The supported systems are listed at %1.</source>
        <comment>banner details</comment>
        <translation>Some features may stop working. The supported systems are listed at %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Some of your messages could not be delivered.</source>
        <comment>banner line</comment>
        <translation>Some of your messages could not be delivered.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messages not delivered: %1</source>
        <comment>banner line</comment>
        <translation>Messages not delivered: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Sign in again to keep your services running.</source>
        <comment>banner line</comment>
        <translation>Sign in again to keep your services running.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</source>
        <comment>banner details</comment>
        <translation>Your service provider asks you to sign in again. Sign out and sign in with your details when it suits you.</translation>
    </message>
</context>
<context>
    <name>EulaWindow</name>
    <message>
        <location filename="../ui/windows/EulaWindow.cpp" line="+67" />
        <source>End-User Agreement</source>
        <translation>End-User Agreement</translation>
    </message>
    <message>
        <location line="+15" />
        <source>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</source>
        <translation>This agreement is between you and the maker of Lumeris. It covers your use of the Lumeris desktop client (“the software”). By choosing &lt;b&gt;I Agree&lt;/b&gt; you accept it. If you do not accept it, choose &lt;b&gt;Cancel&lt;/b&gt; and do not use the software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>1. What you may do</source>
        <translation>1. What you may do</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</source>
        <translation>You may install and use the software on computers that you own or control, to use the communication services that your service provider gives you. You may keep copies for backup.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>2. What you may not do</source>
        <translation>2. What you may not do</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</source>
        <translation>You may not sell, rent or lend the software, remove its notices, or use it to break the law, to harm others or to get into systems and accounts that are not yours.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3. Your service</source>
        <translation>3. Your service</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</source>
        <translation>Calls, messages, presence, meetings and voicemail are provided by your service provider under its own terms. Charges, availability and support for the service are between you and your service provider.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>4. Emergency calls</source>
        <translation>4. Emergency calls</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</source>
        <translation>The software is not a replacement for an ordinary telephone. Emergency calls may not work, or may not give your location, when your network, power or service is down. Keep another way to call for help.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>5. Your data</source>
        <translation>5. Your data</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</source>
        <translation>The software keeps your settings and a log of its own work on your computer. The log never holds your password. What your service provider stores about your use of the service is governed by its privacy terms.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>6. Updates</source>
        <translation>6. Updates</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</source>
        <translation>The software may offer updates. An update may change or remove features. This agreement also covers updates unless they come with terms of their own.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>7. No warranty</source>
        <translation>7. No warranty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</source>
        <translation>The software is provided “as is”, without any warranty, to the extent the law allows. The maker is not liable for indirect or consequential loss arising from its use, to the extent the law allows. Nothing in this agreement limits rights that the law of your country gives you and that cannot be limited by agreement.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>8. Ending the agreement</source>
        <translation>8. Ending the agreement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</source>
        <translation>This agreement ends if you break it. You may end it at any time by removing the software. When it ends you must stop using the software.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>If you have questions about this agreement, contact your service provider.</source>
        <translation>If you have questions about this agreement, contact your service provider.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsContent</name>
    <message>
        <location filename="../settings/content/GeneralSettingsContent.cpp" line="+117" />
        <source>At the desk</source>
        <translation>At the desk</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the move</source>
        <translation>On the move</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working from home</source>
        <translation>Working from home</translation>
    </message>
    <message>
        <location line="+596" />
        <source>Opens a conversation with one click instead of two.</source>
        <translation>Opens a conversation with one click instead of two.</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Sign in automatically</source>
        <translation>Sign in automatically</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Lumeris when I log in to the computer</source>
        <translation>Start Lumeris when I log in to the computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What makes a good password?</source>
        <translation>What makes a good password?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Confirm the new password</source>
        <translation>Confirm the new password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my password</source>
        <translation>Remember my password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save my sign-in details</source>
        <translation>Save my sign-in details</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use work modes</source>
        <translation>Use work modes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Work mode</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before deleting a contact</source>
        <translation>Ask before deleting a contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before clearing a chat history</source>
        <translation>Ask before clearing a chat history</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for a note when I change my presence</source>
        <translation>Ask for a note when I change my presence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before leaving a call</source>
        <translation>Ask before leaving a call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask before starting a call or taking up a waiting session</source>
        <translation>Ask before starting a call or taking up a waiting session</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Play a sound for new conversations</source>
        <translation>Play a sound for new conversations</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Show error and information banners at once</source>
        <translation>Show error and information banners at once</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show tooltips</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open conversations with a single click</source>
        <translation>Open conversations with a single click</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show favorites at the top</source>
        <translation>Show favorites at the top</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dark mode</source>
        <translation>Dark mode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Compact list rows</source>
        <translation>Compact list rows</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check spelling as I type</source>
        <translation>Check spelling as I type</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Capitalize the first word of a sentence</source>
        <translation>Capitalize the first word of a sentence</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter a new password.</source>
        <translation>Enter a new password.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The two new passwords differ.</source>
        <translation>The two new passwords differ.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>(error %1)</source>
        <translation>(error %1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The start with the computer could not be set up.</source>
        <translation>The start with the computer could not be set up.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Setting up the start with the computer failed.</source>
        <translation>Setting up the start with the computer failed.</translation>
    </message>
</context>
<context>
    <name>IncomingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/IncomingCallsSettingsContent.cpp" line="+463" />
        <source>Do not disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reject calls from hidden numbers</source>
        <translation>Reject calls from hidden numbers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call waiting</source>
        <translation>Call waiting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call forwarding</source>
        <translation>Call forwarding</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward all calls</source>
        <translation>Forward all calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I am busy</source>
        <translation>Forward calls when I am busy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls I do not answer</source>
        <translation>Forward calls I do not answer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward calls when I cannot be reached</source>
        <translation>Forward calls when I cannot be reached</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+97" />
        <source>Simultaneous ring</source>
        <translation>Simultaneous ring</translation>
    </message>
    <message>
        <location line="-95" />
        <source>Ring these numbers with my calls</source>
        <translation>Ring these numbers with my calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</source>
        <translation>Your calls also ring at up to ten further phones at the same time. The first phone to answer takes the call.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do not ring these numbers while I am in a call</source>
        <translation>Do not ring these numbers while I am in a call</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+90" />
        <source>Remote locations</source>
        <translation>Remote locations</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</source>
        <translation>Further phones, such as a mobile or a home phone, that your calls may reach. Calls reach the locations that are on.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Let my calls reach my remote locations</source>
        <translation>Let my calls reach my remote locations</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remote office</source>
        <translation>Remote office</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</source>
        <translation>Your calls ring at another phone, such as a home or hotel phone, as if you were at your desk.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remote-office number</source>
        <translation>Remote-office number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web page for incoming calls</source>
        <translation>Web page for incoming calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Calls are not forwarded</source>
        <translation>Calls are not forwarded</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No further phone rings</source>
        <translation>No further phone rings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No remote location is on</source>
        <translation>No remote location is on</translation>
    </message>
    <message>
        <location line="+24" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – The provider refused the change (error %2).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>The provider did not answer in time. Try again later.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>%1 is on, but no further number rings. Add a number.</source>
        <translation>%1 is on, but no further number rings. Add a number.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: none is on, so your calls reach no further phone.</source>
        <translation>%1: none is on, so your calls reach no further phone.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter a web address that starts with http:// or https://.</source>
        <translation>Enter a web address that starts with http:// or https://.</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../settings/content/PhoneNumberInput.cpp" line="+28" />
        <source>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</source>
        <translation>Enter a phone number of digits and spaces, with + only at the start: at least %1 digits, at most %2 characters.</translation>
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
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call history</source>
        <translation>Call history</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial pad</source>
        <translation>Dial pad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>LoginHandler</name>
    <message>
        <location filename="../commscore/session/CoreSession.cpp" line="-238" />
        <source>Another account is still signed in.</source>
        <translation>Another account is still signed in.</translation>
    </message>
    <message>
        <location filename="../commscore/account/signin/LoginHandler.cpp" line="+230" />
        <location filename="../commscore/session/CoreSession.cpp" line="+7" />
        <source>The user name or password is incorrect.</source>
        <translation>The user name or password is incorrect.</translation>
    </message>
    <message>
        <location line="-180" />
        <source>Enter your user name.</source>
        <translation>Enter your user name.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Enter your password.</source>
        <translation>Enter your password.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Sign-in was cancelled.</source>
        <translation>Sign-in was cancelled.</translation>
    </message>
</context>
<context>
    <name>LoginWindowController</name>
    <message>
        <location filename="../app/login/LoginWindowController.cpp" line="+343" />
        <source>User name and password</source>
        <translation>User name and password</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Access code</source>
        <translation>Access code</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Smart card</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Company single sign-on</source>
        <translation>Company single sign-on</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Web sign-in</source>
        <translation>Web sign-in</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Certificate</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number and PIN</source>
        <translation>Phone number and PIN</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Guest access</source>
        <translation>Guest access</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Standard sign-in</source>
        <translation>Standard sign-in</translation>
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
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On the phone</source>
        <translation>On the phone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Be right back</source>
        <translation>Be right back</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Presenting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a call</source>
        <translation>In a call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>In a meeting</source>
        <translation>In a meeting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Out of office</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do not disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presence unknown</source>
        <translation>Presence unknown</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowController.cpp" line="+505" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerAlerts.cpp" line="+211" />
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="+183" />
        <source>Do you want to delete the selected entry?</source>
        <translation>Do you want to delete the selected entry?</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>Do you want to delete the %n selected entries?</source>
        <translation>
            <numerusform>Do you want to delete the %n selected entry?</numerusform>
            <numerusform>Do you want to delete the %n selected entries?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+47" />
        <source>Do you want to delete every call in your call history?</source>
        <translation>Do you want to delete every call in your call history?</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Do you want to delete all your voice mails?</source>
        <translation>Do you want to delete all your voice mails?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerSelection.cpp" line="+243" />
        <source>Do you want to delete %1 from your contacts?</source>
        <extracomment>Asks before deleting one contact; %1 is its name</extracomment>
        <translation>Do you want to delete %1 from your contacts?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to delete the selected contacts?</source>
        <extracomment>Asks before deleting several selected contacts</extracomment>
        <translation>Do you want to delete the selected contacts?</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../ui/mainwindow/controller/MainWindowControllerTimeline.cpp" line="-36" />
        <source>Delete</source>
        <translation>Delete</translation>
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
        <translation>Call</translation>
    </message>
    <message>
        <location line="-63" />
        <location line="+55" />
        <source>Do you want to call %1?</source>
        <extracomment>Asks before calling a number; %1 is the number
----------
Asks before calling a contact; %1 is the name</extracomment>
        <translation>Do you want to call %1?</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerRoom.cpp" line="+123" />
        <source>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</source>
        <translation>A new guest link replaces the current one: guests with the old link, also those waiting in your room's lobby, can no longer join.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new guest link replaces the current one: guests with the old link can no longer join.</source>
        <translation>A new guest link replaces the current one: guests with the old link can no longer join.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reset Guest Link</source>
        <translation>Reset Guest Link</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reset Link</source>
        <translation>Reset Link</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/controller/MainWindowControllerPicture.cpp" line="+35" />
        <source>Change Picture</source>
        <translation>Change Picture</translation>
    </message>
    <message>
        <source>This conversation is no longer available.</source>
        <translation>This conversation is no longer available.</translation>
    </message>
</context>
<context>
    <name>MediaSettingsContent</name>
    <message>
        <source>Choose a ring tone</source>
        <translation>Choose a ring tone</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Sound files (*.wav *.mp3 *.ogg)</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Output device</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Input device</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <source>Use these audio devices</source>
        <translation>Use these audio devices</translation>
    </message>
    <message>
        <source>Ring on</source>
        <translation>Ring on</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Ring tone</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Use this camera</source>
        <translation>Use this camera</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Video quality</translation>
    </message>
    <message>
        <source>Test with a call to voice mail</source>
        <translation>Test with a call to voice mail</translation>
    </message>
    <message>
        <source>The chosen sound file is gone; the default tone rings instead.</source>
        <translation>The chosen sound file is gone; the default tone rings instead.</translation>
    </message>
    <message>
        <source>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</source>
        <translation>Only a sound file (WAV, MP3 or OGG) of at most 5 MB can be a ring tone.</translation>
    </message>
    <message>
        <source>The sound file cannot be read, so nothing plays.</source>
        <translation>The sound file cannot be read, so nothing plays.</translation>
    </message>
    <message>
        <source>Same as the call audio</source>
        <translation>Same as the call audio</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>The chosen device is not present; the default is used until it is back.</source>
        <translation>The chosen device is not present; the default is used until it is back.</translation>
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
        <translation>Profile Shown: %1</translation>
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
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contacts</source>
        <comment>menu title</comment>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;all</source>
        <comment>menu title</comment>
        <translation>C&amp;all</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ommunications</source>
        <comment>menu title</comment>
        <translation>C&amp;ommunications</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;View</source>
        <comment>menu title</comment>
        <translation>&amp;View</translation>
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
        <translation>Contact &amp;Card</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contact &amp;Groups</source>
        <comment>menu title</comment>
        <translation>Contact &amp;Groups</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;As</source>
        <comment>menu title</comment>
        <translation>Call &amp;As</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Voice Mail</source>
        <comment>menu title</comment>
        <translation>&amp;Voice Mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;History</source>
        <comment>menu title</comment>
        <translation>Call &amp;History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>C&amp;hat History</source>
        <comment>menu title</comment>
        <translation>C&amp;hat History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice &amp;Mail History</source>
        <comment>menu title</comment>
        <translation>Voice &amp;Mail History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>My &amp;Room</source>
        <comment>menu title</comment>
        <translation>My &amp;Room</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Sharing</source>
        <comment>menu title</comment>
        <translation>&amp;Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Transfer To</source>
        <comment>menu title</comment>
        <translation>&amp;Transfer To</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Conference With</source>
        <comment>menu title</comment>
        <translation>&amp;Conference With</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Recording</source>
        <comment>menu title</comment>
        <translation>Call &amp;Recording</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Add to Group</source>
        <comment>menu title</comment>
        <translation>&amp;Add to Group</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Re&amp;move from Group</source>
        <comment>menu title</comment>
        <translation>Re&amp;move from Group</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;With</source>
        <comment>menu title</comment>
        <translation>Call &amp;With</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sign In</source>
        <translation>&amp;Sign In</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Cancel Sign-In</source>
        <translation>&amp;Cancel Sign-In</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sign &amp;Out</source>
        <translation>Sign &amp;Out</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;Room</source>
        <translation>Open &amp;Room</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call &amp;Controls</source>
        <translation>Call &amp;Controls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Up</source>
        <translation>Volume &amp;Up</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Volume &amp;Down</source>
        <translation>Volume &amp;Down</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;1</source>
        <translation>Call Option &amp;1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;2</source>
        <translation>Call Option &amp;2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call Option &amp;3</source>
        <translation>Call Option &amp;3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start Call &amp;Feature</source>
        <translation>Start Call &amp;Feature</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close Tab</source>
        <translation>&amp;Close Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Next Tab</source>
        <translation>&amp;Next Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Previous Tab</source>
        <translation>&amp;Previous Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Always on &amp;Top</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open &amp;My Room</source>
        <translation>Open &amp;My Room</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Contacts</source>
        <translation>Show &amp;Contacts</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Directory</source>
        <translation>Show &amp;Directory</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All as &amp;Read</source>
        <translation>Mark All as &amp;Read</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Dial &amp;Pad</source>
        <translation>Dial &amp;Pad</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Web Page &amp;%1</source>
        <translation>Web Page &amp;%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hub</source>
        <translation>&amp;Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Busy Lamp Field</source>
        <translation>&amp;Busy Lamp Field</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Call &amp;History</source>
        <translation>Show Call &amp;History</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;lear History</source>
        <translation>C&amp;lear History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show C&amp;hat History</source>
        <translation>Show C&amp;hat History</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mark All Chats as &amp;Read</source>
        <translation>Mark All Chats as &amp;Read</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Voice Mails</source>
        <translation>Show &amp;Voice Mails</translation>
    </message>
    <message>
        <location line="+8" />
        <source>New &amp;Contact</source>
        <translation>New &amp;Contact</translation>
    </message>
    <message>
        <location line="-100" />
        <source>&amp;Own Contact</source>
        <comment>menu title</comment>
        <translation>&amp;Own Contact</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Change &amp;Location...</source>
        <translation>Change &amp;Location...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Change &amp;Picture...</source>
        <translation>Change &amp;Picture...</translation>
    </message>
    <message>
        <location line="+34" />
        <source>New &amp;Group Chat</source>
        <translation>New &amp;Group Chat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New &amp;Space</source>
        <translation>New &amp;Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>New Contact Gro&amp;up</source>
        <translation>New Contact Gro&amp;up</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Remove Contact</source>
        <translation>&amp;Remove Contact</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Request a Call</source>
        <translation>&amp;Request a Call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Main Window</source>
        <translation>Show &amp;Main Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dial Pad</source>
        <translation>&amp;Dial Pad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Window</source>
        <translation>Show in &amp;Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show in &amp;Tab</source>
        <translation>Show in &amp;Tab</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Hide Window</source>
        <translation>&amp;Hide Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Lock Conference</source>
        <translation>&amp;Lock Conference</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Unlock Conference</source>
        <translation>&amp;Unlock Conference</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter &amp;Full Screen</source>
        <translation>Enter &amp;Full Screen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Exit &amp;Full Screen</source>
        <translation>Exit &amp;Full Screen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Participants</source>
        <translation>Show &amp;Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Participants</source>
        <translation>Hide &amp;Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Dismiss All Participants</source>
        <translation>&amp;Dismiss All Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Mute All Participants</source>
        <translation>&amp;Mute All Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>U&amp;nmute All Participants</source>
        <translation>U&amp;nmute All Participants</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Meeting Window</source>
        <translation>Show &amp;Meeting Window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Start Sharing</source>
        <translation>&amp;Start Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Pause Sharing</source>
        <translation>&amp;Pause Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Resume Sharing</source>
        <translation>&amp;Resume Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fit to Window</source>
        <translation>&amp;Fit to Window</translation>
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
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <location line="+2" />
        <source>S&amp;top Sharing</source>
        <translation>S&amp;top Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the &amp;Application While Sharing</source>
        <translation>Show the &amp;Application While Sharing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Allow Participants to Share</source>
        <translation>&amp;Allow Participants to Share</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Copy Attendees</source>
        <translation>&amp;Copy Attendees</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show &amp;Video Preview</source>
        <translation>Show &amp;Video Preview</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide &amp;Video Preview</source>
        <translation>Hide &amp;Video Preview</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;End Meeting</source>
        <translation>&amp;End Meeting</translation>
    </message>
    <message>
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-34" />
        <source>Stop Call &amp;Feature</source>
        <translation>Stop Call &amp;Feature</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>A&amp;dd to Contacts</source>
        <translation>A&amp;dd to Contacts</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>Stop Participant's Shar&amp;e</source>
        <translation>Stop Participant's Shar&amp;e</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Contact</source>
        <translation>&amp;Save Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel &amp;Editing</source>
        <translation>Cancel &amp;Editing</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from Directory</source>
        <translation>&amp;Import from Directory</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Mute</source>
        <translation>&amp;Mute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Unmute</source>
        <translation>&amp;Unmute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send &amp;Message</source>
        <translation>Send &amp;Message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Dismiss</source>
        <translation>&amp;Dismiss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make &amp;Presenter</source>
        <translation>Make &amp;Presenter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Revoke Presenter</source>
        <translation>&amp;Revoke Presenter</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <location filename="../menus/definitions/MenuDefinitions.cpp" line="+1" />
        <source>&amp;Audio Call</source>
        <translation>&amp;Audio Call</translation>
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
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;lose</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Restore De&amp;faults</source>
        <translation>Restore De&amp;faults</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save A&amp;ll</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A&amp;bort</source>
        <translation>A&amp;bort</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Ignore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Do not show this message again</source>
        <translation>&amp;Do not show this message again</translation>
    </message>
</context>
<context>
    <name>NativeMenuBuilder</name>
    <message>
        <location filename="../menus/builder/NativeMenuBuilder.cpp" line="+238" />
        <source>number</source>
        <extracomment>Fills a number's label: &quot;Work %1&quot; reads &quot;Work phone&quot;.</extracomment>
        <translation>number</translation>
    </message>
    <message>
        <location line="+0" />
        <source>phone</source>
        <translation>phone</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Work %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Work %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Mobile %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Mobile %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Home %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Home %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Extension %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Extension %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Pager %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Pager %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Other %1</source>
        <extracomment>A contact's number in a menu; %1 is &quot;phone&quot; or &quot;number&quot;.</extracomment>
        <translation>Other %1</translation>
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
        <translation>Copy to %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Copy to Group</source>
        <comment>contact group</comment>
        <translation>Copy to Group</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Move to %1</source>
        <comment>contact group</comment>
        <translation>Move to %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Move to Group</source>
        <comment>contact group</comment>
        <translation>Move to Group</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Move Group to Top</source>
        <comment>contact group</comment>
        <translation>Move Group to Top</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group Up</source>
        <comment>contact group</comment>
        <translation>Move Group Up</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move Group Down</source>
        <comment>contact group</comment>
        <translation>Move Group Down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move Group to Bottom</source>
        <comment>contact group</comment>
        <translation>Move Group to Bottom</translation>
    </message>
    <message>
        <location line="+63" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+16" />
        <source>Send Message</source>
        <translation>Send Message</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+13" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+2" />
        <location line="+3" />
        <source>Show Call</source>
        <translation>Show Call</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Add Call</source>
        <translation>Add Call</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-2" />
        <source>Call from This Computer</source>
        <translation>Call from This Computer</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+6" />
        <source>Show Desk Phone Call</source>
        <translation>Show Desk Phone Call</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+3" />
        <source>Call from Desk Phone</source>
        <translation>Call from Desk Phone</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-1" />
        <source>Add Desk Phone Call</source>
        <translation>Add Desk Phone Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call from My Desk Phone</source>
        <translation>Call from My Desk Phone</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="-5" />
        <source>Video Call</source>
        <translation>Video Call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show Shared Screen</source>
        <translation>Show Shared Screen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Share Screen</source>
        <translation>Share Screen</translation>
    </message>
    <message>
        <location line="+3" />
        <location filename="../menus/handler/MenuBarHandler.cpp" line="+9" />
        <source>Presence Shown: %1</source>
        <extracomment>%1 is the shared &quot;Yes&quot;.</extracomment>
        <translation>Presence Shown: %1</translation>
    </message>
</context>
<context>
    <name>NoticeBoxes</name>
    <message>
        <location filename="../menus/context/NoticeBoxes.cpp" line="+15" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is full</comment>
        <translation>Voice Mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is full. Delete messages to make room for new ones.</source>
        <translation>Your voice mail box is full. Delete messages to make room for new ones.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Voice Mail</source>
        <comment>title of the notice that the voice mail box is almost full</comment>
        <translation>Voice Mail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your voice mail box is almost full.</source>
        <translation>Your voice mail box is almost full.</translation>
    </message>
</context>
<context>
    <name>OutgoingCallsSettingsContent</name>
    <message>
        <location filename="../settings/content/OutgoingCallsSettingsContent.cpp" line="+309" />
        <source>Stop using it for calls</source>
        <translation>Stop using it for calls</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Use it for calls</source>
        <translation>Use it for calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call me back when a busy number is free</source>
        <translation>Call me back when a busy number is free</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call a selected number with a hot key</source>
        <translation>Call a selected number with a hot key</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a phone number in any application and press the hot key to call it.</source>
        <translation>Select a phone number in any application and press the hot key to call it.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hot key</source>
        <translation>Hot key</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Another application uses this hot key.</source>
        <translation>Another application uses this hot key.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Hide my number</source>
        <translation>Hide my number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is the default application for calls on this computer.</source>
        <translation>%1 is the default application for calls on this computer.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not the default application for calls on this computer.</source>
        <translation>%1 is not the default application for calls on this computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Confirm numbers from other applications</source>
        <translation>Confirm numbers from other applications</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call started from a link or another application waits until you confirm its number.</source>
        <translation>A call started from a link or another application waits until you confirm its number.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>%1 – The provider refused the change (error %2).</source>
        <translation>%1 – The provider refused the change (error %2).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The provider did not answer in time. Try again later.</source>
        <translation>The provider did not answer in time. Try again later.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The outgoing call settings could not be changed.</source>
        <translation>The outgoing call settings could not be changed.</translation>
    </message>
</context>
<context>
    <name>OwnPictureChanger</name>
    <message>
        <location filename="../ui/mainwindow/presence/OwnPictureChanger.cpp" line="+66" />
        <source>Change Picture</source>
        <translation>Change Picture</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+60" />
        <source>The picture file cannot be found.</source>
        <translation>The picture file cannot be found.</translation>
    </message>
    <message>
        <location line="-57" />
        <source>Only a picture file can be chosen, not a folder or a link.</source>
        <translation>Only a picture file can be chosen, not a folder or a link.</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+15" />
        <source>The picture file is empty.</source>
        <translation>The picture file is empty.</translation>
    </message>
    <message>
        <location line="-13" />
        <location line="+15" />
        <source>The picture file is larger than %1 MB.</source>
        <translation>The picture file is larger than %1 MB.</translation>
    </message>
    <message>
        <location line="-5" />
        <source>The picture file cannot be read.</source>
        <translation>The picture file cannot be read.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</source>
        <translation>The file is not a picture in a supported format (PNG, JPEG, BMP or GIF).</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+5" />
        <source>The picture is larger than %1 × %1 pixels.</source>
        <translation>The picture is larger than %1 × %1 pixels.</translation>
    </message>
    <message>
        <location line="-2" />
        <source>The picture file is damaged and cannot be read.</source>
        <translation>The picture file is damaged and cannot be read.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The picture cannot be changed now.</source>
        <translation>The picture cannot be changed now.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The picture could not be saved.</source>
        <translation>The picture could not be saved.</translation>
    </message>
</context>
<context>
    <name>PasswordChangeDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PasswordChangeDialog.cpp" line="+151" />
        <source>&amp;Current password:</source>
        <translation>&amp;Current password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;New password:</source>
        <translation>&amp;New password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>C&amp;onfirm new password:</source>
        <translation>C&amp;onfirm new password:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remember my password</source>
        <translation>Remember my password</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+112" />
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+112" />
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <location line="-98" />
        <source>Password Not Changed</source>
        <translation>Password Not Changed</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Enter your current password, then your new password twice.</source>
        <translation>Enter your current password, then your new password twice.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Changing your password...</source>
        <translation>Changing your password...</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Your password could not be changed. Try again later.</source>
        <translation>Your password could not be changed. Try again later.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your password must be changed before you can go on using your account.</source>
        <translation>Your password must be changed before you can go on using your account.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Enter a new password.</source>
        <translation>Enter a new password.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new passwords do not match.</source>
        <translation>The new passwords do not match.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Your password has been changed.</source>
        <translation>Your password has been changed.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Error code:</source>
        <translation>Error code:</translation>
    </message>
</context>
<context>
    <name>PendingSettingsContent</name>
    <message>
        <location filename="../settings/content/PendingSettingsContent.cpp" line="+17" />
        <source>The settings of this page come with a later version of the client.</source>
        <translation>The settings of this page come with a later version of the client.</translation>
    </message>
</context>
<context>
    <name>PresenceHelper</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceHelper.cpp" line="+263" />
        <location line="+462" />
        <source>Do not disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <location line="-462" />
        <location line="+328" />
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+41" />
        <source>Presence settings...</source>
        <translation>Presence settings...</translation>
    </message>
    <message>
        <location line="-39" />
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced presence</source>
        <translation>Advanced presence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Custom states</source>
        <translation>Custom states</translation>
    </message>
    <message>
        <location line="+314" />
        <source>Your presence is set automatically again.</source>
        <translation>Your presence is set automatically again.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your presence cannot be set automatically at the moment.</source>
        <translation>Your presence cannot be set automatically at the moment.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Inactive (set by you)</source>
        <translation>Inactive (set by you)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+102" />
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Away (set by you)</source>
        <translation>Away (set by you)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-4" />
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Unavailable</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+99" />
        <source>On a call</source>
        <translation>On a call</translation>
    </message>
    <message>
        <location line="-96" />
        <source>Available (set by you)</source>
        <translation>Available (set by you)</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+33" />
        <location filename="../settings/content/ServicesAgentState.cpp" line="+66" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="-2" />
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="-31" />
        <source>Be right back</source>
        <translation>Be right back</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy (set by you)</source>
        <translation>Busy (set by you)</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../settings/content/ServicesPresenceForwarding.cpp" line="+4" />
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Presenting</source>
        <translation>Presenting</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away from the office</source>
        <translation>Away from the office</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Focusing</source>
        <translation>Focusing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On a video call</source>
        <translation>On a video call</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out to lunch</source>
        <translation>Out to lunch</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On vacation</source>
        <translation>On vacation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Working remotely</source>
        <translation>Working remotely</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Out of office</source>
        <translation>Out of office</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stepped out</source>
        <translation>Stepped out</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+65" />
        <source>In a meeting</source>
        <translation>In a meeting</translation>
    </message>
    <message>
        <location line="-63" />
        <source>Commuting</source>
        <translation>Commuting</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Out for the day</source>
        <translation>Out for the day</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Turn off do not disturb</source>
        <translation>Turn off do not disturb</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For %1 minutes</source>
        <translation>For %1 minutes</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>For %n hour(s)</source>
        <translation>
            <numerusform>For %n hour</numerusform>
            <numerusform>For %n hours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21" />
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sharing the screen</source>
        <translation>Sharing the screen</translation>
    </message>
    <message>
        <location line="+18" />
        <source>%1 until %2</source>
        <translation>%1 until %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Active %1 minutes ago</source>
        <translation>Active %1 minutes ago</translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Active %n hour(s) ago</source>
        <translation>
            <numerusform>Active %n hour ago</numerusform>
            <numerusform>Active %n hours ago</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Last active %1</source>
        <translation>Last active %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>tomorrow at %1</source>
        <translation>tomorrow at %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
</context>
<context>
    <name>PresenceNoteDialog</name>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+93" />
        <source>Where are you working from?</source>
        <translation>Where are you working from?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Your location goes out with your presence. Choose the detected location or describe where you are.</source>
        <translation>Your location goes out with your presence. Choose the detected location or describe where you are.</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="+164" />
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Detected location</source>
        <translation>Detected location</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteForm.cpp" line="+1" />
        <source>Somewhere else:</source>
        <translation>Somewhere else:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ask me again next time</source>
        <translation>Ask me again next time</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Describe your location</source>
        <translation>Describe your location</translation>
    </message>
    <message>
        <location filename="../ui/framework/dialogs/PresenceNoteDialog.cpp" line="-13" />
        <source>No time zone</source>
        <translation>No time zone</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Time zones:</source>
        <translation>Time zones:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This computer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Last used</source>
        <translation>Last used</translation>
    </message>
    <message>
        <location line="+89" />
        <source>Shown to others: %1 %2</source>
        <translation>Shown to others: %1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Detected location: %1 %2</source>
        <translation>Detected location: %1 %2</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Detected location: not known</source>
        <extracomment>The detected-location choice when nothing was detected</extracomment>
        <translation>Detected location: not known</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No location is shown</source>
        <translation>No location is shown</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../ui/mainwindow/presence/PresenceRequestDialog.cpp" line="+64" />
        <source>Presence requests</source>
        <translation>Presence requests</translation>
    </message>
</context>
<context>
    <name>ProcessEntry</name>
    <message>
        <location filename="../app/start/ProcessEntry.cpp" line="+113" />
        <source>The provider settings cannot be used, so the client cannot start.
%1</source>
        <translation>The provider settings cannot be used, so the client cannot start.
%1</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The provider settings name application mode %1, which this client does not know, so it cannot start.</source>
        <translation>The provider settings name application mode %1, which this client does not know, so it cannot start.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Lumeris is already running, but it did not take this command line.</source>
        <translation>Lumeris is already running, but it did not take this command line.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PromptForm</name>
    <message>
        <location filename="../ui/framework/dialogs/PromptForm.cpp" line="+70" />
        <source>&amp;User name:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>User name</source>
        <translation>User name</translation>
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
        <translation>Calling service</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Messaging service</source>
        <translation>Messaging service</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Directory service</source>
        <translation>Directory service</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting service</source>
        <translation>Meeting service</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Other service</source>
        <translation>Other service</translation>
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
        <translation>This message was removed.</translation>
    </message>
</context>
<context>
    <name>QmlHelper</name>
    <message>
        <location filename="../ui/framework/window/QmlHelper.cpp" line="+100" />
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other</source>
        <translation>Other</translation>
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
        <translation>until %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <location line="+116" />
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Other contacts</source>
        <translation>Other contacts</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Moderators</source>
        <translation>Moderators</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+96" />
        <source>Missed call</source>
        <translation>Missed call</translation>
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
        <translation>Outgoing call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined call</source>
        <translation>Declined call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answered on another device</source>
        <translation>Answered on another device</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Incoming call</translation>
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
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number withheld</source>
        <translation>Number withheld</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail</source>
        <translation>Voice mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conference</source>
        <translation>Conference</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Open the hub</source>
        <translation>Open the hub</translation>
    </message>
    <message>
        <location line="+0" />
        <source>The hub is not available</source>
        <translation>The hub is not available</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Smile</source>
        <translation>Smile</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Laugh</source>
        <translation>Laugh</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wink</source>
        <translation>Wink</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sad</source>
        <translation>Sad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cry</source>
        <translation>Cry</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angry</source>
        <translation>Angry</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Surprised</source>
        <translation>Surprised</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tongue out</source>
        <translation>Tongue out</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Kiss</source>
        <translation>Kiss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confused</source>
        <translation>Confused</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Embarrassed</source>
        <translation>Embarrassed</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sleepy</source>
        <translation>Sleepy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sick</source>
        <translation>Sick</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Angel</source>
        <translation>Angel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devil</source>
        <translation>Devil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Broken heart</source>
        <translation>Broken heart</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs up</source>
        <translation>Thumbs up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Thumbs down</source>
        <translation>Thumbs down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Clap</source>
        <translation>Clap</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Party</source>
        <translation>Party</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Beer</source>
        <translation>Beer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cake</source>
        <translation>Cake</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gift</source>
        <translation>Gift</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flower</source>
        <translation>Flower</translation>
    </message>
    <message>
        <location line="+81" />
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <location line="+66" />
        <source>This feature is not supported in this version.</source>
        <translation>This feature is not supported in this version.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>No messages yet</source>
        <translation>No messages yet</translation>
    </message>
</context>
<context>
    <name>RequestedWindows</name>
    <message>
        <location filename="../app/wiring/RequestedWindows.cpp" line="+92" />
        <source>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</source>
        <translation>%1 cannot reach your service at the moment. Calls, chat and presence may not work until the connection returns.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</source>
        <comment>status notice without the application name</comment>
        <translation>Your service is not available at the moment. Calls, chat and presence may not work until it returns.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Service status</source>
        <translation>Service status</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Command finished</source>
        <comment>title of the command notice</comment>
        <translation>Command finished</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The command you started has finished.</source>
        <translation>The command you started has finished.</translation>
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
        <translation>Submit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Password required</source>
        <translation>Password required</translation>
    </message>
</context>
<context>
    <name>ResultDialogTexts</name>
    <message>
        <location line="+15" />
        <source>The server needs your password to go on.</source>
        <comment>password result</comment>
        <translation>The server needs your password to go on.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The password was not accepted. Enter it again.</source>
        <comment>password result</comment>
        <translation>The password was not accepted. Enter it again.</translation>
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
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind10</name>
    <message>
        <location filename="../models/search/SearchGroupKind10.cpp" line="+24" />
        <source>Other contacts</source>
        <translation>Other contacts</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind6</name>
    <message>
        <location filename="../models/search/SearchGroupKind6.cpp" line="+24" />
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind7</name>
    <message>
        <location filename="../models/search/SearchGroupKind7.cpp" line="+24" />
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
</context>
<context>
    <name>SearchGroupKind9</name>
    <message>
        <location filename="../models/search/SearchGroupKind9.cpp" line="+30" />
        <source>Messages in spaces</source>
        <translation>Messages in spaces</translation>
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
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Files</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>SearchManager</name>
    <message>
        <location filename="../models/search/SearchManager.cpp" line="+141" />
        <source>Recent searches</source>
        <extracomment>The header of the list of the last searches</extracomment>
        <translation>Recent searches</translation>
    </message>
    <message>
        <location line="+173" />
        <source>Calls</source>
        <extracomment>The header of the calls found in the history</extracomment>
        <translation>Calls</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Messages</source>
        <extracomment>A page of search results: the chat messages found</extracomment>
        <translation>Messages</translation>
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
        <translation>People</translation>
    </message>
    <message>
        <location line="+3" />
        <source>History</source>
        <extracomment>A page of search results: the call and chat history found</extracomment>
        <translation>History</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Files</source>
        <extracomment>A page of search results: the files found</extracomment>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>ServicesSettingsContent</name>
    <message>
        <location filename="../settings/content/ServicesSettingsContent.cpp" line="+131" />
        <source>Show %1 in the main window</source>
        <translation>Show %1 in the main window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 gathers your calls, messages and meetings in one view.</source>
        <translation>%1 gathers your calls, messages and meetings in one view.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the busy lamp field window</source>
        <translation>Show the busy lamp field window</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert me when a monitored line rings</source>
        <translation>Alert me when a monitored line rings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a tone</source>
        <translation>Alert with a tone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert with a notification</source>
        <translation>Alert with a notification</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only while I am available</source>
        <translation>Only while I am available</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pick up monitored calls with one click</source>
        <translation>Pick up monitored calls with one click</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Alert tone</source>
        <translation>Alert tone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward my calls by availability</source>
        <translation>Forward my calls by availability</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Agent state</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You are not a member of any call queue.</source>
        <translation>You are not a member of any call queue.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with this computer</source>
        <translation>Control calls with this computer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Control calls with my desk phone</source>
        <translation>Control calls with my desk phone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Desk phone number</source>
        <translation>Desk phone number</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Do not forward</source>
        <translation>Do not forward</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to</source>
        <translation>Forward to</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward to voice mail</source>
        <translation>Forward to voice mail</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The agent state could not be changed. Try again later.</source>
        <comment>services page error</comment>
        <translation>The agent state could not be changed. Try again later.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call-control mode cannot be changed during a call.</source>
        <comment>services page error</comment>
        <translation>The call-control mode cannot be changed during a call.</translation>
    </message>
    <message>
        <location filename="../settings/content/ServicesAgentState.cpp" line="-35" />
        <source>Joined</source>
        <translation>Joined</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Not joined</source>
        <translation>Not joined</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unavailable</source>
        <comment>agent state</comment>
        <translation>Unavailable</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Signed in</source>
        <comment>agent state</comment>
        <translation>Signed in</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed in to your call queues; their calls do not reach you yet.</source>
        <translation>You are signed in to your call queues; their calls do not reach you yet.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Calls from your call queues reach you.</source>
        <translation>Calls from your call queues reach you.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Calls from your call queues do not reach you.</source>
        <translation>Calls from your call queues do not reach you.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Wrap-up</source>
        <comment>agent state</comment>
        <translation>Wrap-up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You finish your last call's work; the next call waits until you are done.</source>
        <translation>You finish your last call's work; the next call waits until you are done.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Signed out</source>
        <comment>agent state</comment>
        <translation>Signed out</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are signed out of your call queues.</source>
        <translation>You are signed out of your call queues.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not taking queue calls</source>
        <translation>Not taking queue calls</translation>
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
        <translation>Choose an alert tone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3 *.ogg)</source>
        <translation>Sound files (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../ui/windows/SessionDebugWindow.cpp" line="+9" />
        <source>Session Debug</source>
        <translation>Session Debug</translation>
    </message>
</context>
<context>
    <name>SettingsItemGallery</name>
    <message>
        <location filename="../ui/windows/SettingsItemGallery.cpp" line="+199" />
        <source>Choose a ring tone</source>
        <translation>Choose a ring tone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound files (*.wav *.mp3)</source>
        <translation>Sound files (*.wav *.mp3)</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Send unanswered calls to voicemail</source>
        <translation>Send unanswered calls to voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Tell me about new voice messages</source>
        <translation>Tell me about new voice messages</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remember my sign-in</source>
        <translation>Remember my sign-in</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video quality</source>
        <translation>Video quality</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Away message</source>
        <translation>Away message</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number to call back</source>
        <translation>Number to call back</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Number of rings</source>
        <translation>Number of rings</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When I am busy</source>
        <translation>When I am busy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send the call to voicemail</source>
        <translation>Send the call to voicemail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward the call to my number</source>
        <translation>Forward the call to my number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Let it ring</source>
        <translation>Let it ring</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ring tone</source>
        <translation>Ring tone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the call services hub</source>
        <translation>Open the call services hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Microphone level</source>
        <translation>Microphone level</translation>
    </message>
    <message>
        <location line="+9" />
        <source>This entry is not valid.</source>
        <translation>This entry is not valid.</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../settings/model/SettingsPage.cpp" line="+299" />
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio and Video</source>
        <translation>Audio and Video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Incoming Calls</source>
        <translation>Incoming Calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Outgoing Calls</source>
        <translation>Outgoing Calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <location filename="../settings/model/SettingsSection.cpp" line="+58" />
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Start and sign-in</source>
        <translation>Start and sign-in</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Application mode</source>
        <translation>Application mode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio devices</source>
        <translation>Audio devices</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Default call application</source>
        <translation>Default call application</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Busy lamp field</source>
        <translation>Busy lamp field</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forwarding by presence</source>
        <translation>Forwarding by presence</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Agent state</source>
        <translation>Agent state</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Call control</source>
        <translation>Call control</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Extension options</source>
        <translation>Extension options</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More extensions</source>
        <translation>More extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Installed extensions</source>
        <translation>Installed extensions</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Credentials</source>
        <translation>Credentials</translation>
    </message>
    <message>
        <location line="+2" />
        <source>More settings</source>
        <translation>More settings</translation>
    </message>
</context>
<context>
    <name>ShareControlPanelWindow</name>
    <message>
        <location filename="../ui/sessions/manager/ShareControlPanelWindow.cpp" line="+45" />
        <source>Sharing controls</source>
        <translation>Sharing controls</translation>
    </message>
</context>
<context>
    <name>ShareSelectorWindow</name>
    <message>
        <location filename="../ui/windows/ShareSelectorWindow.cpp" line="+31" />
        <source>Choose what to share</source>
        <translation>Choose what to share</translation>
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
        <translation>Not available</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Call Services</source>
        <translation>Call Services</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The network is not available.</source>
        <comment>Error message shown to the user</comment>
        <translation>The network is not available.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The user name or password is not correct.</source>
        <comment>Error message shown to the user</comment>
        <translation>The user name or password is not correct.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The server ended the session.</source>
        <comment>Error message after the provider closed the connection</comment>
        <translation>The server ended the session.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file is too large to send.</source>
        <comment>Error message shown to the user</comment>
        <translation>The file is too large to send.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The contact could not be found.</source>
        <comment>Error message shown to the user</comment>
        <translation>The contact could not be found.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The meeting has already ended.</source>
        <comment>Error message shown to the user</comment>
        <translation>The meeting has already ended.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The operation could not be completed.</source>
        <comment>Error message shown to the user</comment>
        <translation>The operation could not be completed.</translation>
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
        <translation>Out of range</translation>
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
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>The session is in use elsewhere (error %1).</source>
        <comment>Session information</comment>
        <translation>The session is in use elsewhere (error %1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The session failed (error %1).</source>
        <comment>Session information</comment>
        <translation>The session failed (error %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 waiting</source>
        <comment>Session information</comment>
        <translation>%1 waiting</translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>Low</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>video quality</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <comment>video quality</comment>
        <translation>High</translation>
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
        <translation>Choose</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Show this list again</source>
        <translation>Show this list again</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StandardApplication</name>
    <message>
        <location filename="../app/start/StandardApplication.cpp" line="+171" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The login window could not be opened. Start the client again; if this happens again, reinstall it.</source>
        <translation>The login window could not be opened. Start the client again; if this happens again, reinstall it.</translation>
    </message>
    <message>
        <location line="+441" />
        <source>A call is still in progress. Exiting ends it. Do you want to exit?</source>
        <translation>A call is still in progress. Exiting ends it. Do you want to exit?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A call is still in progress. Signing out ends it. Do you want to sign out?</source>
        <translation>A call is still in progress. Signing out ends it. Do you want to sign out?</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+181" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="-170" />
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Usage Policy</source>
        <translation>Usage Policy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to accept its usage policy before you use the service.</source>
        <translation>Your service provider asks you to accept its usage policy before you use the service.</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Sign In Again</source>
        <translation>Sign In Again</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</source>
        <translation>Your service provider asks you to sign in again. Sign out now and sign in with your current password.</translation>
    </message>
</context>
<context>
    <name>TextFieldActionsHandler</name>
    <message>
        <location filename="../ui/framework/text/TextFieldActionsHandler.cpp" line="+186" />
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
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
        <translation>Recent calls</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice messages</source>
        <translation>Voice messages</translation>
    </message>
</context>
<context>
    <name>ToneList</name>
    <message>
        <location filename="../settings/content/ToneList.cpp" line="+76" />
        <source>Choose a file…</source>
        <translation>Choose a file…</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Default tone</source>
        <translation>Default tone</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No tone</source>
        <translation>No tone</translation>
    </message>
</context>
<context>
    <name>TwoChoiceMenu</name>
    <message>
        <location filename="../menus/actions/TwoChoiceMenu.cpp" line="+104" />
        <source>Audio Device</source>
        <extracomment>The submenu that chooses where the call audio goes.</extracomment>
        <translation>Audio Device</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Audio Device</source>
        <translation>&amp;Audio Device</translation>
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
        <translation>Speakers</translation>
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
        <translation>Please confirm</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the default program for calls from other programs</source>
        <extracomment>Second part of the start-up questions: what the program would become</extracomment>
        <translation>the default program for calls from other programs</translation>
    </message>
    <message>
        <location line="+205" />
        <source>The session was moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>The session was moved to this device.</translation>
    </message>
    <message numerus="yes">
        <location line="-3" />
        <source>%n session(s) were moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n session was moved to this device.</numerusform>
            <numerusform>%n sessions were moved to this device.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%n session(s) could not be moved to this device.</source>
        <extracomment>Notice after sessions were moved between devices</extracomment>
        <translation>
            <numerusform>%n session could not be moved to this device.</numerusform>
            <numerusform>%n sessions could not be moved to this device.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sessions moved</source>
        <extracomment>Title of the notice about sessions moved between devices</extracomment>
        <translation>Sessions moved</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Do you want to continue with %1?</source>
        <extracomment>Asks before an operation on an account; %1 is the account's name</extracomment>
        <translation>Do you want to continue with %1?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue</source>
        <extracomment>Button that goes on with the operation on an account</extracomment>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <extracomment>Button that leaves an account as it is</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Do you want %1 to become %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Do you want %1 to become %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default program</source>
        <extracomment>Title of the first start-up question</extracomment>
        <translation>Default program</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Should %1 be %2?</source>
        <extracomment>Start-up question; %1 is the program's name, %2 what it would become</extracomment>
        <translation>Should %1 be %2?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Default calling program</source>
        <extracomment>Title of the second start-up question</extracomment>
        <translation>Default calling program</translation>
    </message>
    <message>
        <location line="+208" />
        <source>Do you want to delete %1?</source>
        <extracomment>Asks before a contact is deleted; %1 is the contact's name</extracomment>
        <translation>Do you want to delete %1?</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Several entries selected</source>
        <extracomment>Title of the box that asks before an action on several selected entries</extracomment>
        <translation>Several entries selected</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Do you want to do this for all selected entries?</source>
        <extracomment>Asks before an action on several selected entries</extracomment>
        <translation>Do you want to do this for all selected entries?</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call in progress</source>
        <extracomment>Title of the box that asks before a call action</extracomment>
        <translation>Call in progress</translation>
    </message>
    <message>
        <location line="+0" />
        <source>New call</source>
        <translation>New call</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This conversation has a call in progress. Do you want to go on?</source>
        <extracomment>Asks before a call action while this session's call runs</extracomment>
        <translation>This conversation has a call in progress. Do you want to go on?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This conversation has a call. Do you want to go on?</source>
        <extracomment>Asks before a call action on a session with a call</extracomment>
        <translation>This conversation has a call. Do you want to go on?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another call is in progress and will be put on hold. Do you want to go on?</source>
        <extracomment>Asks before a call action while another call runs</extracomment>
        <translation>Another call is in progress and will be put on hold. Do you want to go on?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to start the call?</source>
        <extracomment>Asks before a call action</extracomment>
        <translation>Do you want to start the call?</translation>
    </message>
</context>
<context>
    <name>UpdatePromptController</name>
    <message>
        <location filename="../ui/windows/UpdatePromptController.cpp" line="+57" />
        <source>Required Update</source>
        <translation>Required Update</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A required update of %1 is available. This version can no longer be used. Download the update now?</source>
        <translation>A required update of %1 is available. This version can no longer be used. Download the update now?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A new version of %1 is available. Download it now?</source>
        <translation>A new version of %1 is available. Download it now?</translation>
    </message>
    <message>
        <location line="+45" />
        <location line="+20" />
        <source>Download the Update</source>
        <translation>Download the Update</translation>
    </message>
    <message>
        <location line="-19" />
        <source>The download page opens in your web browser. Install the update from there; %1 closes now.</source>
        <translation>The download page opens in your web browser. Install the update from there; %1 closes now.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The web browser could not be started. Open this address to download the update:
%1</source>
        <translation>The web browser could not be started. Open this address to download the update:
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
        <translation>An update of %1 is in progress. Try again when it has finished.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</source>
        <translation>Updates of %1 on this computer are managed for all its users. Ask your administrator to install the new version.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 closes now so that the update can be installed.</source>
        <translation>%1 closes now so that the update can be installed.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Your administrator is updating %1. Save your work: %1 closes when the update starts.</source>
        <translation>Your administrator is updating %1. Save your work: %1 closes when the update starts.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>An update is being installed on this computer. Save your work: the program may close when the update starts.</source>
        <translation>An update is being installed on this computer. Save your work: the program may close when the update starts.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestWindow</name>
    <message>
        <location filename="../ui/windows/UpdateRequestWindow.cpp" line="+184" />
        <source>Updating %1</source>
        <translation>Updating %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Required Update</source>
        <translation>Required Update</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <location line="+6" />
        <source>You're up to date</source>
        <translation>You're up to date</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update is ready to install</source>
        <translation>The update is ready to install</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Downloading the update…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A required update is available</source>
        <translation>A required update is available</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 %2 is the newest version available.</source>
        <translation>%1 %2 is the newest version available.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Update now to get the latest features and fixes, or be reminded later.</source>
        <translation>Update now to get the latest features and fixes, or be reminded later.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The update has been downloaded. Install it now; the program closes while the update is installed.</source>
        <translation>The update has been downloaded. Install it now; the program closes while the update is installed.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This version can no longer be used. Download and install the update to continue.</source>
        <translation>This version can no longer be used. Download and install the update to continue.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>VoiceMailSettingsContent</name>
    <message>
        <location filename="../settings/content/VoiceMailSettingsContent.cpp" line="+285" />
        <source>Voice mail</source>
        <translation>Voice mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send calls to voice mail when I am busy</source>
        <translation>Send calls to voice mail when I am busy</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send unanswered calls to voice mail</source>
        <translation>Send unanswered calls to voice mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send all calls to voice mail</source>
        <translation>Send all calls to voice mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>When a voice mail arrives</source>
        <translation>When a voice mail arrives</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep it in my voice mailbox</source>
        <translation>Keep it in my voice mailbox</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Show the message light on my phone</source>
        <translation>Show the message light on my phone</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Forward it by e-mail</source>
        <translation>Forward it by e-mail</translation>
    </message>
    <message>
        <location line="+4" />
        <source>E-mail address</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by e-mail</source>
        <translation>Notify me of new voice mail by e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Send me a copy of each voice mail by e-mail</source>
        <translation>Send me a copy of each voice mail by e-mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Notify me of new voice mail by text message</source>
        <translation>Notify me of new voice mail by text message</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rings before an unanswered call goes to voice mail</source>
        <translation>Rings before an unanswered call goes to voice mail</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Callers who press 0 are transferred</source>
        <translation>Callers who press 0 are transferred</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To the operator</source>
        <translation>To the operator</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To another number</source>
        <translation>To another number</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Voice mail is turned off for your account.</source>
        <translation>Voice mail is turned off for your account.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The provider refused the change (error %1).</source>
        <translation>The provider refused the change (error %1).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Enter an e-mail address such as name@example.com.</source>
        <translation>Enter an e-mail address such as name@example.com.</translation>
    </message>
</context>
<context>
    <name>WebButtonLink</name>
    <message>
        <location filename="../commscore/actions/WebButtonLink.cpp" line="+58" />
        <source>This web button has no valid web address.</source>
        <translation>This web button has no valid web address.</translation>
    </message>
</context>
<context>
    <name>WebButtonUiHelper</name>
    <message>
        <location filename="../ui/mainwindow/web/WebButtonUiHelper.cpp" line="+40" />
        <source>Web page %1</source>
        <translation>Web page %1</translation>
    </message>
</context>
<context>
    <name>WebPortalLauncher</name>
    <message>
        <location filename="../ui/mainwindow/web/WebPortalLauncher.cpp" line="+160" />
        <source>Web portal</source>
        <translation>Web portal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your provider offers a web portal for your account. Do you want to open it now?</source>
        <translation>Your provider offers a web portal for your account. Do you want to open it now?</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsContent</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>Send diagnostics</source>
        <translation>Send diagnostics</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</source>
        <translation>The client's logs of the last days go to your service provider to help find a fault. They hold no passwords. Send them now?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Don't send</source>
        <translation>Don't send</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Detailed logging</source>
        <translation>Detailed logging</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Also log web content</source>
        <translation>Also log web content</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open web pages for calls</source>
        <translation>Open web pages for calls</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send diagnostics…</source>
        <translation>Send diagnostics…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open data folder</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Proxy server</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Server user name</source>
        <translation>Server user name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Service sign-in</source>
        <translation>Service sign-in</translation>
    </message>
    <message>
        <location line="+1" />
        <source>My room's conference information</source>
        <translation>My room's conference information</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in number</source>
        <translation>Dial-in number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Moderator PIN</source>
        <translation>Moderator PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conference ID</source>
        <translation>Conference ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Guest PIN</source>
        <translation>Guest PIN</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Diagnostics server</source>
        <translation>Diagnostics server</translation>
    </message>
    <message>
        <location filename="../settings/content/AdvancedSettingsContent.cpp" line="+1" />
        <source>The name the service's server knows you by. Your provider sets it.</source>
        <translation>The name the service's server knows you by. Your provider sets it.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Where diagnostics go when you send them.</source>
        <translation>Where diagnostics go when you send them.</translation>
    </message>
</context>
<context>
    <name>ProxySelectionItem</name>
    <message>
        <location filename="../settings/content/AdvancedSettingsItems.cpp" line="+1" />
        <source>Enter a server name without blanks or a scheme.</source>
        <translation>Enter a server name without blanks or a scheme.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a port from 0 to %1.</source>
        <translation>Enter a port from 0 to %1.</translation>
    </message>
</context>
<context>
    <name>ExtensionsSettingsContent</name>
    <message>
        <location filename="../settings/content/ExtensionsSettingsContent.cpp" line="+1" />
        <source>Let extensions see my presence</source>
        <translation>Let extensions see my presence</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let extensions start calls</source>
        <translation>Let extensions start calls</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mail-client integration</source>
        <translation>Mail-client integration</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows your contacts' presence in your mail client and lets you call them from there with %1.</source>
        <translation>Shows your contacts' presence in your mail client and lets you call them from there with %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No extensions are installed.</source>
        <translation>No extensions are installed.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Starts with the client: %1</source>
        <translation>Starts with the client: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Publisher: %1</source>
        <translation>Publisher: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client integration could not be switched. Try again later.</source>
        <translation>The mail-client integration could not be switched. Try again later.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The mail-client plug-in could not be checked.</source>
        <translation>The mail-client plug-in could not be checked.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The integration needs %1, and none was found on this computer.</source>
        <translation>The integration needs %1, and none was found on this computer.</translation>
    </message>
</context>
<context>
    <name>MenuNodeController</name>
    <message>
        <location filename="../menus/handler/MenuNodeController.cpp" line="+1" />
        <source>Switch remote office off</source>
        <translation>Switch remote office off</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch remote office on</source>
        <translation>Switch remote office on</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring off</source>
        <translation>Switch simultaneous ring off</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch simultaneous ring on</source>
        <translation>Switch simultaneous ring on</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is on</source>
        <translation>%1 is on</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Voice mail needs a number of rings of one or more</source>
        <translation>Voice mail needs a number of rings of one or more</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Do not disturb</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call forwarding</source>
        <translation>Call forwarding</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When busy</source>
        <translation>When busy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not answered</source>
        <translation>When not answered</translation>
    </message>
    <message>
        <location line="+1" />
        <source>When not reachable</source>
        <translation>When not reachable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote office</source>
        <translation>Remote office</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote locations</source>
        <translation>Remote locations</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Simultaneous ring</source>
        <translation>Simultaneous ring</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide my number</source>
        <translation>Hide my number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call settings…</source>
        <translation>Incoming call settings…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Outgoing call settings…</source>
        <translation>Outgoing call settings…</translation>
    </message>
</context>
<context>
    <name>ParticipantActions</name>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone</source>
        <translation>Remove Everyone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone</source>
        <translation>End Meeting for Everyone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every other participant from this meeting?</source>
        <translation>Remove every other participant from this meeting?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End this meeting for every participant?</source>
        <translation>End this meeting for every participant?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting</source>
        <translation>End Meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove Everyone…</source>
        <translation>Remove Everyone…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End Meeting for Everyone…</source>
        <translation>End Meeting for Everyone…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unlock Conference</source>
        <translation>Unlock Conference</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Lock Conference</source>
        <translation>Lock Conference</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mute All</source>
        <translation>Mute All</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unmute All</source>
        <translation>Unmute All</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All Participants</source>
        <translation>Dismiss All Participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make Presenter</source>
        <translation>Make Presenter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Revoke Presenter</source>
        <translation>Revoke Presenter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Contact Card</source>
        <translation>Open Contact Card</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Address</source>
        <translation>Copy Address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy Attendees</source>
        <translation>Copy Attendees</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>My Room Settings…</source>
        <translation>My Room Settings…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Share My Screen</source>
        <translation>Share My Screen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start Conversation with Selected</source>
        <translation>Start Conversation with Selected</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contact Actions</source>
        <translation>Contact Actions</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Copy meeting details</source>
        <translation>Copy meeting details</translation>
    </message>
    <message>
        <location filename="../ui/sessions/participants/ParticipantActions.cpp" line="+1" />
        <source>Remove All from Meeting</source>
        <translation>Remove All from Meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove from Meeting</source>
        <translation>Remove from Meeting</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss All from Call and Chat</source>
        <translation>Dismiss All from Call and Chat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dismiss from Call and Chat</source>
        <translation>Dismiss from Call and Chat</translation>
    </message>
</context>
<context>
    <name>SessionListProvider</name>
    <message>
        <location filename="../menus/providers/SessionListProvider.cpp" line="+1" />
        <source>No open communications</source>
        <comment>communications menu header</comment>
        <translation>No open communications</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open communications</source>
        <comment>communications menu header</comment>
        <translation>Open communications</translation>
    </message>
</context>
<context>
    <name>HeaderedSetProvider</name>
    <message>
        <location filename="../menus/providers/HeaderedSetProvider.cpp" line="+1" />
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address</source>
        <translation>Chat address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat address %1</source>
        <translation>Chat address %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 and %2 others</source>
        <translation>%1 and %2 others</translation>
    </message>
</context>
<context>
    <name>SettingsTabData</name>
    <message>
        <location filename="../ui/sessions/tabs/SettingsTabData.cpp" line="+1" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ModelListProvider</name>
    <message>
        <location filename="../menus/providers/ModelListProvider.cpp" line="+1" />
        <source>Place calls as</source>
        <translation>Place calls as</translation>
    </message>
</context>
<context>
    <name>ParticipantListProvider</name>
    <message>
        <location filename="../menus/providers/ParticipantListProvider.cpp" line="+1" />
        <source>Unnamed participant</source>
        <translation>Unnamed participant</translation>
    </message>
</context>
</TS>
