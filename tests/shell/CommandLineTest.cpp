/*
 * Checks ParseCommandLine, which turns a list of arguments into a TCommandLine holding the
 * document, the tool options, a help flag and any error text, and checks the usage text from
 * CommandLineHelp. Options use the --name=value form, the first non-option argument becomes the
 * document, and the table in the second test pins down errors, help and the -- separator.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(CommandLine, ReadsTheDocumentAndTheToolOptions)
{
    const TCommandLine line = ParseCommandLine(
        {"--model=MK-61.cfg", "--keys=2+3=", "--screenshot=/tmp/face.png", "--quit-after-paint", "prog.qv"});
    EXPECT_EQ(line.Error, "");
    EXPECT_EQ(line.Document, "prog.qv");
    EXPECT_EQ(line.Model, "MK-61.cfg");
    EXPECT_EQ(line.Keys, "2+3=") << "only the first = parts name and value";
    EXPECT_EQ(line.Screenshot, "/tmp/face.png");
    EXPECT_TRUE(line.QuitAfterPaint);
    EXPECT_FALSE(line.Help);

    // A path with spaces arrives as one argument and is kept whole; the second document is dropped
    // without an error.
    const TCommandLine plain = ParseCommandLine({"/home/me/my programs/a.qv", "b.qv"});
    EXPECT_EQ(plain.Error, "");
    EXPECT_EQ(plain.Document, "/home/me/my programs/a.qv") << "the first document counts";
    EXPECT_TRUE(plain.Model.empty() && plain.Keys.empty() && plain.Screenshot.empty() && !plain.QuitAfterPaint);
    // An empty list is valid and names no document.
    EXPECT_TRUE(ParseCommandLine({}).Document.empty());
}

TEST(CommandLine, FaultsAreNamedAndHelpIsSeenPastThem)
{
    struct TCase {
        std::vector<std::string> Arguments;
        const char* Error;
        bool Help;
        const char* Document;
    };
    // The error names the first faulty argument, and --help is still seen after it, as the -x row
    // shows; after --, even --help is taken as a document.
    const TCase cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate", false, ""},
        {{"--keys"}, "option --keys needs a value: --keys=...", false, ""},
        {{"--model="}, "", false, ""},                        // an empty value is a value
        {{"-x", "--help"}, "unknown option -x", true, ""},    // help even on a faulty line
        {{"-h"}, "", true, ""},
        {{"--", "--help"}, "", false, "--help"},             // after "--" only documents
        {{"-", "--keys=1"}, "", false, "-"},                 // a lone "-" is a name
    };
    for (const TCase& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Arguments);
        // Every row has at least one argument, so front() labels each failure.
        EXPECT_EQ(line.Error, c.Error) << c.Arguments.front();
        EXPECT_EQ(line.Help, c.Help) << c.Arguments.front();
        EXPECT_EQ(line.Document, c.Document) << c.Arguments.front();
    }
}

TEST(CommandLine, HelpNamesEveryOption)
{
    const std::string help = CommandLineHelp();
    // Only presence is checked, not order or wording.
    for (const char* option : {"--model=", "--keys=", "--screenshot=", "--quit-after-paint", "--help", "DOCUMENT"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
} // namespace qv
