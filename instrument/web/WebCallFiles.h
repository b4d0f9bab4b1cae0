#pragma once
// The files of one web call: curl's output file in the temporary folder and, beside it,
// the secret files (password, token header), each readable by the program's user only
// (0600) and deleted with the call.

#include <string>
#include <string_view>

#include "instrument/web/WebCommand.h"

namespace instrument::web {

class CWebCallFiles {
public:
    CWebCallFiles();  // creates the empty output file
    ~CWebCallFiles();  // deletes every file of the call
    CWebCallFiles(const CWebCallFiles&) = delete;
    CWebCallFiles& operator=(const CWebCallFiles&) = delete;

    bool Created() const { return !m_files.output.empty(); }
    const WebCallFiles& Paths() const { return m_files; }

    // Writes a secret file (0600, replaced if present); false when it cannot.
    bool WritePassword(std::string_view password);
    bool WriteHeader(std::string_view headerLine);

    // The whole reply, read as bytes; the output file is deleted.
    std::string TakeReply();

private:
    WebCallFiles m_files;
};

}  // namespace instrument::web
