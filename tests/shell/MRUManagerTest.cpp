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

} // namespace
} // namespace qv
