#pragma once

#include "shell/ConfigFile.h"
#include "shell/Languages.h"
#include "shell/Simulator.h"
#include "support/AppFolder.h"
#include "support/FileWriting.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMessageSink.h"
#include "support/ZipWriting.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// An application with the texts of the informational dialogs: an English language that
// names the tips file "Languages/Tips/English.txt" (TipCount tips, "Tip 1." …), the tricks
// archive "Tricks/English.zip" (Tricks, in archive order), and the history and thanks
// files; one model; the application object and a settings store that is the
// application's while the object lives. With an empty list of tricks no archive is
// written.
class TTextsApp {
public:
    explicit TTextsApp(int TipCount = 5, const std::vector<TZipEntry>& Tricks = {})
    {
        const std::filesystem::path languages = App.Path() / "Languages";
        std::filesystem::create_directories(languages / "Tips");
        std::filesystem::create_directories(App.Path() / "Tricks");
        WriteFile(languages / "English.txt",
                  "[COMMON]\r\nNAME=English\r\nTIPS=English.txt\r\nTRICKS=English.zip\r\nHISTORY=History.txt\r\n"
                  "THANKS=Thanks.txt\r\nLOCALE=9\r\nINDEX=0\r\n[STRINGS]\r\n"
                  "SPrevious=\"Previous\"\r\nSNext=\"Next\"\r\nSDidYouKnowThat=\"Did you know that\"\r\n");
        std::string tips;
        for (int i = 1; i <= TipCount; ++i)
            tips += "Tip " + std::to_string(i) + ".\r\n";
        WriteFile(languages / "Tips" / "English.txt", tips);
        WriteFile(App.Path() / "History.txt", "Version 1\r\n  first of all\r\n");
        WriteFile(App.Path() / "Thanks.txt", "Thanks to all\r\n");
        if (!Tricks.empty())
            WriteZipArchive(App.Path() / "Tricks" / "English.zip", Tricks);
        App.AddMachine("B334.cfg", "TB334Machine");
        Store = std::make_unique<TConfigFile>(App.Path() / "Base" / "Settings.cfg", Log, Messages);
        SetSettings(Store.get());
        Simulator = std::make_unique<TSimulator>(App.Path(), TMachineContext{.Clock = &Clock});
        LanguageManager()->SetCurrent(0);
    }
    ~TTextsApp()
    {
        Simulator.reset();
        SetSettings(nullptr);
    }
    TTextsApp(const TTextsApp&) = delete;
    TTextsApp& operator=(const TTextsApp&) = delete;

    TManualClock Clock;
    TRecordingLog Log;
    TRecordingMessageSink Messages;
    TAppFolder App;
    std::unique_ptr<TConfigFile> Store;
    std::unique_ptr<TSimulator> Simulator;
};

} // namespace qv::test
