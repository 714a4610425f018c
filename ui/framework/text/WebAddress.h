#pragma once

// Whether an address may go to the system browser: a valid http or https
// address with a host. Any other scheme could start a program or open a
// local file, so addresses from outside the client are checked with this
// before they are opened.

class QUrl;

bool isWebAddress(const QUrl &url);
