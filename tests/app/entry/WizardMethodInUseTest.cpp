// A method made by the method wizard in the started program, used as a lab user uses it:
// finished with the wizard's defaults, saved through its window's Save As (a method's
// title and the proposed name of its own file), then chosen in a new sample's Method
// combo, where it is listed once by its name beside the default method, and its
// conditions reach the sample without a message. The program folder is laid out as
// tools/run-demo lays it out: the shipped adsorptives in "param" and the libraries over it.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/FileCommands.h"
#include "app/program/mainframe/ProgramMainFrame.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/tables/PressureTable.h"
#include "storage/subsystem/FileSubsystem.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "sample/method/gui/MethodView.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/Libraries.h"
#include "storage/subset/SubsetFile.h"
#include "tests/app/entry/StartedProgram.h"
#include "tests/support/DemoProgramFolder.h"

namespace {

using namespace started_program;
namespace fs = std::filesystem;

class WizardMethodInUseTest : public StartedProgramTest {
protected:
    WizardMethodInUseTest()
    {
        demo_folder::MakeDemoProgramFolder(fixture.Executable().parent_path());
        // The libraries are looked for once a process: this program's, not an earlier test's.
        NLibraries::ClearLibraries();
        Start();
    }
    ~WizardMethodInUseTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        NLibraries::ClearLibraries();
        // The start registered the program's document types: the later tests find the
        // registry as it was.
        ClearDocumentTypes();
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
    }

    CGasMethodWizard* Wizard() const
    {
        for (QMdiSubWindow* sub : Frame()->GetMdiArea()->subWindowList())
            if (auto* wizard = dynamic_cast<CGasMethodWizard*>(sub->widget()))
                return wizard;
        return nullptr;
    }
    static void ClickNext(CGasMethodWizard& wizard, std::size_t page)
    {
        auto* view = static_cast<CMethodView*>(wizard.GetPages().at(page));
        auto* next = qobject_cast<QAbstractButton*>(view->GetDlgItem(CMethodView::kNextId));
        ASSERT_NE(next, nullptr);
        next->click();
    }
    CContainer* WindowOfType(std::uint16_t type) const
    {
        for (CContainer* window : Frame()->GetContainers())
            if (window->GetDocument() && window->GetDocument()->GetBlockId() == type)
                return window;
        return nullptr;
    }
    static QComboBox* MethodCombo(CContainer& window)
    {
        for (auto* editor : window.findChildren<CGasAdsSimpleSampleEditor*>())
            if (auto* combo = qobject_cast<QComboBox*>(editor->GetDlgItem(CGasAdsSimpleSampleEditor::kMethodCombo)))
                return combo;
        return nullptr;
    }
    static std::vector<std::string> Items(const QComboBox& combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i).toStdString());
        return items;
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
};

TEST_F(WizardMethodInUseTest, AFinishedMethodIsSavedAsAMethodAndChosenByItsNameInANewSample)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();

    // The wizard with its first answers: material 0, nitrogen, every report it offers.
    Command(CProgramMainFrame::kMethodWizardCommand);
    QPointer<CGasMethodWizard> wizard = Wizard();
    ASSERT_FALSE(wizard.isNull());
    ASSERT_EQ(wizard->GetPages().size(), 2u) << (answerer.shown.empty() ? "" : answerer.shown.front());
    ClickNext(*wizard, 0);
    ClickNext(*wizard, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 2000)) << "the wizard closes";
    CContainer* methodWindow = WindowOfType(CGasAdsMethod::kTypeId);
    ASSERT_NE(methodWindow, nullptr);
    ASSERT_TRUE(methodWindow->IsUntitled());
    const CFileSpec proposal = methodWindow->GetDocument()->GetFileSpec();

    // Save As: a method's title, the method's own file name proposed; the user names it.
    std::string title, proposed;
    answerer.fileDialogSteps = [&](CShellFileDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        proposed = dialog.NameBox()->text().toStdString();
        dialog.NameBox()->setText(QStringLiteral("BET1.MTH"));
        if (QAbstractButton* accept = dialog.AcceptButton(); accept && accept->isEnabled())
            accept->click();
        else
            dialog.accept();
    };
    Frame()->ActivateContainer(methodWindow);
    Command(CDocumentSaveAs::kSaveAsCommand);
    answerer.fileDialogSteps = nullptr;
    EXPECT_EQ(title.find(CStr(2667u).ToUtf8()), 0u) << title;
    EXPECT_EQ(proposed, proposal.GetFileName().ToUtf8());
    EXPECT_NE(proposed.find(".MTH"), 0u) << "a name before the extension";
    const fs::path saved = fixture / "param" / "BET1.MTH";
    ASSERT_TRUE(fs::exists(saved)) << (answerer.shown.empty() ? "" : answerer.shown.front());
    // Listed by its name: the identifier placeholder of a method names its own file.
    {
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(saved.string())), SHubCode(), CSubsetFile::kModeReadOnly);
        ASSERT_TRUE(file.IsDirectoryRead());
        EXPECT_EQ(file.GetAttribute(FileAttrId::Description).ToUtf8(), "BET1");
    }
    methodWindow = WindowOfType(CGasAdsMethod::kTypeId);
    ASSERT_NE(methodWindow, nullptr);
    CloseWindow(methodWindow);

    // A new sample lists the default method and the new one, each once, and takes the
    // new method's conditions without a message.
    Command(CFileCommands::kNewSampleCommand);
    CContainer* sampleWindow = WindowOfType(CGasAdsSample::kTypeId);
    ASSERT_NE(sampleWindow, nullptr);
    QComboBox* combo = MethodCombo(*sampleWindow);
    ASSERT_NE(combo, nullptr);
    const std::string defaultMethod = CStr(1833u).ToUtf8();
    std::vector<std::string> items = Items(*combo);
    EXPECT_EQ(std::count(items.begin(), items.end(), defaultMethod), 1) << combo->itemText(0).toStdString();
    EXPECT_EQ(std::count(items.begin(), items.end(), "BET1"), 1);
    EXPECT_EQ(combo->currentText().toStdString(), defaultMethod);

    combo->setCurrentIndex(combo->findText(QStringLiteral("BET1")));
    QApplication::processEvents();
    EXPECT_TRUE(answerer.shown.empty()) << answerer.shown.front();
    auto* sample = dynamic_cast<CGasAdsSample*>(sampleWindow->GetDocument());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->GetSmpInfo()->m_methodName.ToUtf8(), "BET1");
    // Material 0 with nitrogen: the wizard's pressure table, up to saturation and back.
    EXPECT_GT(sample->GetAnalysisCond()->PressureTable.GetCount(), 5);
    combo = MethodCombo(*sampleWindow);
    ASSERT_NE(combo, nullptr);
    items = Items(*combo);
    EXPECT_EQ(std::count(items.begin(), items.end(), "BET1"), 1);
    EXPECT_EQ(combo->currentText().toStdString(), "BET1");
}

}  // namespace
