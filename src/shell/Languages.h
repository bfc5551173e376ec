#pragma once

#include "platform/TextLookup.h"
#include "shell/LanguageManager.h"

#include <filesystem>
#include <string>
#include <string_view>

// The application's one language manager and the text look-up every window uses.

namespace qv {

// Creates the application's language manager (replacing an earlier one) with App(),
// Log() and the system's locale, loads the languages of Folder matching Mask and installs
// the manager as the text source of GetText.
TLanguageManager& CreateLanguages(const std::filesystem::path& Folder, std::string_view Mask);

// Frees the application's language manager and removes it as the text source; nothing
// happens without one.
void FreeLanguages();

// The application's language manager; nullptr before CreateLanguages and after
// FreeLanguages.
TLanguageManager* LanguageManager();

// Forward to the manager's Subscribe and Unsubscribe; nothing happens without one.
void SubscribeLanguage(const TLanguageHandler& Handler);
void UnsubscribeLanguage(const TLanguageHandler& Handler);

} // namespace qv
