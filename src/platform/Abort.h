#pragma once

#include <exception>

namespace qv {

// A failure already reported to the user: the operation ends silently. The application's
// open and new operations swallow it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace qv
