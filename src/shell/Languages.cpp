/*
 * Holds the one language manager in a function-local static and connects it to the global text
 * lookup. The lookup lambda calls Manager() each time, so it reaches whichever manager is
 * installed.
 */
#include "shell/Languages.h"

#include "platform/SystemLocale.h"

#include <memory>

namespace qv {

namespace {

std::unique_ptr<TLanguageManager>& Manager()
{
    static std::unique_ptr<TLanguageManager> manager;
    return manager;
}

} // namespace

TLanguageManager& CreateLanguages(const std::filesystem::path& Folder, std::string_view Mask)
{
    Manager() = std::make_unique<TLanguageManager>(App(), Log(), SystemLocaleId());
    Manager()->LoadLanguages(Folder, Mask);
    SetTextLookup([](std::string_view Key) { return Manager()->GetText(Key); });
    return *Manager();
}

void FreeLanguages()
{
    // The lookup is removed before the manager is destroyed, so no text request reaches a freed
    // manager.
    SetTextLookup(nullptr);
    Manager().reset();
}

TLanguageManager* LanguageManager()
{
    return Manager().get();
}

void SubscribeLanguage(const TLanguageHandler& Handler)
{
    if (Manager())
        Manager()->Subscribe(Handler);
}

void UnsubscribeLanguage(const TLanguageHandler& Handler)
{
    if (Manager())
        Manager()->Unsubscribe(Handler);
}

} // namespace qv
