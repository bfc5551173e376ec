#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Work that File > New, File > Open, a change of model or a hand-over replaced before it
// was saved: the whole document, written as a state file into a folder beside the
// automatic state file, the newest ReplacedWorkKept of them kept.

namespace qv {

inline constexpr int ReplacedWorkKept = 20;

// "Replaced" beside the automatic state file.
std::filesystem::path ReplacedWorkFolder(const std::filesystem::path& AutoSaveFile);

// The name of one replaced document: its local date and time (a day count), the model's
// configuration name and the document's name without extension, as
// "2026-12-13 16-40-05 MK-61 Factorial.qv". Characters a file name cannot hold become "_".
std::string ReplacedWorkName(double DateTime, std::string_view Model, std::string_view Document);

// Writes Contents as Name in Folder (made when missing), a second file of one name in one
// second getting " (2)" and so on, then removes the oldest state files of the folder
// beyond ReplacedWorkKept. False with Error saying why when the file is not written.
bool WriteReplacedWork(const std::filesystem::path& Folder, const std::string& Name, std::string_view Contents,
                      std::string& Error);

} // namespace qv
