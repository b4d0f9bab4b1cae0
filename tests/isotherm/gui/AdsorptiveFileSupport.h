#pragma once
// An adsorptive file as a library folder holds it, for the tests of the windows that list
// and read adsorptives: the adsorptive record in its block and the cached attributes.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/subset/FileVXI.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"

namespace combo_test {

// A block of given bytes, as a file holds it.
class CAdsorptiveRecordBlock : public CFileVXI {
public:
    explicit CAdsorptiveRecordBlock(std::string bytes) : CFileVXI(nullptr), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return CAdsorptiveDataSubset::kFileBlockId; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t Read(std::istream&) override { return 0; }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }

private:
    std::string m_bytes;
};

// The file at path: an adsorptive named name (with the molecular weight when above 0), the
// description, the identity kIdentity and, when not empty, the mnemonic.
inline void WriteAdsorptiveFile(const std::filesystem::path& path, const char* name, double molecularWeight,
                                const char* description, const char* mnemonic)
{
    CAdsorptiveDataSubset record(nullptr, CAdsorptiveDataSubset::kFileBlockId, S("N2"));
    record.SetAdsorptiveName(S(name));
    if (molecularWeight > 0)
        record.SetMolecularWeight(molecularWeight);
    std::ostringstream bytes;
    ASSERT_TRUE(record.Write(bytes));
    CSubsetFile file(nullptr, CFileSpec(S(path.string().c_str())), SHubCode(), CSubsetFile::kModeCreate);
    ASSERT_TRUE(file.OpenForWriting());
    CAdsorptiveRecordBlock block(bytes.str());
    ASSERT_TRUE(file.WriteItem(block));
    file.SetAttribute(FileAttrId::Description, S(description));
    file.SetAttribute(FileAttrId::Identity, S(kIdentity));
    if (mnemonic && *mnemonic)
        file.SetAttribute(FileAttrId::Mnemonic, S(mnemonic));
    ASSERT_TRUE(file.Commit());
}

}  // namespace combo_test
