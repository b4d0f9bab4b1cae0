// A method made by the method wizard in the started program, used as a lab user uses it:
// finished with the wizard's defaults, saved through its window's Save As (a method's
// title and the proposed name of its own file), then chosen in a new sample's Method
// combo, where it is listed once by its name beside the default method, and its
// conditions reach the sample without a message. The program folder is laid out as
// tools/run-demo lays it out: the shipped adsorptives in "param" and the libraries over it.
#include <QComboBox>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program/mainframe/FileCommands.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/tables/PressureTable.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"
#include "tests/app/entry/DemoProgramTest.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;
namespace fs = std::filesystem;

using WizardMethodInUseTest = DemoProgramTest;

TEST_F(WizardMethodInUseTest, AFinishedMethodIsSavedAsAMethodAndChosenByItsNameInANewSample)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();

    // The wizard's method saved through Save As: a method's title, the method's own file
    // name proposed; the user names it.
    SWizardMethod made;
    ASSERT_NO_FATAL_FAILURE(MakeWizardMethod("BET1.MTH", made));
    EXPECT_EQ(made.title.find(CStr(2667u).ToUtf8()), 0u) << made.title;
    EXPECT_EQ(made.proposed, made.proposal.GetFileName().ToUtf8());
    EXPECT_NE(made.proposed.find(".MTH"), 0u) << "a name before the extension";
    const fs::path saved = fixture / "param" / "BET1.MTH";
    ASSERT_TRUE(fs::exists(saved)) << (answerer.shown.empty() ? "" : answerer.shown.front());
    // Listed by its name: the identifier placeholder of a method names its own file.
    {
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(saved.string())), SHubCode(), CSubsetFile::kModeReadOnly);
        ASSERT_TRUE(file.IsDirectoryRead());
        EXPECT_EQ(file.GetAttribute(FileAttrId::Description).ToUtf8(), "BET1");
    }

    // A new sample lists the default method and the new one, each once, and takes the
    // new method's conditions without a message.
    Command(CFileCommands::kNewSampleCommand);
    CContainer* sampleWindow = WindowOfType(CGasAdsSample::kTypeId);
    ASSERT_NE(sampleWindow, nullptr);
    ShowSampleForm(*sampleWindow);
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

}  // namespace VESTRA_TEST_FILE
