// The sample-information forms of a sample (5364), a default sample (5363) and a method
// (5540) as a user reads them: every mass field, the density and the comments carry the
// label that names them, and no two labels of one form say the same.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/ResourceModule.h"

namespace VESTRA_TEST_FILE {

namespace {

// The static text that labels the control: on its row to its left (the nearest), or just
// above it for a tall field; empty when there is none.
std::string LabelOf(const res::DialogTemplate& dialog, const res::DialogControl& control)
{
    const res::DialogControl* best = nullptr;
    int bestGap = 1 << 20;
    for (const res::DialogControl& label : dialog.controls) {
        if (label.kind != res::ControlKind::LText || label.text.empty())
            continue;
        const bool sameRow = label.rect.y >= control.rect.y - 2 && label.rect.y <= control.rect.y + 4;
        const int leftGap = control.rect.x - (label.rect.x + label.rect.cx);
        const int topGap = control.rect.y - (label.rect.y + label.rect.cy);
        int gap = -1;
        if (sameRow && leftGap >= 0)
            gap = leftGap;
        else if (label.rect.x == control.rect.x && topGap >= 0 && topGap <= 4)
            gap = topGap;
        if (gap >= 0 && gap < bestGap) {
            best = &label;
            bestGap = gap;
        }
    }
    if (!best)
        return {};
    std::string text;
    for (char16_t c : best->text)
        text += static_cast<char>(c);
    return text;
}

struct SLabelCase {
    unsigned dialog;
    int control;
    const char* label;
};

class SampleInfoLabelTest : public ::testing::TestWithParam<SLabelCase> {};

TEST_P(SampleInfoLabelTest, FieldCarriesItsLabel)
{
    const SLabelCase& c = GetParam();
    const res::DialogTemplate* dialog = res::FindDialog(c.dialog);
    ASSERT_NE(dialog, nullptr);
    const res::DialogControl* control = dialog->FindControl(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(LabelOf(*dialog, *control), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SampleInfoLabelTest,
    ::testing::Values(SLabelCase{5364, 241, "Sample mass:"}, SLabelCase{5364, 244, "Empty tube:"},
                      SLabelCase{5364, 247, "Tube + sample:"}, SLabelCase{5364, 250, "Net mass:"},
                      SLabelCase{5364, 1126, "Density:"}, SLabelCase{5364, 1117, "Comments:"},
                      SLabelCase{5364, 1169, "Method:"}, SLabelCase{5363, 241, "Sample mass:"},
                      SLabelCase{5363, 244, "Empty tube:"}, SLabelCase{5363, 247, "Tube + sample:"},
                      SLabelCase{5363, 250, "Net mass:"}, SLabelCase{5363, 1126, "Density:"},
                      SLabelCase{5363, 1117, "Comments:"}, SLabelCase{5540, 1117, "Comments:"}));

TEST(SampleInfoLabels, NoTwoLabelsOfAFormSayTheSame)
{
    for (unsigned id : {5363u, 5364u, 5540u}) {
        const res::DialogTemplate* dialog = res::FindDialog(id);
        ASSERT_NE(dialog, nullptr) << id;
        std::set<std::u16string_view> seen;
        for (const res::DialogControl& control : dialog->controls) {
            if (control.kind != res::ControlKind::LText || control.text.empty())
                continue;
            EXPECT_TRUE(seen.insert(control.text).second) << id << " repeats a label";
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
