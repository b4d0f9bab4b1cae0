/*
 * Builds and inspects the files used by the adsorptive tests. A real CAdsorptiveDataSubset turns
 * SRecordFields into record bytes, and CRawBlock carries such bytes into and out of a subset file
 * without interpreting them, so a test can store a damaged record as easily as a good one.
 * CGasDocument opens its file, creates its four sections and passes reads and writes on to its
 * children. The fixture points the shared adsorptive folder source at two temporary library
 * folders and clears it when the test ends.
 */
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"

#include <iterator>
#include <sstream>
#include <utility>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "core/io/BinaryIO.h"
#include "storage/subset/SubsetFile.h"

namespace adsorptive_test {

namespace {

// Holds a block's content as plain bytes, version byte included. Read and Write are replaced as a
// whole for this reason, and the body methods just return 0.
class CRawBlock : public CFileVXI {
public:
    CRawBlock(std::uint16_t id, std::string bytes) : CFileVXI(nullptr), m_id(id), m_bytes(std::move(bytes)) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { m_bytes.clear(); }
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t Read(std::istream& in) override
    {
        // Takes all that is left in the stream, with no check of length or version. An empty
        // stream gives an empty block and still counts as a success.
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

}  // namespace

std::string RecordBytes(const SRecordFields& fields)
{
    // Declared first, so the guard is in place while the record is built, filled and written, and
    // is released after the record is destroyed.
    const CAdsorptiveLibraryGuard noLookup;
    CAdsorptiveDataSubset record(nullptr, kAdsorptiveFileBlockId, CStr(u"N2"));
    SetFields(record, fields);
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

SRecordFields Named(const char16_t* name, const char16_t* description, double molWeight)
{
    SRecordFields fields;
    fields.name = CStr(name);
    fields.description = CStr(description);
    fields.molWeight = molWeight;
    return fields;
}

// The values are matched to SRecordFields by position. A member added or moved there must be added
// or moved here too, since neighbouring doubles would swap without a compiler error.
SRecordFields FieldsOf(const CAdsorptiveDataSubset& section)
{
    const CAdsorptiveDataSubset::SData& d = section.GetData();
    return {d.shortName,
            d.longName,
            static_cast<std::uint16_t>(d.dosingMode),
            d.nonidealityFactor,
            d.crossSectionalArea,
            d.densityConversionFactor,
            d.hardSphereDiameter,
            d.molecularWeight,
            d.nonCondensing,
            static_cast<std::uint16_t>(d.compressibilityCorrection),
            d.compressibility.useFSCorrection};
}

// GoogleTest finds this overload through the argument's namespace and uses it to show both records
// when a comparison fails.
void PrintTo(const SRecordFields& f, std::ostream* out)
{
    *out << "{" << f.name << ", " << f.description << ", mode " << f.gasKind << ", " << f.nonideality << ", "
         << f.csArea << ", " << f.density << ", " << f.hardSphere << ", " << f.molWeight << ", non-condensing "
         << f.idealGas << ", correction " << f.propertySource << ", switch " << f.compressMode << "}";
}

// Assigns all eleven compared members directly in the section's data, so no earlier value survives
// in what FieldsOf returns. Numbers are cast to the enums unchecked, which lets a test store any
// mode.
void SetFields(CAdsorptiveDataSubset& section, const SRecordFields& f)
{
    CAdsorptiveDataSubset::SData& d = section.GetData();
    d.shortName = f.name;
    d.longName = f.description;
    d.dosingMode = static_cast<EDosingMode>(f.gasKind);
    d.nonidealityFactor = f.nonideality;
    d.crossSectionalArea.SetRawValue(f.csArea);
    d.densityConversionFactor = f.density;
    d.hardSphereDiameter = f.hardSphere;
    d.molecularWeight.SetRawValue(f.molWeight);
    d.nonCondensing = f.idealGas;
    d.compressibilityCorrection = static_cast<CAdsorptiveDataSubset::ECompressibilityCorrection>(f.propertySource);
    d.compressibility.useFSCorrection = f.compressMode;
}

// Gives tests a CRawBlock through its base class, as the class itself is local to this source
// file. The caller owns the result.
std::unique_ptr<CFileVXI> RawBlock(std::uint16_t id, std::string bytes)
{
    return std::make_unique<CRawBlock>(id, std::move(bytes));
}

std::string BlockBytes(const std::filesystem::path& file, std::uint16_t id)
{
    CSubsetFile subset(nullptr, CFileSpec(CStr::FromUtf8(file.string())), SHubCode(), CSubsetFile::kModeReadOnly);
    // Asking first keeps an absent block from being reported as a failed load. The caller gets the
    // same empty string for an absent block and for one without bytes.
    if (!subset.GetBlockIds().count(id))
        return {};
    CRawBlock block(id, {});
    EXPECT_TRUE(subset.LoadItem(block));
    return block.Bytes();
}

std::vector<std::uint16_t> DataBlockIds(const std::filesystem::path& file)
{
    CSubsetFile subset(nullptr, CFileSpec(CStr::FromUtf8(file.string())), SHubCode(), CSubsetFile::kModeReadOnly);
    std::vector<std::uint16_t> ids;
    // Ids below 300 are left out, so a test can list just the blocks it expects, in the order in
    // which the file reports them.
    for (const std::uint16_t id : subset.GetBlockIds())
        if (id >= 300)
            ids.push_back(id);
    return ids;
}

// ---- The document -----------------------------------------------------------------------

CGasDocument::CGasDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
    : CCoordSubset(&manager, spec, codeMode, 0)
{
    // The file is opened while the four section pointers are still null. The sections are created
    // afterwards, with this document as their parent.
    CCoordSubset::Open();
    analysis = std::make_unique<CAnalysisCondAdsorptiveData>(this);
    prepBackfill = std::make_unique<CPrepBackfillAdsorptiveData>(this, CStr(u"N2"));
    termBackfill = std::make_unique<CTermBackfillAdsorptiveData>(this, CStr(u"N2"));
    psat = std::make_unique<CPsatAdsorptiveData>(this);
}

CGasDocument::~CGasDocument() = default;

// Succeeds when one byte can be read; its value is not compared with the 1 that WriteBody stores.
std::uint16_t CGasDocument::ReadBody(std::istream& in)
{
    std::uint8_t marker = 0;
    return ReadLE(in, marker) ? 1 : 0;
}

std::uint16_t CGasDocument::WriteBody(std::ostream& out) const
{
    WriteLE(out, std::uint8_t{1});
    return StreamOk(out);
}

int CGasDocument::ReadFromFile(CSubsetFile* file)
{
    int ok = CCoordSubset::ReadFromFile(file);
    // The child stands on the left of the &&, so every section is read even after an earlier one
    // has failed. The result is 1 only if all of them succeed.
    for (CCoordSubset* child : GetChildren())
        ok = child->ReadFromFile(file) && ok;
    return ok;
}

int CGasDocument::WriteToFile(CSubsetFile* file)
{
    int ok = CCoordSubset::WriteToFile(file);
    // Here ok stands on the left, so writing stops at the first failure: if the second child
    // fails, the third and fourth are not written.
    for (CCoordSubset* child : GetChildren())
        ok = ok && child->WriteToFile(file);
    return ok;
}

// ---- The fixture ------------------------------------------------------------------------

AdsorptiveTest::AdsorptiveTest()
{
    std::filesystem::create_directories(folder / "lib1");
    std::filesystem::create_directories(folder / "lib2");
    const std::vector<CFileSpec> folders{SpecOf("lib1/"), SpecOf("lib2/")};
    // The lambda holds its own copy of the folder list, as the local vector is gone once the
    // constructor returns.
    SetAdsorptiveFolderSource([folders] { return std::optional<std::vector<CFileSpec>>(folders); });
}

AdsorptiveTest::~AdsorptiveTest()
{
    // The source outlives the fixture, so it is cleared here, before the temporary folder member
    // is destroyed; a later test would otherwise search folders of this one.
    SetAdsorptiveFolderSource({});
}

CFileSpec AdsorptiveTest::SpecOf(const std::string& name) const
{
    std::string path = (folder / name).string();
    // A name ending in a slash stands for a folder and must keep that ending; the second test
    // avoids doubling it.
    if (!name.empty() && name.back() == '/' && path.back() != '/')
        path += '/';
    return CFileSpec(CStr::FromUtf8(path));
}

void AdsorptiveTest::WriteBlocks(const std::string& relative,
                                 const std::vector<std::pair<std::uint16_t, std::string>>& blocks)
{
    std::filesystem::create_directories((folder / relative).parent_path());
    CSubsetFile file(nullptr, SpecOf(relative), SHubCode(), CSubsetFile::kModeCreate);
    for (const auto& [id, bytes] : blocks) {
        CRawBlock block(id, bytes);
        // A failed ASSERT leaves this method only. The test is marked as failed, but its caller
        // carries on.
        ASSERT_TRUE(file.WriteItem(block));
    }
    ASSERT_TRUE(file.Commit());
}

void AdsorptiveTest::WriteAdsorptiveFile(const std::string& relative, const SRecordFields& fields)
{
    WriteBlocks(relative, {{kAdsorptiveFileBlockId, RecordBytes(fields)}});
}

void AdsorptiveTest::DropLibrary()
{
    // The source stays set but answers with an empty optional, which is not the same as a list
    // without folders.
    SetAdsorptiveFolderSource([] { return std::optional<std::vector<CFileSpec>>(); });
}

}  // namespace adsorptive_test
