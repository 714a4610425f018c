<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25"/>
        <source>Session debug window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QML logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XMPP debug console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crash the client (debug build)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+72"/>
        <source>%1 logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>© %1 %2. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Built on open-source software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Open-source software and licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Scroll the licences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15"/>
        <source>Meeting service sign-in page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+34"/>
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll the connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+161"/>
        <source>Agreement text</source>
        <translation>Agreement text</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Scroll the agreement</source>
        <translation>Scroll the agreement</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Press I Agree again to accept the agreement.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>I Agree</source>
        <translation>I Agree</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Are you sure you want to quit %1 Setup?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Continue Setup</source>
        <translation>Continue Setup</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+49"/>
        <source>Back to sign-in</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>These settings apply on this computer, also before you sign in.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings of your account.</source>
        <translation>Settings of your account.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings pages</source>
        <translation>Settings pages</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>No settings are available yet.</source>
        <translation>No settings are available yet.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+48"/>
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Checking the network…</source>
        <translation>Checking the network…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacting the server…</source>
        <translation>Contacting the server…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preparing your account…</source>
        <translation>Preparing your account…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing out…</source>
        <translation>Signing out…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait…</source>
        <translation>Please wait…</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>%1 logo</source>
        <translation>%1 logo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sign in to your account</source>
        <translation>Sign in to your account</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name@company.com</source>
        <translation>name@company.com</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Remember password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel sign-in</source>
        <translation>Cancel sign-in</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainWindow.qml" line="+124"/>
        <location line="+4"/>
        <source>Account menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Sign out or exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>To sign out or exit, open the account menu at the top right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26"/>
        <source>Sign-in page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+44"/>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remote party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No signed-in account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scroll the sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/StyleGallery.qml" line="+128"/>
        <source>Style gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text and surfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Primary text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dimmed text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accent text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected list row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlighted row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incoming message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are sharing your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unselected tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Badge 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In a call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Icons: normal, hover, active, active hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+125"/>
        <source>Downloading the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloaded %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
