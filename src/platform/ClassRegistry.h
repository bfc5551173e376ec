#pragma once

#include "platform/Text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

// Classes by name, in registration order: the machines, assemblers, tool windows,
// importers, exporters, graphic layers and face controls each have one. A class entry is
// an object with a `Name` (and whatever factories its kind needs) that outlives the
// registry; the registry keeps pointers to entries. A lookup answers the first class
// registered under a name, letter case ignored.

namespace qv {

template <typename TClass>
class TClassRegistry {
public:
    // Appends the class (a class may be appended more than once).
    void Register(const TClass& Class) { FClasses.push_back(&Class); }
    // Removes the first occurrence of the class, if any.
    void Unregister(const TClass& Class)
    {
        const auto found = std::find(FClasses.begin(), FClasses.end(), &Class);
        if (found != FClasses.end())
            FClasses.erase(found);
    }
    // The first registered class whose name equals Name without regard to letter case;
    // nullptr when there is none.
    const TClass* Find(std::string_view Name) const
    {
        for (const TClass* entry : FClasses)
            if (SameName(entry->Name, Name))
                return entry;
        return nullptr;
    }
    // The index of the class's first occurrence, or -1.
    int IndexOf(const TClass& Class) const
    {
        const auto found = std::find(FClasses.begin(), FClasses.end(), &Class);
        return found == FClasses.end() ? -1 : static_cast<int>(found - FClasses.begin());
    }
    const std::vector<const TClass*>& Classes() const { return FClasses; }
    int Count() const { return static_cast<int>(FClasses.size()); }
    // The class at Index, 0 <= Index < Count().
    const TClass& operator[](int Index) const { return *FClasses.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<const TClass*> FClasses;
};

} // namespace qv
