#pragma once
// Sections of a file that a running test writes while windows show the same file agree
// through the hub before each write. The writer takes the section's code for the target
// file and asks the code's other holders (request kind 7): a document that keeps the
// file for the run or a window refuses, and the writer then writes as its own mode
// allows (its shared write). The running document tells the others once its write is
// in the file (notification kind 7), and the windows read the section again.
//
// The collected data of a run, its row blocks and the sample log share the file so.

#include <cstdint>

#include "storage/hub/HubCode.h"

class CBaseRequest;
class CCoordSubset;
class CSubsetFile;

// The request and the notification about a section's written data.
inline constexpr std::int32_t kRunFileWriteKind = 7;
// The open mode of the document that runs the test.
inline constexpr std::int32_t kRunFileRunningMode = 5;

// The open modes of a document that keeps a file a running test writes: 4 and 8 show
// it in a window, 5 runs the test, 10 saves it in place.
bool KeepsRunFile(std::int32_t mode);

// The code under which a section writes a file: its own code for its own file, else one
// taken for this write only and released again when the object goes. A null code (no
// hub, or refused) means nothing may be written.
class CSectionWriteCode {
public:
    CSectionWriteCode(CCoordSubset& section, const CSubsetFile& file);
    ~CSectionWriteCode();
    CSectionWriteCode(const CSectionWriteCode&) = delete;
    CSectionWriteCode& operator=(const CSectionWriteCode&) = delete;

    bool IsNull() const { return m_code.IsNull(); }
    // The code is the one the section holds for its own file.
    bool IsOwn() const;
    // Asks the code's other holders: whether one of them refused.
    bool IsRefused(CBaseRequest& request) const;

private:
    CCoordSubset& m_section;
    SHubCode m_code;
};

// The answer to a request of kind 7 for the section's own code that its base left open
// (baseAnswer 2): refused while its document keeps the file (KeepsRunFile), supplied
// otherwise. Any other request or code keeps baseAnswer.
int AnswerRunFileWrite(const CCoordSubset& section, const SHubCode& code, const CBaseRequest& request,
                       int baseAnswer);

// A notification of kind 7 for the section's own code while its document shows the file
// in a window (mode 4 or 8): the running test wrote the section, the window reads it again.
bool IsRunFileWriteToReread(const CCoordSubset& section, const SHubCode& code, const CBaseRequest* argument);

// Reads the section's record again from its document's file, asking the file's other
// holders first only when askHub is set (without, a block the file does not hold is not
// read). A record that cannot be read leaves the section as it was; whether it was read.
bool RereadSection(CCoordSubset& section, bool askHub);

// The running test's write that the others refused: the section's record goes into the
// file and, once the save is there, the other holders of the section's code are told.
int WriteAndTellHolders(CCoordSubset& section, CSubsetFile& file);

// The shared write of a section whose write the other holders refused: the running test
// (mode 5) writes and tells them; any other document takes the file's copy, read again
// from its own file without asking the hub, and writes that to the given file (nothing,
// 0, when the copy cannot be read).
int WriteSectionShared(CCoordSubset& section, CSubsetFile& file);
