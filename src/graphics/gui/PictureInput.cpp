/*
 * Reads a picture file's bytes with TryReadInputFile and decodes them with Qt using Format. A
 * failed read gives a null image.
 */
#include "graphics/gui/PictureInput.h"

#include "platform/InputFile.h"

namespace qv {

QImage ReadPictureFile(const std::string& Path, const char* Format)
{
    std::string bytes;
    std::string error;
    if (!TryReadInputFile(Path, TInputKind::Picture, bytes, error))
        return QImage();
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), Format);
}

} // namespace qv
