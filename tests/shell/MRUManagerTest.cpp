#include "shell/MRUManager.h"

#include "support/FileWriting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Strings = std::vector<std::string>;

TMRUManager Filled(const Strings& OldestFirst)
{
    TMRUManager recent;
    for (const std::string& path : OldestFirst)
        recent.Add(path);
    return recent;
}

TEST(MRUManager, AddPutsPathsOnTopAndKeepsMaxCount)
{
    TMRUManager recent;
    EXPECT_EQ(recent.MaxCount(), 4);
    for (const char* path : {"/p/a.qv", "/p/b.qv", "/p/c.qv", "/p/d.qv", "/p/e.qv"})
        recent.Add(path);
    EXPECT_EQ(recent.Items(), (Strings{"/p/e.qv", "/p/d.qv", "/p/c.qv", "/p/b.qv"}));

    recent.Add("/p/c.qv");  // already there: moves up, the others keep their order
    EXPECT_EQ(recent.Items(), (Strings{"/p/c.qv", "/p/e.qv", "/p/d.qv", "/p/b.qv"}));
    recent.Add("/p/c.qv");
    EXPECT_EQ(recent.Items().size(), 4u);

    recent.Add("/p/C.qv");  // another file on this file system
    EXPECT_EQ(recent.Items(), (Strings{"/p/C.qv", "/p/c.qv", "/p/e.qv", "/p/d.qv"}));
}

TEST(MRUManager, MaxCountDropsTheOldest)
{
    TMRUManager recent = Filled({"a", "b", "c", "d"});
    recent.SetMaxCount(2);
    EXPECT_EQ(recent.Items(), (Strings{"d", "c"}));
    recent.SetMaxCount(6);
    recent.Add("e");
    EXPECT_EQ(recent.Items(), (Strings{"e", "d", "c"}));
    recent.SetMaxCount(-3);
    EXPECT_EQ(recent.MaxCount(), 0);
    EXPECT_TRUE(recent.Items().empty());
    recent.Add("f");
    EXPECT_TRUE(recent.Items().empty());
}

TEST(MRUManager, RemoveClearAndMissingFiles)
{
    test::TTempFolder folder;
    const std::string present = (folder.Path() / "present.qv").string();
    test::WriteFile(present, "x");
    const std::string missing = (folder.Path() / "missing.qv").string();
    const std::string directory = folder.Path().string();

    TMRUManager recent = Filled({present, missing, directory, "relative-missing.qv"});
    recent.RemoveMissing();
    EXPECT_EQ(recent.Items(), (Strings{present}));

    recent = Filled({"a", "b", "c"});
    recent.Remove("b");
    recent.Remove("B");
    recent.Remove("z");
    EXPECT_EQ(recent.Items(), (Strings{"c", "a"}));
    recent.Clear();
    EXPECT_TRUE(recent.Items().empty());
    EXPECT_EQ(recent.MaxCount(), 4);
}

// The settings keep the list as one text; a path with a blank, a comma or a double quote
// goes in double quotes.
TEST(MRUManager, CommaTextRoundTripsAwkwardPaths)
{
    struct TCase {
        Strings Items;  // most recent first
        const char* Text;
    };
    const TCase cases[] = {
        {{}, ""},
        {{"/p/a.qv", "/p/b.qv"}, "/p/a.qv,/p/b.qv"},
        {{"/my files/a.qv"}, "\"/my files/a.qv\""},
        {{"/p/a,b.qv", "/p/c.qv"}, "\"/p/a,b.qv\",/p/c.qv"},
        {{"/p/say \"hi\".qv"}, "\"/p/say \"\"hi\"\".qv\""},
        {{"/p/\"\""}, "\"/p/\"\"\"\"\""},
        {{"/p/\u0444\u0430\u0439\u043b.qv"}, "/p/\u0444\u0430\u0439\u043b.qv"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TMRUManager recent;
        recent.SetMaxCount(8);
        for (auto item = c.Items.rbegin(); item != c.Items.rend(); ++item)
            recent.Add(*item);
        EXPECT_EQ(recent.CommaText(), c.Text);
        TMRUManager read;
        read.SetMaxCount(8);
        read.SetCommaText(c.Text);
        EXPECT_EQ(read.Items(), c.Items);
    }
}

TEST(MRUManager, SetCommaTextReadsHandWrittenTexts)
{
    struct TCase {
        const char* Text;
        Strings Items;
    };
    const TCase cases[] = {
        {"a,,b,", {"a", "b"}},                       // empty paths are skipped
        {"a,b,a", {"a", "b"}},                       // a repeated path keeps its first place
        {"\"a b\"tail,c", {"a b", "c"}},             // after the closing quote, up to the comma
        {"\"open, ended", {"open, ended"}},           // a quote never closed runs to the end
        {"x\"y,z", {"x\"y", "z"}},                   // a quote inside a plain path is kept
        {" lead, trail ", {" lead", " trail "}},     // blanks belong to the path
        {"1,2,3,4,5,6", {"1", "2", "3", "4"}},       // the oldest beyond MaxCount are dropped
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TMRUManager recent = Filled({"old"});
        recent.SetCommaText(c.Text);
        EXPECT_EQ(recent.Items(), c.Items);
    }
}

} // namespace
} // namespace qv
