// qv_trick_packer ARCHIVE FILE...: packs the text files into a ZIP archive, one entry per
// file named by the file's name without its folder, in the order given. Every entry
// carries the same fixed date, so the same texts always give the same archive bytes.

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool AddEntry(zipFile Archive, const std::filesystem::path& Source)
{
    std::ifstream input(Source, std::ios::binary);
    if (!input) {
        std::fprintf(stderr, "qv_trick_packer: cannot read %s\n", Source.string().c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    zip_fileinfo info{};
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    const std::string name = Source.filename().string();
    if (zipOpenNewFileInZip(Archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_BEST_COMPRESSION) != ZIP_OK
        || zipWriteInFileInZip(Archive, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK
        || zipCloseFileInZip(Archive) != ZIP_OK) {
        std::fprintf(stderr, "qv_trick_packer: cannot pack %s\n", Source.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: qv_trick_packer ARCHIVE FILE...\n");
        return 2;
    }
    const std::filesystem::path archivePath = argv[1];
    zipFile archive = zipOpen64(archivePath.string().c_str(), APPEND_STATUS_CREATE);
    if (!archive) {
        std::fprintf(stderr, "qv_trick_packer: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int i = 2; i < argc && ok; ++i)
        ok = AddEntry(archive, argv[i]);
    if (zipClose(archive, nullptr) != ZIP_OK)
        ok = false;
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(archivePath, ignored);
        return 1;
    }
    return 0;
}
