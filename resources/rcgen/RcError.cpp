/*
 * Turns a script location into text and puts it in front of an error's message at construction.
 */
#include "resources/rcgen/RcError.h"

namespace rc {

std::string Describe(const Location& where) {
    return where.file + ":" + std::to_string(where.line);
}

RcError::RcError(const Location& where, const std::string& message)
    : std::runtime_error(Describe(where) + ": error: " + message), m_where(where) {}

}  // namespace rc
