#pragma once

#include "Arguments.h"
#include "Session.h"

#include <ostream>
#include <string>
#include <string_view>

// The commands of the runner. Each writes its result to Out, which reaches standard
// output only when the command succeeds; failures throw ECommandError.

namespace qv::cli {

struct TCommand {
    std::string_view Name;
    // One line for the command list of "qv --help".
    std::string_view Summary;
    // The text of "qv COMMAND --help".
    std::string (*Help)();
    int (*Run)(TArguments& Args, TSession& Session, std::ostream& Out);
};

extern const TCommand ModelsCommand;
extern const TCommand KeysCommand;
extern const TCommand RunCommand;
extern const TCommand ListCommand;
extern const TCommand ConvertCommand;
extern const TCommand BenchCommand;
extern const TCommand AsmCommand;

// The command of that name, or nullptr.
const TCommand* FindCommand(std::string_view Name);

// The text of "qv --help".
std::string MainHelp();

} // namespace qv::cli
