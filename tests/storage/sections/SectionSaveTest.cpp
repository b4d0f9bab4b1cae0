// Saving, save-as, rebinding and loading of stored sections.
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/attributes/FileAttr.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SectionServices.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/sections/SectionTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace section_test;
namespace fs = std::filesystem;

namespace {

// One row for each open mode: whether a save without a target goes through, and the mode the file
// is held in after a save-as. Modes 4 and 10 save in place and keep their mode; mode 9 refuses the
// save in place and comes out of the save-as in mode 4.
struct SModeCase {
    int openMode;
    bool savesInPlace;
    int modeAfterSaveAs;
};

class SaveAsModeTest : public SectionTest, public ::testing::WithParamInterface<SModeCase> {};

}  // namespace

// The document is changed between two saves, so each file ends up with its own state. Both files
// are opened again at the end to show that the save-as wrote the second and left the first as it
// was.
TEST_P(SaveAsModeTest, SaveAsRebindsTheDocumentAndItsCodes)
{
    WriteDocument("first.smp", CStr(u"first"), 1.0, CStr(u"one"));
    const SModeCase& c = GetParam();
    auto document = Open("first.smp", c.openMode);
    ASSERT_TRUE(document && document->IsOpen());
    // An empty spec stands for the document's own file. In mode 9 this gives 0, and the save-as
    // below must still work after that refusal.
    EXPECT_EQ(document->Save(CFileSpec::Empty()), c.savesInPlace ? 1 : 0);

    // Changed only after the save in place, so "two" can reach second.smp alone and first.smp must
    // still read "one" at the end.
    document->note.text = CStr(u"two");
    ASSERT_EQ(document->Save(SpecOf("second.smp")), 1);
    const CStr firstPath = SpecOf("first.smp").GetFullPath();
    const CStr secondPath = SpecOf("second.smp").GetFullPath();
    EXPECT_EQ(document->GetFileSpec(), SpecOf("second.smp"));
    EXPECT_EQ(document->GetFileMode(), c.modeAfterSaveAs);
    EXPECT_EQ(manager.FindOpenFile(SpecOf("first.smp")), nullptr);
    // The sections are known under the new file now, not the old one.
    EXPECT_TRUE(manager.FindCode(kNoteId, firstPath).IsNull());
    EXPECT_EQ(document->note.GetCode(), SHubCode(kNoteId, secondPath));
    EXPECT_EQ(manager.FindCode(kRootId, secondPath), SHubCode(kRootId, secondPath));
    // Committing is a step of its own after Save, taken while the document still holds the file.
    // The reset then lets the file go before it is opened again.
    ASSERT_TRUE(document->GetFile()->Commit());
    document.reset();

    auto copy = Open("second.smp");
    ASSERT_TRUE(copy && copy->IsOpen());
    EXPECT_EQ(copy->note.text, CStr(u"two"));
    // The title was never touched after loading, so finding it here shows that the save-as writes
    // the whole document and not just the changed section.
    EXPECT_EQ(copy->title, CStr(u"first"));
    auto original = Open("first.smp");
    ASSERT_TRUE(original && original->IsOpen());
    EXPECT_EQ(original->note.text, CStr(u"one"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveAsModeTest,
                         ::testing::Values(SModeCase{4, true, 4}, SModeCase{10, true, 10}, SModeCase{9, false, 4}));

// Two ways for a save-as to fail: a section that can't be written, and a target already held. In
// both, Save gives 0 and the document stays with kept.smp.
TEST_F(SectionTest, FailedSaveAsLeavesTheDocumentWithItsFile)
{
    WriteDocument("kept.smp", CStr(u"kept"), 3.0, CStr(u"n"));
    auto document = Open("kept.smp");
    ASSERT_TRUE(document && document->IsOpen());
    // The note's WriteToFile now gives 0. The note is written last, so the root and the gauge have
    // already gone to the target when the failure turns up.
    document->note.failWrite = true;
    EXPECT_EQ(document->Save(SpecOf("broken.smp")), 0);
    EXPECT_EQ(document->GetFileSpec(), SpecOf("kept.smp"));
    EXPECT_EQ(document->GetFileMode(), 4);
    EXPECT_EQ(manager.FindOpenFile(SpecOf("broken.smp")), nullptr);

    // A target held by another writer is not written at all.
    document->note.failWrite = false;
    WriteDocument("busy.smp", CStr(u"busy"), 4.0, CStr(u"busy"));
    // WriteDocument lets go of its file on return, so the target needs a holder that lives through
    // the save. With failWrite cleared, the 0 below can come only from that holder.
    auto busy = Open("busy.smp");
    ASSERT_TRUE(busy && busy->IsOpen());
    EXPECT_EQ(document->Save(SpecOf("busy.smp")), 0);
    EXPECT_EQ(document->GetFileSpec(), SpecOf("kept.smp"));
}

TEST_F(SectionTest, RebindMovesTheRootToAnotherFile)
{
    WriteDocument("a.smp", CStr(u"a"), 5.0, CStr(u"a"));
    auto document = Open("a.smp");
    ASSERT_TRUE(document && document->IsOpen());
    EXPECT_EQ(document->gauge.Rebind(SpecOf("b.smp"), 9), 0);  // a child holds no file
    ASSERT_EQ(document->Rebind(SpecOf("b.smp"), 9), 1);
    EXPECT_EQ(document->GetFileSpec(), SpecOf("b.smp"));
    EXPECT_EQ(document->GetFileMode(), 9);
    EXPECT_EQ(manager.FindOpenFile(SpecOf("a.smp")), nullptr);
    // The gauge was not rebound itself: its code follows the root to the new path.
    EXPECT_EQ(document->gauge.GetCode(), SHubCode(kGaugeId, SpecOf("b.smp").GetFullPath()));

    // Rebinding to the same file keeps it.
    ASSERT_EQ(document->Rebind(SpecOf("b.smp"), 4), 1);
    ASSERT_NE(document->GetFile(), nullptr);
    // One user and not two: rebinding to the file already held must not count the document twice,
    // though the mode still changes from 9 to 4.
    EXPECT_EQ(document->GetFile()->GetUserCount(), 1);
    EXPECT_EQ(document->GetFileMode(), 4);
}

TEST_F(SectionTest, LoadReadsASectionFromAnotherFile)
{
    WriteDocument("mine.smp", CStr(u"mine"), 6.0, CStr(u"mine"));
    WriteDocument("theirs.smp", CStr(u"theirs"), 7.5, CStr(u"theirs"));
    auto document = Open("mine.smp");
    ASSERT_TRUE(document && document->IsOpen());
    // Kept for comparison: loading one section from another file must not bring that file's
    // original identity along.
    const CStr identity = document->GetFile()->GetAttribute(FileAttrId::OriginalIdentity);

    ASSERT_EQ(document->gauge.Load(SpecOf("theirs.smp"), 3), 1);
    EXPECT_EQ(document->gauge.pressure, 7.5);
    EXPECT_EQ(document->note.text, CStr(u"mine"));
    // The other file is open only for the length of the load.
    EXPECT_EQ(manager.FindOpenFile(SpecOf("theirs.smp")), nullptr);
    EXPECT_EQ(document->GetFile()->GetAttribute(FileAttrId::OriginalIdentity), identity);

    // Zeroed so that 6.0 can come only from mine.smp. The 7.5 loaded above was never saved, so the
    // file still holds its first value.
    document->gauge.pressure = 0;
    ASSERT_EQ(document->gauge.Load(CFileSpec::Empty(), 3), 1);  // its own file
    EXPECT_EQ(document->gauge.pressure, 6.0);
    EXPECT_EQ(document->gauge.Load(SpecOf("absent.smp"), 3), 0);
}

TEST_F(SectionTest, WindowsAndReferenceFilesNeedTheirServices)
{
    WriteDocument("w.smp", CStr(u"w"), 1.0, CStr(u"w"));
    int windows = 0;
    // The factory gives no window, so OpenWindow is null whether or not it was asked. The counter
    // tells the two apart.
    SetDocumentWindowFactory([&](CCoordSubset&) -> CContainer* {
        ++windows;
        return nullptr;
    });
    auto reader = Open("w.smp", 3);
    ASSERT_TRUE(reader && reader->IsOpen());
    EXPECT_EQ(reader->OpenWindow(), nullptr);
    EXPECT_EQ(windows, 0);  // not held writable: no window is tried
    // The reader lets go of w.smp before the same file is opened for writing.
    reader.reset();
    auto writer = Open("w.smp", 4);
    EXPECT_EQ(writer->OpenWindow(), nullptr);
    EXPECT_EQ(windows, 1);

    EXPECT_FALSE(writer->IsReferenceFile(SpecOf("curve.thk")));  // no main frame
    // Both conditions are needed: a main frame, and a pattern the document has added. OnOpened
    // adds "*.THK", which curve.thk matches in spite of its lower case, while curve.als matches no
    // pattern added there.
    SetMainFrameTest([] { return true; });
    EXPECT_TRUE(writer->IsReferenceFile(SpecOf("curve.thk")));
    EXPECT_FALSE(writer->IsReferenceFile(SpecOf("curve.als")));
}

TEST_F(SectionTest, ChildOutlivingItsParentBecomesARoot)
{
    // The least a section needs to be created: the bodies report success without touching the
    // stream.
    struct CLoose : CCoordSubset {
        using CCoordSubset::CCoordSubset;
        std::uint16_t GetBlockId() const override { return 1800; }
        void SetDefaults() override {}
        std::size_t GetStoredSize() const override { return 1; }
        std::uint16_t ReadBody(std::istream&) override { return 1; }
        std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    };
    // Held by pointer so that the parent can be destroyed while the child on the stack lives on.
    // The child must then drop its link, or GetParent and GetRoot would follow a dead object.
    auto parent = std::make_unique<CLoose>(static_cast<Hub*>(&manager));
    CLoose child(parent.get());
    EXPECT_EQ(parent->GetChildren().size(), 1u);
    parent.reset();
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(child.GetRoot(), &child);
    EXPECT_EQ(child.GetFile(), nullptr);
    child.Open();
    EXPECT_FALSE(child.IsOpen());  // no file to reach
    EXPECT_FALSE(child.GetFlags().GetFlag(7180));
    EXPECT_TRUE(child.IsFileTypeCompatible(1800));
}

}  // namespace VESTRA_TEST_FILE
