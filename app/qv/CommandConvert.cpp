/*
 * Converts a file from one form to another. RunConvert checks that there are exactly two paths and
 * a known --to form. It then opens IN in the session, using --model or the MK-61 for a legacy
 * program, and passes the session to SaveDocument, which writes OUT in the chosen form.
 */
#include "Commands.h"

#include "CommandError.h"
#include "Saving.h"

namespace qv::cli {

namespace {

int RunConvert(TArguments& Args, TSession& Session, std::ostream&)
{
    const std::optional<std::string> modelName = Args.TakeValue("--model");
    const std::optional<std::string> form = Args.TakeValue("--to");
    const std::vector<std::string> positionals = Args.Positionals();
    if (positionals.size() != 2)
        UsageError("convert needs IN and OUT (see qv convert --help)");
    if (!form)
        UsageError("convert needs --to text, --to binary or --to hmk");
    // The form is checked before IN is opened, so a wrong form fails without reading the input
    // file.
    if (*form != "text" && *form != "binary" && *form != "hmk")
        UsageError("unknown form \"" + *form + "\" (text, binary or hmk)");

    // The model is passed to Open in every case. The help text says it only matters when IN is a
    // legacy program.
    Session.Open(positionals[0], Session.Model(modelName.value_or("TMK61Machine")));
    SaveDocument(Session, positionals[1], *form);
    return 0;
}

std::string ConvertHelp()
{
    return "Usage: qv convert IN OUT --to text|binary|hmk [--model MODEL]\n"
           "\n"
           "Reads IN, any file the desktop program opens, and writes it to OUT:\n"
           "  text     the whole document as a text state stream\n"
           "  binary   the whole document as a binary state stream\n"
           "  hmk      the legacy program format: the first program steps, one byte each\n"
           "Like the desktop program, qv first copies an existing OUT to a \".bak\" file\n"
           "unless the setting MakeBackupCopy is off.\n"
           "\n"
           "Options:\n"
           "  --model MODEL    the calculator a legacy program goes into (default MK-61.cfg)\n";
}

} // namespace

const TCommand ConvertCommand{"convert", "write a file in another form (text, binary, hmk)", ConvertHelp,
                              RunConvert};

} // namespace qv::cli
