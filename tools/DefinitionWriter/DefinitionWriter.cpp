// qv_definition_writer LISTING FILE: writes a disassembler definition file from the code's
// own command set: LISTING "B3-34" for the B3-34, MK-54 and MK-56, "MK-61" for the MK-61
// and MK-52, "B3-21" for the B3-21.

#include "platform/FileContents.h"
#include "program/B321Definition.h"
#include "program/B334Definition.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    const std::string_view listing = argc == 3 ? argv[1] : "";
    std::string text;
    if (listing == "B3-34")
        text = qv::B334DefinitionText(qv::TB334Listing::B334);
    else if (listing == "MK-61")
        text = qv::B334DefinitionText(qv::TB334Listing::MK61);
    else if (listing == "B3-21")
        text = qv::B321DefinitionText();
    else {
        std::fprintf(stderr, "usage: qv_definition_writer B3-34|MK-61|B3-21 FILE\n");
        return 2;
    }
    std::string error;
    if (!qv::ReplaceFileContents(argv[2], text, error)) {
        std::fprintf(stderr, "qv_definition_writer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
