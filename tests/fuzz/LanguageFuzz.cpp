// Any bytes as a language file: its [COMMON] keys when the language is read, then its
// texts, looked up by every key they hold.
#include "FuzzFiles.h"

#include "platform/FileContents.h"
#include "platform/Log.h"
#include "platform/BiStringList.h"
#include "shell/Language.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::filesystem::path file = qv::fuzz::FuzzFolder().Write("Language.txt", Data, Size);
    const qv::TLanguage language(file, qv::Log());
    qv::TBiStringList strings;
    language.LoadStrings(strings);
    for (const std::string& key : strings.Keys())
        strings.Find(key);
    qv::CharsetFromIdent(language.Name);
    qv::IsNameInsideFolder(language.Help);
    return 0;
}
