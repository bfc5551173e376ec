#pragma once

#include "machine/ElektronikaMachine.h"
#include "shell/ApplicationCore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The runner's hold on the application: the catalogue, the document and its machine,
// created as the desktop program creates them, and the run loop that drives a program
// at maximum speed with the same timer tick as the window.

namespace qv::cli {

class TCommandMessages;

// One input as the face sends it: a key number (Id 0) or switch Id moved to Position.
struct TToken {
    std::string Text;
    int Id = 0;
    int Value = 0;
};

// A key number ("21") or a switch move ("31=2"); nothing for any other text.
std::optional<TToken> ParseToken(std::string_view Text);

class TSession {
public:
    // Takes over the application's catalogue and document: the application settings of
    // the settings store (TSimulator::ReadSettings), then the English texts whatever the
    // settings' language. Machines are readied as for the window (TSimulator::
    // MachineCreated), without a face.
    // Messages: where the reason of a refused file or model is taken from.
    TSession(TApplicationCore& Core, TCommandMessages& Messages);
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    TSimulator& Simulator() const { return FSimulator; }

    // The catalogue index of a configuration file name ("MK-61.cfg", the ".cfg" and the
    // hyphens optional) or a machine class name ("TMK61Machine"), letter case ignored;
    // nothing when no model fits.
    std::optional<int> FindModel(std::string_view Name) const;
    // As FindModel; an unknown name is a usage error that lists the known models.
    int Model(std::string_view Name) const;
    // The catalogue indexes ordered by configuration file name: the catalogue itself is in
    // the order the folder scan met the files, which differs between file systems.
    std::vector<int> ModelsByFileName() const;
    // Makes the model of catalogue entry Index the current machine, with a new document.
    void CreateMachine(int Index);
    // Opens any file the desktop program opens. The machine of LegacyModel is created
    // first, so that a legacy program (HMK, TXT) goes into it; a state document names its
    // own machine. An unreadable file is a file error with the reader's message.
    void Open(const std::filesystem::path& FileName, int LegacyModel);

    // Turns the chip-exact mode of the current machine on; a usage error naming What when
    // the model has none.
    void UseChipExact(std::string_view What) const;

    TMachine& Machine() const;
    TElektronikaMachine& ElektronikaMachine() const;
    // The current machine as a programmable one; a usage error naming What when it has no
    // program memory.
    TElektronikaProgrammableMachine& ProgrammableMachine(std::string_view What) const;

    // Checks that the face of the current model has the key or the switch (and that the
    // switch has that position); a usage error otherwise.
    void CheckToken(const TToken& Token) const;
    // Sends the input to the machine, runs a program it started, and refreshes the display.
    void Press(const TToken& Token);
    // Runs the program at maximum speed until it stops. More than MaxSteps steps in all
    // (counted over every run of the session) end the run with the step-limit error.
    void RunProgram();
    // The display text as the display device holds it, in UTF-8.
    std::string DisplayText() const;

    std::int64_t MaxSteps = 10000000;
    std::int64_t StepsRun = 0;

private:
    TSimulator& FSimulator;
    TCommandMessages& FMessages;
};

} // namespace qv::cli
