// The grid of heating steps inside the degas-conditions editor, driven as a user drives it:
// the row buttons keep 1 to 5 steps, a typed ramp rate goes to the rate of the table's
// kind of device only, the soak-time cells take what a 16-bit count takes, and a document
// state that keeps the steps from edits makes the grid read-only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTable.h"
#include "sample/degas/DegasTableEntry.h"
#include "core/quantities/QuantityTypes.h"
#include "sample/degas/gui/DegasCondEditor.h"
#include "sample/degas/gui/DegasCondEditorMakers.h"
#include "sample/degas/gui/DegasTableEditor.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "core/log/LogMessage.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/sample/tube/gui/SectionEditorFixture.h"
#include "ui/fields/VXField.h"
#include "ui/fields/grid/VXNumericGridCell.h"

namespace VESTRA_TEST_FILE {

namespace {

using section_editors::CSectionDocument;
using DegasDocument = CSectionDocument<CDegasCond>;

// Another holder of the document's file that answers the state query with its state.
class CStateHolder : public CBaseVXI {
public:
    CStateHolder(Hub* hub, std::uint16_t state) : CBaseVXI(hub), m_state(state) {}
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest& request) override
    {
        CodeRequest* ask = CodeRequest::Of(&request, CodeRequest::kAskLockMask);
        if (!ask)
            return kNoOpinion;
        ask->SetMask(m_state);
        return kAgree;
    }

private:
    std::uint16_t m_state;
};

// Where the file keeps its heating steps (flag 3072): the grid with its four buttons.
class DegasStepsGridTest : public section_editors::SectionEditorTest {
protected:
    enum : int { kInsert = 2162, kDelete = 2164, kClear = 2163, kAppend = 2160 };

    DegasStepsGridTest()
    {
        platform::RegisterGridControlClass();
        InstallDegasCondEditorMakers();
        document = std::make_unique<DegasDocument>(&Manager(), Spec("s.SMP"), std::vector<std::int32_t>{3072});
    }
    ~DegasStepsGridTest() override { CloseWindows(); }

    // The editor over a table of `steps` default steps of the kind.
    CDegasTableEditor* Open(int steps, EDegasType kind = eDegasPrepStation)
    {
        CDegasTable& table = Cond().GetDegasTable();
        table.SetDegasType(kind);
        table.Clear();
        for (int i = 0; i < steps; ++i)
            table.Insert(CDegasTableEntry(), table.GetCount());
        auto* editor = dynamic_cast<CDegasCondEditor*>(OpenWindow(*document));
        steps_ = editor ? editor->GetStepsEditor() : nullptr;
        return steps_;
    }
    CDegasCond& Cond() { return document->section; }
    CDegasTable& Table() { return Cond().GetDegasTable(); }
    platform::GridCtrl* Grid() const { return steps_->GetGrid(); }
    int Rows() const { return steps_->GetDataRowCount(); }

    void Select(int row, int col) const
    {
        Grid()->setFocus();
        if (Grid()->GetFocusCell() == platform::GridCellId{row + 1, col + 1})
            return;
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Grid()->GetCellRect(row + 1, col + 1).center());
    }
    // Types into the data cell and keeps the text with Enter.
    void Enter(int row, int col, const QString& text) const
    {
        Select(row, col);
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Empties the data cell with the keyboard and keeps the empty text.
    void Erase(int row, int col) const
    {
        Enter(row, col, QStringLiteral("1"));
        Select(row, col);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // What a click on the row button runs, also while the button is disabled.
    void Press(int button) const
    {
        switch (button) {
        case kInsert: steps_->OnInsertButton(nullptr); break;
        case kDelete: steps_->OnDeleteButton(nullptr); break;
        case kClear: steps_->OnClearButton(nullptr); break;
        case kAppend: steps_->OnAppendButton(nullptr); break;
        }
        QApplication::processEvents();
    }
    QString Text(int row, int col) const { return Grid()->GetItemText(row + 1, col + 1).trimmed(); }
    int ErrorOf(int row, int col) const { return Grid()->GetCell(row + 1, col + 1)->GetError(); }

    std::unique_ptr<DegasDocument> document;
    CDegasTableEditor* steps_ = nullptr;
};

TEST_F(DegasStepsGridTest, RowButtonsKeepOneToFiveSteps)
{
    struct Case {
        const char* name;
        int steps;
        int button;
        int focusRow;
        int answer;
        int after;
    };
    const Case cases[] = {
        {"append below five", 4, kAppend, 0, 0, 5},
        {"append at five does nothing", 5, kAppend, 0, 0, 5},
        {"insert below five", 2, kInsert, 1, 0, 3},
        {"insert at five does nothing", 5, kInsert, 1, 0, 5},
        {"delete one of three", 3, kDelete, 1, 0, 2},
        {"delete of the only step does nothing", 1, kDelete, 0, 0, 1},
        {"clear all leaves one default step", 4, kClear, 0, CLogMessage::Yes, 1},
        {"clear all refused keeps the steps", 4, kClear, 0, CLogMessage::No, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseWindows();
        ASSERT_NE(Open(c.steps), nullptr);
        // One step that differs from the default shows what the operation kept.
        Table().GetEntry(0)->SetSoakTime(77);
        steps_->Reload();
        Select(c.focusRow, 0);
        record->answer = c.answer;
        record->shown.clear();
        if (QWidget* button = Control(c.button); button && button->isEnabled())
            Click(c.button);
        else
            Press(c.button);  // a disabled button aside: the editor itself refuses
        EXPECT_EQ(Table().GetCount(), c.after);
        EXPECT_EQ(Rows(), c.after);
        if (c.button == kClear) {
            ASSERT_EQ(record->shown.size(), 1u);
            EXPECT_EQ(record->shown[0].text, CStr(2568u).ToUtf8());
            if (c.answer == CLogMessage::Yes) {
                EXPECT_EQ(Table().GetEntry(0)->GetSoakTime().GetValue(), CDegasTableEntry().GetSoakTime().GetValue());
            }
        }
    }
}

struct SRampCase {
    const char* name;
    EDegasType kind;
    double prep, vacuum, mantle;  // display values after typing 8 into the ramp-rate cell
};

class DegasRampRateTest : public DegasStepsGridTest, public ::testing::WithParamInterface<SRampCase> {};

TEST_P(DegasRampRateTest, ATypedRateChangesOnlyTheRateOfTheTablesKind)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SRampCase& c = GetParam();
    ASSERT_NE(Open(2, c.kind), nullptr);
    Enter(1, 1, QStringLiteral("8"));
    const CDegasTableEntry& step = *Table().GetEntry(1);
    EXPECT_NEAR(step.GetOBRampRate().GetFormatter().ToDisplay(step.GetOBRampRate().GetValue()), c.prep, 1e-9);
    EXPECT_NEAR(step.GetKTRampRate().GetFormatter().ToDisplay(step.GetKTRampRate().GetValue()), c.vacuum, 1e-9);
    EXPECT_NEAR(step.GetHeatingMantleRampRate().GetFormatter().ToDisplay(step.GetHeatingMantleRampRate().GetValue()),
                c.mantle, 1e-9);
    const CDegasTableEntry& other = *Table().GetEntry(0);
    EXPECT_NEAR(other.GetOBRampRate().GetFormatter().ToDisplay(other.GetOBRampRate().GetValue()), 10.0, 1e-9)
        << "the other step keeps its rate";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DegasRampRateTest,
                         ::testing::Values(SRampCase{"PrepStation", eDegasPrepStation, 8.0, 10.0, 10.0},
                                           SRampCase{"VacuumStation", eDegasVacuumStation, 10.0, 8.0, 10.0},
                                           SRampCase{"VacuumStationII", eDegasVacuumStationII, 10.0, 8.0, 10.0},
                                           SRampCase{"HeatingMantle", eDegasHeatingMantle, 10.0, 10.0, 8.0}),
                         [](const ::testing::TestParamInfo<SRampCase>& info) { return std::string(info.param.name); });

TEST_F(DegasStepsGridTest, ARampRateOutsideTheRangeOfTheRateItSetsIsRefused)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        EDegasType kind;
        const char* typed;
        int code;
        double stored;  // display value of the kind's rate, 10 before
    };
    // The column takes 0.1 to 20 for every kind; the prep station's rate is 5 to 20, the
    // vacuum station's 0.1 to 10, the heating mantle's 0.1 to 20.
    const Case cases[] = {
        {eDegasPrepStation, "4", 6, 10.0},     {eDegasPrepStation, "5", 0, 5.0},
        {eDegasPrepStation, "25", 2, 10.0},    {eDegasVacuumStation, "15", 6, 10.0},
        {eDegasVacuumStation, "0.5", 0, 0.5},  {eDegasHeatingMantle, "15", 0, 15.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + c.typed);
        CloseWindows();
        ASSERT_NE(Open(1, c.kind), nullptr);
        Enter(0, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(ErrorOf(0, 1), c.code);
        const TFormattedNumeric<double>& rate = *Table().GetRampRate(0);
        EXPECT_NEAR(rate.GetFormatter().ToDisplay(rate.GetValue()), c.stored, 1e-9);
    }
}

TEST_F(DegasStepsGridTest, SoakTimeCellsTakeWhatASixteenBitCountTakes)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        const char* typed;
        int code;
        unsigned short stored;  // 60 before each entry
        const char* shown;
    };
    // The soak time's field format is 5 wide: a cell takes 6 characters.
    const Case cases[] = {
        {"120", 0, 120, "120"},
        {"1a2.5", 0, 125, "125"},       // digits only: the rest never reaches the cell
        {"10000", 0, 10000, "10,000"},  // the maximum, shown with its grouping
        {"10001", 2, 60, "10001"},      // out of range: the old value stays, the text stays in sight
        {"1234567", 2, 60, "123456"},   // the seventh digit is not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CloseWindows();
        ASSERT_NE(Open(1), nullptr);
        Table().GetEntry(0)->SetSoakTime(60);
        steps_->Reload();
        Enter(0, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(ErrorOf(0, 2), c.code);
        EXPECT_EQ(Table().GetEntry(0)->GetSoakTime().GetValue(), c.stored);
        EXPECT_EQ(Text(0, 2), QString::fromLatin1(c.shown));
    }
    CloseWindows();
    ASSERT_NE(Open(1), nullptr);
    Table().GetEntry(0)->SetSoakTime(60);
    steps_->Reload();
    Erase(0, 2);
    EXPECT_EQ(ErrorOf(0, 2), CVXField::kErrorEmpty) << "a soak time is needed";
    EXPECT_EQ(Table().GetEntry(0)->GetSoakTime().GetValue(), 1);
}

TEST_F(DegasStepsGridTest, SoakTemperatureCellRefusesTextThatIsNoNumber)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    ASSERT_NE(Open(1), nullptr);
    const double before = Table().GetEntry(0)->GetSoakTemp().GetValue();
    Enter(0, 0, QStringLiteral("12-5"));
    EXPECT_EQ(ErrorOf(0, 0), CVXField::kErrorRefusedChar);
    EXPECT_DOUBLE_EQ(Table().GetEntry(0)->GetSoakTemp().GetValue(), before);
    // 450 degrees Celsius is the most; typed in the active temperature unit.
    const TFormatter<double>& format = DSoakTemp::StaticFormatter();
    Enter(0, 0, QString::number(static_cast<int>(format.ToDisplay(450.0)) + 10));
    EXPECT_EQ(ErrorOf(0, 0), CVXField::kErrorRange) << "above 450";
    EXPECT_DOUBLE_EQ(Table().GetEntry(0)->GetSoakTemp().GetValue(), before);
}

class DegasStepsLockTest : public DegasStepsGridTest, public ::testing::WithParamInterface<int> {};

TEST_P(DegasStepsLockTest, StatesOneTwoAndThirtyTwoMakeTheGridReadOnly)
{
    const auto state = static_cast<std::uint16_t>(GetParam());
    CStateHolder holder(&Manager(), state);
    const SHubCode code = Manager().AcquireCode(&holder, 0, Spec("s.SMP").GetFullPath(), 1);
    ASSERT_FALSE(code.IsNull());
    ASSERT_NE(Open(2), nullptr);
    const bool locked = state == 1 || state == 2 || state == 32;
    EXPECT_EQ(Grid()->IsEditable(), !locked);
    EXPECT_EQ(Enabled(kAppend), !locked);

    Enter(0, 2, QStringLiteral("99"));
    EXPECT_EQ(Table().GetEntry(0)->GetSoakTime().GetValue(), locked ? 10 : 99);
    CloseWindows();
    Manager().Release(&holder, code);
}

INSTANTIATE_TEST_SUITE_P(States, DegasStepsLockTest, ::testing::Values(0, 1, 2, 4, 8, 32, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "State" + std::to_string(info.param); });

}  // namespace

}  // namespace VESTRA_TEST_FILE
