#pragma once

#include "machine/MachineContext.h"
#include "platform/MessageSink.h"
#include "platform/Random.h"
#include "shell/ConfigFile.h"
#include "shell/QvApp.h"
#include "platform/QvLog.h"
#include "shell/ApplicationFolders.h"
#include "shell/Simulator.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace qv {

// The start and end of the application that the desktop program and the command-line
// runner share. Construction, in this order: the log, the application base object, the
// machine and assembler classes, the settings store with the settings it alone keeps
// brought into their ranges (ClampStoredSettings) and "ScaleM", "ScaleD" and "FontSize"
// applied to the application base (ScaleM further kept within ScaleD / 2 .. 2 ScaleD),
// then the application object (languages and catalogue). Destruction undoes it in reverse order,
// writing "ScaleM", "ScaleD" and "FontSize" back before the settings store is saved, and
// the log writes its closing line last. While it exists its log, application base and
// settings store are the process-wide ones. The log and the machines use the clock of
// Context, the machines and the notifier its timers; unless Context names a random
// source, the machines draw from the application's own. The data and the writable files
// lie where the application folders say; the folders of the writable files are created
// when missing.
class TApplicationCore {
public:
    TApplicationCore(const TApplicationFolders& Folders, IMessageSink& Messages, TProcessExit Exit,
                     TMachineContext Context = {});
    // Everything in ApplicationFolder, as in the runnable tree.
    TApplicationCore(const std::filesystem::path& ApplicationFolder, IMessageSink& Messages, TProcessExit Exit,
                     TMachineContext Context = {});
    ~TApplicationCore();
    TApplicationCore(const TApplicationCore&) = delete;
    TApplicationCore& operator=(const TApplicationCore&) = delete;

    // The program body: logs "Application.Begin", seeds the application's random source
    // from the clock, runs Body and returns its result. An exception escaping Body is a fatal
    // error with the exception's message.
    int Run(const std::function<int()>& Body);

    TQvLog& Log() { return *FLog; }
    TQvApp& App() { return *FApp; }
    TConfigFile& Settings() { return *FSettings; }
    TSimulator& Simulator() { return *FSimulator; }

private:
    TMachineContext FContext;
    TRandomSource FRandom;
    std::unique_ptr<TQvLog> FLog;
    std::unique_ptr<TQvApp> FApp;
    std::unique_ptr<TConfigFile> FSettings;
    std::unique_ptr<TSimulator> FSimulator;
};

} // namespace qv
