#include "tests/storage/sections/SectionTestSupport.h"

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "storage/attributes/FileAttr.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SectionServices.h"
#include "storage/subset/SubsetFile.h"

namespace section_test {

// The constructor calls this as well, so a new gauge starts at 760 and 1 and not at the zeros of
// the member initialisers.
void CGaugeSection::SetDefaults()
{
    pressure = 760.0;
    points = 1;
}

std::uint16_t CGaugeSection::ReadBody(std::istream& in)
{
    // The first failed read ends the chain: if pressure can't be read, points is not tried and the
    // section reports 0.
    return ReadLE(in, pressure) && ReadLE(in, points) ? 1 : 0;
}

// Order and widths must match ReadBody, and GetStoredSize must change along with them: it gives 1
// + 8 + 4 = 13, one more than the 12 bytes written here.
std::uint16_t CGaugeSection::WriteBody(std::ostream& out) const
{
    WriteLE(out, pressure);
    WriteLE(out, points);
    return StreamOk(out);
}

void CNoteSection::SetDefaults()
{
    text = CStr(u"no note");
    flags = 0;
}

std::uint16_t CNoteSection::ReadBody(std::istream& in)
{
    text.Read(in);
    // The text's read is not checked by itself; a stream it leaves failed makes this read fail
    // too.
    return ReadLE(in, flags) ? 1 : 0;
}

std::uint16_t CNoteSection::WriteBody(std::ostream& out) const
{
    text.Write(out);
    WriteLE(out, flags);
    return StreamOk(out);
}

CStandInDocument::CStandInDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
    : CCoordSubset(&manager, spec, codeMode, 1)
{
    // Defaults come before opening, since values read from the file would otherwise be
    // overwritten. The two children are already built with their own defaults at this point, and
    // they open after the root because they reach the file through it.
    SetDefaults();
    CCoordSubset::Open();
    gauge.Open();
    note.Open();
}

void CStandInDocument::SetDefaults()
{
    title = CStr(u"untitled");
    runs = 0;
}

std::uint16_t CStandInDocument::ReadBody(std::istream& in)
{
    title.Read(in);
    return ReadLE(in, runs) ? 1 : 0;
}

std::uint16_t CStandInDocument::WriteBody(std::ostream& out) const
{
    title.Write(out);
    WriteLE(out, runs);
    return StreamOk(out);
}

// All three sections are written even when an earlier one fails, and the results are combined only
// afterwards. One failure thus gives 0 although other blocks may already be in the file.
int CStandInDocument::WriteToFile(CSubsetFile* file)
{
    const int root = CCoordSubset::WriteToFile(file);
    const int first = gauge.WriteToFile(file);
    const int second = note.WriteToFile(file);
    return root && first && second ? 1 : 0;
}

std::unique_ptr<CCoordSubset> MakeStandInDocument(CFileManager& manager, const CFileSpec& spec, int codeMode)
{
    return std::make_unique<CStandInDocument>(manager, spec, codeMode);
}

SectionTest::SectionTest()
{
    RegisterDocumentType(kRootId, MakeStandInDocument, kRootRank);
    manager.RegisterProgramName(kRootId, program);
}

SectionTest::~SectionTest()
{
    // These registrations are global and would carry over into the next test. The window factory
    // may also capture a test's local variables by reference, so it must not outlive that test.
    ClearDocumentTypes();
    ResetSubsetOptionRegistry();
    SetMainFrameTest({});
    SetDocumentWindowFactory({});
}

std::unique_ptr<CStandInDocument> SectionTest::Create(const std::string& name, int codeMode)
{
    return As<CStandInDocument>(CreateDocument(manager, kRootId, SpecOf(name), codeMode, 1));
}

std::unique_ptr<CStandInDocument> SectionTest::Open(const std::string& name, int codeMode)
{
    return As<CStandInDocument>(OpenDocument(manager, SpecOf(name), codeMode, 1));
}

// A failed ASSERT leaves only this helper and not the calling test, which goes on and meets the
// missing file when it opens it. On return the document is destroyed and its file is free to be
// opened again.
void SectionTest::WriteDocument(const std::string& name, const CStr& title, double pressure, const CStr& note)
{
    auto document = Create(name);
    ASSERT_TRUE(document && document->IsOpen());
    document->title = title;
    document->gauge.pressure = pressure;
    document->note.text = note;
    ASSERT_TRUE(document->Save(CFileSpec::Empty()));
    ASSERT_TRUE(document->GetFile()->Commit());
}

void SectionTest::WriteBlocks(const std::string& name, bool withGauge, bool withNote, const CStr& identity,
                              const CStr& originalIdentity)
{
    CSubsetFile file(nullptr, SpecOf(name), SHubCode(), CSubsetFile::kModeCreate);
    // A root without a manager or file, used only for writing. Its body must have the layout
    // CStandInDocument::ReadBody expects: the title, then a 32-bit run count, here 7.
    struct CLooseRoot : CCoordSubset {
        // The cast picks the constructor taking a Hub; a bare nullptr would fit the one taking a
        // parent section as well.
        CLooseRoot() : CCoordSubset(static_cast<Hub*>(nullptr)) {}
        std::uint16_t GetBlockId() const override { return kRootId; }
        void SetDefaults() override {}
        std::size_t GetStoredSize() const override { return 1 + title.GetStreamSize() + 4; }
        std::uint16_t ReadBody(std::istream&) override { return 0; }
        std::uint16_t WriteBody(std::ostream& out) const override
        {
            title.Write(out);
            WriteLE(out, std::uint32_t{7});
            return StreamOk(out);
        }
        CStr title{u"from blocks"};
    } root;
    CGaugeSection gauge(&root);
    CNoteSection note(&root);
    gauge.pressure = 101.5;
    note.text = CStr(u"block note");
    ASSERT_TRUE(file.WriteItem(root));
    if (withGauge) {
        ASSERT_TRUE(file.WriteItem(gauge));
    }
    if (withNote) {
        ASSERT_TRUE(file.WriteItem(note));
    }
    // An empty name leaves the attribute unset instead of storing an empty text.
    if (!identity.IsEmpty())
        file.SetAttribute(FileAttrId::Identity, identity);
    if (!originalIdentity.IsEmpty())
        file.SetAttribute(FileAttrId::OriginalIdentity, originalIdentity);
    ASSERT_TRUE(file.Commit());
}

bool SectionTest::ShowedText(unsigned int id, const CFileSpec& spec) const
{
    // The whole text must match, path included, so the same message about another file does not
    // count.
    const CStr expected(LoadFormat(id) % spec.GetFullPath());
    if (CStr(id).IsEmpty())
        return true;
    for (const std::string& shown : messages.Shown()) {
        if (shown == expected.ToUtf8())
            return true;
    }
    return false;
}

}  // namespace section_test
