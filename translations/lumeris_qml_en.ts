<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <location filename="../qml/windows/About/About.qml" line="+25" />
        <source>Session debug window</source>
        <translation>Session debug window</translation>
    </message>
    <message>
        <location line="+1" />
        <source>QML logger</source>
        <translation>QML logger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Style view</source>
        <translation>Style view</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XMPP debug console</source>
        <translation>XMPP debug console</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crash the client (debug build)</source>
        <translation>Crash the client (debug build)</translation>
    </message>
    <message>
        <location line="+73" />
        <source>%1 logo</source>
        <translation>%1 logo</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. All rights reserved.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Built on open-source software</source>
        <translation>Built on open-source software</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Open-source software and licences</source>
        <translation>Open-source software and licences</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Scroll the licences</source>
        <translation>Scroll the licences</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AdvancedPresenceDialog</name>
    <message>
        <location filename="../qml/windows/MainWindow/AdvancedPresenceDialog.qml" line="+206" />
        <source>Availability details</source>
        <translation>Availability details</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Until</source>
        <translation>Until</translation>
    </message>
    <message>
        <location line="-186" />
        <source>No end</source>
        <translation>No end</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message>
        <location line="-1" />
        <source>End of the day</source>
        <translation>End of the day</translation>
    </message>
    <message>
        <location line="+205" />
        <location line="+17" />
        <source>Transfer calls to</source>
        <translation>Transfer calls to</translation>
    </message>
    <message>
        <location line="+73" />
        <source>New transfer number</source>
        <translation>New transfer number</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Calls</source>
        <translation>Calls</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Ring once to remind me</source>
        <translation>Ring once to remind me</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Alert me before the call is transferred</source>
        <translation>Alert me before the call is transferred</translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%n ring(s)</source>
        <translation>
            <numerusform>%n ring</numerusform>
            <numerusform>%n rings</numerusform>
        </translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Set</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>AlternateSettingsWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/AlternateSettingsWindow.qml" line="+33" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Settings pages</source>
        <translation>Settings pages</translation>
    </message>
    <message>
        <location line="+67" />
        <source>No settings are available.</source>
        <translation>No settings are available.</translation>
    </message>
</context>
<context>
    <name>AnywhereLocationControl</name>
    <message>
        <location filename="../qml/windows/Settings/AnywhereLocationControl.qml" line="+34" />
        <source>Calls reach %1</source>
        <translation>Calls reach %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add a location's phone number</source>
        <translation>Add a location's phone number</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Phone number of the location</source>
        <translation>Phone number of the location</translation>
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
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Remove the location</source>
        <translation>Remove the location</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Description of the location</source>
        <translation>Description of the location</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Do not divert calls to this phone</source>
        <translation>Do not divert calls to this phone</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ask me to confirm answering there</source>
        <translation>Ask me to confirm answering there</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Control the calls there from this computer</source>
        <translation>Control the calls there from this computer</translation>
    </message>
</context>
<context>
    <name>BlfContainer</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfContainer.qml" line="+54" />
        <source>Busy Lamp Field</source>
        <translation>Busy Lamp Field</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Monitored lines</source>
        <translation>Monitored lines</translation>
    </message>
    <message>
        <location line="+27" />
        <source>No monitored lines</source>
        <translation>No monitored lines</translation>
    </message>
</context>
<context>
    <name>BlfLineRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/Blf/BlfLineRow.qml" line="+25" />
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Calling</source>
        <translation>Calling</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ringing</source>
        <translation>Ringing</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+122" />
        <source>Pick up the call on %1</source>
        <translation>Pick up the call on %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Pick Up</source>
        <translation>Pick Up</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <location filename="../qml/windows/BrowserWindow/BrowserWindow.qml" line="+28" />
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>CallAnswerNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CallAnswerNotification.qml" line="+13" />
        <source>Unknown caller</source>
        <translation>Unknown caller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming video call</source>
        <translation>Incoming video call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call</source>
        <translation>Declines the incoming call</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Answers the incoming call</translation>
    </message>
</context>
<context>
    <name>CallControls</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallControls.qml" line="+57" />
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Answers the incoming call</source>
        <translation>Answers the incoming call</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declines the incoming call and closes this window</source>
        <translation>Declines the incoming call and closes this window</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Add participants</source>
        <translation>Add participants</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ends the call and closes this window</source>
        <translation>Ends the call and closes this window</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Leave meeting</source>
        <translation>Leave meeting</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Leaves the meeting and closes this window</source>
        <translation>Leaves the meeting and closes this window</translation>
    </message>
</context>
<context>
    <name>CallDebugInfoWebRTC</name>
    <message>
        <location filename="../qml/windows/CallDebug/CallDebugInfoWebRTC.qml" line="+31" />
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conversational quality (MOS)</source>
        <translation>Conversational quality (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening quality (MOS)</source>
        <translation>Listening quality (MOS)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transmission rating (R)</source>
        <translation>Transmission rating (R)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This end</source>
        <translation>This end</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remote end</source>
        <translation>Remote end</translation>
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
        <translation>Echo cancellation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Gain control</source>
        <translation>Gain control</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Noise suppression</source>
        <translation>Noise suppression</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send delay</source>
        <translation>Send delay</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive delay</source>
        <translation>Receive delay</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send loss</source>
        <translation>Send loss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Receive loss</source>
        <translation>Receive loss</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Payload type</source>
        <translation>Payload type</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Bit rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Key frames</source>
        <translation>Key frames</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delta frames</source>
        <translation>Delta frames</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Discarded frames</source>
        <translation>Discarded frames</translation>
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
        <translation>Stream ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Active talker</source>
        <translation>Active talker</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Received %1</source>
        <translation>Received %1</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Call statistics</source>
        <translation>Call statistics</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Samples since the last reset: %1.</source>
        <translation>Samples since the last reset: %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Waiting for the call to connect.</source>
        <translation>Waiting for the call to connect.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</source>
        <translation>F5 reads the call again; Ctrl+Alt+Shift+R resets the counters.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Quality</source>
        <translation>Quality</translation>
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
        <translation>No video in this call.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Scroll the statistics</source>
        <translation>Scroll the statistics</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Error: None</translation>
    </message>
</context>
<context>
    <name>CallDialpad</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallDialpad.qml" line="+95" />
        <source>Dial pad</source>
        <translation>Dial pad</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The call takes no tones now.</source>
        <translation>The call takes no tones now.</translation>
    </message>
</context>
<context>
    <name>CallOverlay</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallOverlay.qml" line="+37" />
        <source>Enter a number.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Enter the park slot in digits only.</source>
        <translation>Enter the park slot in digits only.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter a phone number: digits, with + * # where needed.</source>
        <translation>Enter a phone number: digits, with + * # where needed.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The call cannot be transferred now.</source>
        <translation>The call cannot be transferred now.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The number cannot be added to the call now.</source>
        <translation>The number cannot be added to the call now.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The call cannot be parked there.</source>
        <translation>The call cannot be parked there.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>Transfer call</source>
        <translation>Transfer call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add participant</source>
        <translation>Add participant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park call</source>
        <translation>Park call</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Transfer the call to this number:</source>
        <translation>Transfer the call to this number:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call this number into the call:</source>
        <translation>Call this number into the call:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Park slot (leave empty to take a free one):</source>
        <translation>Park slot (leave empty to take a free one):</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+44" />
        <source>The call is parked in slot %1. It waits there until someone picks it up.</source>
        <translation>The call is parked in slot %1. It waits there until someone picks it up.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Park</source>
        <translation>Park</translation>
    </message>
</context>
<context>
    <name>CallSubMenuControl</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CallSubMenuControl.qml" line="+53" />
        <source>No other calls</source>
        <translation>No other calls</translation>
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
        <translation>Files to send</translation>
    </message>
    <message>
        <location line="+71" />
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>ChatInput</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatInput.qml" line="+59" />
        <source>Attach files</source>
        <translation>Attach files</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Write a message</source>
        <translation>Write a message</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ChatMessageList</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatMessageList.qml" line="+115" />
        <source>Received as %1</source>
        <translation>Received as %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not received: the sender broke off the transfer</source>
        <translation>Not received: the sender broke off the transfer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the disk is full</source>
        <translation>Not saved: the disk is full</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the file could not be written</source>
        <translation>Not saved: the file could not be written</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not saved: the folder cannot be written to</source>
        <translation>Not saved: the folder cannot be written to</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location line="+248" />
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message>
        <location line="+178" />
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <location line="-473" />
        <source>Waiting to be accepted</source>
        <translation>Waiting to be accepted</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Transferring… %1 %</source>
        <translation>Transferring… %1 %</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Declined</source>
        <translation>Declined</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+49" />
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location line="-47" />
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delivered</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <location line="+108" />
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="-107" />
        <source>Not sent</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <location line="+284" />
        <source>New messages</source>
        <translation>New messages</translation>
    </message>
    <message>
        <location line="+57" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
</context>
<context>
    <name>ChatNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/ChatNotification.qml" line="+20" />
        <source>Offers you a file</source>
        <translation>Offers you a file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shares a screen with you</source>
        <translation>Shares a screen with you</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Chat/ChatPage.qml" line="+72" />
        <source>Attach files</source>
        <translation>Attach files</translation>
    </message>
</context>
<context>
    <name>CommunicationNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/CommunicationNotification.qml" line="+158" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CommunicationsWindow</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/CommunicationsWindow.qml" line="+131" />
        <source>Move to the main window</source>
        <translation>Move to the main window</translation>
    </message>
</context>
<context>
    <name>ConferaAuthDialog</name>
    <message>
        <location filename="../qml/windows/Confera/ConferaAuthDialog.qml" line="+15" />
        <source>Meeting service sign-in page</source>
        <translation>Meeting service sign-in page</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <location filename="../qml/windows/ConnectorNotification/ConnectorList.qml" line="+49" />
        <source>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</source>
        <translation>These connectors link %1 with other programs on this computer. Switch off the ones you do not want to use.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Connectors</source>
        <translation>Connectors</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Enable %1</source>
        <translation>Enable %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Scroll the connectors</source>
        <translation>Scroll the connectors</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>ContactCard</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ContactCard.qml" line="+61" />
        <source>The contact could not be saved.</source>
        <translation>The contact could not be saved.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>This number or address is not in your contacts.</source>
        <translation>This number or address is not in your contacts.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This contact cannot be changed.</source>
        <translation>This contact cannot be changed.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Video call</source>
        <translation>Video call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+9" />
        <source>Add to contacts</source>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Import from directory</source>
        <translation>Import from directory</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ContactGroupsPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactGroupsPane.qml" line="+70" />
        <location line="+31" />
        <location line="+44" />
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location line="-74" />
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
</context>
<context>
    <name>ContactMouseOver</name>
    <message>
        <location filename="../qml/windows/MainWindow/ContactMouseOver.qml" line="+213" />
        <source>%1 (archived)</source>
        <extracomment>The time of an archived conversation's message, as in &quot;10:42 (archived)&quot;.</extracomment>
        <translation>%1 (archived)</translation>
    </message>
</context>
<context>
    <name>CreationViewSelection</name>
    <message>
        <location filename="../qml/windows/MainWindow/CreationUi/CreationViewSelection.qml" line="+35" />
        <source>New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>DialpadView</name>
    <message>
        <location filename="../qml/windows/MainWindow/DialpadView.qml" line="+59" />
        <source>Dial pad</source>
        <translation>Dial pad</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Number to call</source>
        <translation>Number to call</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Enter a number or address</source>
        <translation>Enter a number or address</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Delete the last character</source>
        <translation>Delete the last character</translation>
    </message>
    <message>
        <location line="+104" />
        <source>Call</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>ErrorBanner</name>
    <message>
        <location filename="../qml/windows/MainWindow/ErrorBanner.qml" line="+70" />
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <location filename="../qml/windows/Eula/EulaPage.qml" line="+194" />
        <source>Agreement text</source>
        <translation>Agreement text</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Scroll the agreement</source>
        <translation>Scroll the agreement</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Press I Agree again to accept the agreement.</source>
        <translation>Press I Agree again to accept the agreement.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+12" />
        <source>I Agree</source>
        <translation>I Agree</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Are you sure you want to quit %1 Setup?</source>
        <translation>Are you sure you want to quit %1 Setup?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Continue Setup</source>
        <translation>Continue Setup</translation>
    </message>
</context>
<context>
    <name>FilterChip</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/FilterChip.qml" line="+26" />
        <source>%n new</source>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/GuestNotification.qml" line="+9" />
        <source>A guest</source>
        <translation>A guest</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asks to join your room</source>
        <translation>Asks to join your room</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Admit</source>
        <translation>Admit</translation>
    </message>
</context>
<context>
    <name>HistoryTabs</name>
    <message>
        <location filename="../qml/windows/MainWindow/HistoryTabs.qml" line="+35" />
        <source>History filter</source>
        <translation>History filter</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Voicemail</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recents</source>
        <translation>Recents</translation>
    </message>
</context>
<context>
    <name>ItemGallery</name>
    <message>
        <location filename="../qml/windows/StyleView/ItemGallery.qml" line="+87" />
        <source>Item gallery</source>
        <translation>Item gallery</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Drag area</source>
        <translation>Drag area</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Click or drag me</source>
        <translation>Click or drag me</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Clicks: %1, drags started: %2</source>
        <translation>Clicks: %1, drags started: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Future image</source>
        <translation>Future image</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>An application window and the first display</source>
        <translation>An application window and the first display</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Outside press area</source>
        <translation>Outside press area</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open pop-up</source>
        <translation>Open pop-up</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Press elsewhere to close</source>
        <translation>Press elsewhere to close</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Presence watcher</source>
        <translation>Presence watcher</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Tells the core which contacts a list shows; it draws nothing</source>
        <translation>Tells the core which contacts a list shows; it draws nothing</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Centred flow</source>
        <translation>Centred flow</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Corner shade</source>
        <translation>Corner shade</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Progress ring</source>
        <translation>Progress ring</translation>
    </message>
    <message>
        <location line="+27" />
        <source>25 of 0 to 100, and 125 of 50 to 150</source>
        <translation>25 of 0 to 100, and 125 of 50 to 150</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Settings items</source>
        <translation>Settings items</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Link clicks: %1</source>
        <translation>Link clicks: %1</translation>
    </message>
</context>
<context>
    <name>LeftPane</name>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+56" />
        <source>Views</source>
        <translation>Views</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/LeftPane.qml" line="+1" />
        <source>New</source>
        <translation>New</translation>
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
        <translation>Call in progress</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ringing</source>
        <translation>Ringing</translation>
    </message>
    <message>
        <location line="+2" />
        <source>On hold</source>
        <translation>On hold</translation>
    </message>
    <message>
        <location line="+310" />
        <source>Communications under way</source>
        <translation>Communications under way</translation>
    </message>
    <message>
        <location line="+62" />
        <source>Directory</source>
        <translation>Directory</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No directory entries</source>
        <translation>No directory entries</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No conversations yet</source>
        <translation>No conversations yet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No contacts yet</source>
        <translation>No contacts yet</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Chat history</source>
        <translation>Chat history</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call history</source>
        <translation>Call history</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No voicemail</source>
        <translation>No voicemail</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No chats yet</source>
        <translation>No chats yet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No calls yet</source>
        <translation>No calls yet</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No results for “%1”</source>
        <extracomment>Shown in place of search results when nothing was found; %1 is the searched text</extracomment>
        <translation>No results for “%1”</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The hub is switched off.</source>
        <translation>The hub is switched off.</translation>
    </message>
    <message>
        <source>Service home</source>
        <translation>Service home</translation>
    </message>
    <message>
        <source>Your provider offers no service home page.</source>
        <translation>Your provider offers no service home page.</translation>
    </message>
    <message>
        <location filename="../qml/windows/MainWindow/ListArea.qml" line="+1" />
        <source>The settings are open in a tab.</source>
        <translation>The settings are open in a tab.</translation>
    </message>
</context>
<context>
    <name>LiveMeetingDebugWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingDebugWindow.qml" line="+33" />
        <source>%1 failed with response %2</source>
        <translation>%1 failed with response %2</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Live meeting</source>
        <translation>Live meeting</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The meeting has ended.</source>
        <translation>The meeting has ended.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Service address</source>
        <translation>Service address</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP request URI</source>
        <translation>SIP request URI</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SIP outbound proxy</source>
        <translation>SIP outbound proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Participant ID</source>
        <translation>Participant ID</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Authentication token</source>
        <translation>Authentication token</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Session name</source>
        <translation>Session name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dial-in numbers page</source>
        <translation>Dial-in numbers page</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Dial-in numbers</source>
        <translation>Dial-in numbers</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No dial-in numbers</source>
        <translation>No dial-in numbers</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Participants (%1)</source>
        <translation>Participants (%1)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Mute all</source>
        <translation>Mute all</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Unmute all</source>
        <translation>Unmute all</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+12" />
        <source>muted</source>
        <translation>muted</translation>
    </message>
    <message>
        <location line="+5" />
        <source>(you)</source>
        <translation>(you)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Unmuted</source>
        <translation>Unmuted</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Close conference</source>
        <translation>Close conference</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the meeting details</source>
        <translation>Scroll the meeting details</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error: None</source>
        <translation>Error: None</translation>
    </message>
</context>
<context>
    <name>LiveMeetingLoginWindow</name>
    <message>
        <location filename="../qml/windows/LiveMeeting/LiveMeetingLoginWindow.qml" line="+31" />
        <location line="+27" />
        <source>Meeting has not yet started.</source>
        <translation>Meeting has not yet started.</translation>
    </message>
    <message>
        <location line="-8" />
        <source>The owner has dismissed you from the meeting.</source>
        <translation>The owner has dismissed you from the meeting.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The meeting was closed by the owner.</source>
        <translation>The meeting was closed by the owner.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting ended. The meeting time limit was reached.</source>
        <translation>Meeting ended. The meeting time limit was reached.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Meeting cannot be found. Contact meeting organizer.</source>
        <translation>Meeting cannot be found. Contact meeting organizer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cannot join meeting. Network connection problem.</source>
        <translation>Cannot join meeting. Network connection problem.</translation>
    </message>
    <message>
        <location line="+116" />
        <source>You will be taken to the meeting when it starts.</source>
        <translation>You will be taken to the meeting when it starts.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>%1 logo</source>
        <translation>%1 logo</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Joining Meeting...</source>
        <translation>Joining Meeting...</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Enter your name to join the meeting</source>
        <translation>Enter your name to join the meeting</translation>
    </message>
    <message>
        <location line="+37" />
        <source>First Name Last Name</source>
        <translation>First Name Last Name</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Join Meeting</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <location line="+85" />
        <source>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</source>
        <translation>By joining this meeting you agree to the &lt;a href=&quot;%1&quot;&gt;Terms&lt;/a&gt; and &lt;a href=&quot;%2&quot;&gt;Privacy Policy&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Terms</source>
        <translation>Terms</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Terms and Privacy Policy</source>
        <translation>Terms and Privacy Policy</translation>
    </message>
</context>
<context>
    <name>LoginSettingsView</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginSettingsView.qml" line="+75" />
        <source>Back to sign-in</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <location line="+0" />
        <source>All settings</source>
        <translation>All settings</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+16" />
        <source>These settings apply on this computer, also before you sign in.</source>
        <translation>These settings apply on this computer, also before you sign in.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Settings of your account.</source>
        <translation>Settings of your account.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Settings pages</source>
        <translation>Settings pages</translation>
    </message>
    <message>
        <location line="+97" />
        <source>No settings are available yet.</source>
        <translation>No settings are available yet.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/LoginWindow.qml" line="+68" />
        <source>Starting…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Checking the network…</source>
        <translation>Checking the network…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Contacting the server…</source>
        <translation>Contacting the server…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Preparing your account…</source>
        <translation>Preparing your account…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Signing out…</source>
        <translation>Signing out…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Please wait…</source>
        <translation>Please wait…</translation>
    </message>
    <message>
        <location line="+187" />
        <location line="+75" />
        <source>%1 logo</source>
        <translation>%1 logo</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Sign in to your account</source>
        <translation>Sign in to your account</translation>
    </message>
    <message>
        <location line="-65" />
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+179" />
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name@company.com</source>
        <translation>name@company.com</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Remember password</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cancel sign-in</source>
        <translation>Cancel sign-in</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Presence: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Change your presence</source>
        <translation>Change your presence</translation>
    </message>
    <message>
        <location line="+59" />
        <source>My room</source>
        <translation>My room</translation>
    </message>
    <message>
        <location line="+57" />
        <location line="+4" />
        <source>Account menu</source>
        <translation>Account menu</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Sign out or exit</source>
        <translation>Sign out or exit</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <location filename="../qml/windows/MainWindow/MainMenuBar.qml" line="+58" />
        <source>Menu bar</source>
        <translation>Menu bar</translation>
    </message>
</context>
<context>
    <name>MyRoomNotification</name>
    <message>
        <location filename="../qml/windows/Notifications/MyRoomNotification.qml" line="+13" />
        <source>Invites you to a room</source>
        <translation>Invites you to a room</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Join</source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>NavButton</name>
    <message numerus="yes">
        <location filename="../qml/windows/MainWindow/NavButton.qml" line="+29" />
        <source>%n new</source>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresenceMenu</name>
    <message>
        <location filename="../qml/windows/MainWindow/PresenceMenu.qml" line="+38" />
        <source>Presence</source>
        <translation>Presence</translation>
    </message>
    <message>
        <location line="+150" />
        <source>Share location...</source>
        <translation>Share location...</translation>
    </message>
</context>
<context>
    <name>PresenceRequestDialog</name>
    <message>
        <location filename="../qml/windows/PresenceRequestDialog/PresenceRequestDialog.qml" line="+50" />
        <source>They would like to see your presence</source>
        <translation>They would like to see your presence</translation>
    </message>
    <message numerus="yes">
        <location line="+17" />
        <source>%n request(s)</source>
        <translation>
            <numerusform>%n request</numerusform>
            <numerusform>%n requests</numerusform>
        </translation>
    </message>
    <message>
        <location line="+42" />
        <source>Presence requests</source>
        <translation>Presence requests</translation>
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
        <translation>Decline</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Decline the request of %1</source>
        <translation>Decline the request of %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Let %1 see your presence</source>
        <translation>Let %1 see your presence</translation>
    </message>
</context>
<context>
    <name>SSOLoginActivationWindow</name>
    <message>
        <location filename="../qml/windows/LoginWindow/SSOLoginActivationWindow.qml" line="+26" />
        <source>Sign-in page</source>
        <translation>Sign-in page</translation>
    </message>
</context>
<context>
    <name>SearchChatRow</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchChatRow.qml" line="+21" />
        <source>Chat with %1</source>
        <extracomment>A row of the search results; %1 is the e-mail address typed</extracomment>
        <translation>Chat with %1</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchField.qml" line="+91" />
        <source>Recent searches</source>
        <translation>Recent searches</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Clear recent searches</source>
        <translation>Clear recent searches</translation>
    </message>
    <message>
        <location line="+94" />
        <location line="+89" />
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="-88" />
        <source>Search contacts and history</source>
        <translation>Search contacts and history</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
</context>
<context>
    <name>SearchGroupHeader</name>
    <message>
        <location filename="../qml/windows/MainWindow/SearchGroupHeader.qml" line="+72" />
        <source>Less</source>
        <translation>Less</translation>
    </message>
    <message>
        <location line="+0" />
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>SelfView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/SelfView.qml" line="+92" />
        <source>Your video</source>
        <translation>Your video</translation>
    </message>
</context>
<context>
    <name>SessionDebugWindow</name>
    <message>
        <location filename="../qml/windows/SessionDebugWindow/SessionDebugWindow.qml" line="+50" />
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Remote party</source>
        <translation>Remote party</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <location line="+33" />
        <source>No sessions</source>
        <translation>No sessions</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No signed-in account</source>
        <translation>No signed-in account</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Scroll the sessions</source>
        <translation>Scroll the sessions</translation>
    </message>
</context>
<context>
    <name>SessionHeader</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+198" />
        <source>Hide information</source>
        <translation>Hide information</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show information</source>
        <translation>Show information</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Hide chat</source>
        <translation>Hide chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Show chat</source>
        <translation>Show chat</translation>
    </message>
    <message>
        <location line="-24" />
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Recording paused</source>
        <translation>Recording paused</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Hide participants</source>
        <translation>Hide participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show participants</source>
        <translation>Show participants</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionHeader.qml" line="+1" />
        <source>Show the hub</source>
        <translation>Show the hub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hide the hub</source>
        <translation>Hide the hub</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dial-in settings</source>
        <translation>Dial-in settings</translation>
    </message>
</context>
<context>
    <name>SettingsItemDelegate</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsItemDelegate.qml" line="+124" />
        <source>Check again</source>
        <translation>Check again</translation>
    </message>
    <message>
        <location line="+373" />
        <source>Browse…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Choose a file for %1</source>
        <translation>Choose a file for %1</translation>
    </message>
    <message>
        <location line="+286" />
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Number for %1</source>
        <translation>Number for %1</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Rings</source>
        <translation>Rings</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Rings before forwarding</source>
        <translation>Rings before forwarding</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsView.qml" line="+83" />
        <source>All settings</source>
        <translation>All settings</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Settings pages</source>
        <translation>Settings pages</translation>
    </message>
</context>
<context>
    <name>ShareControlPanel</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareControlPanel.qml" line="+144" />
        <source>You are sharing</source>
        <translation>You are sharing</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Show preview</source>
        <translation>Show preview</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Preview of your share</source>
        <translation>Preview of your share</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Waiting for the first picture of your share</source>
        <translation>Waiting for the first picture of your share</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing is shared yet</source>
        <translation>Nothing is shared yet</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Share other</source>
        <translation>Share other</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Stop sharing</source>
        <translation>Stop sharing</translation>
    </message>
</context>
<context>
    <name>ShareSelector</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareSelector.qml" line="+105" />
        <source>Choose what to share</source>
        <translation>Choose what to share</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Everyone in the session sees the screen you pick.</source>
        <translation>Everyone in the session sees the screen you pick.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Screens</source>
        <translation>Screens</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Back to sharing controls</source>
        <translation>Back to sharing controls</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Share</source>
        <translation>Share</translation>
    </message>
</context>
<context>
    <name>ShareUssWidget</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Share/ShareUssWidget.qml" line="+31" />
        <source>Shared screen</source>
        <translation>Shared screen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Waiting for the shared screen</source>
        <translation>Waiting for the shared screen</translation>
    </message>
</context>
<context>
    <name>SidePanesSlot</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+58" />
        <location line="+197" />
        <source>Caller information</source>
        <translation>Caller information</translation>
    </message>
    <message>
        <location line="-196" />
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No files were shared in this conversation.</source>
        <translation>No files were shared in this conversation.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Messages of this conversation show here.</source>
        <translation>Messages of this conversation show here.</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SidePanesSlot.qml" line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
</context>
<context>
    <name>SimultaneousRingDetailControl</name>
    <message>
        <location filename="../qml/windows/Settings/SimultaneousRingDetailControl.qml" line="+22" />
        <source>Add a phone number</source>
        <translation>Add a phone number</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Number that rings with your calls</source>
        <translation>Number that rings with your calls</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ask me to confirm</source>
        <translation>Ask me to confirm</translation>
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
        <translation>Style gallery</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Font: %1</source>
        <translation>Font: %1</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show the item gallery</source>
        <translation>Show the item gallery</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text and surfaces</source>
        <translation>Text and surfaces</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary text</source>
        <translation>Primary text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secondary text</source>
        <translation>Secondary text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Dimmed text</source>
        <translation>Dimmed text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accent text</source>
        <translation>Accent text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Missed call</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disabled text</source>
        <translation>Disabled text</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Selected list row</source>
        <translation>Selected list row</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Highlighted row</source>
        <translation>Highlighted row</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Incoming message</source>
        <translation>Incoming message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Toaster</source>
        <translation>Toaster</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <location line="+1" />
        <source>App notification</source>
        <translation>App notification</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You are sharing your screen</source>
        <translation>You are sharing your screen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unselected tab</source>
        <translation>Unselected tab</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Primary</source>
        <translation>Primary</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Call</source>
        <translation>Call</translation>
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
        <translation>In a call</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Icons: normal, hover, active, active hover</source>
        <translation>Icons: normal, hover, active, active hover</translation>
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
        <translation>Import colours</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Export colours</source>
        <translation>Export colours</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Back to the colours</source>
        <translation>Back to the colours</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Scroll the gallery</source>
        <translation>Scroll the gallery</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Colour level</source>
        <translation>Colour level</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+11" />
        <source>Font family</source>
        <translation>Font family</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Scroll the colours</source>
        <translation>Scroll the colours</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Randomize all</source>
        <translation>Randomize all</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Invert all</source>
        <translation>Invert all</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Galleries</source>
        <translation>Galleries</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>TabAreaSlot</name>
    <message>
        <location filename="../qml/windows/MainWindow/TabAreaSlot.qml" line="+248" />
        <location line="+202" />
        <source>needs attention</source>
        <translation>needs attention</translation>
    </message>
    <message>
        <location line="-123" />
        <source>Close tab</source>
        <translation>Close tab</translation>
    </message>
    <message>
        <location line="+52" />
        <source>More tabs</source>
        <translation>More tabs</translation>
    </message>
    <message>
        <location line="+197" />
        <source>Calls you make or take open here.</source>
        <translation>Calls you make or take open here.</translation>
    </message>
</context>
<context>
    <name>UpdateRequestDialog</name>
    <message>
        <location filename="../qml/windows/UpdateRequestDialog/UpdateRequestDialog.qml" line="+128" />
        <source>Downloading the update</source>
        <translation>Downloading the update</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Downloaded %1 percent</source>
        <translation>Downloaded %1 percent</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remind Me Later</source>
        <translation>Remind Me Later</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Update Now</source>
        <translation>Update Now</translation>
    </message>
</context>
<context>
    <name>VideoArea</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Video/VideoArea.qml" line="+36" />
        <source>Your video</source>
        <translation>Your video</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Waiting for video</source>
        <translation>Waiting for video</translation>
    </message>
</context>
<context>
    <name>VoiceMailFullScreenVideo</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailFullScreenVideo.qml" line="+52" />
        <source>Video voicemail</source>
        <translation>Video voicemail</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Press Esc or double-click to leave full screen</source>
        <translation>Press Esc or double-click to leave full screen</translation>
    </message>
</context>
<context>
    <name>VoiceMailMediaPlayer</name>
    <message>
        <location filename="../qml/windows/MainWindow/History/VoiceMailMediaPlayer.qml" line="+93" />
        <source>Video voicemail</source>
        <translation>Video voicemail</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <location filename="../qml/windows/MainWindow/WebView.qml" line="+32" />
        <source>This page has no address.</source>
        <translation>This page has no address.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page's address cannot be opened here.</source>
        <translation>This page's address cannot be opened here.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This page cannot be reached right now.</source>
        <translation>This page cannot be reached right now.</translation>
    </message>
</context>
<context>
    <name>SettingsProxyControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsProxyControl.qml" line="+1" />
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use the system's proxy</source>
        <translation>Use the system's proxy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Secure server</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Secure port</source>
        <translation>Secure port</translation>
    </message>
</context>
<context>
    <name>SettingsCredentialsControl</name>
    <message>
        <location filename="../qml/windows/Settings/SettingsCredentialsControl.qml" line="+1" />
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stored</source>
        <translation>Stored</translation>
    </message>
</context>
<context>
    <name>SessionStage</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/SessionStage.qml" line="+1" />
        <source>%1 is sharing</source>
        <translation>%1 is sharing</translation>
    </message>
</context>
<context>
    <name>ParticipantsView</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/ParticipantsView.qml" line="+1" />
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Organiser</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presenters</source>
        <translation>Presenters</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Attendees</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <location line="+1" />
        <source>muted</source>
        <translation>muted</translation>
    </message>
</context>
<context>
    <name>CreationPeople</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreationPeople.qml" line="+1" />
        <source>Search for people</source>
        <translation>Search for people</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Some of the addresses are not valid.</source>
        <translation>Some of the addresses are not valid.</translation>
    </message>
</context>
<context>
    <name>CreateChatUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Write a first message</source>
        <translation>Write a first message</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateChatUi.qml" line="+1" />
        <source>Insert a smiley</source>
        <translation>Insert a smiley</translation>
    </message>
</context>
<context>
    <name>CreateSpaceUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateSpaceUi.qml" line="+1" />
        <source>Name of the space</source>
        <translation>Name of the space</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CreateGroupUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateGroupUi.qml" line="+1" />
        <source>Name of the group</source>
        <translation>Name of the group</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>CreateMyRoomInvitationUi</name>
    <message>
        <location filename="../qml/windows/CommunicationsWindow/Creation/CreateMyRoomInvitationUi.qml" line="+1" />
        <source>Send invitation</source>
        <translation>Send invitation</translation>
    </message>
</context>
</TS>
