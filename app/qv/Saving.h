#pragma once

#include "Session.h"

#include <filesystem>
#include <string_view>

namespace qv::cli {

// Saves the document with the exporter of the form: "binary", "text" or "hmk" (the
// legacy program format); any other form is a usage error, a failed save a file error.
void SaveDocument(TSession& Session, const std::filesystem::path& FileName, std::string_view Form);

} // namespace qv::cli
