// The numeric edit field made with a number-format kind, as the report editors make the
// fields of very small quantities: the kind is the notation the value is shown and edited
// in and, for typing, the scientific and automatic kinds take the filter of numbers with
// an exponent (0x80), the others that of real numbers (8).
#include <gtest/gtest.h>

#include <cfloat>

#include "tests/core/quantities/ThreadLocale.h"
#include "tests/ui/fields/edit/EditFormSupport.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace edittest;

}  // namespace

TEST(NumericFormatKindTest, TheKindSetsTheNotationAndWhetherAnExponentCanBeTyped)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        int kind;
        std::uint32_t filter;
        const char* shown;  // 2.5e-41 with width 10 and precision 3
    };
    const Case cases[] = {
        {0, char_filter::Real, "0.000"},
        {1, char_filter::RealExponent, "2.500e-41"},
        {2, char_filter::Real, nullptr},
        {3, char_filter::RealExponent, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        double value = 2.5e-41;
        FormBase form;
        CVXNumericEditField<double> field(kFieldId, &value, 10, 3, c.kind, 0, 0, CUnitsTypeList());
        EXPECT_EQ(field.GetFilter(), c.filter);
        const TFormatter<double>& formatter = field.GetFormatter();
        EXPECT_EQ(formatter.GetMinimum(), -DBL_MAX);
        EXPECT_EQ(formatter.GetMaximum(), DBL_MAX);
        EXPECT_EQ(formatter.GetStoredFormat().mode, c.kind);
        EXPECT_EQ(formatter.GetStoredFormat().width, 10);
        EXPECT_EQ(formatter.GetStoredFormat().decimals, 3);
        ASSERT_TRUE(form.AttachAndLoad(field));
        ASSERT_TRUE(form.Show());
        if (c.shown) {
            EXPECT_EQ(form.edit->text().trimmed(), c.shown);
        }
        if (c.kind == 1) {
            form.Type("1.5e-23");
            EXPECT_EQ(form.edit->text(), QString("1.5e-23"));
            form.FocusOther();
            EXPECT_EQ(value, 1.5e-23);
            EXPECT_FALSE(field.HasError());
        }
    }
}

TEST(NumericFormatKindTest, ARangeSetLaterAppliesAtOnce)
{
    double value = 5e-30;
    FormBase form;
    CVXNumericEditField<double> field(kFieldId, &value, 10, 3, 1, 0, 0, CUnitsTypeList());
    field.SetRange(1e-46, 9.99e-40);
    EXPECT_EQ(field.GetMinimum(), 1e-46);
    EXPECT_EQ(field.GetMaximum(), 9.99e-40);
    EXPECT_EQ(field.GetErrorCode(), CVXField::kErrorRange);
}

}  // namespace VESTRA_TEST_FILE
