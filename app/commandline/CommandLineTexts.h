#pragma once

// The fixed texts of the client's command line, written down once.
//
// They serve three readers that must agree: the running instance cutting up
// the command line a second start hands over (SingleInstanceMessageHandler),
// the first process reading its own start-up arguments
// (StartupArgumentHandler, CommandLineOperations), and the programs that
// build command lines for the client: the desktop's link handlers for the
// client's two link schemes and other programs that pass telephone links.
//
// Every option begins with the message separator "--". A second start joins
// its arguments with single blanks; the running instance cuts the message
// before every separator, and the option texts let each piece say what it
// is. A link handler passes the clicked link as one argument of the form
// "--<link>" (linkArgumentTemplate), so a link of the client's own link
// scheme "lumr" arrives as "--lumr://..." (linkPrefix) and is opened, and a
// call link of the scheme "lumrc" arrives as "--lumrc:..." (pendingMarkerC)
// and becomes a pending command, as do "--tel:..." and "--callto:...".
// Dropping the separator gives the link back exactly.
//
// Outside text inside one argument (a link, a file name) never starts a
// piece of its own: the sender escapes every separator inside an argument
// (HandOverText).

namespace CommandLineTexts {

// The whole message of a second start without arguments; compared without
// regard to letter case, as the start of the message.
inline constexpr char activationMessage[] = "activate!";
// Each piece of a message after the first begins with it.
inline constexpr char messageSeparator[] = "--";
// A message that contains it anywhere is ignored: a start of the desktop
// session (minimised) must not disturb the client that already runs.
inline constexpr char ignoreMarker[] = "--min";

// A command for a command action (CommandAction): "--exec:<Base64 text>".
inline constexpr char commandPrefix[] = "--exec:";
// A link of the client's own scheme to open.
inline constexpr char linkPrefix[] = "--lumr://";
// Pending commands: telephone links for the signed-in account.
inline constexpr char pendingMarkerA[] = "--callto:";
inline constexpr char pendingMarkerB[] = "--tel:";
// The separator, the client's call-link scheme and its colon; compared
// without regard to letter case.
inline constexpr char pendingMarkerC[] = "--lumrc:";

// Command-line operations, run by the core instead of a normal start.
// The provider-registration option: "--set-im-provider-status=apply" makes
// the client the desktop's instant-messaging provider, "...=revoke" undoes it.
inline constexpr char operationOption[] = "--set-im-provider-status=";
inline constexpr char operationValueEnable[] = "apply";
inline constexpr char operationValueDisable[] = "revoke";
inline constexpr char operationPrefixB[] = "--core-operation:";
inline constexpr char operationPrefixC[] = "--core-settings-repair-request";
// Stops the start and refreshes the provider gateway when the user chose the
// integration.
inline constexpr char gatewayRefreshOption[] = "--refresh-im-provider-gateway";

// The link schemes the client registers as their handler, and the form in
// which a link handler passes the clicked link (%1) to the client.
inline constexpr char linkScheme[] = "lumr";
inline constexpr char linkSchemeDisplayName[] = "Lumr";
inline constexpr char callLinkScheme[] = "lumrc";
inline constexpr char linkArgumentTemplate[] = "--%1";

} // namespace CommandLineTexts
