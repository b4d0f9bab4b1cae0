// The analysis-condition form of the program's own models in a document window: the lock
// table over codes and masks, pages that open once, the collection-type question, the
// absolute-pressure switch, the freeze under lock code 4 and the read-only pages.
#include "conditions/gui/GasAdsAnalysisCondEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <sstream>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/gui/AnalysisCondPages.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/tables/PressureTable.h"
#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/GasAdsDoseOptEditor.h"
#include "conditions/gui/GasAdsAdsorptiveDataEditor.h"
#include "isotherm/gui/AdsorptiveEditorRegistration.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/gui/ControlInfo.h"
#include "ui/frames/WindowKeyboard.h"
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/gui/QtText.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/options/SubsetOptions.h"
#include "tests/conditions/gui/ConditionEditorsSupport.h"
#include "ui/fields/VXField.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;
using Form = CGasAdsAnalysisCondEditor;

// A sample-like root on the test's hub, bound to the test's file name, whose creating
// program has the given flags; its window shows the conditions' form.
class CFlaggedDocument : public CCoordSubset {
public:
    CFlaggedDocument(Hub* hub, const CFileSpec& file, const std::vector<std::int32_t>& flags)
        : CCoordSubset(hub, file, 1, 0)
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag : flags)
            record->SetFlag(flag, true);
        static int program = 0;
        const CStr name = CStr(u"Condition form test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        SetOptionsFor(name);
        conditions = std::make_unique<CGasAdsAnalysisCond>(this);
    }
    std::uint16_t GetBlockId() const override { return 308; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    int CreateEditors(CContainer* container) override
    {
        form = new Form(Form::kDefaultTemplate, *conditions, container);
        return 1;
    }

    std::unique_ptr<CGasAdsAnalysisCond> conditions;
    Form* form = nullptr;
};

class AnalysisCondFormTest : public condition_editors::CEditorTest {
protected:
    AnalysisCondFormTest()
    {
        platform::RegisterGridControlClass();
        SetViewFrameMdiArea(&area);
        area.resize(1200, 900);
        testgui::ShowActive(&area);
    }
    ~AnalysisCondFormTest() override
    {
        CloseWindow();
        SetViewFrameMdiArea(nullptr);
    }
    void CloseWindow()
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window = nullptr;
        doc.reset();
        document.reset();
    }
    // prepare: what the record holds before its window opens.
    Form& Open(std::vector<std::int32_t> flags, std::uint16_t lock = 0,
               const std::function<void(CGasAdsAnalysisCond&)>& prepare = {})
    {
        CloseWindow();
        if (lock != 0)
            LockWith(lock);
        flags.push_back(1028);
        doc = std::make_unique<CFlaggedDocument>(&hub, file, flags);
        if (prepare)
            prepare(*doc->conditions);
        window = new CContainer(doc.get(), false);
        EXPECT_TRUE(window->CreateFrame());
        EXPECT_NE(doc->form, nullptr);
        return *doc->form;
    }
    // Lets closed windows go.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    CGasAdsAnalysisCond& Conditions() const { return *doc->conditions; }
    static ::Editor* EditorOf(CContainer* child) { return child ? child->GetCurrentEditor() : nullptr; }
    bool SaveEnabled() const
    {
        CVXButtonField* save = window ? window->GetSaveButton() : nullptr;
        return save && save->GetWindow() && save->GetWindow()->isEnabled();
    }

    QMdiArea area;
    std::unique_ptr<CFlaggedDocument> doc;
    CContainer* window = nullptr;
};

TEST_F(AnalysisCondFormTest, FieldsFollowTheLockByTheirMasks)
{
    // Form fields: 7 data (collection type, switches, adsorptive), 4 page buttons, 3 the
    // file; a page's fields follow 5 under option 7178, else 7.
    struct Group {
        std::uint16_t mask;
        std::vector<int> ids;
    };
    const Group groups[] = {
        {7, {Form::kPressureTableCollection, Form::kAbsoluteSwitch, Form::kModelSwitch, Form::kAdsorptiveCombo}},
        {4, {Form::kPreparationButton, Form::kFreeSpaceButton, Form::kPoAndTButton, Form::kEquilibrationButton}},
        {3, {Form::kFileCombo}},
    };
    for (std::uint16_t code : {0, 1, 2, 4}) {
        for (bool narrow : {false, true}) {
            Form& form = Open(narrow ? std::vector<std::int32_t>{7178} : std::vector<std::int32_t>{}, code);
            for (const Group& group : groups)
                for (int id : group.ids)
                    EXPECT_EQ(Enabled(form, id), (code & group.mask) == 0)
                        << "code " << code << " mask " << group.mask << " id " << id << " 7178 " << narrow;
            EXPECT_TRUE(Enabled(form, Form::kAdsorptiveButton)) << "never locked";
            if ((code & 4) == 0) {
                Click(form, Form::kEquilibrationButton);
                auto* page = form.GetPages().GetEquilibration();
                const std::uint16_t pageMask = narrow ? 5 : 7;
                {
                    ASSERT_NE(page, nullptr) << code;
                    EXPECT_EQ(page->GetUpdateMask(), pageMask);
                    EXPECT_EQ(Enabled(*page, CGasAdsAnalysisEquilEditor::kDelayField), (code & pageMask) == 0)
                        << "code " << code << " 7178 " << narrow;
                }
            }
        }
    }
}

TEST_F(AnalysisCondFormTest, ThePressureTableAndDosingButtonsFollowTheCollectionType)
{
    Form& form = Open({}, 8);
    EXPECT_TRUE(Enabled(form, Form::kPressureTableButton));
    EXPECT_FALSE(Enabled(form, Form::kDosingButton));
    Click(form, Form::kDosingCollection);
    EXPECT_EQ(Conditions().IsoCollectType, CGasAdsAnalysisCond::EIsoCollectType::Dosing);
    EXPECT_FALSE(Enabled(form, Form::kPressureTableButton));
    EXPECT_FALSE(Enabled(form, Form::kPressureOptionsButton));
    EXPECT_TRUE(Enabled(form, Form::kDosingButton));
}

TEST_F(AnalysisCondFormTest, ASecondPressShowsTheOpenPage)
{
    Form& form = Open({}, 8);
    Click(form, Form::kPoAndTButton);
    Click(form, Form::kPoAndTButton);
    EXPECT_EQ(window->GetChildCount(), 1);
    for (int id : {Form::kPreparationButton, Form::kFreeSpaceButton, Form::kBackfillButton,
                   Form::kEquilibrationButton, Form::kPressureTableButton, Form::kPressureOptionsButton}) {
        Click(form, id);
        Click(form, id);
    }
    EXPECT_EQ(window->GetChildCount(), 7);
    for (int i = 0; i < window->GetChildCount(); ++i)
        EXPECT_NE(EditorOf(window->GetChild(i)), nullptr) << i;
    // Every page's window says what it edits.
    std::vector<std::string> captions;
    for (int i = 0; i < window->GetChildCount(); ++i)
        captions.push_back(window->GetChild(i)->GetCaption().ToUtf8());
    EXPECT_EQ(captions, (std::vector<std::string>{"p\u00b0 and Temperature Options", "Preparation", "Free Space",
                                                  "Backfill", "Equilibration", "Pressure Table", "Pressure Options"}));
}

TEST_F(AnalysisCondFormTest, SwitchingTheCollectionTypeWithAModifiedPageAsks)
{
    struct Case {
        int answer;
        bool pageOpen;
        CGasAdsAnalysisCond::EIsoCollectType type;
    };
    const Case cases[] = {
        {CLogMessage::Yes, false, CGasAdsAnalysisCond::EIsoCollectType::Dosing},
        {CLogMessage::No, false, CGasAdsAnalysisCond::EIsoCollectType::Dosing},
        {CLogMessage::Cancel, true, CGasAdsAnalysisCond::EIsoCollectType::PressureTable},
    };
    for (const Case& c : cases) {
        Form& form = Open({}, 8);
        Click(form, Form::kPressureTableButton);
        ASSERT_EQ(window->GetChildCount(), 1);
        window->GetChild(0)->SetModified(true);
        shown->texts.clear();
        shown->answers = {c.answer};
        Click(form, Form::kDosingCollection);
        Settle();
        EXPECT_TRUE(Showed(Form::kSwitchQuestion)) << c.answer;
        EXPECT_EQ(Conditions().IsoCollectType, c.type) << c.answer;
        EXPECT_EQ(window->FindChild(Form::kPressureTableTemplate) >= 0, c.pageOpen) << c.answer;
        EXPECT_EQ(Checked(form, Form::kPressureTableCollection), c.pageOpen) << c.answer;
        EXPECT_EQ(Checked(form, Form::kDosingCollection), !c.pageOpen) << c.answer;
    }
    // An unchanged page closes without a question.
    Form& form = Open({}, 8);
    Click(form, Form::kPressureTableButton);
    shown->texts.clear();
    Click(form, Form::kDosingCollection);
    Settle();
    EXPECT_FALSE(Showed(Form::kSwitchQuestion));
    EXPECT_LT(window->FindChild(Form::kPressureTableTemplate), 0);
}

TEST_F(AnalysisCondFormTest, TheAbsoluteSwitchReachesTheTrackedPagesAndForcesEnteredPo)
{
    Form& form = Open({}, 8);
    Conditions().PoAndT.PoType = 3;
    Click(form, Form::kEquilibrationButton);
    ASSERT_NE(form.GetPages().GetEquilibration(), nullptr);
    EXPECT_FALSE(form.GetPages().GetEquilibration()->IsAbsolute());
    Click(form, Form::kAbsoluteSwitch);
    EXPECT_EQ(Conditions().AbsolutePressure, 1);
    EXPECT_TRUE(form.GetPages().GetEquilibration()->IsAbsolute());
    EXPECT_EQ(Conditions().PoAndT.PoType, 0);
}

TEST_F(AnalysisCondFormTest, LockCodeFourClosesTheTrackedPagesAndFreezesTheMeasuredOptions)
{
    Form& form = Open({}, 8);
    Conditions().FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
    Conditions().PoAndT.PoType = 3;
    Conditions().PoAndT.temperatureType = 1;
    Click(form, Form::kEquilibrationButton);
    Click(form, Form::kPreparationButton);
    ASSERT_EQ(window->GetChildCount(), 2);
    CodeRequest change(0, CodeRequest::kLockMaskChanged);
    change.SetMask(4);
    form.OnItemChanged(form.GetCode(), &change);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Conditions().FreeSpace.FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_EQ(Conditions().PoAndT.PoType, 0);
    EXPECT_EQ(Conditions().PoAndT.temperatureType, 0);
    EXPECT_EQ(form.GetPages().GetEquilibration(), nullptr);
    EXPECT_LT(window->FindChild(CGasAdsAnalysisEquilEditor::kTableTemplate), 0);
    EXPECT_GE(window->FindChild(5212), 0) << "the preparation page is not tracked";
    // Any other code gives the collection type back.
    change.SetMask(1);
    form.OnItemChanged(form.GetCode(), &change);
    EXPECT_TRUE(Enabled(form, Form::kPressureTableCollection));
}

TEST_F(AnalysisCondFormTest, APageTemplateThatCannotBeMadeGivesMessage1771AndNothingElse)
{
    Form& form = Open({}, 8);
    shown->texts.clear();
    form.GetPages().OpenPreparation(59999);
    ASSERT_EQ(shown->texts.size(), 1u);
    EXPECT_TRUE(Showed(1771) || shown->texts[0].find("could not") != std::string::npos) << shown->texts[0];
    EXPECT_EQ(EditorOf(window->GetChild(0)), nullptr);
}

// Every page of a new analysis-conditions file, for each kind of analyser, takes its
// defaults as they are: nothing in error, its Select button enabled, and every field's own
// check passed, enabled or not (a disabled field never blocks its page, but its default must
// still be one it takes once enabled).
TEST_F(AnalysisCondFormTest, EveryPageTakesItsDefaults)
{
    const std::vector<std::vector<std::int32_t>> models = {
        {}, {1029}, {1042}, {1030, 1042}, {1033, 1037, 1038, 1040, 1041}, {1040, 1041, 1050}, {7178}, {1047, 7180}};
    const std::vector<int> pressureTablePages = {Form::kPreparationButton,  Form::kFreeSpaceButton,
                                                 Form::kPoAndTButton,       Form::kEquilibrationButton,
                                                 Form::kBackfillButton,     Form::kPressureTableButton,
                                                 Form::kPressureOptionsButton};
    for (const auto& flags : models) {
        for (bool dosing : {false, true}) {
            Form& form = Open(flags, 8);
            if (dosing)
                Click(form, Form::kDosingCollection);
            const std::vector<int> buttons = dosing ? std::vector<int>{Form::kDosingButton} : pressureTablePages;
            for (int id : buttons)
                Click(form, id);
            Settle();
            ASSERT_EQ(window->GetChildCount(), static_cast<int>(buttons.size()));
            for (int i = 0; i < window->GetChildCount(); ++i) {
                CContainer* child = window->GetChild(i);
                ::Editor* page = EditorOf(child);
                ASSERT_NE(page, nullptr) << i;
                std::string where = "template " + std::to_string(page->GetTemplateId()) + " flags";
                for (std::int32_t flag : flags)
                    where += " " + std::to_string(flag);
                EXPECT_FALSE(child->HasError()) << where;
                ASSERT_NE(child->GetSaveButton(), nullptr) << where;
                EXPECT_TRUE(child->GetSaveButton()->IsEnabled()) << where;
                for (int f = 0; f < page->GetFieldCount(); ++f)
                    if (CVXField* field = page->GetField(f)) {
                        EXPECT_EQ(field->Validate(), CVXField::kNoError) << where << " field " << field->GetControlId();
                    }
            }
        }
    }
}

// The written form of a block: what "put back as it was found" compares.
std::string StoredBytes(const CDataContainer& block)
{
    std::ostringstream out;
    block.Write(out);
    return out.str();
}

// Every page of the conditions offers Cancel the moment it opens, and Esc and the title
// bar's close do what Cancel does: an unchanged page just closes.
TEST_F(AnalysisCondFormTest, EveryPageOffersCancelAndEscClosesIt)
{
    for (bool dosing : {false, true}) {
        const std::vector<int> buttons =
            dosing ? std::vector<int>{Form::kDosingButton}
                   : std::vector<int>{Form::kPreparationButton,   Form::kFreeSpaceButton,   Form::kPoAndTButton,
                                      Form::kEquilibrationButton, Form::kBackfillButton,    Form::kPressureTableButton,
                                      Form::kPressureOptionsButton};
        for (int id : buttons) {
            for (bool escape : {true, false}) {
                Form& form = Open({}, 8);
                if (dosing)
                    Click(form, Form::kDosingCollection);
                Click(form, id);
                Settle();
                ASSERT_EQ(window->GetChildCount(), 1) << id;
                CContainer* child = window->GetChild(0);
                ASSERT_NE(child->GetCloseButton(), nullptr) << id;
                EXPECT_TRUE(child->GetCloseButton()->IsEnabled()) << "button " << id;
                shown->texts.clear();
                // Esc where the user is: the page's field with the focus.
                QWidget* focused = child->focusWidget();
                if (escape)
                    QTest::keyClick(focused ? focused : child, Qt::Key_Escape);
                else
                    child->GetSubWindow()->close();
                Settle();
                EXPECT_EQ(window->GetChildCount(), 0) << "button " << id << (escape ? " Esc" : " close");
                EXPECT_TRUE(shown->texts.empty()) << id;
            }
        }
    }
}

// Cancel, Esc and the title bar's close put a changed page's part of the conditions back as
// the page found it, without a question (only Select keeps what a page shows), for a
// document with a file and a new one alike; the document is left unchanged.
TEST_F(AnalysisCondFormTest, CancelOnAChangedPagePutsItsPartBackWithoutAQuestion)
{
    struct Case {
        int button;
        const char* how;
        bool untitled;
    };
    const Case cases[] = {{Form::kFreeSpaceButton, "cancel", false}, {Form::kFreeSpaceButton, "escape", false},
                          {Form::kPoAndTButton, "close", false},     {Form::kPoAndTButton, "escape", false},
                          {Form::kPoAndTButton, "cancel", false},    {Form::kPoAndTButton, "cancel", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + c.how + (c.untitled ? " untitled" : ""));
        Form& form = Open({}, 8);
        if (c.untitled)
            window->SetUntitled(true);
        const std::string before = StoredBytes(Conditions());
        EXPECT_FALSE(window->IsModified());
        Click(form, c.button);
        Settle();
        ASSERT_EQ(window->GetChildCount(), 1);
        CContainer* child = window->GetChild(0);
        ::Editor* page = EditorOf(child);
        ASSERT_NE(page, nullptr);
        // The user picks another option of the page's first group.
        QRadioButton* other = nullptr;
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            if (!other && radio->isVisibleTo(page) && radio->isEnabled() && !radio->isChecked())
                other = radio;
        ASSERT_NE(other, nullptr);
        QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, QPoint(8, other->height() / 2));
        Settle();
        ASSERT_NE(StoredBytes(Conditions()), before) << "the click changed nothing";
        EXPECT_TRUE(SaveEnabled());
        shown->texts.clear();
        if (std::string(c.how) == "cancel")
            QTest::mouseClick(qobject_cast<QAbstractButton*>(child->GetCloseButton()->GetWindow()), Qt::LeftButton);
        else if (std::string(c.how) == "escape")
            QTest::keyClick(other, Qt::Key_Escape);
        else
            child->GetSubWindow()->close();
        Settle();
        EXPECT_TRUE(shown->texts.empty()) << "asked: " << (shown->texts.empty() ? "" : shown->texts.front());
        EXPECT_EQ(window->GetChildCount(), 0);
        EXPECT_EQ(StoredBytes(Conditions()), before);
        EXPECT_FALSE(window->IsModified());
        EXPECT_FALSE(SaveEnabled()) << "the window's Save still offered the put-back change";
    }
}

// The tester's steps: a p° option, "Absolute pressures" ticked (entered p°), then unticked: the
// option that stood before is back, in the conditions' bytes and on the p° page, whether the
// page is open meanwhile or not.
TEST_F(AnalysisCondFormTest, UntickingAbsolutePressuresGivesBackTheEarlierPoOption)
{
    const struct {
        std::uint16_t poType, temperatureType;
        bool pageOpen;
        int checkedAfter;  // the p° page's button of the option given back
    } cases[] = {{5, 0, false, 11718}, {5, 0, true, 11718}, {1, 1, true, 11711}, {0, 1, false, 11712},
                 {7, 0, true, 11713}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.poType) + "/" + std::to_string(c.temperatureType) +
                     (c.pageOpen ? " page open" : " page closed"));
        Form& form = Open({1024}, 8);
        Conditions().PoAndT.PoType = c.poType;
        Conditions().PoAndT.temperatureType = c.temperatureType;
        const std::string before = StoredBytes(Conditions());
        if (c.pageOpen)
            Click(form, Form::kPoAndTButton);
        Click(form, Form::kAbsoluteSwitch);
        EXPECT_EQ(Conditions().AbsolutePressure, 1);
        EXPECT_EQ(Conditions().PoAndT.PoType, 0);
        EXPECT_EQ(Conditions().PoAndT.temperatureType, 0);
        if (!c.pageOpen)
            Click(form, Form::kPoAndTButton);
        auto* page = dynamic_cast<CCombinedPoAndTEditor*>(form.GetPages().GetPoAndT());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Enabled(*page, 11715));
        EXPECT_TRUE(Checked(*page, 11715));
        EXPECT_FALSE(Enabled(*page, 11718));
        EXPECT_TRUE(page->GetDlgItem(11741)->isVisible());
        if (!c.pageOpen) {
            // Looked at and closed: the page keeps what it shows.
            ASSERT_EQ(window->GetChildCount(), 1);
            window->GetChild(0)->DestroyFrame();
            Settle();
            ASSERT_EQ(form.GetPages().GetPoAndT(), nullptr);
        }

        Click(form, Form::kAbsoluteSwitch);
        EXPECT_EQ(Conditions().AbsolutePressure, 0);
        EXPECT_EQ(Conditions().PoAndT.PoType, c.poType);
        EXPECT_EQ(Conditions().PoAndT.temperatureType, c.temperatureType);
        EXPECT_EQ(StoredBytes(Conditions()), before);
        Click(form, Form::kPoAndTButton);
        page = dynamic_cast<CCombinedPoAndTEditor*>(form.GetPages().GetPoAndT());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Checked(*page, c.checkedAfter));
        EXPECT_TRUE(Enabled(*page, 11718));
    }
}

// The tester's walk over an analysed sample (lock code 1) and a running one (2): every page
// of its conditions is shown read-only, and no button, key, mnemonic or paste on it changes
// a byte of the conditions or marks the document. The keyboard lands, as the page opens, on
// a control that takes it (the page's Close where nothing of the page may be used), marked
// as after Tab. The adsorptive's form keeps its molecular values and saturation-pressure
// table open to the user (the reports take them); everything else on it is greyed.
TEST_F(AnalysisCondFormTest, AReadOnlyPageTakesNoChangeByAnyButtonKeyOrPaste)
{
    RegisterAdsorptiveEditors();
    RegisterGasAdsAdsorptiveEditors();
    CGasAdsDoseOptEditor::SetRowDialogRunner([](CGasAdsDoseOptEntry& row, CGasAdsDoseOptEditor&, unsigned int, bool,
                                                bool) {
        row.Pressure.SetRawValue(0.5);  // a dialog reached on a read-only page would change a row
        return true;
    });
    CGasAdsAdsorptiveDataEditor::SetMixtureDialogRunner([](CGasAdsAdsorptiveDataEditor& editor) {
        editor.GetSubset().GetData().activeGasPercent = 50.0;  // as the mixture dialog would
    });
    // The adsorptive's values that stay open after the run: its molecular values, the
    // saturation-pressure table, the vapour relation, and writing its property table to a file.
    const std::vector<int> openAdsorptiveControls = {
        CAdsorptiveDataEditor::kCrossSectionalArea,  CAdsorptiveDataEditor::kHardSphereDiameter,
        CAdsorptiveDataEditor::kMolecularWeight,     CAdsorptiveDataEditor::kMfcGasConstant,
        CAdsorptiveDataEditor::kNonCondensing,       CAdsorptiveDataEditor::kPsatTableButton,
        CAdsorptiveDataEditor::kSavePropertyFile,    CAdsorptiveDataEditor::kDensityConversionFactor,
        CAdsorptiveDataEditor::kVaporTemperature,    CAdsorptiveDataEditor::kVaporMode,
        CAdsorptiveDataEditor::kVaporRelationFirst,  CAdsorptiveDataEditor::kVaporRelationLast,
        177, 179, 181, 183, 186};  // the vapour relation's parameters and its temperature range
    struct Case {
        int button;
        bool dosing;
    };
    const Case cases[] = {{Form::kPreparationButton, false},   {Form::kFreeSpaceButton, false},
                          {Form::kPoAndTButton, false},        {Form::kEquilibrationButton, false},
                          {Form::kBackfillButton, false},      {Form::kPressureTableButton, false},
                          {Form::kPressureOptionsButton, false}, {Form::kDosingButton, true},
                          {Form::kAdsorptiveButton, false}};
    for (std::uint16_t code : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("code " + std::to_string(code) + " page button " + std::to_string(c.button));
            // With the adsorptive's mixture and compressibility controls.
            Form& form = Open({7170, 7172}, code, [&](CGasAdsAnalysisCond& record) {
                if (c.dosing)
                    record.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
                // The analysed sample's targets: rows for Delete and Clear All to take.
                for (double target : {0.01, 0.02, 0.05})
                    record.PressureTable.InsertRow(CPressureData(0, target, 0, 0, 0));
            });
            const bool adsorptive = c.button == Form::kAdsorptiveButton;
            const std::string before = StoredBytes(Conditions());
            const std::string adsorptiveBefore = StoredBytes(Conditions().AnalysisAdsorptive);
            QApplication::focusWidget() ? QApplication::focusWidget()->clearFocus() : void();
            area.window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
            Click(form, c.button);
            Settle();
            ASSERT_EQ(window->GetChildCount(), 1);
            CContainer* child = window->GetChild(0);
            ::Editor* page = EditorOf(child);
            ASSERT_NE(page, nullptr);
            QWidget* close = child->GetCloseButton() ? child->GetCloseButton()->GetWindow() : nullptr;
            ASSERT_NE(close, nullptr);
            QWidget* select = child->GetSaveButton() ? child->GetSaveButton()->GetWindow() : nullptr;

            // Where the keyboard is once the page has opened: a control of its window that
            // takes it, never the bare form; the page's Close marked as after Tab.
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_TRUE(child->isAncestorOf(focused)) << focused->metaObject()->className();
            EXPECT_FALSE(window_keyboard::OnNoCommand(focused)) << focused->metaObject()->className();
            if (focused == close)
                EXPECT_TRUE(close->window()->testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus mark";

            std::vector<QWidget*> open;
            if (adsorptive)
                for (int id : openAdsorptiveControls)
                    if (QWidget* control = page->GetDlgItem(id))
                        open.push_back(control);
            const auto isOpen = [&open](const QWidget* control) {
                return std::any_of(open.begin(), open.end(),
                                   [control](const QWidget* o) { return o == control || o->isAncestorOf(control); });
            };
            // Nothing the lock keeps is offered: every other control that takes a choice or
            // a text is greyed.
            if (adsorptive)
                for (QWidget* control : page->findChildren<QWidget*>())
                    if (!isOpen(control) && control->isVisibleTo(page) && !window_keyboard::OnNoCommand(control) &&
                        !qobject_cast<QAbstractScrollArea*>(control->parentWidget()))
                        EXPECT_FALSE(control->isEnabled())
                            << "offered under the lock: " << control->metaObject()->className() << " "
                            << platform::ControlIdOf(control);

            shown->texts.clear();
            shown->answers.clear();  // every question is answered Yes
            QGuiApplication::clipboard()->setText(QStringLiteral("0.5\t1\t1\n0.6\t2\t2\n"));
            std::vector<QPointer<QWidget>> controls;
            for (QWidget* control : page->findChildren<QWidget*>())
                controls.emplace_back(control);
            // Every control of the page the user can reach: a click, then the keys on it.
            for (const QPointer<QWidget>& control : controls) {
                if (!control || !control->isVisibleTo(page) || !control->isEnabled() || control == close ||
                    control == select || isOpen(control))
                    continue;
                if (auto* button = qobject_cast<QAbstractButton*>(control.data()))
                    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
                Settle();
                if (!control || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                    continue;
                control->setFocus();
                for (auto key : {Qt::Key_Delete, Qt::Key_5, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Down, Qt::Key_F2})
                    if (control)
                        QTest::keyClick(control.data(), key);
                if (control)
                    QTest::keyClick(control.data(), Qt::Key_V, Qt::ControlModifier);
                Settle();
            }
            ASSERT_EQ(window->GetChildCount(), 1) << "the page closed";
            // The row buttons' mnemonics and the adsorptive form's letters, sent where the
            // keyboard is (Alt+C is the page's Cancel).
            for (auto key : {Qt::Key_I, Qt::Key_D, Qt::Key_L, Qt::Key_A, Qt::Key_E, Qt::Key_G, Qt::Key_U, Qt::Key_M,
                             Qt::Key_B, Qt::Key_K, Qt::Key_1})
                if (QWidget* target = QApplication::focusWidget())
                    QTest::keyClick(target, key, Qt::AltModifier);
            Settle();
            if (adsorptive) {
                EXPECT_TRUE(StoredBytes(Conditions().AnalysisAdsorptive) == adsorptiveBefore)
                    << "the adsorptive changed";
            } else {
                EXPECT_TRUE(StoredBytes(Conditions()) == before) << "the conditions changed";
            }
            EXPECT_FALSE(child->IsModified());
            EXPECT_FALSE(window->IsModified());
            // Closing asks nothing and puts nothing back either.
            QTest::mouseClick(qobject_cast<QAbstractButton*>(close), Qt::LeftButton);
            Settle();
            EXPECT_EQ(window->GetChildCount(), 0);
            EXPECT_TRUE(StoredBytes(Conditions()) == before) << "closing changed the conditions";
        }
    }
    CGasAdsDoseOptEditor::SetRowDialogRunner(nullptr);
    CGasAdsAdsorptiveDataEditor::SetMixtureDialogRunner(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
