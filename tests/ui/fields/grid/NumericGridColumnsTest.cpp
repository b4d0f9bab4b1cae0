// Numeric tables built the way table editors build them: columns appended with
// AddGridColumn, cells placed with SetNumericGridCell, over a real grid. The headers and
// messages follow the active units; a typed value outside the range is refused.
#include <gtest/gtest.h>

#include <memory>

#include "core/units/BaseUnits.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/ui/fields/grid/GridTableForm.h"
#include "ui/fields/grid/NumericGridColumns.h"

namespace VESTRA_TEST_FILE {

namespace {

using gridui::PressureFormatter;

constexpr std::uint16_t kKPa = 32;
// One mmHg is 0.1333224 kPa, so one kPa is about 7.5006 mmHg.
constexpr double kMmHgPerKPa = 1.0 / 0.1333224;
constexpr std::uint32_t kTitleFormat = 8209;   // centred, wrapped
constexpr std::uint32_t kNumberFormat = 2086;  // right, one line

// Whole minutes from 0 to 999, far below what 16 bits can hold, so a value can fit the type and
// still be out of range.
const TFormatter<unsigned short>& MinutesFormatter() {
    static const TFormatter<unsigned short> formatter(0, 999, 10, FixedFormat(4, 0), FixedFormat(4, 0));
    return formatter;
}

struct SStep {
    double pressure = 0.0;
    unsigned short minutes = 0;
};

// A pressure column (0 to 100 mmHg, two decimals) and a 16-bit minutes column.
class StepTable : public CVXGridSubEditor {
public:
    StepTable(CVXBaseView* view, std::vector<SStep>& steps) : CVXGridSubEditor(view, gridui::kGridId), m_steps(steps) {}

    // The columns are added in the order 0, 1, since AddGridColumn accepts just the next free
    // index. The returned descriptions are kept so tests can compare them with what the grid field
    // finds.
    void InitGrid() override {
        pressure = AddGridColumn(0, CStr(u"Pressure (%Unit)"), CStr(u"Enter %min to %max %Unit."), PressureFormatter(),
                                 GetGridField());
        minutes = AddGridColumn<unsigned short>(1, CStr(u"Time"), CStr(u"Up to %max minutes."), MinutesFormatter(),
                                                GetGridField());
    }
    void Reload() override {
        ClearGrid();
        // No row count is set first: SetNumericGridCell makes the row just past the end, so the
        // pressure cell creates the row and the minutes cell then finds it.
        for (int row = 0; row < static_cast<int>(m_steps.size()); ++row) {
            const SStep& step = m_steps[static_cast<std::size_t>(row)];
            SetNumericGridCell(row, 0, GetGridField(), step.pressure, blankZero);
            SetNumericGridCell<unsigned short>(row, 1, GetGridField(), step.minutes);
            SetRowNumber(row);
        }
    }
    // The text is ignored and the typed value read from the cell, so the pressure is stored in
    // mmHg whatever unit is shown. Cell must be asked for the column's own type, or it gives null
    // and this fails.
    void StoreCell(int row, int col, const CStr&) override {
        SStep& step = m_steps[static_cast<std::size_t>(row)];
        if (col == 0)
            step.pressure = Cell<double>(row, 0)->GetValue();
        else
            step.minutes = Cell<unsigned short>(row, 1)->GetValue();
    }

    // T must match the column: double for data column 0, unsigned short for 1. With another type
    // the cast gives null.
    template <class T>
    CVXNumericGridCell<T>* Cell(int row, int col) const {
        return dynamic_cast<CVXNumericGridCell<T>*>(GetGrid()->GetCell(row + 1, col + 1));
    }

    CVXColumnInfo<double>* pressure = nullptr;
    CVXColumnInfo<unsigned short>* minutes = nullptr;
    // Read in Reload, so a change shows only after the next one.
    bool blankZero = false;

private:
    std::vector<SStep>& m_steps;
};

struct StepForm {
    explicit StepForm(std::vector<SStep> initial = {{10.0, 5}, {20.0, 15}}) : steps(std::move(initial)) {
        testgui::EnsureDialogFonts();
        grid = new platform::GridCtrl(&view.dialog);
        grid->setGeometry(10, 10, 360, 200);
        platform::SetControlInfo(grid, gridui::kGridId, platform::ControlClass::Custom, 0);
        table = new StepTable(&view, steps);
    }
    // Attaches and fills without showing the dialog, which is enough for tests that send no keys
    // or clicks.
    bool Attach() {
        if (!view.InitFields()) return false;
        // The cells take their formatter from the columns, so these must have been made by
        // InitFields first.
        table->Reload();
        return true;
    }
    bool Open() {
        if (!Attach() || !testgui::ShowActive(&view.dialog)) return false;
        grid->setFocus();
        view.messages.clear();
        view.log.clear();
        return true;
    }
    CVXGridField& Field() const { return *table->GetGridField(); }
    QString Header(int col) const { return grid->GetItemText(0, col + 1); }
    QString Text(int row, int col) const { return grid->GetItemText(row + 1, col + 1); }
    void Select(int row, int col) const {
        // A click on the focus cell would start editing, so nothing is done when the focus cell is
        // already there.
        if (grid->GetFocusCell() == platform::GridCellId{row + 1, col + 1}) return;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->GetCellRect(row + 1, col + 1).center());
    }
    void Enter(int row, int col, const QString& text) const {
        Select(row, col);
        gridui::TableForm::Type(text);
        gridui::TableForm::Key(Qt::Key_Return);
    }

    // Declared before the view so that it outlives it; the table writes its edits into this
    // vector.
    std::vector<SStep> steps;
    gridui::TableView view;
    platform::GridCtrl* grid = nullptr;
    StepTable* table = nullptr;
};

class NumericGridColumnsTest : public ::testing::Test {
protected:
    // The active units are shared by the whole program: a test that leaves kPa on would change the
    // headers and limits of the tests after it.
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }
};

TEST_F(NumericGridColumnsTest, ColumnTextsFollowTheActiveUnit) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The pore dimension's label is asked for and not spelled out, so the expected header follows
    // whatever unit is the default.
    const std::string width = GetBaseUnits().GetLabel(CUnitsTypeList(BJHPoreDim_T::Instance()), true).ToUtf8();
    struct Case {
        const char16_t* title;
        const char16_t* unitText;
        bool poreDimension;
        std::string header;  // mmHg, then kPa
        std::string headerKPa;
        std::string message;
        std::string messageKPa;
    };
    // The upper limit of 100 mmHg is 13.33224 kPa, shown as 13.332: kPa texts have three decimals,
    // mmHg texts two. The second and third rows share a title but differ in the pore dimension
    // flag, and without it %BJHDim stays in the header as written.
    const Case cases[] = {
        {u"P (%Unit)", u"%min to %max %Unit", false, "P (mmHg)", "P (kPa)", "0.00 to 100.00 mmHg",
         "0.000 to 13.332 kPa"},
        {u"P per %BJHDim", u"%Unit", false, "P per %BJHDim", "P per %BJHDim", "mmHg", "kPa"},
        {u"P per %BJHDim", u"max %max", true, "P per " + width, "P per " + width, "max 100.00", "max 13.332"},
        {u"Plain", u"", false, "Plain", "Plain", "", ""},
    };
    for (const Case& c : cases) {
        GetBaseUnits().RestoreDefaults();
        StepForm form;
        ASSERT_TRUE(form.Attach());
        // The form already has data columns 0 and 1, so 2 is the next free one and becomes grid
        // column 3.
        CVXColumnInfo<double>* info =
            AddGridColumn(2, CStr(c.title), CStr(c.unitText), PressureFormatter(), &form.Field());
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetColumn(), 3);
        info->SetPoreDimension(c.poreDimension);
        // The flag is set after the column was appended, so the header is written again here. The
        // unit change further down needs no such call.
        form.Field().RefreshUnits();
        EXPECT_EQ(form.Header(2).toStdString(), c.header) << c.header;
        EXPECT_EQ(info->GetMessageText().ToUtf8(), c.message) << c.header;

        GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
        EXPECT_EQ(form.Header(2).toStdString(), c.headerKPa) << c.header << ": the grid follows the unit";
        EXPECT_EQ(info->GetMessageText().ToUtf8(), c.messageKPa) << c.header;
    }
}

TEST_F(NumericGridColumnsTest, AColumnIsAppendedOnlyAfterTheLastOne) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    StepForm form;
    ASSERT_TRUE(form.Attach());
    ASSERT_NE(form.table->pressure, nullptr);
    ASSERT_NE(form.table->minutes, nullptr);
    // Two data columns and the row number column.
    EXPECT_EQ(form.grid->GetColumnCount(), 3);
    EXPECT_EQ(form.Header(0), "Pressure (mmHg)");
    EXPECT_EQ(form.Header(1), "Time");
    EXPECT_EQ(form.grid->GetItemFormat(0, 1), kTitleFormat);
    EXPECT_EQ(form.Field().FindColumnInfo(1), form.table->pressure);
    EXPECT_EQ(form.table->minutes->GetMessageText().ToUtf8(), "Up to 999 minutes.");

    // The next free column is 2: 0 and 1 are taken, 3 would leave a gap and -1 is no column. A
    // refusal must leave the column count alone.
    for (int wrong : {0, 1, 3, -1}) {
        EXPECT_EQ(AddGridColumn(wrong, CStr(u"X"), CStr(), PressureFormatter(), &form.Field()), nullptr) << wrong;
        EXPECT_EQ(form.grid->GetColumnCount(), 3) << wrong;
    }
    EXPECT_EQ(form.Field().FindColumnInfo(1), form.table->pressure) << "the column keeps its description";
    // The index is right this time, so it is the missing grid field that gives null.
    EXPECT_EQ(AddGridColumn(2, CStr(u"X"), CStr(), PressureFormatter(), nullptr), nullptr);
}

TEST_F(NumericGridColumnsTest, NumericCellsArePlacedWithTheColumnsFormatter) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    StepForm form;
    form.table->SetMaxRows(3);
    // Set before Attach, because the cells made during loading take over the setting the field has
    // at that moment.
    form.Field().SetRangeCheck(false);
    ASSERT_TRUE(form.Attach());
    // The header row and the two steps.
    EXPECT_EQ(form.grid->GetRowCount(), 3) << "one row added for each filled row";
    EXPECT_EQ(form.Text(0, 0), "10.00");
    EXPECT_EQ(form.Text(1, 1), "15");
    CVXNumericGridCell<double>* cell = form.table->Cell<double>(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetFormat(), kNumberFormat);
    EXPECT_EQ(cell->GetNumberFormatter(), form.table->pressure->GetFormatter());
    EXPECT_FALSE(cell->GetRangeCheck()) << "the grid field's setting";
    ASSERT_NE(form.table->Cell<unsigned short>(1, 1), nullptr);

    // The row just past the end is made; past the maximum nothing is.
    EXPECT_TRUE(SetNumericGridCell(2, 0, &form.Field(), 0.0, true));
    // Data row 2 is the third and last one allowed; with the header that makes four grid rows.
    EXPECT_EQ(form.grid->GetRowCount(), 4);
    EXPECT_EQ(form.Text(2, 0), "") << "zero shown blank";
    // Data row 3 would be a fourth data row, over the maximum of 3, so the call fails and adds no
    // row.
    EXPECT_FALSE(SetNumericGridCell(3, 0, &form.Field(), 1.0));
    EXPECT_EQ(form.grid->GetRowCount(), 4);
    EXPECT_FALSE(SetNumericGridCell(0, 7, &form.Field(), 1.0)) << "no such column";

    // The header row: never blank, keeps the header's look.
    const QColor headerColour = form.grid->GetItemBkColour(0, 1);
    // Row -1 is the header, grid row 0. The blank-zero flag is passed as for the data row above,
    // yet here the zero is shown.
    EXPECT_TRUE(SetNumericGridCell(-1, 0, &form.Field(), 0.0, true));
    EXPECT_EQ(form.Header(0), "0.00");
    EXPECT_EQ(form.grid->GetItemBkColour(0, 1), headerColour);
    EXPECT_TRUE(form.grid->IsCellFixed(0, 1));
}

TEST_F(NumericGridColumnsTest, ATypedValueOutsideTheRangeIsRefusedAndTheOldOneKept) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        bool kPa;
        const char* typed;
        int code;
        double stored;  // mmHg
    };
    // The limits themselves are allowed, so 100 passes. In kPa the typed number is converted
    // before the check: 13.4 / 0.1333224 is about 100.51 mmHg and is refused, while 5 is stored as
    // about 37.50 mmHg.
    const Case cases[] = {
        {false, "150", CVXField::kErrorRange, 10.0},
        {false, "-1", CVXField::kErrorRange, 10.0},
        {false, "55.5", CVXField::kNoError, 55.5},
        {false, "100", CVXField::kNoError, 100.0},
        {true, "13.4", CVXField::kErrorRange, 10.0},    // 100.5 mmHg
        {true, "5", CVXField::kNoError, 5.0 * kMmHgPerKPa},
    };
    for (const Case& c : cases) {
        GetBaseUnits().RestoreDefaults();
        // The unit is chosen before the form is made, so the columns and cells start out in it.
        if (c.kPa) GetBaseUnits().SetActiveChoice(GasPressure_T::Instance(), kKPa);
        StepForm form;
        ASSERT_TRUE(form.Open());
        form.Enter(0, 0, QString::fromLatin1(c.typed));
        CVXNumericGridCell<double>* cell = form.table->Cell<double>(0, 0);
        ASSERT_NE(cell, nullptr) << c.typed;
        EXPECT_EQ(cell->GetErrorCode(), c.code) << c.typed;
        // The stored step and the cell are both in mmHg; the tolerance leaves room for the
        // rounding of the conversion.
        EXPECT_NEAR(form.steps[0].pressure, c.stored, 1e-6) << c.typed;
        EXPECT_NEAR(cell->GetValue(), c.stored, 1e-6) << c.typed << ": the cell keeps the old value";
        // After a refusal the cell's text and value differ on purpose: the user sees what was
        // typed, in red, while 10.0 is still the value.
        if (c.code != CVXField::kNoError) {
            EXPECT_EQ(form.Text(0, 0).toStdString(), c.typed) << "the refused text stays in sight";
            EXPECT_EQ(form.grid->GetItemBkColour(1, 1), QColor(255, 0, 0)) << c.typed;
            EXPECT_TRUE(form.Field().HasError()) << c.typed;
        }
    }
}

// What the in-place editor shows while the user types (red for a refused text) takes
// nothing: the cell's value stays until the edit ends.
TEST_F(NumericGridColumnsTest, AnInRangeCheckWhileTypingKeepsTheValue) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    GetBaseUnits().RestoreDefaults();
    StepForm form;
    ASSERT_TRUE(form.Open());
    CVXNumericGridCell<double>* cell = form.table->Cell<double>(0, 0);
    ASSERT_NE(cell, nullptr);
    // Valid and invalid texts alternate, so a value taken over by mistake would show at once. The
    // last one starts with a digit but is not a number as a whole.
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"15", true}, {"150", false}, {"-1", false}, {"55.5", true}, {"1x", false}};
    for (const auto& c : cases) {
        // The cell is asked directly, with no editor open, so the check itself is shown to leave
        // the 10.0 from the form alone.
        EXPECT_EQ(cell->IsTextValid(QString::fromLatin1(c.typed)), c.valid) << c.typed;
        EXPECT_NEAR(cell->GetValue(), 10.0, 1e-9) << c.typed;
    }
}

TEST_F(NumericGridColumnsTest, ASixteenBitColumnTakesDigitsOnly) {
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    StepForm form;
    ASSERT_TRUE(form.Open());
    // The point and the minus are dropped as they are typed, so the digits 1, 5 and 0 remain and
    // make 150.
    form.Enter(0, 1, QStringLiteral("1.5-0"));
    EXPECT_EQ(form.steps[0].minutes, 150);
    EXPECT_EQ(form.Text(0, 1), "150");
    // 1000 fits in 16 bits but is over 999, so it is the column's range that refuses it and the
    // step keeps its 15.
    form.Enter(1, 1, QStringLiteral("1000"));
    EXPECT_EQ(form.table->Cell<unsigned short>(1, 1)->GetErrorCode(), CVXField::kErrorRange);
    EXPECT_EQ(form.steps[1].minutes, 15);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
