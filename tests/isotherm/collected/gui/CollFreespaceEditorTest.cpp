// The collected data's free-space page on its real layouts: the type buttons each layout
// and each state of the readings offer, the program options that decide the nonideality
// controls, the measured texts, the gas property file, one recalculation per change, and
// cancelling in a document window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "conditions/collfreespace/GasCollFreespace.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/gui/CollFreespaceEditorOpener.h"
#include "isotherm/collected/gui/GasCollFreespaceEditor.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "platform/gui/WindowText.h"
#include "storage/gui/container/Container.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using collpot_editors::CCaughtMessages;
using collpot_editors::CFlagSection;
using Page = CGasCollFreespaceEditor;

// The page with the property file chosen by the test in place of the file selector, and
// a count of its hook.
class CTestPage : public CGasCollFreespaceEditor {
public:
    using CGasCollFreespaceEditor::CGasCollFreespaceEditor;
    CStr propertyFile;
    int hookCalls = 0;

protected:
    void OnFreeSpaceChanged() override { ++hookCalls; }
    bool ChoosePropertyFile(bool, CStr& path) override
    {
        path = propertyFile;
        return !path.IsEmpty();
    }
};

// Hears once per recalculation of the isotherm.
class CCountingListener : public ICollectedDataListener {
public:
    int OnCollectedDataChanged(CGasAdsCollectedData&) override { return ++heard; }
    int heard = 0;
};

// A gas property file with two temperatures and the pressure lines given.
std::string PropertyFile(const std::string& header, const std::string& pressures)
{
    std::string text = header + "\n";
    if (header == "FPIv7")
        text += "number_of_atoms 2\n";
    text += "MW 28.0134\nMFC 0.98\nKalrez 0\nHSD 0.386\nTC 1.4\n";
    if (header == "FPIv7")
        text += "specific_heat_capacity 1.04\n";
    text += "Tcrit 126.19\nPcrit 25450\nTtrip 63.15\nPtrip 94\n"
            "temperature 77.35 300\npsat 760 0\npsub 0 0\ngamma 1.4 1.4\nvliquid 34.7 0\n" +
            pressures;
    return text;
}
const char kRising[] = "100 0.99 0.9999\n200 0.98 0.9998\n";
const char kFalling[] = "200 0.99 0.9999\n100 0.98 0.9998\n";

class CollFreespaceEditorTest : public condition_pages::CPageTest {
protected:
    CollFreespaceEditorTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CCaughtMessages>(shown));
        std::filesystem::create_directories(folder);
        MakeData({});
    }
    // The page edits the collected data: the frame that owns it goes first.
    ~CollFreespaceEditorTest() override
    {
        delete frame;
        frame = nullptr;
        CLogger::Replace(m_savedLogger);
        std::filesystem::remove_all(folder);
    }

    // The data of a run that has started (the page's choices are the user's then), or of
    // none yet.
    void MakeData(const std::vector<std::int32_t>& flags, bool started = true)
    {
        delete frame;
        frame = nullptr;
        data.reset();
        sample = std::make_unique<CFlagSection>(flags);
        data = std::make_unique<CGasAdsCollectedData>(sample.get(), reports.List());
        if (started)
            data->SetStartStamp(CTimeStamp());
        data->AddListener(&listener);
    }
    CGasCollFreespace& Block() { return data->GetFreeSpaceBlock(); }
    void Open(bool withHub = false)
    {
        NewFrame();
        page = new CTestPage(Block().GetEditorTemplateId(), *data, frame, withHub ? &hub : nullptr,
                             withHub ? file : CFileSpec());
        ASSERT_TRUE(testgui::ShowActive(frame));
        listener.heard = 0;
    }
    bool Shown(int id) const { return Control(*page, id) && !Control(*page, id)->isHidden(); }
    QString Caption(int id) const { return platform::GetWindowText(Control(*page, id)); }
    CStr WriteFile(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return CStr::FromUtf8((folder / name).string());
    }
    std::vector<std::string> TakeShown()
    {
        std::vector<std::string> taken;
        taken.swap(*shown);
        return taken;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vestra-freespace-page-" + std::to_string(::getpid()));
    SSampleReports reports;
    std::unique_ptr<CFlagSection> sample;
    std::unique_ptr<CGasAdsCollectedData> data;
    CCountingListener listener;
    CTestPage* page = nullptr;
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

// Offset models: eight types, no warm value; a cold value beyond 10 belongs to another
// model and is cleared when the page opens.
TEST_F(CollFreespaceEditorTest, TheOffsetLayoutClearsAColdValueBeyondTen)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        double stored, opened;
    } cases[] = {{-12.0, 0.0}, {10.5, 0.0}, {-9.5, -9.5}};
    for (const auto& c : cases) {
        MakeData({1031});
        Block().EnteredColdFreeSpace.SetRawValue(c.stored);
        Open();
        EXPECT_EQ(page->GetTemplateId(), 5462);
        EXPECT_EQ(Block().EnteredColdFreeSpace.GetValue(), c.opened) << c.stored;
        EXPECT_EQ(page->GetTypeGroup()->GetButtons().size(), 8u);
        for (int id : {Page::kWarmEdit, Page::kMeasuredWarmText, Page::kTableButton, Page::kLoadButton})
            EXPECT_EQ(Control(*page, id), nullptr) << id;
    }
    // The bare offset takes -10 to 10 only.
    Enter(*page, Page::kColdEdit, "-3.25", 102);
    EXPECT_EQ(Block().EnteredColdFreeSpace.GetValue(), -3.25);
    Enter(*page, Page::kColdEdit, "10.5", 102);
    EXPECT_EQ(Block().EnteredColdFreeSpace.GetValue(), -3.25);
}

// Values handed over with the conditions (preset) are measured values of their own kind:
// their button stands in for the measured one. The measured one needs both readings; the
// preset one stands without them (the analyser measures nothing with a preset pair), also
// in a stored file, which knows the hand-over by its type alone.
TEST_F(CollFreespaceEditorTest, PresetConditionsOfferTheirOwnButton)
{
    const struct {
        EnumFreeSpaceType handedOver;
        bool bothMeasured;
        bool measuredShown, measuredEnabled, presetShown, presetEnabled;
        bool stored = false;  // the type read from a file: no hand-over in this session
    } cases[] = {
        {EnumFreeSpaceType::MeasuredPreset, true, false, false, true, true},
        {EnumFreeSpaceType::Measured, true, true, true, false, false},
        {EnumFreeSpaceType::Measured, false, true, false, false, false},
        {EnumFreeSpaceType::MeasuredPreset, false, false, false, true, true},
        {EnumFreeSpaceType::MeasuredPreset, false, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        MakeData({});
        if (c.stored)
            Block().FreeSpaceType = c.handedOver;
        else
            Block().SetConditions(c.handedOver, 20.0, 30.0, 6.2e-05, 0.0);
        Block().WarmMeasuredState = 1;
        Block().ColdMeasuredState = c.bothMeasured ? 1 : 0;
        Open();
        EXPECT_EQ(Shown(100), c.measuredShown);
        EXPECT_EQ(Enabled(*page, 100), c.measuredEnabled);
        EXPECT_EQ(Shown(101), c.presetShown);
        EXPECT_EQ(Enabled(*page, 101), c.presetEnabled);
        // Quasi-equilibrium is no choice after the analysis; calculated needs the sample's tube.
        EXPECT_FALSE(Shown(103));
        EXPECT_FALSE(Enabled(*page, 104));
    }
}

// Opening the page after a run changes no byte, whether the sample's holders answer or
// not: the type stays the one the run used, which the report header names (a measured run
// one value short reads "entered (not measured by the run)", a preset run "preset values").
TEST_F(CollFreespaceEditorTest, OpeningThePageKeepsTheTypeTheRunUsed)
{
    const struct {
        EnumFreeSpaceType type;
        bool coldMeasured, answered;
        EnumFreeSpaceType opened;
    } cases[] = {
        {EnumFreeSpaceType::Measured, false, true, EnumFreeSpaceType::Measured},
        {EnumFreeSpaceType::MeasuredPreset, false, true, EnumFreeSpaceType::MeasuredPreset},
        {EnumFreeSpaceType::Measured, true, true, EnumFreeSpaceType::Measured},
        {EnumFreeSpaceType::Measured, false, false, EnumFreeSpaceType::Measured},
        {EnumFreeSpaceType::Calculated, false, true, EnumFreeSpaceType::Calculated},
    };
    for (const auto& c : cases) {
        MakeData({});
        Block().FreeSpaceType = c.type;
        Block().WarmMeasuredState = 1;
        Block().ColdMeasuredState = c.coldMeasured ? 1 : 0;
        LockWith(c.answered ? 8 : 0);
        Open(true);
        EXPECT_EQ(Block().FreeSpaceType, c.opened) << static_cast<int>(c.type) << c.coldMeasured << c.answered;
        delete frame;
        frame = nullptr;
        document.reset();
    }
}

// Before a run the page shows the free space the run will take from the analysis
// conditions: a measured type stays measured, even with an answering hub, and every choice
// and value is greyed with its reason; once a run has started they are the user's.
TEST_F(CollFreespaceEditorTest, BeforeARunThePageShowsTheConditionsGreyedWithTheReason)
{
    const QString reason = QStringLiteral("Set by the analysis conditions until a run starts: the run takes its p°, "
                                          "temperature and free space from them.");
    const int fields[] = {100, 102, 104, Page::kWarmEdit, Page::kColdEdit, Page::kTableButton, Page::kFactorButton};
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "started" : "before a run");
        MakeData({7172, CGasCollFreespace::kOptionNonidealityFactor}, started);
        Block().FreeSpaceType = EnumFreeSpaceType::Measured;
        LockWith(8);
        Open(true);
        EXPECT_EQ(Block().FreeSpaceType, EnumFreeSpaceType::Measured);
        for (int id : fields) {
            ASSERT_NE(Control(*page, id), nullptr) << id;
            EXPECT_EQ(Control(*page, id)->toolTip(), started ? QString() : reason) << id;
            if (!started) {
                EXPECT_FALSE(Enabled(*page, id)) << id;
            }
        }
        if (started) {
            EXPECT_TRUE(Enabled(*page, 102));
            // Entered is the user's choice; it opens the values.
            Click(*page, 102);
            EXPECT_EQ(Block().FreeSpaceType, EnumFreeSpaceType::Entered);
            EXPECT_TRUE(Enabled(*page, Page::kWarmEdit));
        }
        // Loading again (a unit change, a recalculation) keeps them so.
        page->LoadFields();
        EXPECT_EQ(Enabled(*page, Page::kColdEdit), started);
        delete frame;
        frame = nullptr;
        document.reset();
    }
}

// The program that made the file decides between which corrections the user may choose.
TEST_F(CollFreespaceEditorTest, ProgramOptionsDecideTheNonidealityControls)
{
    const std::vector<int> choice{Page::kTableButton, Page::kFactorButton};
    const std::vector<int> fileControls{Page::kCorrectionCheck, Page::kFileNameText, Page::kLoadButton,
                                        Page::kSaveButton, Page::kFileLabel};
    const struct {
        std::vector<std::int32_t> flags;
        bool choiceShown, fileShown, factorShown;
    } cases[] = {
        {{7172, 7181}, true, true, true},
        {{7181}, false, false, true},
        {{7172}, false, true, false},
        {{}, false, false, false},
    };
    for (const auto& c : cases) {
        MakeData(c.flags);
        Open();
        for (int id : choice)
            EXPECT_EQ(Shown(id), c.choiceShown) << id;
        for (int id : fileControls)
            EXPECT_EQ(Shown(id), c.fileShown) << id;
        EXPECT_EQ(Shown(Page::kFactorEdit), c.factorShown);
    }
}

TEST_F(CollFreespaceEditorTest, UnmeasuredValuesReadDashes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Open();
    const QString dashes = QString::fromUtf16(Page::kUnmeasured);
    EXPECT_EQ(dashes, QString("    ---  "));
    EXPECT_EQ(Caption(Page::kMeasuredColdText), ToQString(CStr(LoadFormat(8186) % L"    ---  ")));
    EXPECT_EQ(Caption(Page::kMeasuredWarmText), ToQString(CStr(LoadFormat(8185) % L"    ---  ")));

    // The analyser reports the cold value (less the port volume, here none).
    data->SetMeasuredColdFreeSpace(40.0, 0);
    page->LoadFields();
    EXPECT_TRUE(Caption(Page::kMeasuredColdText).contains("40.0")) << Caption(Page::kMeasuredColdText).toStdString();
    EXPECT_TRUE(Caption(Page::kMeasuredWarmText).contains(dashes));

    MakeData({1031});
    Open();
    EXPECT_EQ(Caption(Page::kMeasuredColdText), dashes);
}

// A file read whole replaces the collected data's table and is named; one that is refused
// leaves table and name as they were and says why.
TEST_F(CollFreespaceEditorTest, ARefusedPropertyFileLeavesTheTableAsItWas)
{
    MakeData({7172, 7181});
    Block().NonidealitySwitch = 0;
    Open();
    ASSERT_TRUE(data->GetCompressibilityTable().IsEmpty());
    EXPECT_FALSE(Enabled(*page, Page::kSaveButton));

    const CStr good = WriteFile("Good.FPI", PropertyFile("FPIv7", kRising));
    page->propertyFile = good;
    Click(*page, Page::kLoadButton);
    EXPECT_TRUE(TakeShown().empty());
    ASSERT_FALSE(data->GetCompressibilityTable().IsEmpty());
    EXPECT_EQ(data->GetPropertyFileName(), good);
    EXPECT_EQ(Caption(Page::kFileNameText), QString("Good.FPI"));
    EXPECT_TRUE(Enabled(*page, Page::kSaveButton));
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(page->hookCalls, 1);
    const SGasPropertyData before = data->GetCompressibilityTable().GetData();

    const CStr falling = WriteFile("Falling.FPI", PropertyFile("FPIv7", kFalling));
    page->propertyFile = falling;
    Click(*page, Page::kLoadButton);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"The pressures in " + falling.ToUtf8() +
                                                    " do not rise from line to line."});
    EXPECT_EQ(data->GetPropertyFileName(), good);
    const SGasPropertyData& after = data->GetCompressibilityTable().GetData();
    ASSERT_EQ(after.pressures.GetCount(), before.pressures.GetCount());
    for (unsigned i = 0; i < after.pressures.GetCount(); ++i)
        EXPECT_EQ(after.pressures[i], before.pressures[i]) << i;
    EXPECT_EQ(Caption(Page::kFileNameText), QString("Good.FPI"));
    EXPECT_EQ(listener.heard, 1);

    // An older file is read whole: taken, with a warning.
    const CStr older = WriteFile("Older.FPI", PropertyFile("FPIv6", kRising));
    page->propertyFile = older;
    Click(*page, Page::kLoadButton);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{older.ToUtf8() +
                                                    " was written by an older version; its constants were taken as "
                                                    "they are."});
    EXPECT_EQ(data->GetPropertyFileName(), older);
    EXPECT_EQ(listener.heard, 2);
}

// Each change on the page recalculates the isotherm once and then calls the hook.
TEST_F(CollFreespaceEditorTest, EveryChangeRecalculatesTheIsothermOnce)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    MakeData({7172, 7181});
    Block().FreeSpaceType = EnumFreeSpaceType::Calculated;
    Block().NonidealitySwitch = 0;
    Open();
    EXPECT_FALSE(Enabled(*page, Page::kColdEdit));

    Click(*page, 102);
    EXPECT_EQ(Block().FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_EQ(listener.heard, 1);
    ASSERT_TRUE(Enabled(*page, Page::kColdEdit));
    Enter(*page, Page::kColdEdit, "25", Page::kWarmEdit);
    EXPECT_EQ(Block().EnteredColdFreeSpace.GetValue(), 25.0);
    EXPECT_EQ(listener.heard, 2);
    Click(*page, Page::kFactorButton);
    EXPECT_EQ(Block().NonidealitySwitch, 1);
    EXPECT_EQ(listener.heard, 3);
    ASSERT_TRUE(Enabled(*page, Page::kFactorEdit));
    Enter(*page, Page::kFactorEdit, "0.0001", Page::kColdEdit);
    EXPECT_EQ(Block().NonidealityFactor.GetValue(), 0.0001);
    EXPECT_EQ(listener.heard, 4);
    Click(*page, Page::kTableButton);
    Click(*page, Page::kCorrectionCheck);
    EXPECT_EQ(data->GetCompressibilityContainer().useFSCorrection, 1);
    EXPECT_EQ(listener.heard, 6);
    EXPECT_EQ(page->hookCalls, 6);
}

// Leaving the factor that the analysis adsorptive corrects with is worth a word.
TEST_F(CollFreespaceEditorTest, TheTableInsteadOfTheAdsorptivesFactorIsWarnedAbout)
{
    for (const auto correction : {CAdsorptiveDataSubset::eCorrectionByNonidealityFactor,
                                  CAdsorptiveDataSubset::eCorrectionFromCompressibility}) {
        CAdsorptiveDataSubset adsorptive(nullptr, CAdsorptiveDataSubset::kFileBlockId, CStr(u"N2"));
        adsorptive.GetData().compressibilityCorrection = correction;
        MakeData({7172, 7181});
        data->SetAdsorptive(&adsorptive);
        Block().NonidealitySwitch = 1;
        Open();
        Click(*page, Page::kTableButton);
        EXPECT_EQ(Block().NonidealitySwitch, 0);
        const std::vector<std::string> expected =
            correction == CAdsorptiveDataSubset::eCorrectionByNonidealityFactor
                ? std::vector<std::string>{CStr(6621u).ToUtf8()}
                : std::vector<std::string>{};
        EXPECT_EQ(TakeShown(), expected);
        Click(*page, Page::kFactorButton);
        EXPECT_TRUE(TakeShown().empty());
        delete frame;
        frame = nullptr;
        data->SetAdsorptive(nullptr);
    }
}

TEST_F(CollFreespaceEditorTest, TheRestrictedModeOffersTheCalculableTypes)
{
    MakeData({1031});
    Block().WarmMeasuredState = Block().ColdMeasuredState = 1;
    Open();
    page->RestrictTypeButtons();
    for (int id : {100, 101, 103, 106})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    for (int id : {102, 104, 105, 107})
        EXPECT_TRUE(Enabled(*page, id)) << id;
}

// ---- In a document window --------------------------------------------------------------------

class CDocument : public CFlagSection {
public:
    using CFlagSection::CFlagSection;
    int CreateEditors(CContainer* container) override
    {
        new ::Editor(5216, container, nullptr);
        return 1;
    }
};

class CollFreespaceWindowTest : public CollFreespaceEditorTest {
protected:
    CollFreespaceWindowTest()
    {
        SetViewFrameMdiArea(&area);
        area.resize(1100, 800);
        testgui::ShowActive(&area);
        sampleDocument = std::make_unique<CDocument>(std::vector<std::int32_t>{});
        window = new CContainer(sampleDocument.get(), false);
        EXPECT_TRUE(window->CreateFrame());
    }
    ~CollFreespaceWindowTest() override
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetViewFrameMdiArea(nullptr);
    }

    QMdiArea area;
    std::unique_ptr<CDocument> sampleDocument;
    CContainer* window = nullptr;
};

// The page opens once over its block; cancelling gives back the block, the gas property
// table and its file name as they were when it opened, and recalculates.
TEST_F(CollFreespaceWindowTest, ThePageOpensOnceAndCancelRestoresWhatItChanged)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    MakeData({7172, 7181, 7182});
    Block().EnteredColdFreeSpace.SetRawValue(20.0);
    Block().NonidealitySwitch = 0;
    ASSERT_TRUE(OpenCollFreespaceEditor(*data, *window, nullptr, CFileSpec()));
    ASSERT_TRUE(OpenCollFreespaceEditor(*data, *window, nullptr, CFileSpec()));
    ASSERT_EQ(window->GetChildCount(), 1);
    CContainer* child = window->GetChild(0);
    auto* opened = dynamic_cast<CGasCollFreespaceEditor*>(child->GetCurrentEditor());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetTemplateId(), 5461);

    Click(*opened, 102);
    Enter(*opened, Page::kColdEdit, "25", Page::kWarmEdit);
    ASSERT_EQ(Block().EnteredColdFreeSpace.GetValue(), 25.0);
    Click(*opened, Page::kCorrectionCheck);
    ASSERT_EQ(data->GetCompressibilityContainer().useFSCorrection, 1);
    CGasCompressibilityTable loaded;
    ASSERT_EQ(loaded.Load(WriteFile("Good.FPI", PropertyFile("FPIv7", kRising))), 0);
    data->GetCompressibilityTable() = loaded;
    data->SetPropertyFileName(CStr(u"Good.FPI"));
    listener.heard = 0;

    // What the child window does when the user discards the changes.
    opened->RevertChanges();
    EXPECT_EQ(Block().EnteredColdFreeSpace.GetValue(), 20.0);
    EXPECT_EQ(data->GetCompressibilityContainer().useFSCorrection, 0);
    EXPECT_TRUE(data->GetCompressibilityTable().IsEmpty());
    EXPECT_TRUE(data->GetPropertyFileName().IsEmpty());
    EXPECT_EQ(Text(*opened, Page::kColdEdit), QString("20.0000"));
    EXPECT_EQ(listener.heard, 1);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
