/*
 * Writes and reads uncompressed Windows bitmap files through little-endian helpers that append or
 * fetch 1 to 4 bytes. EncodeBmp always emits a 54-byte header followed by 32-bit rows, bottom-up.
 * DecodeBmp checks the header and requires the whole pixel block to be in the input before
 * allocating. It then expands palette, 24-bit and 32-bit pixels into 0x00RRGGBB values in a
 * top-down TPixelImage. Every read goes through Get, which throws EBitmapError past the end of the
 * input.
 */
#include "graphics/BmpFile.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

void Put(std::string& To, std::uint32_t Value, int Bytes)
{
    // Low byte first: 0x12345678 in 4 bytes appends 78 56 34 12.
    for (int i = 0; i < Bytes; ++i)
        To.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

std::uint32_t Get(std::string_view From, std::size_t At, int Bytes)
{
    if (At + static_cast<std::size_t>(Bytes) > From.size())
        throw EBitmapError("The bitmap file is cut short");
    std::uint32_t value = 0;
    for (int i = 0; i < Bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(From[At + i])) << (8 * i);
    return value;
}

constexpr std::size_t FileHeaderSize = 14;
constexpr int MaxSide = 32768;

} // namespace

std::string EncodeBmp(const TPixels& Pixels)
{
    const int w = std::max(Pixels.Width, 0), h = std::max(Pixels.Height, 0);
    // A 2 by 3 picture has 24 bytes of pixels, so the file is 14 + 40 + 24 = 78 bytes long.
    const std::uint32_t imageSize = static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h) * 4;
    std::string out;
    out.reserve(FileHeaderSize + 40 + imageSize);
    out += "BM";
    Put(out, static_cast<std::uint32_t>(FileHeaderSize + 40) + imageSize, 4);
    Put(out, 0, 4);
    Put(out, FileHeaderSize + 40, 4);
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(w), 4);
    Put(out, static_cast<std::uint32_t>(h), 4);
    Put(out, 1, 2);
    Put(out, 32, 2);
    Put(out, 0, 4);  // no compression
    Put(out, imageSize, 4);
    Put(out, 2835, 4);  // 72 dots per inch
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    // A positive height in the header means the rows run bottom-up, so the last picture row is
    // written first.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            Put(out, Pixels.At(x, y), 4);
    return out;
}

TPixelImage DecodeBmp(std::string_view Bytes)
{
    if (Bytes.size() < 2 || Bytes.substr(0, 2) != "BM")
        throw EBitmapError("The file is not a Windows bitmap");
    const std::uint32_t dataOffset = Get(Bytes, 10, 4);
    const std::uint32_t headerSize = Get(Bytes, 14, 4);
    if (headerSize < 40)
        throw EBitmapError("The bitmap's header is of an unsupported kind");
    const auto width = static_cast<std::int32_t>(Get(Bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(Get(Bytes, 22, 4));
    const int bits = static_cast<int>(Get(Bytes, 28, 2));
    const std::uint32_t compression = Get(Bytes, 30, 4);
    std::uint32_t colours = Get(Bytes, 46, 4);
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        throw EBitmapError("The bitmap is compressed or of an unsupported colour depth");
    const bool bottomUp = rawHeight > 0;
    // A negative height means top-down rows; taking the magnitude in 64 bits keeps the most
    // negative 32-bit height from overflowing.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(rawHeight));
    if (width <= 0 || height == 0 || width > MaxSide || height > MaxSide)
        throw EBitmapError("The bitmap's size is invalid");
    // The pixel rows must be in the file before their memory is allocated, so a short
    // file cannot claim a picture of a thousand million pixels.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits take 9 bytes, padded to 12, and
    // 10 pixels at 1 bit take 4.
    if (dataOffset + stride * static_cast<std::size_t>(height) > Bytes.size())
        throw EBitmapError("The bitmap file is cut short");
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        // A count of zero, or one beyond what the depth can index, means a full palette: 256
        // entries at 8 bits, 2 at 1 bit.
        if (colours == 0 || colours > (1u << bits))
            colours = 1u << bits;
        for (std::uint32_t i = 0; i < colours; ++i)
            palette.push_back(Get(Bytes, FileHeaderSize + headerSize + 4 * i, 4) & 0x00FFFFFF);
    }
    TPixelImage image;
    image.Width = width;
    image.Height = static_cast<int>(height);
    image.Bits.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < image.Height; ++y) {
        const std::size_t row = dataOffset + stride * static_cast<std::size_t>(bottomUp ? image.Height - 1 - y : y);
        std::uint32_t* out = image.Bits.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (bits == 32)
                out[x] = Get(Bytes, row + 4 * x, 4) & 0x00FFFFFF;
            else if (bits == 24)
                out[x] = Get(Bytes, row + 3 * x, 3);
            else {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const std::uint32_t byte = Get(Bytes, row + bit / 8, 1);
                // Pixels fill each byte from its top bit. At 4 bits, x = 2 is the high nibble of
                // the row's second byte (shift 4), and x = 3 is its low nibble (shift 0).
                const std::uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond the palette that was read gives black.
                out[x] = index < palette.size() ? palette[index] : 0;
            }
        }
    }
    return image;
}

} // namespace qv
