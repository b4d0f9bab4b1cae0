// The started program's method-wizard command (1300) opens the gas method wizard in the
// main frame's window area; the fresh program folder has no Methods library, so the
// wizard tells the user (3084), shows no page and goes again.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>

#include "app/program/mainframe/ProgramMainFrame.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/entry/StartedProgram.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace started_program;

class MethodWizardCommandTest : public StartedProgramTest {
protected:
    MethodWizardCommandTest() { Start(); }
    ~MethodWizardCommandTest() override
    {
        if (started)
            app.ExitInstance();
        started = false;
        // The start registered the program's document types: the later tests find the
        // registry as it was.
        ClearDocumentTypes();
        for (const auto& [id, type] : savedTypes)
            RegisterDocumentType(id, type.factory, type.rank);
    }

    const std::map<std::uint16_t, SDocumentType> savedTypes = GetDocumentTypes();
};

TEST_F(MethodWizardCommandTest, MenuCommandOpensTheGasMethodWizard)
{
    ASSERT_TRUE(started);
    answerer.shown.clear();
    Command(CProgramMainFrame::kMethodWizardCommand);
    QPointer<CGasMethodWizard> wizard;
    for (QMdiSubWindow* sub : Frame()->GetMdiArea()->subWindowList())
        if (auto* found = dynamic_cast<CGasMethodWizard*>(sub->widget()))
            wizard = found;
    ASSERT_FALSE(wizard.isNull()) << "the command made the gas method wizard";
    EXPECT_TRUE(wizard->GetPages().empty());
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_EQ(answerer.shown.front(), CStr(3084u).ToUtf8());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wizard.isNull(); }, 2000)) << "the empty wizard goes";
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
