// Adsorptive files: the header attributes a stand-alone file gets, the library lookup of
// a default adsorptive, the hub's short-name answer
// and damaged blocks.
#include <gtest/gtest.h>

#include <sstream>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/hub/BaseRequest.h"
#include "storage/subset/SubsetFile.h"
#include "tests/isotherm/adsorptive/AdsorptiveLibraryFixture.h"

namespace adsorptive_library {
namespace VESTRA_TEST_FILE {

namespace {

using SData = CAdsorptiveDataSubset::SData;

// Opens the file afresh on every call and with no hub, so the result shows what was committed to
// disk and not what a live subset still holds. The tests take an empty text to mean that the
// attribute is absent.
CStr Attribute(const std::filesystem::path& path, std::uint16_t id)
{
    CSubsetFile file(nullptr, CFileSpec(PathText(path)), SHubCode(), CSubsetFile::kModeReadOnly);
    return file.GetAttribute(id);
}

// A document of its own holding an adsorptive section as a child.
class CHolder : public CCoordSubset {
public:
    // The constructor opens the file itself, so GetFile can be handed to a child section straight
    // away. The body is a stub, because only the header attributes of the resulting file are
    // examined.
    CHolder(Hub* hub, const CFileSpec& spec) : CCoordSubset(hub, spec, 4, 0) { OpenNoRead(); }
    std::uint16_t GetBlockId() const override { return 1796; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
};

// A block of given bytes.
struct CRawBlock : CFileVXI {
    // Write is overridden as a whole, so the bytes go out exactly as given. The caller must
    // therefore supply the leading version byte as well. Block id 320 is the one the adsorptive
    // records here are built with, which lets the reader take these bytes for a record.
    explicit CRawBlock(std::string b) : CFileVXI(nullptr), bytes(std::move(b)) {}
    std::uint16_t GetBlockId() const override { return 320; }
    void SetDefaults() override {}
    // Has to agree with the number of bytes that Write puts out.
    std::size_t GetStoredSize() const override { return bytes.size(); }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return StreamOk(out);
    }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    std::string bytes;
};

// Puts one raw block into a file in create mode, also over a library file that exists already. A
// failing ASSERT leaves only this helper, so the calling test would still run on.
void WriteBlockFile(const CFileSpec& spec, const std::string& bytes)
{
    CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeCreate);
    ASSERT_TRUE(file.OpenForWriting());
    CRawBlock block(bytes);
    ASSERT_TRUE(file.WriteItem(block));
    ASSERT_TRUE(file.Commit());
}

using AdsorptiveFileTest = AdsorptiveLibraryTest;

TEST_F(AdsorptiveFileTest, StandAloneFileCarriesTheHeaderAttributesAChildSectionNone)
{
    WriteLibraryFile("ar.ADP", [](SData& d) {
        d.longName = CStr(u"Argon at 87 K");
        d.shortName = CStr(u"Ar");
        d.gasMixture = 1;
        d.dosingMode = eDosingVapor;
    });
    const std::filesystem::path file = library / "ar.ADP";
    // Only presence is checked here. The fixture's folder listing selects files by the text of
    // this same attribute.
    EXPECT_FALSE(Attribute(file, 0).IsEmpty());
    EXPECT_EQ(Attribute(file, 1), CStr(u"V01.00"));
    EXPECT_EQ(Attribute(file, 2), CStr(u"AdsProp"));
    EXPECT_EQ(Attribute(file, 4), CStr(u"Argon at 87 K"));
    EXPECT_EQ(Attribute(file, 6), CStr(u"Ar"));
    EXPECT_EQ(Attribute(file, 10), CStr(u"1"));
    // Attributes 10 and 11 are numbers written as text: the mixture flag 1, and eDosingVapor,
    // whose stored value is 3.
    EXPECT_EQ(Attribute(file, 11), CStr(u"3"));

    const std::filesystem::path sample = program / "s.SMP";
    {
        // The child is declared after the holder it points to, so it is destroyed first. Both are
        // gone at the end of the scope, before the file is opened again for reading.
        CHolder holder(&Manager(), CFileSpec(PathText(sample)));
        CAdsorptiveDataSubset child(&holder, 320, CStr(u"Ar"));
        // Gives the child a short name that attribute 6 could carry, so an empty attribute below
        // means it was not written, not that there was nothing to write.
        child.GetData().shortName = CStr(u"Kr");
        ASSERT_TRUE(child.WriteToFile(holder.GetFile()));
        ASSERT_TRUE(holder.GetFile()->Commit());
    }
    for (const std::uint16_t id : {1, 2, 4, 6, 10, 11})
        EXPECT_TRUE(Attribute(sample, id).IsEmpty()) << id;
}

TEST_F(AdsorptiveFileTest, DefaultAdsorptiveComesFromTheLibraryByShortName)
{
    WriteLibraryFile("nitrogen.ADP", [](SData& d) {
        d.longName = CStr(u"Nitrogen from the library");
        d.shortName = CStr(u"N2");
        d.molecularWeight = 28.0134;
    });
    // A library file that names no adsorptive of its own: reading it must not look again.
    WriteLibraryFile("placeholder.ADP", [](SData& d) { d.shortName = CStr(u"XX"); });

    // No short name is passed, so the record's own default decides which library file is taken.
    // The expected name shows that this is N2.
    const std::unique_ptr<CAdsorptiveDataSubset> fresh = NewAdsorptiveFileSubset(LibrarySpec("new.ADP"), 4);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetName(), CStr(u"Nitrogen from the library"));
    // The reset record has 28.01, so 28.0134 can only come from the library file.
    EXPECT_DOUBLE_EQ(fresh->GetMolecularWeight(), 28.0134);

    CAdsorptiveDataSubset placeholder(nullptr, 320, CStr(u"XX"));
    EXPECT_EQ(placeholder.GetName(), CStr(3202u));
    // The long name cannot tell a match from a miss, since the library file itself kept the reset
    // name 3202. The short name can: XX after a match, empty after a miss.
    EXPECT_EQ(placeholder.GetAdsorptiveName(), CStr(u"XX"));

    // Short names match with case respected; an unknown name leaves the reset record.
    for (const char16_t* name : {u"n2", u"He"}) {
        CAdsorptiveDataSubset other(nullptr, 320, CStr(name));
        EXPECT_EQ(other.GetName(), CStr(3202u)) << CStr(name);
        EXPECT_TRUE(other.GetAdsorptiveName().IsEmpty());
    }

    // A record that names its adsorptive already is left alone.
    CAdsorptiveDataSubset named(nullptr, 320, CStr(u"He"));
    named.SetName(CStr(u"Mine"));
    // N2 is in the library, so the name survives because the record already has one and not
    // because the lookup found nothing.
    named.LoadFromLibrary(CStr(u"N2"));
    EXPECT_EQ(named.GetName(), CStr(u"Mine"));
}

TEST_F(AdsorptiveFileTest, FieldsAnOlderFileLacksComeFromTheLibraryAdsorptive)
{
    WriteLibraryFile("nitrogen.ADP", [](SData& d) {
        d.longName = CStr(u"Nitrogen from the library");
        d.shortName = CStr(u"N2");
        d.thermalConductivity = 0.5;
        // Differs from the default 1.0, so the check after the read can tell which of the two
        // sources was used.
        d.mfcGasConstant = 1.25;
    });
    // A version-12 record: it holds no MFC constant (which takes its default), no
    // vapour-pressure relation and no conductivity or mixture (which keep the library's).
    std::string bytes;
    {
        // Keeps the library's nitrogen out of the record whose bytes are taken. The guard ends
        // with this scope, so the lookup works again when the old file is opened.
        const CAdsorptiveLibraryGuard noLookup;
        CAdsorptiveDataSubset record(nullptr, 320, CStr(u"N2"));
        record.SetName(CStr(u"Old nitrogen"));
        record.SetAdsorptiveName(CStr(u"N2"));
        record.SetMolecularWeight(28.0);
        std::ostringstream out;
        record.Write(out);
        bytes = out.str();
    }
    // Versions 12 and 15 differ by the MFC constant, the vapour relation and the mixture:
    // cut those out of the version-15 form.
    const std::size_t mfcAt = 1 + CStr(u"Old nitrogen").GetStreamSize() + CStr(u"N2").GetStreamSize() + 2 + 8 + 2 +
                              4 * 8 + 8;
    bytes.erase(mfcAt, 8);
    const std::size_t psatSize = CPsatVsTDC().GetStoredSize();
    // Counted in the already shortened bytes, where the Psat record has moved up to mfcAt; the 7
    // bytes are the property file name. Changing the order of the cuts would shift this offset by
    // 8.
    const std::size_t correctionAt = mfcAt + psatSize + 7;
    // Steps over the 2-byte correction, which version 12 has, and removes the relation with its
    // five parameters, 42 bytes.
    bytes.erase(correctionAt + 2, 2 + 5 * 8);
    // Drops the last 32 bytes: conductivity, mixture flag, active gas percentage and two file
    // names of 7 bytes each. The record then ends with the vapour temperature.
    bytes.erase(bytes.size() - (8 + 2 + 8 + 7 + 7));
    bytes[0] = 12;
    WriteBlockFile(CFileSpec(PathText(program / "old.ADP")), bytes);

    const auto file = OpenAdsorptiveFile(&Manager(), CFileSpec(PathText(program / "old.ADP")), 3);
    ASSERT_TRUE(file->HasReadRecord());
    EXPECT_EQ(file->GetVersionMember(), 12);
    EXPECT_EQ(file->GetName(), CStr(u"Old nitrogen"));
    EXPECT_DOUBLE_EQ(file->GetMolecularWeight(), 28.0);
    EXPECT_DOUBLE_EQ(file->GetData().mfcGasConstant, 1.0) << "versions before 13 take the formatter's default";
    EXPECT_DOUBLE_EQ(file->GetThermalConductivity(), 0.5);
}

class CShortNameRequest : public CDataRequest {
public:
    // The kind is set from a derived class; a plain CDataRequest keeps kind 1.
    CShortNameRequest() { m_kind = 9; }
};

TEST_F(AdsorptiveFileTest, HubRequestOfKind9IsAnsweredWithTheShortName)
{
    WriteLibraryFile("kr.ADP", [](SData& d) { d.shortName = CStr(u"Kr"); });
    const std::unique_ptr<CAdsorptiveDataSubset> file = OpenAdsorptiveFile(&Manager(), LibrarySpec("kr.ADP"), 3);
    ASSERT_FALSE(file->GetCode().IsNull());
    CShortNameRequest request;
    ASSERT_EQ(file->AnswerRequest(file->GetCode(), request), 1);
    CStr name;
    // The answer arrives as a text in the request's stream and has to be read back from there.
    name.Read(request.GetStream());
    EXPECT_EQ(name, CStr(u"Kr"));
    CDataRequest other;  // kind 1 goes to the section's base answer
    EXPECT_NE(file->AnswerRequest(SHubCode(), other), 1);
}

TEST_F(AdsorptiveFileTest, DamagedBlockGivesTheFileErrorAndTheDefaults)
{
    WriteLibraryFile("cut.ADP", [](SData& d) {
        d.longName = CStr(u"Nitrogen");
        d.shortName = CStr(u"N2");
    });
    // Cut the record short inside the file: rewrite the block with its first bytes only.
    std::string bytes;
    {
        const CAdsorptiveLibraryGuard noLookup;
        const auto file = OpenAdsorptiveFile(&Manager(), LibrarySpec("cut.ADP"), 3);
        std::ostringstream out;
        file->Write(out);
        // The numeric fields and the version byte alone need more than 30 bytes, so the cut falls
        // inside the record. The version byte itself stays valid, which makes the missing data the
        // cause of the failure.
        bytes = out.str().substr(0, 30);
    }
    WriteBlockFile(LibrarySpec("cut.ADP"), bytes);
    // With the lookup off, the library cannot fill the record after the failed read, so the plain
    // reset values are what the checks see.
    const CAdsorptiveLibraryGuard noLookup;
    const auto file = OpenAdsorptiveFile(&Manager(), LibrarySpec("cut.ADP"), 3);
    EXPECT_FALSE(file->HasReadRecord());
    EXPECT_EQ(file->GetName(), CStr(3202u));
    EXPECT_TRUE(file->GetAdsorptiveName().IsEmpty());
    // The read on opening shows its failure only through HasReadRecord. Reading again from the
    // same file gives the return value and the error code.
    EXPECT_EQ(file->ReadFromFile(file->GetFile()), 0);
    EXPECT_NE(file->GetLastError(), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_library
