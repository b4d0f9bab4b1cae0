// The gas-adsorption report catalogue: the report types its rows make at start-up, in the
// catalogue's order, the failure of one that cannot be set up, and the stand-alone
// report-options file over the registered report types.
#include "sample/reportopt/GasAdsReportTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "reports/model/options/ReportPrototypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/reports/model/options/NumberedReportType.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/sample/tube/SectionFileFixture.h"

namespace VESTRA_TEST_FILE {

using namespace section_files;

namespace {

// Taken from the enum, so the loops follow when a row is added. They cast every number from 0 to
// kRows - 1 to the enum, which needs the rows to be consecutive from 0 with Count after them.
constexpr std::size_t kRows = static_cast<std::size_t>(EGasAdsReportType::Count);

// A report type made through the file manager, open when its file could be opened; its
// number is 100 + its row.
class CFakeReportType : public CReportTypeBase {
public:
    // The file is opened during construction, so whoever gets the object from a factory can ask at
    // once whether it is open. A path that cannot be opened gives an object that is not open.
    CFakeReportType(Hub* hub, const CFileSpec& spec, int mode, std::uint16_t number)
        : CReportTypeBase(hub, spec, mode, 0), m_number(number)
    {
        OpenNoRead();
    }
    // A section's own instance is of the plain numbered type and needs no file. Only the number is
    // carried over, which is how the tests recognise the row it came from.
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        return new CNumberedReportType(owner, m_number);
    }
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Report"); }
    // Follows the number, so each row has its own id: number 102 gives 5102.
    std::uint16_t GetBlockId() const override { return static_cast<std::uint16_t>(5000 + m_number); }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CFakeReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test"); }
    bool CanEdit() const override { return false; }

private:
    std::uint16_t m_number;
};

class GasAdsReportTypesTest : public SectionFileTest {
protected:
    // Writes the file that ReportTypeFile names before any test registers, since the report types
    // are opened on it.
    GasAdsReportTypesTest() { WriteBlockFile("vestra.SMP", 300, std::string(1, '\x01')); }
    ~GasAdsReportTypesTest() override
    {
        // The factories are kept outside the fixture and would last into the next test, where a
        // row expected to be empty could still be filled. An empty function takes a row's factory
        // away.
        for (std::size_t row = 0; row < kRows; ++row)
            SetGasAdsReportTypeFactory(static_cast<EGasAdsReportType>(row), {});
        // The prototypes have to go as well: a list once registered stays in place, so the next
        // test would keep this one's report types.
        ClearReportPrototypes(kSampleDocumentType);
    }

    // Fills the rows with report types that open when `opens` holds the row.
    void Fill(const std::set<std::size_t>& rows, const std::set<std::size_t>& closed = {})
    {
        // Only the rows named are touched. A second call adds to the earlier one or replaces its
        // factories, and rows it does not name keep theirs.
        for (std::size_t row : rows) {
            const bool open = closed.count(row) == 0;
            // Row and open are captured by value because the factory runs during the registration,
            // after this function has returned.
            SetGasAdsReportTypeFactory(
                static_cast<EGasAdsReportType>(row), [row, open](Hub* hub, const CFileSpec& file, int mode) {
                    // Checked whenever a factory is called: the registration has to pass mode 3
                    // for every report type.
                    EXPECT_EQ(mode, 3);
                    // A closed row gets a path in a folder that does not exist, so the opening
                    // fails in the ordinary way and the object arrives not open.
                    const CFileSpec used = open ? file : CFileSpec(CStr(u"/no/such/folder/x.SMP"));
                    return std::unique_ptr<CReportTypeBase>(
                        new CFakeReportType(hub, used, mode, static_cast<std::uint16_t>(100 + row)));
                });
        }
    }

    std::vector<int> RegisteredNumbers()
    {
        std::vector<int> numbers;
        // Before a registration there may be no list. The loop condition then ends at once and the
        // result is empty.
        IReportTypeList* list = subsystem->GetPrototype(kSampleDocumentType);
        for (int i = 0; list && i < list->GetCount(); ++i)
            numbers.push_back(dynamic_cast<CReportTypeBase*>(list->GetAt(i))->GetReportNumber());
        return numbers;
    }

    CFileSpec ReportTypeFile() const { return Spec("vestra.SMP"); }
};

TEST_F(GasAdsReportTypesTest, EveryRowInTheCatalogueOrder)
{
    std::set<std::size_t> all;
    std::vector<int> expected;
    for (std::size_t row = 0; row < kRows; ++row) {
        all.insert(row);
        expected.push_back(static_cast<int>(100 + row));
    }
    Fill(all);
    ASSERT_TRUE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    EXPECT_EQ(RegisteredNumbers(), expected);
    EXPECT_EQ(ReportPrototypeMakers(kSampleDocumentType).size(), kRows);
    // Pins the number of rows. The loop below reads the list of name ids by row up to kRows, so a
    // new row needs its id added there at the same place.
    EXPECT_EQ(kRows, 24u);
    // Each row names its report type for the failure message.
    const std::vector<unsigned> names{6200, 5488, 5201, 5131, 7211, 7241, 5607, 7286, 7322, 5221, 5223, 7831,
                                      7833, 5791, 7445, 7392, 7393, 5626, 5951, 3043, 6202, 3313, 7991, 6481};
    for (std::size_t row = 0; row < kRows; ++row) {
        EXPECT_EQ(GasAdsReportTypeNameId(static_cast<EGasAdsReportType>(row)), names[row]) << row;
        // The id must also lead to a text, otherwise the failure message would have no report type
        // to name.
        EXPECT_FALSE(CStr(names[row]).IsEmpty()) << names[row];
    }
}

TEST_F(GasAdsReportTypesTest, RowsWithoutAFactoryAreLeftOutAndSectionsOfferTheOthers)
{
    // Rows with gaps between them: the registered list closes up, so row 20 becomes the third
    // entry. A position in the list is therefore not a row number.
    Fill({0, 2, 20});
    EXPECT_FALSE(HasGasAdsReportTypeFactory(EGasAdsReportType::Isotherm));
    ASSERT_TRUE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    EXPECT_EQ(RegisteredNumbers(), (std::vector<int>{100, 102, 120}));

    CGasAdsReportOpt section(static_cast<Hub*>(nullptr), ReportPrototypeMakers(kSampleDocumentType));
    ASSERT_EQ(section.GetReportList().GetCount(), 3);
    EXPECT_EQ(section.GetReportList().GetAt(2)->GetReportNumber(), 120);
    EXPECT_NE(section.GetReportList().GetAt(0), subsystem->GetPrototype(kSampleDocumentType)->GetAt(0))
        << "each section has report types of its own";
}

TEST_F(GasAdsReportTypesTest, AReportTypeThatCannotBeSetUpEndsTheRegistration)
{
    // Has to exist before the registration, as the message appears during that call.
    sample_base_test::CMessageCatcher messages;
    // Row 2 is the one that cannot be opened. Row 3 could be, but it comes after the failure and
    // is not reached, which leaves 100 and 101.
    Fill({0, 1, 2, 3}, {2});
    EXPECT_FALSE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    EXPECT_EQ(RegisteredNumbers(), (std::vector<int>{100, 101})) << "those made before stay";
    // Built from the same message format and name id the registration is expected to use: 5201 is
    // the name of row 2, so the message has to name the row that failed.
    const std::string expected = CStr(LoadFormat(1560) % CStr(5201u)).ToUtf8();
    EXPECT_TRUE(messages.Saw(expected)) << expected;
}

TEST_F(GasAdsReportTypesTest, ASecondRegistrationLeavesTheFirstListInPlace)
{
    Fill({0});
    ASSERT_TRUE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    IReportTypeList* first = subsystem->GetPrototype(kSampleDocumentType);
    // Row 1 now has a factory, but the second registration succeeds without using it. Factories
    // therefore have to be set before the first registration to have an effect.
    Fill({0, 1});
    EXPECT_TRUE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    EXPECT_EQ(subsystem->GetPrototype(kSampleDocumentType), first);
    EXPECT_EQ(RegisteredNumbers(), (std::vector<int>{100}));
    EXPECT_EQ(ReportPrototypeMakers(kSampleDocumentType).size(), 1u);
}

TEST_F(GasAdsReportTypesTest, StandAloneReportOptionsFile)
{
    // The file takes its report types from the registered prototypes, so without them there is no
    // object at all, not one with an empty list.
    EXPECT_EQ(CreateGasAdsReportOptFile(Spec("r.RPO"), 4), nullptr) << "no report types registered yet";
    Fill({0, 6});
    ASSERT_TRUE(RegisterGasAdsReportTypes(*subsystem, ReportTypeFile()));
    {
        // The inner block destroys the first object before the file's attributes are read and the
        // file is opened again. Mode 4 makes the new file here, and mode 3 opens the existing one
        // below.
        std::unique_ptr<CGasAdsReportOpt> options = CreateGasAdsReportOptFile(Spec("r.RPO"), 4);
        ASSERT_TRUE(options && options->IsOpen());
        EXPECT_EQ(options->GetReportList().GetCount(), 2);
        options->SetHeaderText(CStr(u"Weekly check"));
        ASSERT_TRUE(options->SetInsideDiameterOfTube(6.0));
        // An empty file spec saves to the object's own file, as the checks on r.RPO below show.
        ASSERT_TRUE(options->Save(CFileSpec()));
    }
    EXPECT_EQ(Attribute("r.RPO", 1), CStr(u"V01.00"));
    EXPECT_EQ(Attribute("r.RPO", 2), CStr(u"ROpts"));
    // The header text is also kept as attribute 4, where it can be read without loading the
    // section.
    EXPECT_EQ(Attribute("r.RPO", 4), CStr(u"Weekly check"));
    std::unique_ptr<CGasAdsReportOpt> again = CreateGasAdsReportOptFile(Spec("r.RPO"), 3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetHeaderText(), CStr(u"Weekly check"));
    // 6.0 differs from the starting value of 9.53, so it can only have come from the file.
    EXPECT_EQ(again->GetInsideDiameterOfTube(), 6.0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
