/*
 * Makes a uniquely named folder under the system temporary folder and removes it, with everything
 * in it, on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qv::test {

TTempFolder::TTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-test-XXXXXX").string();
    // Mkdtemp replaces the trailing X characters in place, so pattern then holds the created
    // folder's name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FPath, ignored);
}

} // namespace qv::test
