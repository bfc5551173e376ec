#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The desktop program's command line: a document to open, and the options that the
// screenshot and start-up tools drive the program with.

namespace qv {

struct TCommandLine {
    // The document to open at start; empty for none.
    std::filesystem::path Document;
    // --model=FILE: the model to remember before start ("MK-61.cfg"), so that it is shown
    // when there is no document and no automatic state.
    std::string Model;
    // --keys=TEXT: characters typed on the PC keyboard once the window shows.
    std::string Keys;
    // --screenshot=FILE: after the keys, a picture of the main window saved there, and
    // the program quits.
    std::filesystem::path Screenshot;
    // --quit-after-paint: the time from process start to the first painted face printed
    // on standard output, and the program quits.
    bool QuitAfterPaint = false;
    // --help or -h.
    bool Help = false;
    // The first thing wrong with the line (an unknown option, an option without its
    // value); empty for a good line. The rest of the line is read
    // all the same, so that Help is known even on a faulty line.
    std::string Error;
};

// Reads the arguments that follow the program name. Options come in the form
// "--name=value"; "--" ends the options. The first other argument is the document; any
// later one is ignored.
TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);

// The usage text that --help prints.
std::string CommandLineHelp();

} // namespace qv
