#pragma once

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// One entry of an archive a test writes.
struct TZipEntry {
    std::string Name;
    std::string Bytes;
};

// Writes an archive of the entries in their order, stored without compression so that a
// test can find and damage their bytes, or deflated.
inline void WriteZipArchive(const std::filesystem::path& Path, const std::vector<TZipEntry>& Entries,
                            bool Deflate = false)
{
    zipFile archive = zipOpen64(Path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(archive, nullptr);
    for (const auto& entry : Entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(archive, entry.Name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Deflate ? Z_DEFLATED : 0, Deflate ? Z_DEFAULT_COMPRESSION : 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(archive, entry.Bytes.data(), static_cast<unsigned>(entry.Bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(archive), ZIP_OK);
    }
    ASSERT_EQ(zipClose(archive, nullptr), ZIP_OK);
}

} // namespace qv::test
