#pragma once

#include <QImage>

#include <string>

namespace qv {

// The picture of the file Path, read through ReadInputFile (a regular file of at most
// the picture limit, never blocking) and decoded from memory. Format names the decoder
// ("BMP"); without it the contents decide. A null image when the file cannot be read or
// decoded.
QImage ReadPictureFile(const std::string& Path, const char* Format = nullptr);

} // namespace qv
