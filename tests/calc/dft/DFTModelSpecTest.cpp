/*
 * Tests the model spec on its own: its binary record in both versions, the fallback to defaults,
 * the comparisons and the XML form. Stored and Read pass specs through string streams, so a record
 * can be compared byte for byte with one put together by CLittleEndianBytes.
 */
#include "calc/dft/DFTModelSpec.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/xml/XmlElementWriter.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Stored(const CDFTModelSpec& spec)
{
    std::ostringstream out;
    spec.Write(out);
    return out.str();
}

// Drops the result of CDFTModelSpec::Read; the test of refused records calls that method itself to
// check for 0.
CDFTModelSpec Read(const std::string& bytes)
{
    CDFTModelSpec spec;
    std::istringstream in(bytes);
    spec.Read(in);
    return spec;
}

TEST(DFTModelSpecTest, StoredForm)
{
    CDFTModelSpec spec;
    spec.Set(DFTCategoryPorosity, DFTTypeDFT, DFTGeometrySlit, 77.35, u"N2", u"Test");
    spec.SetPath(u"/models/a.DF3");
    spec.SetFileKind(DFTFileDF3);
    CLittleEndianBytes expected;
    // The fixed fields take 1 + 3 * 2 + 8 = 15 bytes, which leaves 44 of the 59 for the four
    // texts, the two empty ones included.
    expected.U8(2).U16(0).U16(0).U16(0).F64(77.35).Text("N2").Text("Test").Text("").Text("");
    ASSERT_EQ(expected.Size(), 59u);
    EXPECT_EQ(Stored(spec), expected.Str());
    EXPECT_EQ(spec.GetStoredSize(), 59u);

    const CDFTModelSpec back = Read(expected.Str());
    EXPECT_TRUE(back.IsSameModel(spec));
    EXPECT_EQ(back.GetGas(), CStr(u"N2"));
    EXPECT_EQ(back.GetTemperature(), 77.35);
    // The path and the file kind are not stored.
    EXPECT_TRUE(back.GetPath().IsEmpty());
    EXPECT_EQ(back.GetFileKind(), DFTFileNone);
}

TEST(DFTModelSpecTest, AVersionOneRecordReadsTheSameModel)
{
    CLittleEndianBytes old;
    // Version 1 keeps its texts in fields of fixed width, 4 + 40 + 40 + 128 = 212 bytes after the
    // same 15 bytes of fixed fields. The texts must come back without the rest of their field.
    old.U8(1).U16(1).U16(1).U16(1).F64(87.3).Ansi("Ar", 4).Ansi("Test", 40).Ansi("Cyl", 40).Ansi("Old", 128);
    const CDFTModelSpec spec = Read(old.Str());
    EXPECT_EQ(spec.GetIdentifier(), CStr(u"Test"));
    EXPECT_EQ(spec.GetGas(), CStr(u"Ar"));
    EXPECT_EQ(spec.GetTypeText(), CStr(u"Cyl"));
    EXPECT_EQ(spec.GetDescription(), CStr(u"Old"));
    EXPECT_EQ(spec.GetCategory(), DFTCategorySurfaceEnergy);
    EXPECT_EQ(spec.GetGeometry(), DFTGeometryCylinder);
    EXPECT_EQ(spec.GetTemperature(), 87.3);
}

TEST(DFTModelSpecTest, UnknownVersionsAndShortRecordsGiveTheDefaults)
{
    CLittleEndianBytes v2;
    v2.U8(2).U16(1).U16(1).U16(1).F64(77.35).Text("N2").Text("Test").Text("").Text("");
    // The copies differ from a good record in the version byte alone, so nothing else can be the
    // cause of the refusal. The third record ends at byte 30, after the category and geometry,
    // both 1; these must not remain in the spec either.
    std::string v0 = v2.Str();
    v0[0] = 0;
    std::string v3 = v2.Str();
    v3[0] = 3;
    for (const std::string& bytes : {v0, v3, v2.Str().substr(0, 30)}) {
        CDFTModelSpec spec;
        // Filled with other values first, so the checks show that a failed Read resets the spec
        // and does not just leave it alone.
        spec.Set(1, 1, 1, 87, u"Ar", u"Kept?");
        std::istringstream in(bytes);
        EXPECT_EQ(spec.Read(in), 0);
        EXPECT_EQ(spec.GetCategory(), DFTCategoryPorosity);
        EXPECT_EQ(spec.GetGeometry(), DFTGeometrySlit);
        EXPECT_TRUE(spec.GetIdentifier().IsEmpty());
        EXPECT_EQ(spec.GetTemperature(), 0.0);
    }
}

TEST(DFTModelSpecTest, Comparisons)
{
    CDFTModelSpec a;
    a.Set(0, 0, 1, 77.35, u"N2", u"Carbon");
    CDFTModelSpec b(&a);
    EXPECT_TRUE(b.IsSameModel(a));
    // Gas and temperature play no part in IsSameModel, and the identifier is compared without
    // regard to case.
    b.Set(0, 0, 1, 87, u"Ar", u"CARBON");
    EXPECT_TRUE(b.IsSameModel(a));
    // The identifier is equal again, but the DFT type differs, so neither the kind nor the model
    // matches.
    b.Set(0, 1, 1, 77.35, u"N2", u"Carbon");
    EXPECT_FALSE(b.IsSameKind(a));
    EXPECT_FALSE(b.IsSameModel(a));
    EXPECT_TRUE(a.IsGas(u"n2"));
    // Case is ignored for the gas, but a trailing space counts.
    EXPECT_FALSE(a.IsGas(u"N2 "));
    // The limit is two degrees to either side and is itself outside: 79.34 is 1.99 away and near,
    // while 79.35 and 75.35 are 2 away and not.
    EXPECT_TRUE(a.IsNearTemperature(79.34));
    EXPECT_FALSE(a.IsNearTemperature(79.35));
    EXPECT_FALSE(a.IsNearTemperature(75.35));
    EXPECT_EQ(a.GetCategoryText(), CStr(3340u));
    b.Set(7, 0, 0, 0, u"", u"");
    EXPECT_EQ(b.GetCategoryText(), CStr(3341u));
}

TEST(DFTModelSpecTest, XmlOfTheTwoModelsOfADualReport)
{
    CDFTModelSpec first;
    first.Set(DFTCategorySurfaceEnergy, DFTTypeDFT, DFTGeometryCylinder, 77.35, u"N2", u"Oxide");
    CDFTModelSpec second;
    second.Set(DFTCategoryPorosity, DFTTypeClassical, DFTGeometrySlit, 87.3, u"Ar", u"Carbon");
    CXmlElementWriter writer;
    writer.NewDocument("report", "1");
    first.WriteXml(writer, writer.GetCurrent(), "modelSpec");
    second.WriteXml(writer, writer.GetCurrent(), "dualModelSpec");
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, so the expected element can be one unbroken
    // string.
    writer.GetCurrent().print(text, "", pugi::format_raw);
    // Both items of each list are written, with one selected, and the empty type and description
    // keep their elements. The third argument of WriteXml becomes the first type element, which
    // tells the two models apart.
    const std::string firstXml =
        "<dftModelSpec><type>modelSpec</type>"
        "<selectList id=\"category\"><item id=\"sa\" selected=\"false\">Porosity</item>"
        "<item id=\"se\" selected=\"true\">SurfaceEnergy</item></selectList>"
        "<selectList id=\"dfttype\"><item id=\"dft\" selected=\"true\">DFT</item>"
        "<item id=\"cls\" selected=\"false\">Classical</item></selectList>"
        "<selectList id=\"geometry\"><item id=\"slit\" selected=\"false\">Slit</item>"
        "<item id=\"cyl\" selected=\"true\">Cylinder</item></selectList>"
        "<gas><type>string</type><value>N2</value></gas>"
        "<identifier><type>string</type><value>Oxide</value></identifier>"
        "<type><type>string</type><value></value></type>"
        "<description><type>string</type><value></value></description>"
        "<bathTemperature><type>float</type><value>77.35</value></bathTemperature></dftModelSpec>";
    EXPECT_NE(text.str().find(firstXml), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("<dftModelSpec><type>dualModelSpec</type>"), std::string::npos);
    // Can only come from the second model, as the first has DFT selected.
    EXPECT_NE(text.str().find("<item id=\"cls\" selected=\"true\">Classical</item>"), std::string::npos);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
