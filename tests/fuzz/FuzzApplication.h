#pragma once

// The application around a document, for the harnesses that open documents and build
// machines: an application folder inside the fuzz folder with its "Calculators/", a host
// that answers the document without windows, and the steps the application takes once a
// machine is built. The message sink and the model classes are installed on first use;
// machines get a clock that stands still.

#include "FuzzFiles.h"

#include "config/FaceSwitches.h"
#include "config/MachineCatalogue.h"
#include "files/SimulatorDocument.h"
#include "machine/DeviceModel.h"
#include "machine/ElektronikaMachine.h"
#include "models/ModelClasses.h"
#include "platform/Clock.h"
#include "platform/MessageSink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::fuzz {

// The sources of the shipped data: configuration sources and definition files.
inline const std::filesystem::path DataFolder = std::filesystem::path(QV_SOURCE_DIR) / "data";

// A clock that stands still: the harnesses run programs in step mode, which counts steps.
class TInstantClock final : public IClock {
public:
    std::uint32_t TickCount() override { return 0; }
};

// Answers every question with Cancel; the fuzzer has nobody to show errors to.
class TSilentSink final : public IMessageSink {
public:
    void ShowError(std::string_view, std::string_view) override {}
    bool AskRetryCancel(std::string_view, std::string_view) override { return false; }
};

// Installs the silent sink and the model classes, once.
inline void PrepareProcess()
{
    static const bool prepared = [] {
        static TSilentSink sink;
        SetMessageSink(&sink);
        RegisterModelClasses();
        return true;
    }();
    (void)prepared;
}

// What the application does with a machine it has just built, without the face: the
// switches and sliders get their configured positions, the display is refreshed and the
// machine becomes active.
inline void StartMachine(TSimulatorDocument& Document)
{
    for (const TSwitchEvent& event : FaceSwitchEvents(Document.Config.Controls))
        Document.Machine->Control(event.Id, event.Position);
    Document.Machine->UpdateIndicator();
    Document.Machine->SetActive(true);
}

// The application as the document sees it: the folder and the catalogue scanned from its
// "Calculators/*.cfg" when the host is made. A machine built for Document is started.
class TFuzzHost final : public IDocumentHost {
public:
    explicit TFuzzHost(std::filesystem::path Folder) : Folder(std::move(Folder))
    {
        Catalogue.ScanFolder(this->Folder / "Calculators", "*.cfg");
    }

    const TMachineInfoList& Machines() const override { return Catalogue; }
    std::filesystem::path ApplicationFolder() const override { return Folder; }
    std::filesystem::path ProgramsFolder() const override { return Folder / "Programs"; }
    std::string DefaultDocumentAuthor() const override { return {}; }
    bool MakeBackupCopy() const override { return false; }
    void DisconnectForms() override {}
    void MachineSelected(int, const std::vector<std::string>&) override {}
    void MachineCreated(int) override
    {
        if (Document)
            StartMachine(*Document);
    }
    TMachineContext MachineContext() const override { return {.Clock = &Clock}; }

    std::filesystem::path Folder;
    TMachineInfoList Catalogue;
    TSimulatorDocument* Document = nullptr;
    mutable TInstantClock Clock;
};

// An application folder Name inside the fuzz folder, with an empty "Calculators/" and
// "Programs/".
inline std::filesystem::path ApplicationFolder(const std::string& Name)
{
    const std::filesystem::path folder = FuzzFolder().Path / Name;
    std::filesystem::create_directories(folder / "Calculators");
    std::filesystem::create_directories(folder / "Programs");
    return folder;
}

// Runs a programmable machine's stored program for Rounds rounds of 64 steps, in step
// mode so that the loaded speed cannot make a round longer.
inline void RunSteps(TMachine& Machine, int Rounds)
{
    auto* programmable = dynamic_cast<TElektronikaProgrammableMachine*>(&Machine);
    if (!programmable)
        return;
    for (int round = 0; round < Rounds; ++round) {
        programmable->SetActive(true);
        programmable->SetStepMode(true);
        programmable->StepCount = 64;
        programmable->SetMode(ModeRunning);
        programmable->Tick();
        programmable->UpdateIndicator();
    }
    programmable->SetStepMode(false);
}

} // namespace qv::fuzz
