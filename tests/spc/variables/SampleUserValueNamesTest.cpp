// The SPC user value variables are named after the user value rows of the sample
// information of the program's default sample.
#include <gtest/gtest.h>

#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SampleUserValueNames.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

// Builds on the sample document fixture, whose subsystem holds the registered samples; the default
// sample is absent until a test registers it.
class SampleUserValueNamesTest : public sample_document_test::SampleDocumentTest {
protected:
    CGasAdsSample* DefaultSample() const
    {
        // The default sample is the subset registered under 0. The cast gives null if nothing is
        // there or if it is another kind of sample.
        return dynamic_cast<CGasAdsSample*>(subsystem->FindRegisteredSubset(0));
    }
    static CStr Name(int id, ESPCNameForm form)
    {
        return CGasLibSPCVariable(static_cast<std::int16_t>(id), 0, 0).GetName(form);
    }
};

TEST_F(SampleUserValueNamesTest, RowsOfTheDefaultSampleNameTheUserValueIds)
{
    EXPECT_TRUE(GetSampleUserValueName(1).IsEmpty()) << "no default sample yet";
    RegisterDefaultSample();
    CGasAdsSample* sample = DefaultSample();
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(sample->GetSmpInfo(), nullptr);
    // A reference, so the names set below change the registered sample itself and the variables
    // see them without another registration.
    CUserParameterList& rows = sample->GetSmpInfo()->GetUserParameters();
    ASSERT_EQ(rows.GetCount(), 3);
    rows.GetAt(0).name = CStr(u"Row 1");
    rows.GetAt(1).name = CStr(u"Row 2");
    rows.GetAt(2).name = CStr(u"Row 3");

    for (ESPCNameForm form : {ESPCNameForm::TableTitle, ESPCNameForm::ListName, ESPCNameForm::ChartName,
                              ESPCNameForm::AxisTitle}) {
        // Ids 143 to 145 stand for rows 1 to 3, so 143 reads the list entry with index 0. The form
        // makes no difference to these names.
        EXPECT_EQ(Name(143, form), CStr(u"Row 1"));
        EXPECT_EQ(Name(144, form), CStr(u"Row 2"));
        EXPECT_EQ(Name(145, form), CStr(u"Row 3"));
    }
    // Row numbers start at 1; with three rows, 0 and 4 are the nearest invalid ones and give an
    // empty name.
    EXPECT_TRUE(GetSampleUserValueName(0).IsEmpty());
    EXPECT_TRUE(GetSampleUserValueName(4).IsEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
