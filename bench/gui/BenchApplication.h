#pragma once

// What the GUI benchmarks share: an application folder over the built program's data, and
// a way to let the event loop run for a while.

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::bench {

// An application folder of its own whose data folders are those of the built program.
class TBenchFolder {
public:
    TBenchFolder()
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
        const fs::path dist = QV_BENCH_DIST_DIR;
        for (const char* name : {"Calculators", "Photographs", "Languages"})
            fs::create_directory_symlink(dist / name, Path / name);
        fs::create_directories(Path / "Base");
        fs::copy_file(dist / "Base" / "Indicator.qct", Path / "Base" / "Indicator.qct");
    }
    ~TBenchFolder() { std::filesystem::remove_all(Path); }
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    std::filesystem::path Path;
};

// Runs an event loop for about Milliseconds, as the program's own loop runs.
inline void RunEventsFor(int Milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace qv::bench
