/*
 * Connects the command-line runner to the application's simulator: model lookup in the catalogue,
 * machine creation, document opening, and the turning of their failures into usage or file errors.
 * An input is parsed by ParseToken, checked by CheckToken against the current model's face, and
 * sent by Press. Press lets RunProgram drive a started program to its stop at maximum speed.
 * StepsRun is never reset by the session, so MaxSteps bounds all runs together.
 */
#include "Session.h"

#include "CommandError.h"
#include "CommandMessages.h"

#include "config/FaceSwitches.h"
#include "files/SimulatorDocument.h"
#include "machine/DisplayText.h"
#include "machine/RunControl.h"
#include "platform/Abort.h"
#include "platform/InputFile.h"
#include "platform/Text.h"
#include "shell/Languages.h"

#include <algorithm>

namespace qv::cli {

namespace {

// A configuration file name as the runner compares it: lower case, without hyphens and
// without the ".cfg" extension.
std::string ModelKey(std::string_view Name)
{
    // For example "MK-61.CFG" becomes "mk61": hyphens are dropped and only A to Z are lowered,
    // byte by byte, before a trailing ".cfg" is cut.
    std::string key;
    for (const char c : Name)
        if (c != '-')
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (key.ends_with(".cfg"))
        key.resize(key.size() - 4);
    return key;
}

} // namespace

std::optional<TToken> ParseToken(std::string_view Text)
{
    const std::size_t equals = Text.find('=');
    if (equals == std::string_view::npos) {
        const std::optional<int> key = ControlId(Text);
        if (!key)
            return std::nullopt;
        // Without "=" the text is a key: Id 0 marks a key and the number goes in Value.
        return TToken{std::string(Text), 0, *key};
    }
    const std::optional<int> id = ControlId(Text.substr(0, equals));
    const std::optional<int> position = ControlId(Text.substr(equals + 1));
    // Id 0 is refused because it marks a key press, so "0=1" would turn into key 1.
    if (!id || !position || *id == 0)
        return std::nullopt;
    return TToken{std::string(Text), *id, *position};
}

TSession::TSession(TApplicationCore& Core, TCommandMessages& Messages) : FSimulator(Core.Simulator()), FMessages(Messages)
{
    FSimulator.ReadSettings(Core.Settings());
    // Scripts read the runner's texts, so they are always the default (English) ones.
    if (TLanguageManager* languages = LanguageManager())
        languages->SetCurrent(languages->DefaultIndex());
}

std::optional<int> TSession::FindModel(std::string_view Name) const
{
    const TMachineInfoList& machines = FSimulator.Machines();
    for (int i = 0; i < machines.Count(); ++i) {
        const TMachineInfo& info = machines.Items(i);
        // Class names compare through SameName, and file names compare after ModelKey on both
        // sides; the first entry that fits wins.
        if (SameName(Name, info.MachineClass) || ModelKey(Name) == ModelKey(info.MachineFile))
            return i;
    }
    return std::nullopt;
}

int TSession::Model(std::string_view Name) const
{
    if (const std::optional<int> index = FindModel(Name))
        return *index;
    std::string message = "unknown model \"" + std::string(Name) + "\"; the known models are:";
    const TMachineInfoList& machines = FSimulator.Machines();
    for (const int i : ModelsByFileName())
        message += "\n  " + machines.Items(i).MachineFile + "  " + machines.Items(i).MachineClass;
    UsageError(message);
}

std::vector<int> TSession::ModelsByFileName() const
{
    const TMachineInfoList& machines = FSimulator.Machines();
    std::vector<int> order(static_cast<std::size_t>(machines.Count()));
    for (int i = 0; i < machines.Count(); ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Entries with equal file names keep their catalogue order.
    std::stable_sort(order.begin(), order.end(), [&machines](int A, int B) {
        return machines.Items(A).MachineFile < machines.Items(B).MachineFile;
    });
    return order;
}

void TSession::CreateMachine(int Index)
{
    try {
        FSimulator.SetMachineIndex(Index);
    } catch (const EAbort&) {
        // The abort's reason is held by the messages; when none was held, the empty default drops
        // the ": " part of the message.
        const std::string reason = FMessages.TakeHeldError("");
        FileError("the model " + FSimulator.Machines().Items(Index).MachineFile + " cannot be created" +
                  (reason.empty() ? "" : ": " + reason));
    } catch (const std::exception& error) {
        FileError(error.what());
    }
}

void TSession::Open(const std::filesystem::path& FileName, int LegacyModel)
{
    // The legacy model comes first so that a legacy program has a machine to go into; UpdateAll
    // refreshes the simulator after the load.
    CreateMachine(LegacyModel);
    try {
        FSimulator.Document().LoadFromFile(FileName, -1);
        FSimulator.UpdateAll();
    } catch (const EInputFileError& error) {
        FileError(error.what());
    } catch (const EAbort&) {
        // When no reason was held, the abort is reported as a model missing from the catalogue.
        FileError(FileName.string() + ": " + FMessages.TakeHeldError("the file names a model that is not in the catalogue"));
    } catch (const std::exception& error) {
        FileError(FileName.string() + ": " + error.what());
    }
}

TMachine& TSession::Machine() const
{
    return *FSimulator.Machine();
}

TElektronikaMachine& TSession::ElektronikaMachine() const
{
    // The reference cast throws std::bad_cast when the current machine is not a
    // TElektronikaMachine.
    return dynamic_cast<TElektronikaMachine&>(Machine());
}

TElektronikaProgrammableMachine& TSession::ProgrammableMachine(std::string_view What) const
{
    auto* machine = dynamic_cast<TElektronikaProgrammableMachine*>(&Machine());
    if (!machine)
        UsageError(std::string(What) + ": the model " + FSimulator.Document().MachineFile +
                   " has no program memory");
    return *machine;
}

void TSession::UseChipExact(std::string_view What) const
{
    TElektronikaMachine& machine = ElektronikaMachine();
    if (!machine.OffersChipExact())
        UsageError(std::string(What) + ": the model " + FSimulator.Document().MachineFile +
                   " has no chip-exact mode (see qv models)");
    machine.SetChipExact(true);
}

void TSession::CheckToken(const TToken& Token) const
{
    const T_Controls& controls = FSimulator.Document().Config.Controls;
    const std::string model = FSimulator.Document().MachineFile;
    if (Token.Id == 0) {
        if (!FindButton(controls, std::to_string(Token.Value)))
            UsageError("unknown token \"" + Token.Text + "\": the face of " + model + " has no key " +
                       std::to_string(Token.Value));
        return;
    }
    const T_Control* bar = FindTrackBar(controls, std::to_string(Token.Id));
    if (!bar)
        UsageError("unknown token \"" + Token.Text + "\": the face of " + model + " has no switch " +
                   std::to_string(Token.Id));
    // The range is inclusive: with Min 0 and Max 2, "31=2" passes and "31=3" is a usage error.
    if (Token.Value < bar->Min || Token.Value > bar->Max)
        UsageError("unknown token \"" + Token.Text + "\": switch " + std::to_string(Token.Id) + " of " + model +
                   " has the positions " + std::to_string(bar->Min) + " to " + std::to_string(bar->Max));
}

void TSession::Press(const TToken& Token)
{
    TMachine& machine = Machine();
    machine.Control(Token.Id, Token.Value);
    // RunProgram returns at once unless the input left a programmable machine running; the display
    // is refreshed afterwards either way.
    RunProgram();
    machine.EndTimedDisplay();
    machine.UpdateIndicator();
}

void TSession::RunProgram()
{
    auto* machine = dynamic_cast<TElektronikaProgrammableMachine*>(&Machine());
    if (!machine || machine->Mode() != ModeRunning)
        return;
    // The caller's speed is kept and set back once the program stops.
    const int speed = machine->CalcSpeed();
    machine->SetCalcSpeed(SpeedMaximum);
    // Every step raises StepsRun; the callback returns true only when the limit is reached while
    // the program is still running.
    machine->OnBreak = [this](TMachine& Sender) {
        ++StepsRun;
        return StepsRun >= MaxSteps &&
               static_cast<TElektronikaProgrammableMachine&>(Sender).Mode() == ModeRunning;
    };
    while (machine->Mode() == ModeRunning) {
        // The limit is checked before each tick. With the default MaxSteps of 10000000 and 9999990
        // steps used by earlier runs, the next run has about 10 steps left before this error.
        // OnBreak is cleared first so that it no longer refers to the session.
        if (StepsRun >= MaxSteps) {
            machine->OnBreak = nullptr;
            throw ECommandError(ExitStepLimit, "the program did not stop within " + std::to_string(MaxSteps) +
                                                   " steps (--max-steps)");
        }
        machine->Tick();
    }
    machine->OnBreak = nullptr;
    machine->SetCalcSpeed(speed);
}

std::string TSession::DisplayText() const
{
    return DisplayTextToUtf8(ElektronikaMachine().Indicator.Value());
}

} // namespace qv::cli
