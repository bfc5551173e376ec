#pragma once

#include <string>
#include <string_view>

namespace qv {

// The trace of named steps that start-up, machine creation and shut-down write.
// Entries are written in call order; every Enter is matched by a Leave on normal paths,
// so nesting mirrors the call structure. Only the main thread writes.
class ILog {
public:
    virtual ~ILog() = default;

    // One entry, indented by the current nesting depth.
    virtual void Write(std::string_view Text) = 0;
    // Writes "Enter: " followed by Text, then nests one level deeper.
    virtual void Enter(std::string_view Text) = 0;
    // Returns one level up, then writes "Leave".
    virtual void Leave() = 0;
    // The next entry is preceded by one empty line, however often this is called.
    virtual void Blank() = 0;
    // Ends the process after a failure it cannot go on from: Blank, the entry "Error: "
    // followed by Message, Blank; then an error box captioned "Error" with
    // FatalErrorText(Message) through the process-wide message sink; then exit code 1.
    // Never returns. Logs that own a message sink and an exit of their own override it.
    [[noreturn]] virtual void Fatal(std::string_view Message);
};

// The text a fatal error shows: the message, an empty line, "Program will be terminated"
// and "Please send Debug.log file to developers" on lines of their own.
std::string FatalErrorText(std::string_view Message);

// Enters a named step of the process-wide log and leaves it when it goes out of scope,
// also when an exception ends the step.
class TLogStep {
public:
    explicit TLogStep(std::string_view Text);
    ~TLogStep();
    TLogStep(const TLogStep&) = delete;
    TLogStep& operator=(const TLogStep&) = delete;
};

// The process-wide log. Until SetLog installs one, entries are discarded.
ILog& Log();

// Installs the process-wide log; the caller keeps ownership and must call SetLog(nullptr)
// before destroying it. nullptr restores the discarding log.
void SetLog(ILog* NewLog);

} // namespace qv
