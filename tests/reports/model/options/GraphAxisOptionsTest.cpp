// The options of an adjustable graph axis: construction from an axis value, copies, the
// defaults, the stored form byte for byte against images written out here by hand, old,
// short and newer records, the maker of the sub-editor and the member description.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "core/text/Str.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/options/GraphAxisOptions.h"
#include "reports/model/options/GraphAxisSubEditorMaker.h"

namespace VESTRA_TEST_FILE {

namespace {

// An axis quantity from 0.1 to 1000, shown with two decimals.
TFormatter<double>& AxisFormatter()
{
    // The static object lives until the program ends, so options can refer to it and tests can
    // recognise it by its address. Its bounds, 0.1 and 1000, are the limits a reset is expected to
    // give.
    static TFormatter<double> formatter(0.1, 1000.0, 1.0, FixedFormat(8, 2), FixedFormat(8, 2));
    return formatter;
}

// A second formatter, to tell which one a copy holds.
TFormatter<double>& OtherFormatter()
{
    // Its bounds and formats all differ from those of the first one.
    static TFormatter<double> formatter(-5.0, 5.0, 0.0, ScientificFormat(10, 3), ScientificFormat(10, 3));
    return formatter;
}

// Both limits of the new options start at the given value and share the axis formatter.
CGraphAxisOptions MakeOptions(double value = 3.5)
{
    return CGraphAxisOptions(TFormattedNumeric<double>(AxisFormatter(), value));
}

// Building the string from a range keeps zero bytes, at which a conversion from a plain character
// array would stop.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Auto scale 0, minimum 0.5, maximum 10, kind 1.
const std::string kVersion2 = Bytes({0x02, 0x00, 0x00,                                 // version, auto scale
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  // 0.5
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // 10.0
                                     0x01, 0x00});                                    // kind
// The same limits in the first layout, auto scale 1, without the kind.
const std::string kVersion1 = Bytes({0x01, 0x01, 0x00,                                 //
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  //
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40});

// Doubles are stored low byte first, so the sign and exponent stand at the end. All exponent bits
// set means a NaN when the fraction is not zero, as with F8 7F, and an infinity when it is; FF in
// the last byte adds the minus sign.
const std::string kNaN = Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F});
const std::string kInfinity = Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F});
const std::string kMinusInfinity = Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF});

// A failed write is recorded without ending the test, and the bytes written so far are still
// returned for comparison.
std::string Written(const CGraphAxisOptions& options)
{
    std::ostringstream out;
    EXPECT_NE(options.Write(out), 0);
    return out.str();
}

// Valid only for options made with AxisFormatter, since the expected limits are its bounds. The
// text in what tells which call or case failed.
void ExpectDefaults(const CGraphAxisOptions& options, const char* what)
{
    EXPECT_EQ(options.autoScale, 1) << what;
    EXPECT_EQ(options.minimum.GetValue(), 0.1) << what;
    EXPECT_EQ(options.maximum.GetValue(), 1000.0) << what;
    EXPECT_EQ(options.axisKind, kLinearAxis) << what;
}

// Options unlike the defaults in every member.
CGraphAxisOptions Changed()
{
    CGraphAxisOptions options = MakeOptions();
    options.autoScale = 0;
    // Both limits lie inside the formatter's range of 0.1 to 1000 and away from its ends, so they
    // can't be mistaken for the defaults.
    options.minimum.SetValue(2.0);
    options.maximum.SetValue(20.0);
    options.axisKind = kLogarithmicAxis;
    return options;
}

}  // namespace

// Construction copies the given value into both limits; the formatter's bounds come in only with a
// reset. The formatter is held by reference, hence the comparison of addresses.
TEST(GraphAxisOptions, IsMadeFromAnAxisValue)
{
    const CGraphAxisOptions options = MakeOptions(3.5);
    EXPECT_EQ(options.autoScale, 1);
    EXPECT_EQ(options.minimum.GetValue(), 3.5);
    EXPECT_EQ(options.maximum.GetValue(), 3.5);
    EXPECT_EQ(&options.minimum.GetFormatter(), &AxisFormatter());
    EXPECT_EQ(&options.maximum.GetFormatter(), &AxisFormatter());
    EXPECT_EQ(options.axisKind, 0);
    EXPECT_EQ(options.GetSubEditor(), nullptr);
}

TEST(GraphAxisOptions, ResetTakesTheFormattersBounds)
{
    CGraphAxisOptions options = Changed();
    options.Reset();
    ExpectDefaults(options, "reset");
    // SetDefaults is the same operation.
    options = Changed();
    // The options were changed again before this call, so it has to restore all four members
    // itself and can't profit from the reset above.
    options.SetDefaults();
    ExpectDefaults(options, "set defaults");
}

TEST(GraphAxisOptions, CopiesTakeTheFourMembersWithTheirFormatter)
{
    const CGraphAxisOptions source = Changed();
    const CGraphAxisOptions copy(source);
    EXPECT_EQ(copy.autoScale, 0);
    EXPECT_EQ(copy.minimum.GetValue(), 2.0);
    EXPECT_EQ(copy.maximum.GetValue(), 20.0);
    EXPECT_EQ(copy.axisKind, kLogarithmicAxis);

    // The target starts with a different formatter, so the assignment has to replace the formatter
    // as well as the numbers.
    CGraphAxisOptions assigned(TFormattedNumeric<double>(OtherFormatter(), 1.0));
    assigned = source;
    EXPECT_EQ(&assigned.minimum.GetFormatter(), &AxisFormatter());
    EXPECT_EQ(&assigned.maximum.GetFormatter(), &AxisFormatter());
    // Equal bytes alone would not prove the copy complete, because the formatter isn't part of the
    // stored form.
    EXPECT_EQ(Written(assigned), Written(source));
}

TEST(GraphAxisOptions, WritesTheDocumentedImage)
{
    CGraphAxisOptions options = MakeOptions();
    options.autoScale = 0;
    options.minimum.SetValue(0.5);
    options.maximum.SetValue(10.0);
    options.axisKind = kLogarithmicAxis;
    // One byte of version, two of auto scale, eight for each limit and two of kind: 1 + 2 + 8 + 8
    // + 2 = 21.
    ASSERT_EQ(kVersion2.size(), 21u);
    EXPECT_EQ(Written(options), kVersion2);
    EXPECT_EQ(options.GetStoredSize(), 21u);
    EXPECT_EQ(options.GetVersionMember(), 2);

    // Defaults: auto scale 1, 0.1 and 1000, kind 0.
    CGraphAxisOptions defaults = MakeOptions();
    // After the reset the limits are the formatter's bounds, so the image below also shows 0.1
    // stored as the nearest double and not as text.
    defaults.Reset();
    EXPECT_EQ(Written(defaults), Bytes({0x02, 0x01, 0x00,                                 //
                                        0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F,  // 0.1
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x8F, 0x40,  // 1000.0
                                        0x00, 0x00}));
}

TEST(GraphAxisOptions, ReadsStoredRecords)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        int autoScale;
        double minimum, maximum;
        int kind;
        int version;
    };
    // The cases are cut and joined at the field offsets of version 2: auto scale at 1, minimum at
    // 3, maximum at 11, kind at 19. A refused record expects the defaults in all members, also in
    // those whose bytes were intact.
    const Case cases[] = {
        {"version 2", kVersion2, true, 0, 0.5, 10.0, 1, 2},
        {"version 1 reads kind 0", kVersion1, true, 1, 0.5, 10.0, 0, 1},
        {"cut after the auto-scale word", kVersion2.substr(0, 3), false, 1, 0.1, 1000.0, 0, 2},
        {"cut inside the maximum", kVersion2.substr(0, 15), false, 1, 0.1, 1000.0, 0, 2},
        {"version 2 without its kind", kVersion2.substr(0, 19), false, 1, 0.1, 1000.0, 0, 2},
        {"version 3 is refused", std::string(1, '\x03') + kVersion2.substr(1), false, 1, 0.1, 1000.0, 0, 3},
        {"version 0 is refused", std::string(1, '\0') + kVersion2.substr(1), false, 1, 0.1, 1000.0, 0, 0},
        // Bounds that are not finite numbers are damage, read as a cut record is.
        {"a NaN minimum", kVersion2.substr(0, 3) + kNaN + kVersion2.substr(11), false, 1, 0.1, 1000.0, 0, 2},
        {"an infinite maximum", kVersion2.substr(0, 11) + kInfinity + kVersion2.substr(19), false, 1, 0.1, 1000.0, 0,
         2},
        {"a minus infinite minimum", kVersion2.substr(0, 3) + kMinusInfinity + kVersion2.substr(11), false, 1, 0.1,
         1000.0, 0, 2},
    };
    for (const Case& c : cases) {
        // The options start unlike the defaults, and the kind gets 7, which no case expects. A
        // member that Read leaves alone therefore shows, as does a version 1 record that fails to
        // set the kind to 0.
        CGraphAxisOptions options = Changed();
        options.axisKind = 7;
        std::istringstream in(c.bytes);
        EXPECT_EQ(options.Read(in) != 0, c.read) << c.name;
        // A refused record fails the stream, so an enclosing record reads no further.
        EXPECT_EQ(in.fail(), !c.read) << c.name;
        EXPECT_EQ(options.autoScale, c.autoScale) << c.name;
        EXPECT_EQ(options.minimum.GetValue(), c.minimum) << c.name;
        EXPECT_EQ(options.maximum.GetValue(), c.maximum) << c.name;
        EXPECT_EQ(options.axisKind, c.kind) << c.name;
        // The version found in the record is kept even when it is refused, so a caller can tell a
        // newer record, here 3, from a damaged one.
        EXPECT_EQ(options.GetVersionMember(), c.version) << c.name;
        // The formatter is never stored: it stays the one the options were made with.
        EXPECT_EQ(&options.minimum.GetFormatter(), &AxisFormatter()) << c.name;
    }
}

// The version read has no influence on writing: the 19 bytes of the first layout come back as 21,
// with the limits and auto scale unchanged and the kind added as 0.
TEST(GraphAxisOptions, AVersionOneRecordWritesBackAsVersionTwo)
{
    CGraphAxisOptions options = MakeOptions();
    std::istringstream in(kVersion1);
    ASSERT_NE(options.Read(in), 0);
    EXPECT_EQ(Written(options), Bytes({0x02, 0x01, 0x00,                                 //
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,  //
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  //
                                       0x00, 0x00}));
}

TEST(GraphAxisOptions, TheSubEditorComesFromTheInstalledMaker)
{
    // The maker is shared by the whole program, so the installed one is kept and put back at the
    // end. The checks in between don't stop the test, so the last line is reached even when one
    // fails.
    const GraphAxisSubEditorMaker installed = GetGraphAxisSubEditorMaker();
    CGraphAxisOptions options = MakeOptions();

    // With no maker installed, asking for a sub-editor gives null instead of calling an empty
    // function.
    SetGraphAxisSubEditorMaker({});
    EXPECT_EQ(options.CreateSubEditor(nullptr, 110, false), nullptr);
    EXPECT_EQ(options.GetSubEditor(), nullptr);

    CGraphAxisOptions* given = nullptr;
    int firstId = 0;
    // Starts as true so that the false passed below is seen to arrive.
    bool withKind = true;
    // The maker refers to local variables of this test and must not stay installed after it ends.
    SetGraphAxisSubEditorMaker([&](CVXBaseView*, CGraphAxisOptions& edited, int id, bool kind) -> CGraphAxisSubEditor* {
        given = &edited;
        firstId = id;
        withKind = kind;
        return nullptr;
    });
    EXPECT_EQ(options.CreateSubEditor(nullptr, 1225, false), nullptr);
    EXPECT_EQ(given, &options);
    EXPECT_EQ(firstId, 1225);
    EXPECT_FALSE(withKind);
    // The maker returned null, so the options hold no sub-editor either.
    EXPECT_EQ(options.GetSubEditor(), nullptr);
    SetGraphAxisSubEditorMaker(installed);
}

TEST(GraphAxisOptions, DescribesItsFourMembers)
{
    // The description is looked up by type, so the library has to be registered before the search.
    RegisterReportsModelLibrary();
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CGraphAxisOptions)));
    ASSERT_TRUE(description.describe);
    struct Case {
        int kind;
        const char* kindText;
    };
    // Kind 2 is neither of the two known ones: its display text is "(none)", while the raw value
    // still shows the number.
    const Case cases[] = {{0, "Linear"}, {1, "Logarithmic"}, {2, "(none)"}};
    for (const Case& c : cases) {
        CGraphAxisOptions options = Changed();
        options.minimum.SetValue(0.5);
        options.axisKind = static_cast<std::uint16_t>(c.kind);
        NMeta::STypeValue tree;
        description.describe(NMeta::SMemberDesc{&options, {}}, tree);
        // The count is asserted because the lines below index the members; their order is auto
        // scale, minimum, maximum, kind.
        ASSERT_EQ(tree.members.size(), 4u);
        EXPECT_EQ(tree.members[0].label, CStr(3573u));
        EXPECT_EQ(tree.members[0].value.ToUtf8(), "0");
        EXPECT_EQ(tree.members[0].display, CStr(1481u));
        EXPECT_EQ(tree.members[1].label, CStr(3574u));
        // The value is the plain number: 0.5 and 20, without the two fixed decimals of the axis
        // formatter.
        EXPECT_EQ(tree.members[1].value.ToUtf8(), "0.5");
        EXPECT_EQ(tree.members[2].label, CStr(3575u));
        EXPECT_EQ(tree.members[2].value.ToUtf8(), "20");
        EXPECT_EQ(tree.members[3].label, CStr(3571u));
        EXPECT_EQ(tree.members[3].value.ToUtf8(), std::to_string(c.kind));
        EXPECT_EQ(tree.members[3].display.ToUtf8(), c.kindText) << c.kind;
    }
}

}  // namespace VESTRA_TEST_FILE
