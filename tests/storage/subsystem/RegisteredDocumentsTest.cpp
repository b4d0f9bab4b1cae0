#include <gtest/gtest.h>

#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/storage/sections/SectionTestSupport.h"
#include "tests/storage/subsystem/FileSubsystemTestSupport.h"

namespace subsystem_test {
namespace VESTRA_TEST_FILE {

namespace {

using section_test::CStandInDocument;
using section_test::kRootId;

// The application's default documents: the first on the default file, then the files
// of `further` in turn; a file in a missing folder gives a document that is not open.
class FakeApplication final : public IRegisteredDocumentSource {
public:
    explicit FakeApplication(CFileSpec defaultFile) : m_defaultFile(std::move(defaultFile)) {}

    CFileSpec GetDefaultDocumentFile() const override { return m_defaultFile; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int codeMode) override
    {
        modes.push_back(codeMode);
        if (!makeFirst)
            return nullptr;
        return std::make_unique<CStandInDocument>(manager, firstFile.IsEmpty() ? file : firstFile, codeMode);
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager& manager, const CFileSpec&,
                                                                int codeMode) override
    {
        if (m_next >= further.size())
            return nullptr;
        return std::make_unique<CStandInDocument>(manager, further[m_next++], codeMode);
    }

    bool makeFirst = true;
    CFileSpec firstFile;  // instead of the default file when set
    std::vector<CFileSpec> further;
    std::vector<int> modes;

private:
    CFileSpec m_defaultFile;
    std::size_t m_next = 0;
};

class RegisteredDocumentsTest : public FileSubsystemTest {
protected:
    RegisteredDocumentsTest() { subsystem->GetFileManager().RegisterProgramName(kRootId, CStr(u"Vestra Sample")); }
    ~RegisteredDocumentsTest() override { SetFileSubsystem(nullptr); }

    CFileSpec Spec(const std::string& name) const { return CFileSpec(selection_test::Text(program / name)); }

    std::unique_ptr<CFileSubsystem> subsystem = MakeSubsystem();
    FakeApplication application{Spec("vestra.SMP")};
};

TEST_F(RegisteredDocumentsTest, DefaultDocumentIsMadeRegisteredAndFound)
{
    ASSERT_TRUE(subsystem->CreateRegisteredSubsets(application));
    EXPECT_EQ(application.modes, std::vector<int>{4});
    EXPECT_TRUE(Spec("vestra.SMP").Exists());

    CCoordSubset* document = subsystem->FindRegisteredSubset(kRootId);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsOpen());
    EXPECT_EQ(subsystem->FindRegisteredSubset(0), document);
    EXPECT_EQ(subsystem->FindRegisteredSubset(999), document);
    EXPECT_EQ(subsystem->FindRegisteredSubsetId(Spec("VESTRA.smp")), kRootId);
    EXPECT_EQ(subsystem->FindRegisteredSubsetId(Spec("other.SMP")), 0);
    EXPECT_TRUE(subsystem->GetFileManager().IsOpen(Spec("vestra.SMP")));  // the keyed fallback file

    // Stored sections learn of it once the subsystem is installed.
    EXPECT_FALSE(document->IsDefaultDocument());
    SetFileSubsystem(subsystem.get());
    EXPECT_EQ(GetFileSubsystem(), subsystem.get());
    EXPECT_TRUE(document->IsDefaultDocument());
    subsystem.reset();
    EXPECT_EQ(GetFileSubsystem(), nullptr);
}

TEST_F(RegisteredDocumentsTest, DefaultDocumentWritesTheCopyButStaysWithItsFile)
{
    ASSERT_TRUE(subsystem->CreateRegisteredSubsets(application));
    SetFileSubsystem(subsystem.get());
    auto* document = dynamic_cast<CStandInDocument*>(subsystem->FindRegisteredSubset(kRootId));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsDefaultDocument());
    document->note.text = CStr(u"kept");

    ASSERT_EQ(document->Save(Spec("copy.smp")), 1);
    EXPECT_EQ(document->GetFileSpec(), Spec("vestra.SMP"));
    CFileManager& manager = subsystem->GetFileManager();
    EXPECT_EQ(manager.FindOpenFile(Spec("copy.smp")), nullptr);
    EXPECT_EQ(document->note.GetCode(), SHubCode(section_test::kNoteId, Spec("vestra.SMP").GetFullPath()));

    CStandInDocument copy(manager, Spec("copy.smp"), 4);
    ASSERT_TRUE(copy.IsOpen());
    EXPECT_EQ(copy.note.text, CStr(u"kept"));
    EXPECT_FALSE(copy.IsDefaultDocument());
}

TEST_F(RegisteredDocumentsTest, IdentityOfTheRegisteredFile)
{
    ASSERT_TRUE(subsystem->CreateRegisteredSubsets(application));
    CSubsetFile* file = subsystem->FindRegisteredSubset(0)->GetFile();
    ASSERT_NE(file, nullptr);
    // Without an identity, the identity the file had before it was converted.
    file->SetAttribute(FileAttrId::Identity, CStr());
    file->SetAttribute(FileAttrId::OriginalIdentity, CStr(u"Older Program"));
    ASSERT_TRUE(file->Commit());
    EXPECT_EQ(subsystem->GetRegisteredSubsetIdentity(0).Text(), u"Older Program");
    file->SetAttribute(FileAttrId::Identity, CStr(u"Vestra Sample"));
    ASSERT_TRUE(file->Commit());
    const CStr identity = subsystem->GetRegisteredSubsetIdentity(kRootId);
    EXPECT_EQ(identity.Text(), u"Vestra Sample");

    CFileManager& manager = subsystem->GetFileManager();
    manager.SetAttributeList({SFileAttr(0, CStr(u"Other Program"), 2), SFileAttr(0, identity, 2),
                              SFileAttr(0, CStr(u"Third"), 1)});
    EXPECT_TRUE(subsystem->IsIdentityOfKind(Spec("vestra.SMP"), 2));
    EXPECT_FALSE(subsystem->IsIdentityOfKind(Spec("vestra.SMP"), 1));
    EXPECT_FALSE(subsystem->IsIdentityOfKind(Spec("missing.SMP"), 2));
}

TEST_F(RegisteredDocumentsTest, NoDefaultDocumentMeansFailure)
{
    application.makeFirst = false;
    EXPECT_FALSE(subsystem->CreateRegisteredSubsets(application));
    EXPECT_EQ(subsystem->FindRegisteredSubset(0), nullptr);
    EXPECT_TRUE(subsystem->GetRegisteredSubsetIdentity(0).IsEmpty());
}

// A default document that could not be opened is deleted and never answered.
TEST_F(RegisteredDocumentsTest, UnopenedDefaultDocumentIsNotKept)
{
    application.firstFile = Spec("missing/vestra.SMP");
    EXPECT_FALSE(subsystem->CreateRegisteredSubsets(application));
    EXPECT_EQ(subsystem->FindRegisteredSubset(0), nullptr);
    EXPECT_EQ(subsystem->FindRegisteredSubset(kRootId), nullptr);
}

TEST_F(RegisteredDocumentsTest, LaterUnopenedDocumentEndsTheRegistration)
{
    application.further = {Spec("missing/second.SMP"), Spec("third.SMP")};
    EXPECT_FALSE(subsystem->CreateRegisteredSubsets(application));
    CCoordSubset* document = subsystem->FindRegisteredSubset(kRootId);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetFileSpec(), Spec("vestra.SMP"));
    EXPECT_EQ(subsystem->FindRegisteredSubsetId(Spec("third.SMP")), 0);
    EXPECT_FALSE(subsystem->GetFileManager().FindOpenFile(Spec("third.SMP")));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace subsystem_test
