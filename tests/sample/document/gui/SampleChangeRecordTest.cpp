// The change record of a sample window under the audit rule (option flag 8): a save that
// changes no stored value adds nothing to the sample log, even when the user's active
// units changed in between and every shown text reads differently.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "conditions/ConditionsLibrary.h"
#include "core/data/TypeRegistry.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsType.h"
#include "isotherm/IsothermLibrary.h"
#include "sample/SampleLibrary.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/document/gui/GasAdsSimpleSampleEditor.h"
#include "sample/document/gui/SampleChangeRecord.h"
#include "sample/log/SampleLog.h"
#include "sample/meta/DescribeSection.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeEditorMakers.h"
#include "storage/gui/container/Container.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

// A sample whose document window shows the simple layout.
class CRecordedSample : public CGasAdsSample {
public:
    using CGasAdsSample::CGasAdsSample;
    // Returns 1 only when there is a container and the simple editor really opened in it. A null
    // container gives 0 before anything is dereferenced.
    int CreateBasicEditor(CContainer* container) override
    {
        return container && OpenGasAdsSimpleEditor(*this, container) ? 1 : 0;
    }
};

class SampleChangeRecordTest : public sample_document_test::SampleDocumentTest {
protected:
    // The logger is swapped in the initializer list, so everything the body installs already
    // reports to the test's logger. The saved member is declared last, which means area and record
    // exist by the time the body uses them.
    SampleChangeRecordTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, record));
        InstallSampleTubeEditorMakers();
        InstallDegasCondEditorMakers();
        RegisterIsothermLibrary();
        RegisterConditionsLibrary();
        RegisterSampleLibrary();
        // Has to come before the lookup of CGasAdsSample's description below, whose result is
        // registered a second time under the test class.
        RegisterGasAdsSampleDescriptions();
        InstallSampleDocumentTest();
        InstallSampleChangeRecord();
        // The test's document class is described as the sample it is.
        RegisterTypeDescription(std::type_index(typeid(CRecordedSample)),
                                FindTypeDescription(std::type_index(typeid(CGasAdsSample))));
        RegisterSectionChangeRecord<CRecordedSample>();
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
        // The option is state outside the fixture and would outlast it, so the destructor clears
        // it again.
        SetOption(8);
    }
    // Teardown runs against the set-up: windows and document go while the MDI area is still
    // registered, and the saved logger returns last, so messages raised on the way still reach the
    // test's record.
    ~SampleChangeRecordTest() override
    {
        ClearOption(8);
        CloseWindows();
        SetViewFrameMdiArea(nullptr);
        GetBaseUnits().RestoreDefaults();
        CLogger::Replace(m_savedLogger);
    }

    // The windows go before the document they show.
    void CloseWindows()
    {
        // The list is a copy, so deleting a subwindow, which takes it out of the area, does not
        // disturb the loop.
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        // Objects released with deleteLater are not sure to go in processEvents alone, so their
        // delete events are sent explicitly. Repeating the round catches deletions that post
        // further ones.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        sample.reset();
    }

    // A saved sample in its window; the window holds the description it opened with.
    CContainer* OpenSaved()
    {
        // A test may call this more than once. The window of the earlier round must be gone before
        // its sample is replaced, or it would show a destroyed document.
        CloseWindows();
        sample = std::make_unique<CRecordedSample>(Manager(), Spec("s.SMP"), 4);
        sample->PostOpen(false);
        // Both values are set before the save and before the window exists, so they belong to the
        // starting state and do not count as changes later.
        sample->GetSampleTube()->GetTubeData().SetBlankFreeSpaces(1.0, 2.0);
        sample->GetDegasCond()->evacTime.SetRawValue(30.0);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        auto* window = new CContainer(sample.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        QApplication::processEvents();
        return window->GetEditors().empty() ? nullptr : window;
    }

    QMdiArea area;
    std::unique_ptr<CRecordedSample> sample;
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

// Every unit type the user may switch shows its values in another of its units.
int SwitchEveryUnit()
{
    int switched = 0;
    for (const CUnitsType* type : GetAllUnitTypes()) {
        const std::uint16_t active = GetBaseUnits().GetActiveChoice(*type);
        // A type without units, or with just one, has nothing to switch to.
        if (active == kNoUnitsChoice || active == kSingleUnitsChoice)
            continue;
        for (const SUnitsChoice& choice : type->GetChoices()) {
            // Takes the first choice that is not active: with choices 1, 2 and 3 and 1 active, it
            // sets 2 and stops.
            if (choice.id != active) {
                GetBaseUnits().SetActiveChoice(*type, choice.id);
                // Counts a switch only after reading the active choice back, so a result above 0
                // proves that units really changed.
                switched += GetBaseUnits().GetActiveChoice(*type) != active ? 1 : 0;
                break;
            }
        }
    }
    return switched;
}

TEST_F(SampleChangeRecordTest, ASaveWithoutChangedValuesRecordsNothing)
{
    struct Case {
        const char* name;
        bool switchUnits;
    };
    for (const Case& c : {Case{"nothing changed", false}, Case{"a change of units alone", true}}) {
        SCOPED_TRACE(c.name);
        CContainer* window = OpenSaved();
        ASSERT_NE(window, nullptr);
        const std::size_t entriesBefore = sample->GetSampleLog()->GetCount();
        // The switch comes after the window has opened, so the texts before and after the save
        // differ although the raw values are equal. A record that compared texts would add an
        // entry here.
        if (c.switchUnits) {
            ASSERT_GT(SwitchEveryUnit(), 0);
        }
        // Marked by hand, since no value was edited and the window still has to carry out a save.
        window->GetEditors().front()->SetModified(true);
        EXPECT_TRUE(window->Save(false));
        EXPECT_EQ(sample->GetSampleLog()->GetCount(), entriesBefore)
            << (sample->GetSampleLog()->GetCount() > entriesBefore
                    ? sample->GetSampleLog()->GetEntries().back().GetText().ToUtf8()
                    : std::string());
        // Puts the units back for the next round. If an assertion leaves the test early, the
        // fixture's destructor does the same.
        GetBaseUnits().RestoreDefaults();
    }
}

TEST_F(SampleChangeRecordTest, AChangedValueIsRecordedInTheUnitsShownAtTheSave)
{
    CContainer* window = OpenSaved();
    ASSERT_NE(window, nullptr);
    const std::size_t entriesBefore = sample->GetSampleLog()->GetCount();
    ASSERT_GT(SwitchEveryUnit(), 0);
    // The file holds 30.0 from OpenSaved, so this is the one stored value that differs at the
    // save.
    sample->GetDegasCond()->evacTime.SetRawValue(45.0);
    window->GetEditors().front()->SetModified(true);
    EXPECT_TRUE(window->Save(false));
    ASSERT_EQ(sample->GetSampleLog()->GetCount(), entriesBefore + 1);
    const std::string entry = sample->GetSampleLog()->GetEntries().back().GetText().ToUtf8();
    EXPECT_NE(entry.find(CStr(8651u).ToUtf8()), std::string::npos) << entry;  // the degas heading
    EXPECT_EQ(entry.find(CStr(8650u).ToUtf8()), std::string::npos) << entry;  // the tube did not change
    // Formatted after the switch, so the expected text is in the new units. Trimming drops any
    // padding, and the search then depends on the value's text alone.
    CStr shown = sample->GetDegasCond()->evacTime.GetFormatter().Format(45.0);
    shown.Trim();
    EXPECT_NE(entry.find(shown.ToUtf8()), std::string::npos) << entry;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
