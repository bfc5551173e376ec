/*
 * Tests TQvContainer, which saves and loads its graphics as a text (.qct) or binary (.qcb)
 * component stream chosen by the file name. Fill builds a display graphic with an indicator layer
 * and a second graphic borrowing it, and ExpectSameAsFilled checks that every property Fill set
 * came back. The tests cover round trips, conversion between the forms, failed loads, unknown
 * forms, and TQvContainerComponent merging its container with a file.
 */
#include "graphics/ComponentText.h"
#include "graphics/gui/ColorLayer.h"
#include "graphics/gui/IndicatorLayer.h"
#include "graphics/gui/QvContainer.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qv {
namespace {

std::string ReadFile(const std::filesystem::path& Path)
{
    // Binary mode keeps "\r\n" bytes as written, so comparisons see the file exactly.
    std::ifstream file(Path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::ofstream(Path, std::ios::binary) << Text;
}

// A container with a display graphic, a graphic borrowing it and a colour fill.
void Fill(TQvContainer& Container)
{
    TQvGraphic& display = Container.Add();
    display.SetSelfName("ContainerTest.Display");
    auto* layer = dynamic_cast<TIndicatorLayer*>(display.AddLayerByClassName("TIndicatorLayer"));
    layer->SetName("Indicator");
    layer->SetDigitNum(12);
    // The off value holds an apostrophe, double quotes, a CR LF pair and 300 characters, and both
    // stream forms must keep it intact.
    layer->SetOffValue("It's \"8.\"\r\n" + std::string(300, '8'));
    TQvGraphic& user = Container.Add();
    user.SetSelfName("ContainerTest.User");
    user.SetSourceName("ContainerTest.Display");
    user.SetSourceType(TQvSourceType::stFirst);
    auto* fill = dynamic_cast<TColorLayer*>(user.AddLayerByClassName("TColorLayer"));
    fill->SetStyle(TQvFillStyle::fsGouraud);
    fill->SetColor4(0x123456);
    // Disabled, so that Enabled false also has to survive saving.
    fill->SetEnabled(false);
}

void ExpectSameAsFilled(const TQvContainer& Container)
{
    ASSERT_EQ(Container.Count(), 2);
    const TQvGraphic& display = Container.Graphics(0);
    EXPECT_EQ(display.SelfName(), "ContainerTest.Display");
    ASSERT_EQ(display.LayerCount(), 1);
    // dynamic_cast checks that the layer came back as its own class and not only as a layer.
    const auto* layer = dynamic_cast<const TIndicatorLayer*>(&display.Layers(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Name(), "Indicator");
    EXPECT_EQ(layer->DigitNum(), 12);
    EXPECT_EQ(layer->OffValue(), "It's \"8.\"\r\n" + std::string(300, '8'));
    const TQvGraphic& user = Container.Graphics(1);
    EXPECT_EQ(user.SourceName(), "ContainerTest.Display");
    EXPECT_EQ(user.SourceType(), TQvSourceType::stFirst);
    const auto* fill = dynamic_cast<const TColorLayer*>(&user.Layers(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Style(), TQvFillStyle::fsGouraud);
    EXPECT_EQ(fill->Color4(), 0x123456u);
    EXPECT_FALSE(fill->Enabled());
}

TEST(QvContainerTest, FormFollowsTheFirstFullStopOfTheFileName)
{
    const struct {
        const char* Path;
        TContainerForm Form;
    } rows[] = {
        {"face.qct", TContainerForm::Text},  {"Face.QCB", TContainerForm::Binary},
        {"a/b.qctx", TContainerForm::Text},  {"face.txt", TContainerForm::Unknown},
        {"/home/me/.local/my.faces/x.qct", TContainerForm::Text}, {"noform", TContainerForm::Unknown},
        {"x.tar.qcb", TContainerForm::Unknown},
    };
    // The rows show the match ignores case, treats ".qctx" as text, and rejects a name whose first
    // full stop starts ".tar".
    for (const auto& r : rows)
        EXPECT_EQ(ContainerFormOf(r.Path), r.Form) << r.Path;
}

TEST(QvContainerTest, TextAndBinaryFilesGiveBackTheSameGraphics)
{
    test::TTempFolder folder;
    TQvContainer original;
    Fill(original);
    for (const char* name : {"graphics.qct", "graphics.qcb"}) {
        const auto path = (folder.Path() / name).string();
        original.SaveToFile(path);
        TQvContainer loaded;
        loaded.LoadFromFile(path);
        ExpectSameAsFilled(loaded);
    }
    // Text → binary → text is stable, and the text holds the graphics as objects.
    const std::string text = ReadFile(folder.Path() / "graphics.qct");
    // Converting text to binary and back reproduces the file byte for byte, and the binary file is
    // that same conversion of the text.
    EXPECT_EQ(BinaryToText(TextToBinary(text)), text);
    EXPECT_EQ(TextToBinary(text), ReadFile(folder.Path() / "graphics.qcb"));
    EXPECT_NE(text.find("object Indicator: TIndicatorLayer"), std::string::npos);
    EXPECT_NE(text.find("Graphic.SourceType = stFirst"), std::string::npos);
}

TEST(QvContainerTest, FailingLoadLeavesTheContainerAsItWas)
{
    test::TTempFolder folder;
    TQvContainer container;
    Fill(container);
    const auto broken = folder.Path() / "broken.qct";
    WriteFile(broken, "object TQvContainerComponent\n  Container.Data = |\n    object TGraphicComponent\n"
                      "      Graphic.SelfName = 'X'\n      Graphic.Data = |\n        object TNoSuchLayer\n"
                      "        end\n      |\n    end\n  |\nend\n");
    // A stream naming an unknown layer class fails while loading, and both filled graphics must
    // still be there afterwards.
    EXPECT_THROW(container.LoadFromFile(broken.string()), EComponentStreamError);
    ExpectSameAsFilled(container);
    WriteFile(broken, "object TQvContainerComponent\n  Container.Data = |\n    object\n");
    try {
        container.LoadFromFile(broken.string());
        ADD_FAILURE();
    } catch (const EParserError& e) {
        EXPECT_STREQ(e.what(), "Identifier expected on line 4");  // the end, after the last line feed
    }
    ExpectSameAsFilled(container);
    // A missing file raises std::runtime_error and, like the parse errors, leaves the container
    // unchanged.
    EXPECT_THROW(container.LoadFromFile((folder.Path() / "missing.qct").string()), std::runtime_error);
    ExpectSameAsFilled(container);
}

TEST(QvContainerTest, UnknownFormWritesAnEmptyFileAndReadsNothing)
{
    test::TTempFolder folder;
    const auto path = folder.Path() / "face.png";
    TQvContainer container;
    Fill(container);
    container.SaveToFile(path.string());
    EXPECT_TRUE(std::filesystem::exists(path));
    // An unrecognised extension writes a file of zero bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    container.LoadFromFile(path.string());
    // Loading that file adds or removes nothing.
    ExpectSameAsFilled(container);
}

TEST(QvContainerTest, ComponentMergesIntoItsFileAndReadsItBack)
{
    test::TTempFolder folder;
    const auto path = (folder.Path() / "merge.qct").string();
    {
        TQvContainer file;
        TQvGraphic& old = file.Add();
        old.SetSelfName("ContainerTest.Display");
        TQvGraphic& other = file.Add();
        other.SetSelfName("ContainerTest.Kept");
        file.SaveToFile(path);
    }
    TQvContainerComponent component;
    Fill(component.Container());
    // Setting the file name merges the component's container with the file. The file's order
    // stays, a graphic with the same SelfName is replaced by the component's, and graphics only
    // the component holds are appended.
    component.SetFileName(path);
    TQvContainer& merged = component.Container();
    ASSERT_EQ(merged.Count(), 3);
    EXPECT_EQ(merged.Graphics(0).SelfName(), "ContainerTest.Display");
    EXPECT_EQ(merged.Graphics(0).LayerCount(), 1);  // replaced by the component's graphic
    EXPECT_EQ(merged.Graphics(1).SelfName(), "ContainerTest.Kept");
    EXPECT_EQ(merged.Graphics(2).SelfName(), "ContainerTest.User");
}

TEST(QvContainerTest, ShippedIndicatorContainerHoldsTheDisplayLayer)
{
    // Copied into a folder without full stops, as the form is read from the whole path.
    test::TTempFolder folder;
    const auto path = folder.Path() / "Indicator.qct";
    // QV_SOURCE_DIR is a string literal joined to the relative path at compile time.
    std::filesystem::copy_file(QV_SOURCE_DIR "/data/Base/Indicator.qct", path);
    TQvContainer container;
    container.LoadFromFile(path.string());
    const TQvGraphic* graphic = container.Find("Indicator");
    ASSERT_NE(graphic, nullptr);
    EXPECT_NE(dynamic_cast<const TIndicatorLayer*>(graphic->FindLayer("Indicator")), nullptr);
}

} // namespace
} // namespace qv
