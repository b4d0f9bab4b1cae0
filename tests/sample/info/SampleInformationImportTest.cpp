// The imports of older and foreign sample records into the sample information: which
// fields each source fills, with the mass always entered directly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "sample/info/GasAdsSmpInfo.h"
#include "sample/highpressure/KelvraSample.h"
#include "tests/sample/highpressure/KelvraFileImage.h"

namespace VESTRA_TEST_FILE {

namespace {

// A section whose fields the imports must leave alone where they do not name them.
void Prefill(CGasAdsSmpInfo& info)
{
    // The import tests look for these texts afterwards in the fields their source does not name.
    info.m_description[3] = CStr(u"kept 4");
    info.m_comment = CStr(u"kept comment");
    info.m_methodName = CStr(u"kept method");
    info.m_collectedDataType = 1;
    // Both differ from what a direct entry needs: the imports must turn the type to eEntered, and
    // the tare of 10 shows whether they touch the other masses.
    info.m_mass.m_massType = CSampleMass::eGrossMinusTare;
    info.m_mass.m_tareMass.SetRawValue(10.0);
}

}  // namespace

TEST(SampleInformationImportTest, LegacyRecordTakesItsTextsAndTheMassMagnitude)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    Prefill(info);
    // The path goes in with backslashes and is expected with forward slashes. The mass is negative
    // to show that its sign is dropped; 0.125 is exact in binary, so the float can be compared
    // with a double by equality.
    info.ImportLegacyRecord({CStr(u"S-4"), CStr(u"J. Doe"), CStr(u"C:\\DATA\\RUN 2\\X"), -0.125f});
    EXPECT_EQ(info.GetDescription(1).Text(), u"S-4");
    EXPECT_EQ(info.GetDescription(2).Text(), u"J. Doe");
    EXPECT_EQ(info.GetDescription(3).Text(), u"C:/DATA/RUN 2/X");
    EXPECT_EQ(info.m_collectedDataType, 0);
    EXPECT_EQ(info.m_mass.m_massType, CSampleMass::eEntered);
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 0.125);
    EXPECT_EQ(info.m_mass.m_tareMass.GetValue(), 10.0);
    EXPECT_EQ(info.GetDescription(4).Text(), u"kept 4");
    EXPECT_EQ(info.m_comment.Text(), u"kept comment");
    EXPECT_EQ(info.m_methodName.Text(), u"kept method");
}

TEST(SampleInformationImportTest, HighPressureFileGivesEntryZeroAndHeaderText)
{
    kelvra_image::CImage image(1);
    image.Version("6.0").Text(34, "Batch 12").Text(366, "HP-7").Text(398, "at 25 C").F32(494, 1.25f);
    CKelvraSample source;
    std::istringstream in(image.Bytes(), std::ios::binary);
    source.ReadDataFile(in);
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    Prefill(info);
    // Prefill leaves 1 here, which is also the expected result, so it is cleared first to show
    // that the import sets it.
    info.m_collectedDataType = 0;
    info.ImportHIsh(source);
    EXPECT_EQ(info.GetDescription(1).Text(), u"HP-7");
    EXPECT_EQ(info.GetDescription(2).Text(), u"Batch 12");
    EXPECT_EQ(info.m_comment.Text(), u"at 25 C");
    EXPECT_EQ(info.m_collectedDataType, 1);
    EXPECT_EQ(info.m_mass.m_massType, CSampleMass::eEntered);
    EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), 1.25);
    EXPECT_EQ(info.GetDescription(4).Text(), u"kept 4");
}

TEST(SampleInformationImportTest, DefaultDocumentRecordReadsTheTextBlock)
{
    // The three texts start 41 bytes apart, at 0, 41 and 82. The zero fill supplies the terminator
    // that put does not copy.
    std::array<std::uint8_t, 120> block{};
    const auto put = [&block](std::size_t at, const char* text) { std::memcpy(&block[at], text, std::strlen(text)); };
    put(0, "Default \xE9");  // ANSI: e acute
    put(41, "C:\\path");
    put(82, "Operator");
    struct SCase {
        std::uint16_t kind;
        bool reset;
        bool absolute;
        double mass;
        std::uint16_t type;
        const char16_t* method;
    };
    // Kind 3 gives data type 0 and kind 4 gives 1. The absolute flag turns -0.5 into 0.5, and
    // without it the sign stays. A null method stands for the default name that a reset puts in
    // place of the prefilled one.
    const SCase cases[] = {
        {4, false, false, -0.5, 1, u"kept method"},
        {3, false, true, 0.5, 0, u"kept method"},
        {4, true, true, 0.5, 1, nullptr},
    };
    for (const SCase& c : cases) {
        // Labels a failure with 40, 30 or 41, which tells the three cases apart.
        SCOPED_TRACE(c.kind * 10 + c.reset);
        CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
        Prefill(info);
        info.ImportDefaultRecord({block, c.kind, -0.5f, c.reset, c.absolute});
        EXPECT_EQ(info.GetDescription(1).Text(), u"Default \u00E9");
        EXPECT_EQ(info.GetDescription(2).Text(), u"Operator");
        EXPECT_EQ(info.GetDescription(3).Text(), u"C:\\path");  // kept as written here
        EXPECT_EQ(info.m_collectedDataType, c.type);
        EXPECT_EQ(info.m_mass.m_massType, CSampleMass::eEntered);
        EXPECT_EQ(info.m_mass.m_sampleMass.GetValue(), c.mass);
        if (c.method)
            EXPECT_EQ(info.m_methodName.Text(), c.method);
        else
            EXPECT_EQ(info.m_methodName, CStr(1833u));  // reset first
    }
}

TEST(SampleInformationImportTest, DefaultDocumentRecordCutShortGivesEmptyTexts)
{
    // Offset 41 still lies inside the 50 bytes but holds only zeros, while offset 82 lies past the
    // end. Both must give an empty text.
    const std::array<std::uint8_t, 50> block{'A', 0};
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.ImportDefaultRecord({block, 0, 1.0f, false, false});
    EXPECT_EQ(info.GetDescription(1).Text(), u"A");
    EXPECT_TRUE(info.GetDescription(2).IsEmpty());
    EXPECT_TRUE(info.GetDescription(3).IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
