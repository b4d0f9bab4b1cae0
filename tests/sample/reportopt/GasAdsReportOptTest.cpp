// What the gas-adsorption report options add: the tube diameter's range, the options
// report rows, the XML and the selections of older sample formats.
#include "sample/reportopt/GasAdsReportOpt.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "reports/model/tables/ReportParamTable.h"
#include "storage/options/SubsetOptions.h"
#include "tests/reports/model/options/NumberedReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

// A root section whose creating program has the given per-file flags.
class CFlagSection : public CCoordSubset {
public:
    // The flags reach the section by name: a record is filled with them, registered under a
    // program name, and the section is then pointed at that name. The record has to be registered
    // before SetOptionsFor asks for it.
    explicit CFlagSection(const std::vector<std::int32_t>& flags) : CCoordSubset(static_cast<CCoordSubset*>(nullptr))
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag : flags)
            record->SetFlag(flag, true);
        // The counter outlives each object, so every section gets a name of its own, "Report
        // options test 1", then 2 and so on. With a shared name, a case that expects no flag could
        // meet the record of an earlier case that set 7183.
        static int program = 0;
        const CStr name = CStr(u"Report options test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        SetOptionsFor(name);
    }
    std::uint16_t GetBlockId() const override { return 300; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// The list order is ascending, with 100 first. The old-format tests expect 100 as the last
// selected report, so their results show the order of selecting and not the order of this list.
std::vector<ReportTypeMaker> Catalogue()
{
    return NumberedCatalogue({100, 102, 103, 104, 105, 106, 107, 108, 109, 110});
}

// Reads the selection in its own order, so a comparison with the result checks the order as well
// as the membership.
std::vector<std::uint16_t> Selected(const CReportOptionsBase& options)
{
    std::vector<std::uint16_t> numbers;
    for (int i = 0; i < options.GetSelectedCount(); ++i)
        numbers.push_back(options.GetSelectedNumber(i));
    return numbers;
}

// The export's document, "root" holding the element the test names (none for null), after
// the section wrote its XML.
std::string ExportedXml(const CGasAdsReportOpt& options, const char* existingElement)
{
    // Each call builds a new document, so one options object can be exported several times without
    // the earlier output showing up in the later one.
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    if (existingElement)
        writer.GetCurrent().append_child(existingElement);
    options.WriteXml(writer);
    std::ostringstream out;
    // Raw format adds no indents or line breaks, which lets the tests compare the whole document
    // with one joined string.
    writer.GetCurrent().print(out, "", pugi::format_raw);
    return out.str();
}

// What NewDocument("sample", "1") leaves at the start of the printed text. The root element is
// still open here, so every expected string has to end with its closing tag.
const std::string kXmlHead = "<root><type version=\"1\">sample</type>";

// A report type whose XML is one "report" element naming its number.
class CXmlReportType : public CNumberedReportType {
public:
    using CNumberedReportType::CNumberedReportType;
    // Elements are appended in the order of the calls, so the printed ids show in which order the
    // section asked its report types to write.
    void WriteXml(CXmlElementWriter&, pugi::xml_node reportOptions) const override
    {
        reportOptions.append_child("report").append_attribute("id") = GetReportNumber();
    }
};

}  // namespace

TEST(GasAdsReportOpt, TakesATubeDiameterFromOneToTwelve)
{
    struct SCase {
        double diameter;
        bool taken;
    };
    // Both ends belong to the range: 1.0 and 12.0 are taken, while 0.99 and 12.01, just outside,
    // are refused.
    for (const SCase c : {SCase{0.5, false}, SCase{0.99, false}, SCase{1.0, true}, SCase{12.0, true},
                          SCase{12.01, false}, SCase{12.5, false}}) {
        // A new section for each case, so that a refused value is compared with the starting
        // diameter of 9.53 and not with one an earlier case stored.
        CGasAdsReportOpt options(static_cast<Hub*>(nullptr), {});
        EXPECT_EQ(options.SetInsideDiameterOfTube(c.diameter), c.taken) << c.diameter;
        EXPECT_EQ(options.GetInsideDiameterOfTube(), c.taken ? c.diameter : 9.53) << c.diameter;
    }
}

TEST(GasAdsReportOpt, OptionRowsOnlyForFilesOfOption7183)
{
    using Rows = std::vector<std::pair<std::u16string, std::u16string>>;
    struct SCase {
        std::vector<std::int32_t> flags;
        std::int16_t on;
        Rows rows;
    };
    // Without option 7183 there are no rows even though the switch is on. With the option, a
    // switch at 0 gives the single row "No", and a switch at 1 gives "Yes" and adds the diameter,
    // so the diameter row depends on both.
    const SCase cases[] = {
        {{}, 1, {}},
        {{7183}, 0, {{u"Thermal transpiration correction", u"No"}}},
        {{7183},
         1,
         {{u"Thermal transpiration correction", u"Yes"}, {u"Inside diameter of sample tube", u"6.35 mm"}}},
    };
    for (const SCase& c : cases) {
        // The section gets this document as its owner and finds the flags through it. It is
        // declared first so that it is destroyed after the section.
        CFlagSection document(c.flags);
        CGasAdsReportOpt options(&document, {});
        options.SetUseThermTransCorrection(c.on);
        // Set in every case, also where no diameter row is expected, so a missing row cannot be
        // explained by a missing value.
        options.SetInsideDiameterOfTube(6.35);
        CReportModel model;
        CReportTypeData* page = model.AddReportType(u"Options");
        CReportDataItemBase* last = nullptr;
        CReportParamTable table(page, &last, u"", 75, 775, model);
        options.AddOptionRows(table);
        Rows rows;
        const auto& names = table.GetNameColumn()->GetStrings();
        const auto& values = table.GetValueColumn()->GetStrings();
        // Names and values sit in two separate columns and belong together by index. The loop ends
        // with the shorter column, so it cannot read past either one.
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
            rows.emplace_back(names[i].Text(), values[i].Text());
        EXPECT_EQ(rows, c.rows) << c.flags.size() << " " << c.on;
    }
}

TEST(GasAdsReportOpt, XmlGoesUnderSampleInformationOnly)
{
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), {});
    options.SetUseThermTransCorrection(1);
    options.SetInsideDiameterOfTube(6.35);
    // The stored number 1 is written as the word "true", and the diameter as 6.35 without padding
    // zeros or a unit, unlike the "6.35 mm" of the option rows.
    EXPECT_EQ(ExportedXml(options, "sampleInformation"),
              kXmlHead + "<sampleInformation><paramBool id=\"useThermTransCorrection\" value=\"true\"/>"
                         "<insideDiameterOfTube><type>float</type><value>6.35</value></insideDiameterOfTube>"
                         "</sampleInformation></root>");
    // Where the element is missing the section does not create it: the document stays as
    // NewDocument left it.
    EXPECT_EQ(ExportedXml(options, nullptr), kXmlHead + "</root>");
}

TEST(GasAdsReportOpt, XmlCarriesTheSevenReportTypesInTheirOwnOrder)
{
    struct SCase {
        std::initializer_list<std::uint16_t> listOrder;
        const char* existingElement;
        std::string xml;
    };
    // Each case gives the order of the report types in the list, the element the export already
    // holds and the document expected. The element decides which half of the section writes:
    // "reportOptions" gets the reports, "sampleInformation" the switch and the diameter.
    const SCase cases[] = {
        // 100, 102, 104 and 109 are in the list but not in the export; 125 first in the
        // list still goes last.
        {{125, 100, 118, 108, 107, 106, 105, 104, 103, 102, 109},
         "reportOptions",
         kXmlHead + "<reportOptions><report id=\"103\"/><report id=\"105\"/><report id=\"106\"/>"
                    "<report id=\"107\"/><report id=\"108\"/><report id=\"118\"/><report id=\"125\"/>"
                    "</reportOptions></root>"},
        // Numbers the list does not hold are passed over.
        {{118, 100, 105},
         "reportOptions",
         kXmlHead + "<reportOptions><report id=\"105\"/><report id=\"118\"/></reportOptions></root>"},
        {{100, 102}, "reportOptions", kXmlHead + "<reportOptions/></root>"},
        // Without the export's element no report type writes.
        {{125, 118, 108, 107, 106, 105, 103}, "sampleInformation",
         kXmlHead + "<sampleInformation><paramBool id=\"useThermTransCorrection\" value=\"false\"/>"
                    "<insideDiameterOfTube><type>float</type><value>9.53</value></insideDiameterOfTube>"
                    "</sampleInformation></root>"},
    };
    for (const SCase& c : cases) {
        std::vector<ReportTypeMaker> catalogue;
        // The number is captured by value because the maker is kept in the catalogue and called
        // after this turn of the loop has ended.
        for (std::uint16_t number : c.listOrder)
            catalogue.push_back([number](CCoordSubset* owner) { return new CXmlReportType(owner, number); });
        const CGasAdsReportOpt options(static_cast<Hub*>(nullptr), catalogue);
        // The list lengths 11, 3, 2 and 7 all differ, so the length is enough to name the failing
        // case.
        EXPECT_EQ(ExportedXml(options, c.existingElement), c.xml) << c.listOrder.size();
    }
}

TEST(GasAdsReportOpt, OldFormatTwoSelectsByItsBytes)
{
    // "set" holds the offsets of the bytes put to 1, and "selected" the reports expected from
    // them, in order of selection.
    struct SCase {
        std::vector<std::size_t> set;
        std::vector<std::uint16_t> selected;
    };
    // In the first case bytes 66, 68, 88 and 90 are set but byte 38 is 0, so neither 103 nor 104
    // appears. In the second, byte 38 together with 68 and 90 gives both. The last case sets no
    // byte and must end with an empty selection.
    const SCase cases[] = {
        // Byte 38 gates BET and Langmuir whatever bytes 66 to 90 hold.
        {{36, 37, 66, 68, 88, 90}, {102}},
        {{38, 68, 90}, {103, 104}},
        {{39, 40, 41, 42, 43}, {105, 108, 109, 110, 100}},
        {{}, {}},
    };
    for (const SCase& c : cases) {
        // Offset 90 is the highest one the cases set, so 91 bytes are just enough to hold them
        // all.
        std::vector<std::uint8_t> block(91, 0);
        const char name[] = "Old options";
        // std::end includes the terminating zero, so 12 bytes are copied, to offsets 0 to 11. The
        // text read back as the header has to stop at that zero.
        std::copy(std::begin(name), std::end(name), block.begin());
        block[25] = 1;
        // 6.5 has an exact float form, so it survives the step to float and back to double and can
        // be compared for equality below. Its bits are 0x40D00000, stored lowest byte first: bytes
        // 26 to 29 become 00, 00, D0, 40.
        const auto diameter = std::bit_cast<std::uint32_t>(6.5f);
        for (int i = 0; i < 4; ++i)
            block[26 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(diameter >> (8 * i));
        for (std::size_t at : c.set)
            block[at] = 1;
        CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue());
        // 107 is selected beforehand and is in none of the expected lists, so selecting from the
        // old format has to replace the earlier selection and not add to it.
        options.AddSelectedReport(107);
        ASSERT_TRUE(options.SelectFromOldFormat2(block, CStr(u"Title")));
        EXPECT_EQ(Selected(options), c.selected);
        // The header text comes out of the block, while the title is the one passed as an
        // argument.
        EXPECT_EQ(options.GetHeaderText(), CStr(u"Old options"));
        EXPECT_EQ(options.GetTitleText(), CStr(u"Title"));
        EXPECT_EQ(options.GetUseThermTransCorrection(), 1);
        EXPECT_EQ(options.GetInsideDiameterOfTube(), 6.5);
    }
}

TEST(GasAdsReportOpt, OldFormatsOneThreeAndFour)
{
    // One section goes through all three formats in turn, so each expected list also shows that
    // nothing of the previous selection is left.
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue());
    // Just long enough for the last byte set below, at offset 8372.
    std::vector<std::uint8_t> first(8373, 0);
    first[8296] = first[8299] = first[8349] = 1;
    first[8372] = 2;
    ASSERT_TRUE(options.SelectFromOldFormat1(first));
    EXPECT_EQ(Selected(options), (std::vector<std::uint16_t>{102, 103, 105, 107, 100}));

    // 72 bytes are accepted by format 3, while the test below has 71 refused, so this is the
    // shortest block the format takes.
    std::vector<std::uint8_t> third(72, 0);
    third[26] = third[27] = third[53] = third[29] = third[33] = 1;
    // Turned on first so that the 0 expected afterwards can come only from the selection, which
    // resets the switch.
    options.SetUseThermTransCorrection(1);
    CStr messages;
    ASSERT_TRUE(options.SelectFromOldFormat3(third, CStr(u"T3"), messages));
    EXPECT_EQ(Selected(options), (std::vector<std::uint16_t>{102, 103, 106, 100}));
    EXPECT_EQ(options.GetUseThermTransCorrection(), 0);
    EXPECT_TRUE(options.GetHeaderText().IsEmpty());

    // The block is all zeros and no imported values are passed, yet 102 and 104 are selected: here
    // the choice does not wait for a byte to be set.
    std::vector<std::uint8_t> fourth(473, 0);
    ASSERT_TRUE(options.SelectFromOldFormat4(fourth, {}));
    EXPECT_EQ(Selected(options), (std::vector<std::uint16_t>{102, 104}));
}

TEST(GasAdsReportOpt, ABlockTooShortForItsFormatChangesNothing)
{
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue());
    // A selection made beforehand shows whether a refused block still cleared it. The length
    // therefore has to be checked before anything in the section is changed.
    options.AddSelectedReport(109);
    // Filled with ones and not zeros, so that a format reading the block in spite of its length
    // would be likely to select something and show up below.
    const std::vector<std::uint8_t> shortBlock(71, 1);
    EXPECT_FALSE(options.SelectFromOldFormat1(shortBlock));
    EXPECT_FALSE(options.SelectFromOldFormat2(shortBlock, CStr(u"T")));
    CStr messages;
    EXPECT_FALSE(options.SelectFromOldFormat3(std::span(shortBlock).first(71), CStr(u"T"), messages));
    EXPECT_FALSE(options.SelectFromOldFormat4(shortBlock, {}));
    EXPECT_EQ(Selected(options), (std::vector<std::uint16_t>{109}));
    // Formats 2 and 3 were both given the title "T", so an empty title shows that they refused
    // before storing it.
    EXPECT_EQ(options.GetTitleText(), CStr());
}

TEST(GasAdsReportOpt, DescriptionListsTheTubeTheSwitchAndTheImportedSets)
{
    // The three registrations come before the first lookup, as the tree is built from the
    // registered descriptions.
    RegisterReportOptionsSubsetDescription();
    RegisterGasAdsReportOptDescription();
    RegisterImportedPoreDataSetDescription();
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), {});
    options.SetInsideDiameterOfTube(6.35);
    options.SetUseThermTransCorrection(1);
    CImportedPoreDataSet set;
    set.name = CStr(u"A");
    // Two sizes but one increment: the lists of a set need not be equally long, and the tree below
    // has to follow each list's own length.
    set.sizes = {100, 50};
    set.increments = {0.25};
    options.GetImportedPoreDataSets().Append(set);
    // The same set again, so the two entries differ only by position. They are labelled by number
    // counted from 1, which makes the entry at index 1 "2".
    options.GetImportedPoreDataSets().Append(set);

    EXPECT_EQ(FindTypeDescription(std::type_index(typeid(CGasAdsReportOpt))).name(), CStr(u"Report Options"));
    const NMeta::STypeValue root = NMeta::DescribeValueTree(options);
    // The three entries hang under the tree's one base, not directly under the root, so they have
    // to be looked up through bases[0].
    ASSERT_EQ(root.bases.size(), 1u);
    const NMeta::STypeValue& subset = root.bases[0];
    ASSERT_EQ(subset.members.size(), 3u);
    EXPECT_EQ(subset.members[0].label, CStr(u"Sample tube (Diameter)"));
    EXPECT_EQ(subset.members[0].value, CStr(u"6.35"));
    EXPECT_EQ(subset.members[1].label, CStr(u"Thermal transpiration correction"));
    // For the switch the readable form is checked: the stored 1 is displayed as "Yes".
    EXPECT_EQ(subset.members[1].display, CStr(u"Yes"));
    EXPECT_EQ(subset.members[2].label, CStr(u"Imported pore data sets"));
    ASSERT_EQ(subset.members[2].members.size(), 2u);
    EXPECT_EQ(subset.members[2].members[1].label, CStr(u"2"));
    const NMeta::STypeValue& first = subset.members[2].members[0];
    // The values inside a set are found by position: index 0 is the name, 1 the sizes and 2 the
    // increments. So members[1].members[1] is the second size, 50, and members[2].members[0] the
    // first increment, 0.25.
    ASSERT_EQ(first.members.size(), 5u);
    EXPECT_EQ(first.members[0].value, CStr(u"A"));
    EXPECT_EQ(first.members[1].label, CStr(u"Diameter"));
    ASSERT_EQ(first.members[1].members.size(), 2u);
    EXPECT_EQ(first.members[1].members[1].value, CStr(u"50"));
    EXPECT_EQ(first.members[2].members[0].value, CStr(u"0.25"));
    EXPECT_EQ(first.members[4].label, CStr(u"Volume, end"));
}

}  // namespace VESTRA_TEST_FILE
