// The File commands of the started program over its real sample documents, driven by
// command id as the menu does, with the file choices answered as a user would: new
// samples from the proposed name, several files opened in order, samples, methods and the
// default sample saved, closed and opened again, a sample's sections saved as stand-alone
// files, and the save-as targets that are refused without anything written.
//
// The documents are the program's own; only their windows' editors are stand-ins (an
// empty form), so that these commands are tested apart from the sample editors.
#include <sys/stat.h>

#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommands.h"
#include "core/options/OptionFlags.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/tube/SampleTube.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "platform/gui/ControlInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

// The file's bytes; none for a folder or no file.
std::string Bytes(const fs::path& path)
{
    if (!fs::is_regular_file(path))
        return std::string();
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr int kNoteEdit = 100;

// A window needs an editor: a form over the document with one note field of its own.
class CEmptyEditor : public CVXIEditor {
public:
    CEmptyEditor(CContainer* container, CCoordSubset& document)
        : CVXIEditor(Form(), container, dynamic_cast<CDataContainer*>(&document), document.GetHub(),
                     document.GetFileSpec())
    {
        note = AddField(std::make_unique<CVXTextEditField>(kNoteEdit, &m_note, 40));
        InitFields();
    }

    CVXField* note = nullptr;

private:
    static const res::DialogTemplate& Form()
    {
        static testgui::TestTemplate form = [] {
            testgui::TestTemplate t(160, 30, u"");
            t.dialog.style.value = res::style::DS_SETFONT | res::style::DS_CONTROL | res::style::WS_CHILD;
            t.Add("Edit", kNoteEdit, u"", {4, 4, 110, 14}, res::style::WS_TABSTOP | res::style::WS_BORDER);
            return t;
        }();
        return form.dialog;
    }

    CStr m_note;
};

template <class Document>
class TWindowed : public Document {
public:
    using Document::Document;
    int CreateEditors(CContainer* container) override
    {
        new CEmptyEditor(container, *this);
        return 1;
    }
    int CreateBasicEditor(CContainer* container) override { return CreateEditors(container); }
};

// The program's factory of the type, made with the windowed document.
template <class Document>
DocumentFactory WindowedFactory(bool read)
{
    return [read](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
        if constexpr (std::is_base_of_v<CGasAdsSample, Document>) {
            auto document = std::make_unique<TWindowed<Document>>(manager, spec, mode);
            document->PostOpen(read);
            return document;
        } else {
            return std::make_unique<TWindowed<Document>>(&manager, spec, mode);
        }
    };
}

class SampleFileCommandsTest : public StartedProgramTest {
protected:
    SampleFileCommandsTest()
    {
        // The windowed documents take the types' places; the others stay as registered.
        ClearDocumentTypes();
        RegisterDocumentType(CGasAdsSample::kTypeId, WindowedFactory<CGasAdsSample>(true), 3);
        RegisterDocumentType(CGasAdsMethod::kTypeId, WindowedFactory<CGasAdsMethod>(false), 4);
        RegisterDocumentType(CSampleTube::kBlockId, WindowedFactory<CSampleTube>(true), 1);
        RegisterDocumentType(CDegasCond::kBlockId, WindowedFactory<CDegasCond>(true), 1);
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
        app.makeDefaultSample = [](CFileManager& manager, const CFileSpec& spec, int mode) {
            SelectSubsetOptions(GetModelText());
            auto document = std::make_unique<TWindowed<CGasAdsDefaultSample>>(manager, spec, mode);
            document->PostOpen(true);
            return std::unique_ptr<CCoordSubset>(std::move(document));
        };
        if (!Start())
            return;
        // The temporary program folder has none of the data folders the start warns about.
        answerer.shown.clear();
        fs::create_directories(Folder());
        FindFileCommands(*Frame())->SetFileChooser([this](const CFileSpec& proposal) {
            proposals.push_back(proposal);
            return takeProposal ? std::vector<CStr>{proposal.GetFullPath()} : chosen;
        });
    }
    ~SampleFileCommandsTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        ClearDocumentTypes();
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
        InstallProgramHooks();
    }

    // The samples' own folder, where the commands propose new files.
    fs::path Folder() const { return fixture / "samples"; }
    CFileSpec SpecOf(const std::string& name) const { return CFileSpec(CStr::FromUtf8((Folder() / name).string())); }
    CFileManager& Files() const { return GetFileSubsystem()->GetFileManager(); }
    CSampleBase* DefaultSample() const { return dynamic_cast<CSampleBase*>(GetFileSubsystem()->FindRegisteredSubset(0)); }

    void Choose(std::initializer_list<std::string> names)
    {
        takeProposal = false;
        chosen.clear();
        for (const std::string& name : names)
            chosen.push_back(SpecOf(name).GetFullPath());
    }
    // Opens (or makes) the files through command 1035.
    void Open(std::initializer_list<std::string> names)
    {
        Choose(names);
        EXPECT_EQ(Command(CFileCommands::kOpenSampleFilesCommand), 1);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (CContainer* window : Frame()->GetContainers())
            names.push_back(window->GetDocument()->GetFileSpec().GetFileName().ToUtf8());
        return names;
    }
    CContainer* WindowOf(const std::string& name) const { return Frame()->FindContainerForFile(SpecOf(name)); }
    // A sample written by the program, not shown.
    void WriteSample(const std::string& name, const std::string& description)
    {
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(Files(), SpecOf(name), 4);
        ASSERT_TRUE(sample && sample->IsOpen()) << name;
        sample->GetSmpInfo()->SetDescription(1, CStr::FromUtf8(description));
        ASSERT_TRUE(sample->Save(SpecOf(name))) << name;
    }
    CStr AttributeOf(const CFileSpec& file, std::uint16_t id) const
    {
        CSubsetFile stored(nullptr, file, SHubCode(), CSubsetFile::kModeReadOnly);
        return stored.IsDirectoryRead() ? stored.GetAttribute(id) : CStr(u"(not readable)");
    }
    // Save-as of the active window answered with the file.
    void SaveActiveAs(const CFileSpec& target)
    {
        FindDocumentSaveAs(*Frame())->SetFileChooser([target](CCoordSubset&) { return target; });
        EXPECT_EQ(Command(CDocumentSaveAs::kSaveAsCommand), 1);
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
    std::vector<CFileSpec> proposals;
    std::vector<CStr> chosen;
    bool takeProposal = false;
};

TEST_F(SampleFileCommandsTest, TakingTheProposedNameMakesASampleAndAdvancesTheDefaultSamplesSequenceOnce)
{
    ASSERT_TRUE(started);
    ASSERT_NE(DefaultSample(), nullptr);
    const std::uint32_t before = DefaultSample()->GetSampleIdSettings().m_runningNumber;

    takeProposal = true;
    EXPECT_EQ(Command(CFileCommands::kOpenSampleFilesCommand), 1);
    ASSERT_EQ(proposals.size(), 1u);
    ASSERT_EQ(Frame()->GetContainers().size(), 1u);
    CCoordSubset* made = Frame()->GetContainers().front()->GetDocument();
    EXPECT_NE(dynamic_cast<CGasAdsSample*>(made), nullptr);
    EXPECT_NE(made, GetFileSubsystem()->FindRegisteredSubset(0));
    EXPECT_EQ(made->GetFileSpec(), proposals.front());
    EXPECT_EQ(DefaultSample()->GetSampleIdSettings().m_runningNumber, before + 1);
    // The default sample's file keeps the advanced sequence.
    {
        CSubsetFile stored(nullptr, DefaultSample()->GetFileSpec(), SHubCode(), CSubsetFile::kModeReadOnly);
        NewSampleIDControl control;
        ASSERT_TRUE(stored.IsDirectoryRead() && stored.LoadItem(control));
        EXPECT_EQ(control.m_runningNumber, before + 1);
    }

    // Another new name makes its sample without touching the sequence.
    Open({"mine.SMP"});
    EXPECT_EQ(Frame()->GetContainers().size(), 2u);
    EXPECT_NE(WindowOf("mine.SMP"), nullptr);
    EXPECT_EQ(DefaultSample()->GetSampleIdSettings().m_runningNumber, before + 1);
}

TEST_F(SampleFileCommandsTest, ChosenFilesOpenInTheirOrderAndAShownOneIsOnlyActivated)
{
    ASSERT_TRUE(started);
    WriteSample("a.SMP", "A");
    WriteSample("b.SMP", "B");
    WriteSample("c.SMP", "C");
    Open({"c.SMP", "a.SMP", "b.SMP"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c.SMP", "a.SMP", "b.SMP"}));

    Open({"a.SMP"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c.SMP", "a.SMP", "b.SMP"}));
    ASSERT_NE(Frame()->GetActiveContainer(), nullptr);
    EXPECT_EQ(Frame()->GetActiveContainer(), WindowOf("a.SMP"));
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

// What a user makes from the File menu comes back as it was saved: a new sample, a new
// method and the default sample, each saved with command 1002, closed and opened again.
// A sample that builds no editor (and offers no report page, whose editor would make a
// window of its own) shows no window.
class CWindowlessSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;
    int CreateBasicEditor(CContainer*) override { return 0; }
    int CreateEditors(CContainer*) override { return 0; }
    int GetPageCount() override { return 0; }
};

TEST_F(SampleFileCommandsTest, AChosenFileThatGetsNoWindowIsToldNotDropped)
{
    ASSERT_TRUE(started);
    WriteSample("plain.SMP", "plain");
    ClearDocumentTypes();
    RegisterDocumentType(
        CGasAdsSample::kTypeId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            auto sample = std::make_unique<CWindowlessSample>(manager, spec, mode);
            sample->PostOpen(true);
            return sample;
        },
        3);
    Open({"plain.SMP"});
    EXPECT_TRUE(Frame()->GetContainers().empty());
    EXPECT_TRUE(Showed(CDocumentWindowServices::kCannotCreateDocument));
}

TEST_F(SampleFileCommandsTest, SamplesMethodsAndTheDefaultSampleComeBackAsSaved)
{
    ASSERT_TRUE(started);
    const CFileSpec defaultFile = DefaultSample()->GetFileSpec();
    struct SCase {
        CFileSpec file;
        const char* description;
    };
    const SCase kCases[] = {
        {SpecOf("made.SMP"), "a new sample"},
        {SpecOf("made.MTH"), "a new method"},
        {defaultFile, "the default sample"},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.description);
        chosen = {c.file.GetFullPath()};
        Command(CFileCommands::kOpenSampleFilesCommand);
        CContainer* window = Frame()->FindContainerForFile(c.file);
        ASSERT_NE(window, nullptr);
        auto* sample = dynamic_cast<CGasAdsSample*>(window->GetDocument());
        ASSERT_NE(sample, nullptr);
        sample->GetSmpInfo()->SetDescription(1, CStr::FromUtf8(c.description));
        window->SetModified(true);
        Frame()->ActivateContainer(window);
        EXPECT_EQ(Command(1002), 1);
        EXPECT_EQ(AttributeOf(c.file, 4).ToUtf8(), c.description);
        EXPECT_EQ(AttributeOf(c.file, 2).ToUtf8(), "Sample");
        CloseWindow(window);
        ASSERT_EQ(Frame()->FindContainerForFile(c.file), nullptr);

        Command(CFileCommands::kOpenSampleFilesCommand);
        window = Frame()->FindContainerForFile(c.file);
        ASSERT_NE(window, nullptr);
        sample = dynamic_cast<CGasAdsSample*>(window->GetDocument());
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1).ToUtf8(), c.description);
        EXPECT_EQ(dynamic_cast<CGasAdsMethod*>(sample) != nullptr, c.file.HasExtensionOf(CStr(u"*.MTH")));
        CloseWindow(window);
    }
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

TEST_F(SampleFileCommandsTest, AFieldInErrorStopsTheSaveAsBeforeAFileIsChosen)
{
    ASSERT_TRUE(started);
    WriteSample("mine.SMP", "mine");
    Open({"mine.SMP"});
    CContainer* window = WindowOf("mine.SMP");
    ASSERT_NE(window, nullptr);
    // The sample opens on its first report page; its own editor is the first view.
    window->SetView(0);
    auto* editor = dynamic_cast<CEmptyEditor*>(window->GetCurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->note->SetErrorState(false, 1, false);  // an entry the field refused
    Frame()->ActivateContainer(window);
    int asked = 0;
    FindDocumentSaveAs(*Frame())->SetFileChooser([&](CCoordSubset&) {
        ++asked;
        return SpecOf("copy.SMP");
    });
    EXPECT_EQ(Command(CDocumentSaveAs::kSaveAsCommand), 1);
    EXPECT_TRUE(Showed(CDocumentSaveAs::kFieldInError));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(SpecOf("copy.SMP").Exists());
}

TEST_F(SampleFileCommandsTest, AnUntitledSampleSavesUnderTheNameItProposes)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(Command(CFileCommands::kNewSampleCommand), 1);
    ASSERT_EQ(Frame()->GetContainers().size(), 1u);
    CContainer* window = Frame()->GetContainers().front();
    EXPECT_TRUE(window->IsUntitled());
    // Its proposed name is its own file's, which no other window holds.
    const CFileSpec own = window->GetDocument()->GetFileSpec();

    std::string proposed;
    answerer.fileDialogSteps = [&](CShellFileDialog& dialog) {
        proposed = dialog.NameBox()->text().toStdString();
        if (QAbstractButton* accept = dialog.AcceptButton(); accept && accept->isEnabled())
            accept->click();
        else
            dialog.accept();
    };
    Command(1002);
    ASSERT_FALSE(proposed.empty());
    ASSERT_EQ(Frame()->GetContainers().size(), 1u);
    window = Frame()->GetContainers().front();
    const CFileSpec saved = window->GetDocument()->GetFileSpec();
    EXPECT_EQ(saved.GetFileName().ToUtf8(), proposed);
    EXPECT_EQ(saved, own);
    EXPECT_TRUE(saved.Exists());
    EXPECT_FALSE(window->IsUntitled());
    EXPECT_FALSE(Showed(CDocumentSaveAs::kOpenElsewhere));
}

TEST_F(SampleFileCommandsTest, ASamplesTubeAndDegasConditionsSaveAsStandAloneFiles)
{
    ASSERT_TRUE(started);
    WriteSample("whole.SMP", "whole");
    struct SCase {
        const char* name;
        const char* tag;
        std::uint16_t type;
    };
    for (const SCase& c : {SCase{"tube.STB", "SampTube", 1021}, SCase{"degas.DEG", "DgCond", 725}}) {
        SCOPED_TRACE(c.name);
        Open({"whole.SMP"});
        ASSERT_NE(WindowOf("whole.SMP"), nullptr);
        Frame()->ActivateContainer(WindowOf("whole.SMP"));
        const std::string sampleBytes = Bytes(Folder() / "whole.SMP");
        SaveActiveAs(SpecOf(c.name));
        ASSERT_TRUE(SpecOf(c.name).Exists());
        EXPECT_EQ(AttributeOf(SpecOf(c.name), 2).ToUtf8(), c.tag);
        EXPECT_EQ(AttributeOf(SpecOf(c.name), 1).ToUtf8(), "V01.00");
        // The new file takes the old window's place (which closes after the command); the
        // sample's own file is as it was.
        EXPECT_TRUE(QTest::qWaitFor([&] { return WindowOf("whole.SMP") == nullptr; }, 2000));
        CContainer* shown = WindowOf(c.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetDocument()->GetBlockId(), c.type);
        EXPECT_EQ(Bytes(Folder() / "whole.SMP"), sampleBytes);
        CloseWindow(shown);
    }
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

TEST_F(SampleFileCommandsTest, RefusedSaveAsTargetsAreToldAndNothingIsWritten)
{
    ASSERT_TRUE(started);
    WriteSample("mine.SMP", "mine");
    WriteSample("other.SMP", "other");
    Open({"mine.SMP", "other.SMP"});
    fs::create_directories(Folder() / "folder.SMP");
    struct SCase {
        const char* target;
        unsigned message;
        bool restricted;
    };
    const SCase kCases[] = {
        {"other.SMP", CDocumentSaveAs::kOpenElsewhere, false},          // shown in another window
        {"folder.SMP", CDocumentSaveAs::kNotWritten, false},            // cannot be written
        {"missing/new.SMP", 36506u, false},                            // no folder to write in: the folder is named
        {"method.MTH", CDocumentSaveAs::kSampleOnly, true},             // restricted user
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.target);
        answerer.shown.clear();
        const std::string before = Bytes(Folder() / c.target);
        Frame()->ActivateContainer(WindowOf("mine.SMP"));
        if (c.restricted)
            SetOption(kUserAccountsOption);
        SaveActiveAs(SpecOf(c.target));
        ClearOption(kUserAccountsOption);
        EXPECT_TRUE(Showed(c.message)) << (answerer.shown.empty() ? "" : answerer.shown.front());
        EXPECT_EQ(Bytes(Folder() / c.target), before);
        EXPECT_NE(WindowOf("mine.SMP"), nullptr);
    }

    // A restricted user still saves samples.
    SetOption(kUserAccountsOption);
    answerer.shown.clear();
    SaveActiveAs(SpecOf("copy.SMP"));
    ClearOption(kUserAccountsOption);
    EXPECT_TRUE(SpecOf("copy.SMP").Exists());
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

// Save As replaces the window with one over the new file: the user goes on in it as they
// were, maximised or at the old window's place, on the same page with the focus in the same
// field, and it is the active window, not the other sample's.
TEST_F(SampleFileCommandsTest, SaveAsLeavesTheUserInTheNewWindowAsTheOldOneWas)
{
    ASSERT_TRUE(started);
    Frame()->activateWindow();
    QApplication::setActiveWindow(Frame());
    WriteSample("mine.SMP", "mine");
    WriteSample("other.SMP", "other");
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "at its place");
        const std::string copy = maximised ? "max.SMP" : "placed.SMP";
        Open({"mine.SMP", "other.SMP"});
        CContainer* window = WindowOf("mine.SMP");
        ASSERT_NE(window, nullptr);
        Frame()->ActivateContainer(window);
        // The sample opens on its first report page; the user went to its own editor.
        window->SetView(0);
        const QRect placed(30, 20, 520, 400);
        if (maximised)
            window->GetSubWindow()->showMaximized();
        else
            window->GetSubWindow()->setGeometry(placed);
        auto* editor = dynamic_cast<CEmptyEditor*>(window->GetCurrentEditor());
        ASSERT_NE(editor, nullptr);
        QWidget* note = editor->note->GetWindow();
        ASSERT_NE(note, nullptr);
        note->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == note; }, 2000));

        // The file dialog takes the focus while it is up.
        const CFileSpec target = SpecOf(copy);
        FindDocumentSaveAs(*Frame())->SetFileChooser([target](CCoordSubset&) {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            return target;
        });
        EXPECT_EQ(Command(CDocumentSaveAs::kSaveAsCommand), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowOf("mine.SMP") == nullptr; }, 2000));
        QApplication::processEvents();
        CContainer* shown = WindowOf(copy);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Frame()->GetActiveContainer(), shown);
        EXPECT_EQ(shown->GetSubWindow()->isMaximized(), maximised);
        if (!maximised) {
            EXPECT_EQ(shown->GetSubWindow()->geometry(), placed);
        }
        EXPECT_EQ(shown->GetView(), 0);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(shown->isAncestorOf(focus));
        EXPECT_EQ(platform::ControlIdOf(focus), kNoteEdit);
        for (CContainer* open : Frame()->GetContainers())
            open->GetSubWindow()->showNormal();
        CloseWindow(shown);
        CloseWindow(WindowOf("other.SMP"));
    }
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
