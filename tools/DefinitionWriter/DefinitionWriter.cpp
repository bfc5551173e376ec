// qv_definition_writer LISTING FILE: writes the disassembler definition file of the B3-34
// family for LISTING ("B3-34" for the B3-34, MK-54 and MK-56, "MK-61" for the MK-61 and
// MK-52) from the family's command set.

#include "platform/FileContents.h"
#include "program/B334Definition.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view listing = argc == 3 ? argv[1] : "";
    if (listing != "B3-34" && listing != "MK-61") {
        std::fprintf(stderr, "usage: qv_definition_writer B3-34|MK-61 FILE\n");
        return 2;
    }
    const std::string text = qv::B334DefinitionText(listing == "MK-61" ? qv::TB334Listing::MK61 : qv::TB334Listing::B334);
    std::string error;
    if (!qv::ReplaceFileContents(argv[2], text, error)) {
        std::fprintf(stderr, "qv_definition_writer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
