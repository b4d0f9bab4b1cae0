#pragma once
// A fault in a resource script: what() reads "file:line: error: message".

#include <stdexcept>
#include <string>

#include "resources/rcgen/RcModel.h"

namespace rc {

std::string Describe(const Location& where);  // "file:line"

class RcError : public std::runtime_error {
public:
    RcError(const Location& where, const std::string& message);

    const Location& Where() const { return m_where; }

private:
    Location m_where;
};

}  // namespace rc
