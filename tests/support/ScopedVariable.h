#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qv::test {

// Sets an environment variable (or removes it, for no value) for the life of the object,
// then restores what was there.
class TScopedVariable {
public:
    TScopedVariable(const char* Name, const std::optional<std::string>& Value) : FName(Name)
    {
        if (const char* old = std::getenv(Name))
            FOld = old;
        Value ? setenv(Name, Value->c_str(), 1) : unsetenv(Name);
    }
    ~TScopedVariable() { FOld ? setenv(FName, FOld->c_str(), 1) : unsetenv(FName); }
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

} // namespace qv::test
