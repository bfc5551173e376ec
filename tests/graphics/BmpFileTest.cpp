/*
 * Tests the bitmap codec in three ways. The first sends 32-bit pixels through EncodeBmp and back
 * through DecodeBmp. The second reads a 24-bit file built byte by byte, whose rows are stored
 * bottom-up and padded. The third feeds in damaged or foreign bytes, which must be refused with an
 * EBitmapError carrying a fixed message. Pixels are compared as 0x00RRGGBB words, row by row from
 * the top.
 */
#include "graphics/BmpFile.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BmpFileTest, WritesAndReadsBackEveryPixel)
{
    std::vector<std::uint32_t> bits = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456, 0x00ABCDEF, 0};
    // The expected size is the 14-byte file header, then the 40-byte information header, then 24
    // bytes of pixel data for the 3 × 2 image.
    const std::string file = EncodeBmp({bits.data(), 3, 2, 3});
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(file.size(), 14u + 40u + 24u);
    const TPixelImage image = DecodeBmp(file);
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    // The whole vector is compared, so any change in row order or in the unused top byte would
    // fail here.
    EXPECT_EQ(image.Bits, bits);
}

TEST(BmpFileTest, ReadsTwentyFourBitRowsWithPadding)
{
    // 1 × 2 pixels, bottom-up, each row padded to 4 bytes: blue then green then red.
    std::string file = "BM";
    const auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            file.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // File header: total size 62, four reserved zero bytes, then pixel data at offset 54.
    put(14 + 40 + 8, 4), put(0, 4), put(54, 4);
    // Information header: its size 40, width 1, height 2, one plane, 24 bits per pixel, no
    // compression, 8 bytes of image data, then four zero fields.
    put(40, 4), put(1, 4), put(2, 4), put(1, 2), put(24, 2), put(0, 4), put(8, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    put(0x0000FF, 3), put(0, 1);  // bottom row: blue
    put(0xFF0000, 3), put(0, 1);  // top row: red
    const TPixelImage image = DecodeBmp(file);
    // Rows come bottom-up in the file, so the red row written last is the first pixel of the
    // image.
    EXPECT_EQ(image.Bits, (std::vector<std::uint32_t>{0x00FF0000, 0x000000FF}));
}

TEST(BmpFileTest, DamagedFilesAreRefusedWithAReason)
{
    std::vector<std::uint32_t> bits(4, 0);
    const std::string good = EncodeBmp({bits.data(), 2, 2, 2});
    // The header alone, promising 32768 x 32768 pixels (4 GiB) that the file lacks.
    std::string huge = good.substr(0, 54);
    // Offsets 18 and 22 hold the width and the height in the information header. The little-endian
    // bytes 00 80 00 00 make 0x8000, which is 32768 for each.
    for (const std::size_t at : {18, 22})
        huge.replace(at, 4, std::string("\x00\x80\x00\x00", 4));
    const struct {
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"", "The file is not a Windows bitmap"},
        {"GIF89a", "The file is not a Windows bitmap"},
        {good.substr(0, 30), "The bitmap file is cut short"},
        {good.substr(0, good.size() - 1), "The bitmap file is cut short"},
        {huge, "The bitmap file is cut short"},
    };
    // Each case must throw, so a decode that returns is reported as a failure, along with the
    // input size.
    for (const auto& c : cases) {
        try {
            DecodeBmp(c.Bytes);
            ADD_FAILURE() << "accepted " << c.Bytes.size() << " bytes";
        } catch (const EBitmapError& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

} // namespace
} // namespace qv
