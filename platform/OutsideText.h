#pragma once

#include <QString>

// Texts that come from outside (the provider, other people) pass through
// here where they enter the client: each is cut to a length a screen can
// show, and a name loses the bidirectional controls that could make it, or
// the text around it, read in another order.
namespace OutsideText {

// Names and identifiers: one line of a row or a title.
constexpr int MaximumNameLength = 256;
// Addresses, numbers and links.
constexpr int MaximumAddressLength = 1024;
// Longer texts: messages, notes, configuration values.
constexpr int MaximumTextLength = 8192;

// The text cut to at most maximumLength characters (an ellipsis marks the
// cut; a surrogate pair is never split).
QString capped(const QString &text, int maximumLength);

// The text without embedding, override and isolate controls (U+202A to
// U+202E and U+2066 to U+2069).
QString withoutBidiControls(const QString &text, bool *removedAny = nullptr);

// A name for display: one line (line breaks and other controls become
// spaces), capped, without bidirectional controls, and when it
// carried any, wrapped in a first-strong isolate (U+2068 … U+2069) so that
// it keeps to itself wherever it is shown.
QString name(const QString &text);

// An address: capped and without bidirectional controls.
QString address(const QString &text);

// A longer text: capped and without bidirectional controls.
QString text(const QString &text);

// The initials a picture shows for a name as it is shown (name()'s result
// or the user's own): the first letter of its first and of its last word
// that begins with a letter, in upper case. Invisible format characters
// (the isolate name() wraps a cleaned name in, joiners, direction marks)
// are passed over, so they neither stand for a letter nor hide one. Empty
// when no word begins with a letter (a number).
QString initials(const QString &name);

} // namespace OutsideText
