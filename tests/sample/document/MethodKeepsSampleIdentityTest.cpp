// Choosing a method for a sample takes the method's conditions, its line prompts and its
// identifier settings, and keeps what the user typed about the sample: its name, operator
// and other lines, comment and mass. A line left empty takes the method's template.
#include <gtest/gtest.h>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/pot/PoAndTDC.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

TEST_F(SampleDocumentTest, ChoosingAMethodKeepsWhatTheUserTypedAboutTheSample)
{
    // A method is saved with the empty analysis data of the default sample.
    RegisterDefaultSample();
    {
        auto method = CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4);
        ASSERT_TRUE(method->IsOpen());
        CGasAdsSmpInfo& info = *method->GetSmpInfo();
        info.m_description[0] = CStr(u"$");
        info.m_description[1] = CStr();
        info.m_description[2] = CStr(u"batch $");
        info.m_prompt[1] = CStr(u"Analyst");
        info.m_comment = CStr();
        info.m_mass.m_sampleMass.SetRawValue(1.0);
        method->GetAnalysisCond()->PoAndT.enteredPo.SetRawValue(755.0);
        ASSERT_NE(method->Save(CFileSpec::Empty()), 0);
    }
    auto sample = CreateGasAdsSample(Manager(), Spec("s.SMP"), 4);
    ASSERT_TRUE(sample->IsOpen());
    CGasAdsSmpInfo& info = *sample->GetSmpInfo();
    info.m_description[0] = CStr(u"Quartz 7");
    info.m_description[1] = CStr(u"Ann");
    info.m_description[2] = CStr();
    info.m_comment = CStr(u"dried overnight");
    info.m_mass.m_sampleMass.SetRawValue(0.4321);

    ASSERT_TRUE(sample->InitFromTemplate(Spec("m.MTH"), false));
    EXPECT_EQ(info.m_description[0], CStr(u"Quartz 7"));
    EXPECT_EQ(info.m_description[1], CStr(u"Ann"));
    EXPECT_EQ(info.m_comment, CStr(u"dried overnight"));
    EXPECT_DOUBLE_EQ(info.m_mass.m_sampleMass.GetValue(), 0.4321);
    // What the method carries.
    EXPECT_EQ(info.m_prompt[1], CStr(u"Analyst"));
    EXPECT_DOUBLE_EQ(sample->GetAnalysisCond()->PoAndT.enteredPo.GetValue(), 755.0);
    // The empty line took the method's template, its "$" made the identifier.
    EXPECT_EQ(info.m_description[2].Left(6), CStr(u"batch "));
    EXPECT_EQ(info.m_description[2].Find(u'$'), -1);

    // A new sample made from the method takes its lines whole.
    auto fresh = CreateGasAdsSample(Manager(), Spec("t.SMP"), 4);
    fresh->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.25);
    ASSERT_TRUE(fresh->InitFromTemplate(Spec("m.MTH"), true));
    EXPECT_DOUBLE_EQ(fresh->GetSmpInfo()->m_mass.m_sampleMass.GetValue(), 1.0);
    EXPECT_EQ(fresh->GetSmpInfo()->m_description[0].Find(u'$'), -1);
}

}  // namespace VESTRA_TEST_FILE
