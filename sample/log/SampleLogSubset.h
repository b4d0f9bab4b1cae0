#pragma once
// CSampleLogSubset: one item block of a version-2 sample log (block 1100 + index):
// u16 count, then the entries. Used only while reading such a log; the entries it
// reads are appended to its log. It is never written.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "storage/sections/CoordSubset.h"

class CSampleLog;

class CSampleLogSubset : public CCoordSubset {
public:
    CSampleLogSubset(CSampleLog& log, std::uint16_t index);

    std::uint16_t GetBlockId() const override;
    void SetDefaults() override {}
    // Appends the block's entries to the log when all of them can be read.
    std::uint16_t ReadBody(std::istream& in) override;
    // Item blocks are a layout of old files only: nothing is written.
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::size_t GetStoredSize() const override { return 0; }
    // The block's body has one layout whatever its version byte says.
    bool AcceptsNewerVersion(std::uint8_t) const override { return true; }

    // Request 7 (before the log is written): refused while the file is held for
    // writing (modes 4, 5, 8 and 10), supplied otherwise.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;

    std::uint16_t GetIndex() const { return m_index; }

private:
    CSampleLog& m_log;
    std::uint16_t m_index;
};
