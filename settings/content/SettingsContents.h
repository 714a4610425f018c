#pragma once

// Registers the page contents with the settings pages: from now on each
// page is made with the content of its type. Safe to call more than once.

void registerSettingsContents();
