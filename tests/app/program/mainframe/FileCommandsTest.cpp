// The frame's File commands that open, create and save sample-family documents, driven by
// command id as the menu does, over the document-window tests' stand-in documents (their
// definitions come with MainFrameContainerTest.cpp in this binary).
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest/QTest>
#include <fstream>
#include <optional>

#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommands.h"
#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "storage/gui/container/Container.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace filecmd_test {
namespace VESTRA_TEST_FILE {

namespace {

using namespace container_test;


// A frame with the lab document registered as the sample type ("*.SMP") and as a method
// type ("*.MTH"), a file subsystem whose default sample is a lab document, and lab
// documents answering as sample-like. What new samples take from a real default sample is
// tested over sample documents (NewSampleFromMainFrameTest).
class FileCommandsTest : public ContainerTest {
protected:
    // The subsystem is installed and its directory table built before the default document is
    // registered, and both steps precede the frame. Registering the first type also binds the file
    // commands, so Commands() can be used only after that.
    FileCommandsTest()
    {
        const CFileSpec settings(CStr::FromUtf8((folder / "files.INI").string()));
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settings, settings);
        SetFileSubsystem(subsystem.get());
        subsystem->BuildDirectoryInfoTable();
        LabDefaultSource source(SpecOf("vestra.SMP"));
        subsystem->CreateRegisteredSubsets(source);
        // Not owned here; kept so that a test can compare a window's document with it by address.
        defaultDocument = subsystem->FindRegisteredSubset(kLabId);

        frame = std::make_unique<CProgramMainFrame>();
        views.emplace(*frame);
        frame->InitFrame();
        frame->RegisterDocType(1, kLabId, CStr(u"*.SMP"), true);
        frame->RegisterDocType(2, kLabId + 1, CStr(u"*.MTH"), false);
        frame->resize(900, 700);
        frame->show();
        // The chooser reads the member when a command runs, so a test can change the choice
        // between commands.
        Commands().SetFileChooser([this](const CFileSpec&) { return chosen; });

        SSampleDocumentOps ops;
        // The cast gives null for a document that is not a CLabDocument, which counts as not
        // sample-like.
        ops.isSample = [](const CCoordSubset& document) { return dynamic_cast<const CLabDocument*>(&document); };
        SetSampleDocumentOps(ops);
    }
    // The order matters: windows go while the frame, the views binding and the subsystem still
    // stand, then the binding goes before the frame it was built on. The global subsystem pointer
    // is cleared here because the member it points to is destroyed after this body.
    ~FileCommandsTest() override
    {
        SetSampleDocumentOps({});
        // subWindowList() returns a copy, so deleting a window, which takes it out of the area,
        // does not disturb the loop.
        for (QMdiSubWindow* sub : frame->GetMdiArea()->subWindowList())
            delete sub;
        Settle();
        views.reset();
        frame.reset();
        SetFileSubsystem(nullptr);
    }

    CFileCommands& Commands() { return *FindFileCommands(*frame); }
    // Gives the menu's result: 1 for a handled command, even when the file choice was cancelled,
    // and 0 for one that nothing handled.
    int Command(unsigned id) { return frame->GetMainMenu().FireMenuCommand(frame.get(), id); }
    std::string Path(const std::string& name) const { return SpecOf(name).GetFullPath().ToUtf8(); }
    // Replaces the earlier choice with full paths in the test's folder, keeping the order given.
    // The files need not exist.
    void Choose(std::initializer_list<std::string> names)
    {
        chosen.clear();
        for (const std::string& name : names)
            chosen.push_back(CStr::FromUtf8(Path(name)));
    }
    // Names come without extension, in the frame's window order: "a.SMP" is listed as "a".
    std::vector<std::string> OpenFiles() const
    {
        std::vector<std::string> names;
        for (CContainer* window : frame->GetContainers())
            names.push_back(window->GetDocument()->GetFileSpec().GetName().ToUtf8());
        return names;
    }

    std::unique_ptr<CFileSubsystem> subsystem;
    std::unique_ptr<CProgramMainFrame> frame;
    // Optional because the binding needs a frame, which exists only once the constructor body has
    // made it.
    std::optional<FrameViewsBinding> views;
    CCoordSubset* defaultDocument = nullptr;
    // The answer to the next file choice; an empty list stands for a cancel.
    std::vector<CStr> chosen;
};

TEST_F(FileCommandsTest, ChosenFilesOpenInOrderAndAShownOneIsOnlyActivated)
{
    WriteLabFile("a.SMP", CStr(u"A"), CStr(u"n"));
    WriteLabFile("b.SMP", CStr(u"B"), CStr(u"n"));
    WriteLabFile("c.SMP", CStr(u"C"), CStr(u"n"));
    Choose({"a.SMP", "b.SMP", "c.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    EXPECT_EQ(OpenFiles(), (std::vector<std::string>{"a", "b", "c"}));

    // The unchanged list shows that no second window was made, but it cannot show activation. "c"
    // was opened last, so "a" being active afterwards must come from this command.
    Choose({"a.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    EXPECT_EQ(OpenFiles(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(frame->GetActiveContainer(), nullptr);
    EXPECT_EQ(frame->GetActiveContainer()->GetDocument()->GetFileSpec().GetName(), CStr(u"a"));
}

TEST_F(FileCommandsTest, AFileWithoutStateGetsStateNewUnlessItIsASample)
{
    WriteLabFile("m.MTH", CStr(u"M"), CStr(u"n"));
    WriteLabFile("s.SMP", CStr(u"S"), CStr(u"n"));
    Choose({"m.MTH", "s.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    ASSERT_EQ(frame->GetContainers().size(), 2u);
    // Windows stand in the order chosen, so index 0 is the method file and index 1 the sample.
    // Attribute 3 holds the state: "8" for the method, still empty for the sample.
    EXPECT_EQ(frame->GetContainers()[0]->GetDocument()->GetFile()->GetAttribute(3), CStr(u"8"));
    EXPECT_EQ(frame->GetContainers()[1]->GetDocument()->GetFile()->GetAttribute(3), CStr());
}

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedIsReportedAndTheOthersStillOpen)
{
    // The broken file comes first in the choice, so "good" opens only if the command carries on
    // after a failure.
    std::ofstream(Path("broken.SMP")) << "not a subset file";
    WriteLabFile("good.SMP", CStr(u"G"), CStr(u"n"));
    Choose({"broken.SMP", "good.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    EXPECT_EQ(OpenFiles(), (std::vector<std::string>{"good"}));
    // Counts only warnings that name the broken file; exactly one means it was neither passed over
    // silently nor reported twice.
    int reported = 0;
    for (const std::string& warning : Warnings())
        reported += warning.find("broken.SMP") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reported, 1);
}

TEST_F(FileCommandsTest, TheDefaultSamplesFileOpensItsOwnDocumentAndACancelDoesNothing)
{
    Choose({"vestra.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    ASSERT_EQ(frame->GetContainers().size(), 1u);
    // "vestra.SMP" is the file the default source was made for. Comparing addresses shows that the
    // window took the registered document rather than a second one loaded from disk.
    EXPECT_EQ(frame->GetContainers().front()->GetDocument(), defaultDocument);

    chosen.clear();
    EXPECT_EQ(Command(CFileCommands::kOpenSampleFilesCommand), 1);
    EXPECT_EQ(frame->GetContainers().size(), 1u);
}

TEST_F(FileCommandsTest, SaveAllWritesTextStillBeingTyped)
{
    WriteLabFile("a.SMP", CStr(u"A"), CStr(u"n"));
    Choose({"a.SMP"});
    Command(CFileCommands::kOpenSampleFilesCommand);
    ASSERT_EQ(frame->GetContainers().size(), 1u);
    CContainer* window = frame->GetContainers().front();
    // A widget gets keyboard focus only in the active window, so the frame is activated before
    // setFocus.
    QApplication::setActiveWindow(frame.get());
    QLineEdit* edit = EditorOf(window)->Edit(kTitleEdit);
    edit->setFocus();
    // With the old text selected, typing replaces it; otherwise the result could be a mix of "A"
    // and "typed".
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("typed"));
    ASSERT_EQ(DocumentOf(window)->title, CStr(u"A"));  // not committed yet

    Command(CMainFrameBase::kSaveAllCommand);
    EXPECT_EQ(StoredTitle("a.SMP"), CStr(u"typed"));
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
}

TEST_F(FileCommandsTest, SaveWithoutADocumentWindowIsNotHandled)
{
    // Save needs a document window and is left unhandled without one, while save-all counts as
    // handled even with nothing to save.
    EXPECT_EQ(Command(CMainFrameBase::kSaveCommand), 0);
    EXPECT_EQ(Command(CMainFrameBase::kSaveAllCommand), 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace filecmd_test
