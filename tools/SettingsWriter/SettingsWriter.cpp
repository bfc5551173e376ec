// Sets entries of the program's settings file through the program's own settings store,
// for tools that start the program from prepared settings:
//
//   qv-settings-writer FILE NAME=VALUE...
//
// "true" and "false" are stored as booleans, whole numbers as integers, anything else as
// a text. A missing file is created; the entries it has keep their values.

#include "platform/Log.h"
#include "platform/MessageSink.h"
#include "shell/ConfigFile.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: qv-settings-writer FILE NAME=VALUE...\n";
        return 2;
    }
    qv::TConfigFile settings(argv[1], qv::Log(), qv::MessageSink());
    for (int i = 2; i < argc; ++i) {
        const std::string_view entry = argv[i];
        const std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            std::cerr << "qv-settings-writer: " << entry << ": not NAME=VALUE\n";
            return 2;
        }
        const std::string_view name = entry.substr(0, eq), value = entry.substr(eq + 1);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value == "true" || value == "false")
            settings.WriteBool(name, value == "true");
        else if (!value.empty() && error == std::errc() && end == value.data() + value.size())
            settings.WriteInteger(name, number);
        else
            settings.WriteString(name, value);
    }
    return settings.Save() ? 0 : 1;
}
