#pragma once
// CSPCSampleList: the sample files an SPC report draws, or the flag that takes every
// sample file of the sample folder afresh before each build.
//
// Stored form (versioned record, version 2): u16 all-samples flag, then the file table's
// own record: version 1, u16 count, u16 0 (ignored on reading), the default
// specification, then count specifications. Version 1 holds a text after the flag,
// which is read and dropped.

#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"

class CSPCSampleList : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;

    CSPCSampleList();
    ~CSPCSampleList() override;

    // No files, the flag cleared.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    // A file count that the bytes left cannot hold fails before anything is allocated.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    TDynamicTableDC<CFileSpec, 0, 0>& GetFiles() { return m_files; }
    const TDynamicTableDC<CFileSpec, 0, 0>& GetFiles() const { return m_files; }
    bool GetAllSamples() const { return m_allSamples != 0; }
    void SetAllSamples(bool all) { m_allSamples = all ? 1 : 0; }

private:
    TDynamicTableDC<CFileSpec, 0, 0> m_files;
    std::uint16_t m_allSamples = 0;
};
