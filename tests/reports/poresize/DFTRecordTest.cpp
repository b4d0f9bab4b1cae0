// The DFT options record: the defaults of the three types byte for byte, the pages'
// own records, the older layouts (the ten-page list of version 1, the title block of
// versions 1 and 2) and the records that give the defaults; the column chooser of the
// pore table; the fits the type holds and the nearest smoothing candidate.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "calc/dft/DFTCalc.h"
#include "calc/dft/DFTModelList.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/method/MethodWizardAnswers.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "tests/reports/poresize/DFTRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using G = CDFTResultGraph;

// Runs the record's own Write into memory and gives the bytes. A failed Write is reported but does
// not stop the test, so the caller then compares whatever was written up to that point.
template <class Record>
std::string Written(const Record& record)
{
    std::ostringstream out;
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

// Where two records part, for the failure message.
std::size_t FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t index = 0;
    while (index < a.size() && index < b.size() && a[index] == b[index])
        ++index;
    // When one record is the beginning of the other, this is the shorter length; for equal records
    // it is their common length. A number below both sizes is the offset of the first byte that
    // differs.
    return index;
}

// Success is a nonzero result of Read. The record is changed in place, so a test can set values
// beforehand and see which of them the read replaces.
template <class Record>
bool ReadInto(Record& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0;
}

// An axis at its defaults (the limits at its formatter's bounds).
CGraphAxisOptions AxisOf(const TFormattedNumeric<double>& value)
{
    CGraphAxisOptions axis(value);
    axis.Reset();
    return axis;
}

// A graph's default record in the category, with the axes' own defaults.
CDFTRecordBytes& DefaultGraph(CDFTRecordBytes& bytes, bool energy, bool area, std::uint16_t second = 1,
                              std::uint8_t version = 2, std::uint16_t enabled = 1)
{
    // The x format follows the category alone, while the y format is the area's for the energy
    // category whatever the area flag says. The formats matter because the axis limits written to
    // the record are their bounds.
    const TFormattedNumeric<double> x = energy ? TFormattedNumeric<double>(DSurfaceEnergy())
                                               : TFormattedNumeric<double>(DPoreWidth());
    const TFormattedNumeric<double> y = (energy || area) ? TFormattedNumeric<double>(DDFTSurfaceArea())
                                                         : TFormattedNumeric<double>(DDFTPoreVolume());
    return bytes.Graph(AxisOf(x), AxisOf(y), second, 0, enabled, version);
}

// The twelve pages of the pore-size and dual-model types.
CDFTRecordBytes& PorePages(CDFTRecordBytes& bytes)
{
    // Graphs 2, 3, 9, 4, 5, 6, 10, 7: the y axis of dS/dW (9) takes the volume's format.
    bytes.List(12).PoreTable().PlainPage();
    for (bool area : {true, true, false, true, false, false, false, false})
        DefaultGraph(bytes, false, area);
    return bytes.PlainPage().PlainPage();
}

// The list of the surface energy type: two tables, three graphs, two fit graphs. The three graph
// entries are identical bytes, since surface energies always go with the area format.
CDFTRecordBytes& EnergyPages(CDFTRecordBytes& bytes)
{
    bytes.List(7).PlainPage().PlainPage();
    for (int area = 0; area < 3; ++area)
        DefaultGraph(bytes, true, true);
    return bytes.PlainPage().PlainPage();
}

// Builds the expected version 3 record by hand, independently of the Write under test. The order
// is version, smoothing, model, pressure range, page list, then the dual part: sample file, model
// and range. Both categories carry the dual part, so it is not special to the dual-model type.
std::string DefaultRecord(bool energy)
{
    CDFTRecordBytes bytes;
    const std::uint16_t category = energy ? 1 : 0;
    bytes.U8(3).Smoothing().Model(category).Range(0.0, 1.0);
    if (energy)
        EnergyPages(bytes);
    else
        PorePages(bytes);
    // The dual range starts at 1e-9 where the first range starts at 0.0. The tests of older
    // layouts use that 1e-9 to recognise a dual part that came from the defaults.
    return bytes.Text(std::string()).Model(category).Range(1e-9, 1.0).Str();
}

// The constructor takes a null first argument and 0, as throughout these tests. SetDefaults is
// called explicitly, so the byte comparison covers what it sets.
template <class Type>
std::unique_ptr<Type> MakeDefault()
{
    auto type = std::make_unique<Type>(nullptr, 0);
    type->SetDefaults();
    return type;
}

// The dual-model type must write the same bytes as the pore-size type. The stored size is checked
// as a separate result, because GetStoredSize has to agree with what Write really produces.
TEST(DFTRecordTest, DefaultsOfTheThreeTypesByteForByte)
{
    const std::string pore = DefaultRecord(false);
    const std::string energy = DefaultRecord(true);
    // The sum for the pore types: 188 bytes before the list (1 + 125 + 43 + 19), 3 for its head,
    // 18 for the pore table, 5 for the isotherm table, 8 graphs of 51, two fit graphs of 5, then
    // 69 for the dual part (7 + 43 + 19), together 701. The energy list is 3 + 10 + 153 + 10 =
    // 176, which gives 188 + 176 + 69 = 433.
    ASSERT_EQ(pore.size(), 701u);
    ASSERT_EQ(energy.size(), 433u);
    const auto poreType = MakeDefault<CDFTPoreSizeReportType>();
    const auto energyType = MakeDefault<CDFTSurfaceEnergyReportType>();
    const auto dualType = MakeDefault<CDFTDualModelReportType>();
    // The streamed number is the offset of the first differing byte, which leads to the field
    // through the layout in DefaultRecord.
    EXPECT_EQ(Written(*poreType), pore) << FirstDifference(Written(*poreType), pore);
    EXPECT_EQ(Written(*dualType), pore) << FirstDifference(Written(*dualType), pore);
    EXPECT_EQ(Written(*energyType), energy) << FirstDifference(Written(*energyType), energy);
    EXPECT_EQ(poreType->GetStoredSize(), 701u);
    EXPECT_EQ(energyType->GetStoredSize(), 433u);
}

TEST(DFTRecordTest, PagesStoreTheirOwnRecords)
{
    CDFTPoreResultTable table;
    // Version 2, the switch, then the column array as a record of its own: version 1 and six
    // 16-bit columns, low byte first. The length is passed because the text contains zero bytes
    // and would otherwise end at the first of them.
    EXPECT_EQ(Written(table), std::string("\x02\x01\x00\x01\x01\x00\x03\x00\x02\x00\x07\x00\x06\x00\x00\x00", 16));
    EXPECT_EQ(Written(table.GetColumns()), std::string("\x01\x01\x00\x03\x00\x02\x00\x07\x00\x06\x00\x00\x00", 13));
    EXPECT_EQ(table.GetStoredSize(), 16u);
    // Six columns are stored but the last one is 0 and is not counted, hence 5.
    EXPECT_EQ(table.CountColumns(), 5);
    const G graph(0, G::CumulativeVolume, nullptr);
    // 7 bytes of version, switch, plot type and second plot, and two axes of 21 bytes each. Within
    // a page list the entry is 51 bytes, as the list puts a 2-byte mark before it.
    EXPECT_EQ(Written(graph).size(), 49u);
    EXPECT_EQ(graph.GetStoredSize(), 49u);
    // The pages are plain owning pointers that the loop frees one by one. The check inside must
    // stay an EXPECT: an ASSERT would return from the test and leave the remaining pages
    // allocated.
    for (const CBaseReport* page :
         std::initializer_list<const CBaseReport*>{new CDFTIsothermTable(), new CDFTSurfaceEnergyResultTable(),
                                                   new CDFTGoodnessOfFitGraph(true), new CDFTGoodnessVsSmoothing(nullptr)}) {
        // These four pages store nothing beyond version 1 and the switch. The smoothing and
        // pressure-axis settings given to the constructors do not appear in the bytes.
        EXPECT_EQ(Written(*page), std::string("\x01\x01\x00", 3));
        delete page;
    }
}

TEST(DFTRecordTest, PoreTableOfVersionOneTakesTheDefaultColumns)
{
    CDFTPoreResultTable table;
    // Column 0 is moved off its default first, so that finding 1 after the read shows that the
    // read itself put the defaults back. Version 1 holds only the version and the switch, here
    // off.
    table.GetColumns().SetColumn(0, 4);
    ASSERT_TRUE(ReadInto(table, std::string("\x01\x00\x00", 3)));
    EXPECT_FALSE(table.IsSelected());
    EXPECT_EQ(table.GetColumns().GetColumn(0), 1);
}

// A graph's record holds no graph kind, so a page is known only by its place in the list. Changing
// the order would make stored options land on other graphs, which is why class, kind and category
// are fixed here place by place.
TEST(DFTRecordTest, PagesOfEachTypeInTheirPlaces)
{
    struct SCase {
        std::unique_ptr<CDFTReportType> type;
        std::vector<std::u16string> classes;
    };
    const std::vector<std::u16string> pore = {
        u"CDFTPoreResultTable", u"CDFTIsothermTable", u"CDFTResultGraph",        u"CDFTResultGraph",
        u"CDFTResultGraph",     u"CDFTResultGraph",   u"CDFTResultGraph",        u"CDFTResultGraph",
        u"CDFTResultGraph",     u"CDFTResultGraph",   u"CDFTGoodnessOfFitGraph", u"CDFTGoodnessOfFitGraph"};
    const std::vector<std::u16string> energy = {u"CDFTSurfaceEnergyResultTable", u"CDFTIsothermTable",
                                                u"CDFTResultGraph",              u"CDFTResultGraph",
                                                u"CDFTResultGraph",              u"CDFTGoodnessOfFitGraph",
                                                u"CDFTGoodnessOfFitGraph"};
    const auto poreType = MakeDefault<CDFTPoreSizeReportType>();
    const auto energyType = MakeDefault<CDFTSurfaceEnergyReportType>();
    for (const auto& [type, classes] : {std::pair<const CDFTReportType*, const std::vector<std::u16string>*>{
                                            poreType.get(), &pore},
                                        {energyType.get(), &energy}}) {
        // An ASSERT, because the loop below asks for a page at every expected index and must not
        // run past a shorter list.
        ASSERT_EQ(type->GetSubReports().GetCount(), classes->size());
        for (std::uint16_t i = 0; i < classes->size(); ++i)
            EXPECT_EQ(type->GetSubReports().GetAt(i)->GetTypeName().Text(), (*classes)[i]) << i;
    }
    // The graphs sit at places 2 to 9, after the two tables. The kinds are not in numeric order: 9
    // stands between 3 and 4, and 10 between 6 and 7.
    const std::array<int, 8> poreKinds = {2, 3, 9, 4, 5, 6, 10, 7};
    for (std::uint16_t i = 0; i < 8; ++i) {
        const auto* graph = static_cast<const G*>(poreType->GetSubReports().GetAt(i + 2));
        EXPECT_EQ(graph->GetType(), poreKinds[i]);
        // Only the graphs of kinds 5, 6, 10 and 7 hold a pointer to a report type; kinds 2, 3, 9
        // and 4 hold null. Kind 9 needs its own exclusion because it lies above 5 in number.
        EXPECT_EQ(graph->GetReportType() != nullptr, poreKinds[i] >= 5 && poreKinds[i] != 9) << i;
        EXPECT_EQ(graph->GetCategory(), 0);
    }
    const std::array<int, 3> energyKinds = {2, 3, 9};
    for (std::uint16_t i = 0; i < 3; ++i) {
        const auto* graph = static_cast<const G*>(energyType->GetSubReports().GetAt(i + 2));
        EXPECT_EQ(graph->GetType(), energyKinds[i]);
        EXPECT_EQ(graph->GetCategory(), 1);
    }
    // The two fit graphs share one class and differ in their pressure axis: the logarithmic one
    // comes first, at place 10.
    EXPECT_TRUE(static_cast<const CDFTGoodnessOfFitGraph*>(poreType->GetSubReports().GetAt(10))->HasLogPressureAxis());
    EXPECT_FALSE(static_cast<const CDFTGoodnessOfFitGraph*>(poreType->GetSubReports().GetAt(11))->HasLogPressureAxis());
}

TEST(DFTRecordTest, IdentityOfTheThreeTypes)
{
    const auto pore = MakeDefault<CDFTPoreSizeReportType>();
    const auto energy = MakeDefault<CDFTSurfaceEnergyReportType>();
    const auto dual = MakeDefault<CDFTDualModelReportType>();
    struct SCase {
        const CDFTReportType* type;
        std::uint16_t block, number;
        unsigned int dialog, name;
        std::u16string typeName;
        std::int32_t category;
        bool poreWidth, dualModel;
    };
    // The cases hold plain pointers into the three unique pointers above, which therefore have to
    // live until the loop is done.
    const SCase cases[] = {
        {pore.get(), 328, 118, 5284, 7392, u"CDFTPoreSizeReportType", 0, true, false},
        {energy.get(), 329, 119, 5285, 7393, u"CDFTSurfaceEnergyReportType", 1, false, false},
        {dual.get(), 340, 125, 5467, 7445, u"CDFTDualModelReportType", 0, true, true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.type->GetBlockId(), c.block);
        EXPECT_EQ(c.type->GetReportNumber(), c.number);
        EXPECT_EQ(c.type->GetEditorTemplateId(), c.dialog);
        EXPECT_EQ(c.type->GetName().Text(), CStr(c.name).Text());
        EXPECT_EQ(c.type->GetTypeName().Text(), c.typeName);
        EXPECT_EQ(c.type->GetModelCategory(), c.category);
        EXPECT_EQ(c.type->GetModelSpec().GetCategory(), c.category);
        EXPECT_EQ(c.type->GetDualModelSpec().GetCategory(), c.category);
        EXPECT_EQ(c.type->IsPoreWidthType(), c.poreWidth);
        EXPECT_EQ(c.type->IsDualModel(), c.dualModel);
        // CreateInstance hands over a new object that the caller owns. It must be of the same
        // concrete class as the object asked, which the type name shows.
        std::unique_ptr<CReportType> again(c.type->CreateInstance(nullptr));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetTypeName().Text(), c.typeName);
    }
}

// The dual-model type ignores a request to show overlays, while the pore-size type follows the
// switch both ways.
TEST(DFTRecordTest, DualModelNeverShowsOverlays)
{
    CDFTDualModelReportType dual(nullptr, 0);
    CDFTPoreSizeReportType pore(nullptr, 0);
    dual.SetShowOverlays(true);
    pore.SetShowOverlays(false);
    EXPECT_FALSE(dual.GetShowOverlays());
    EXPECT_FALSE(pore.GetShowOverlays());
    pore.SetShowOverlays(true);
    EXPECT_TRUE(pore.GetShowOverlays());
}

TEST(DFTRecordTest, VersionOneOfThePoreSizeTypeHoldsTenPages)
{
    CDFTRecordBytes bytes;
    // Selected smoothing, model, range and some switches differ from the defaults, so the checks
    // can tell values read from the record from values merely reset.
    bytes.U8(1).Titles().Smoothing(3).Model(0, "N2", "Kernel A", 77.35).Range(0.001, 0.9);
    // The ten pages of that time: the pore table with its switch only (version 1), the
    // isotherm table switched off, area graphs 2, 3, 4, volume graphs 5, 6, 7 (the
    // last with a second plot of 8), the two fit graphs.
    bytes.List(10).Present().U8(1).U16(1).PlainPage(0);
    // All three area graphs take the area format for y. In the twelve-page list the third graph is
    // the dS/dW one with the volume format, so the old entries cannot simply be read in sequence.
    for (int area = 0; area < 3; ++area)
        DefaultGraph(bytes, false, true);
    DefaultGraph(bytes, false, false);
    DefaultGraph(bytes, false, false);
    DefaultGraph(bytes, false, false, 8);
    bytes.PlainPage().PlainPage(0);

    CDFTPoreSizeReportType type(nullptr, 0);
    // The old record has no dual part. A file name set before the read must be gone afterwards,
    // otherwise a reused object would keep the sample of its earlier contents.
    type.SetDualSampleFile(CStr(u"other.smp"));
    ASSERT_TRUE(ReadInto(type, bytes.Str()));
    EXPECT_EQ(type.GetRegularization().GetType(), 3);
    EXPECT_EQ(type.GetModelSpec().GetIdentifier().Text(), u"Kernel A");
    EXPECT_EQ(type.GetPressureRange()->GetMin(), 0.001);
    const CBaseReportList& pages = type.GetSubReports();
    ASSERT_EQ(pages.GetCount(), 12);
    // Old places 0 to 3 stay, 4 moves to 5, 5 and 6 move to 6 and 7, 7 moves to 9, and 8 and 9
    // move to 10 and 11. Places 4 and 8 are the graphs the old list did not have, and they come
    // out switched off.
    const std::array<bool, 12> enabled = {true, false, true, true, false, true, true, true, false, true, true, false};
    for (std::uint16_t i = 0; i < 12; ++i)
        EXPECT_EQ(pages.GetAt(i)->IsSelected(), enabled[i]) << i;
    EXPECT_EQ(static_cast<const G*>(pages.GetAt(9))->GetType(), G::LogDifferentialVolume);
    // The second plot of 8 was stored at old place 7 and must turn up at place 9, which shows that
    // an entry's options move along with its switch.
    for (std::uint16_t i = 2; i < 10; ++i)
        EXPECT_EQ(static_cast<const G*>(pages.GetAt(i))->GetSecondPlot(), i == 9 ? 8 : 1) << i;
    EXPECT_EQ(static_cast<const G*>(pages.GetAt(4))->GetType(), G::DifferentialArea);
    EXPECT_EQ(static_cast<const G*>(pages.GetAt(8))->GetType(), G::DifferentialVolume);
    EXPECT_TRUE(type.GetDualSampleFile().IsEmpty());
    EXPECT_EQ(type.GetDualRelativePressure().GetMin(), 1e-9);
    EXPECT_EQ(type.GetDualRelativePressure().GetMax(), 1.0);
    EXPECT_EQ(type.GetDualModelSpec().GetCategory(), 0);
}

// The energy type already had seven pages in version 1, so each entry stays at its place and only
// the titles and the missing dual part set the record apart.
TEST(DFTRecordTest, VersionOneOfTheSurfaceEnergyTypeIsReadInPlace)
{
    CDFTRecordBytes bytes;
    bytes.U8(1).Titles().Smoothing(5).Model(1).Range(0.0, 0.5);
    bytes.List(7).PlainPage(0).PlainPage();
    DefaultGraph(bytes, true, true);
    DefaultGraph(bytes, true, true);
    // The first layout's dS/dW as a second plot was 4.
    DefaultGraph(bytes, true, true, 4, 1);
    bytes.PlainPage().PlainPage();
    CDFTSurfaceEnergyReportType type(nullptr, 0);
    ASSERT_TRUE(ReadInto(type, bytes.Str()));
    EXPECT_EQ(type.GetRegularization().GetType(), 5);
    EXPECT_FALSE(type.GetSubReports().GetAt(0)->IsSelected());
    // The stored 4 in a version 1 graph record is translated to DifferentialArea, which is kind 9.
    // The translation depends on the graph's own version, as the same helper writes version 2
    // elsewhere.
    EXPECT_EQ(static_cast<const G*>(type.GetSubReports().GetAt(4))->GetSecondPlot(), G::DifferentialArea);
    EXPECT_EQ(type.GetDualRelativePressure().GetMin(), 1e-9);
}

TEST(DFTRecordTest, VersionTwoIsVersionThreeAfterTheTitles)
{
    CDFTRecordBytes bytes;
    // The titles follow the version byte directly. From the smoothing onward the bytes are laid
    // out as in version 3, including the full twelve-page list and the dual part.
    bytes.U8(2).Titles().Smoothing().Model(0).Range(0.0, 1.0);
    PorePages(bytes);
    bytes.Text(std::string("dual.smp")).Model(0, "Ar", "Kernel B").Range(0.01, 0.5);
    CDFTDualModelReportType type(nullptr, 0);
    ASSERT_TRUE(ReadInto(type, bytes.Str()));
    EXPECT_EQ(type.GetDualSampleFile().Text(), u"dual.smp");
    EXPECT_EQ(type.GetDualModelSpec().GetIdentifier().Text(), u"Kernel B");
    EXPECT_EQ(type.GetDualRelativePressure().GetMin(), 0.01);
    EXPECT_EQ(type.GetDualRelativePressure().GetMax(), 0.5);
}

// Records that are not read: the type takes its defaults and keeps its twelve pages.
TEST(DFTRecordTest, RecordsThatGiveTheDefaults)
{
    const std::string good = DefaultRecord(false);
    // The list starts after the version, smoothing, model and range.
    const std::size_t list = 1 + 125 + 43 + 19;
    // Version 4 is above the newest one known, 3, and is refused.
    std::string newer = good;
    newer[0] = 4;
    std::string eleven = good;
    // The count's low byte follows the list's version byte. Eleven matches neither the ten pages
    // of version 1 nor the present twelve.
    eleven[list + 1] = 11;
    // The isotherm table's entry (after the 16-byte pore table) marked empty.
    const std::size_t isotherm = list + 3 + 2 + 16;
    // The entry's 2-byte mark becomes 1 and its 3 bytes of contents are left out, so 5 bytes
    // shrink to 2 and the next entry follows at once.
    const std::string emptyEntry = good.substr(0, isotherm) + std::string("\x01\x00", 2) + good.substr(isotherm + 5);
    // The cut falls inside the final dual range, so the failure comes only after nearly everything
    // has been read. The type still has to end at its defaults.
    std::string cut = good.substr(0, good.size() - 5);
    for (const std::string& bytes : {newer, eleven, emptyEntry, cut}) {
        CDFTPoreSizeReportType type(nullptr, 0);
        // Smoothing and one page switch are moved off their defaults, so a failed read that left
        // the object untouched would be caught as well.
        type.GetRegularization().SetType(7);
        type.GetSubReports().GetAt(1)->SetSelected(false);
        EXPECT_FALSE(ReadInto(type, bytes));
        EXPECT_EQ(type.GetRegularization().GetType(), 0);
        ASSERT_EQ(type.GetSubReports().GetCount(), 12);
        EXPECT_EQ(type.GetSubReports().GetAt(1)->GetTypeName().Text(), u"CDFTIsothermTable");
        EXPECT_TRUE(type.GetSubReports().GetAt(1)->IsSelected());
        EXPECT_EQ(type.GetDualRelativePressure().GetMin(), 1e-9);
    }
}

// SetDefaults resets the pages in place. The pointer taken before the call must still be the first
// page afterwards, so callers may hold on to a page across it.
TEST(DFTRecordTest, DefaultsKeepThePagesAndResetTheirOptions)
{
    CDFTPoreSizeReportType type(nullptr, 0);
    const CBaseReport* first = type.GetSubReports().GetAt(0);
    static_cast<CDFTPoreResultTable*>(type.GetSubReports().GetAt(0))->GetColumns().SetColumn(5, 9);
    type.GetSubReports().GetAt(3)->SetSelected(false);
    type.SetDefaults();
    EXPECT_EQ(type.GetSubReports().GetAt(0), first);
    EXPECT_EQ(static_cast<const CDFTPoreResultTable*>(first)->GetColumns().GetColumn(5), 0);
    EXPECT_TRUE(type.GetSubReports().GetAt(3)->IsSelected());
}

}  // namespace

namespace {

// The column chooser through a fake maker: what it was asked, and a choice it makes.
TEST(DFTRecordTest, PoreTableColumnsInTheChooser)
{
    struct SAsked {
        std::uint16_t templateId = 0;
        std::u16string title;
    } asked;
    for (EColumnChooserResult result : {EColumnChooserResult::kAccepted, EColumnChooserResult::kCancelled}) {
        // The fake changes column 0 whether it then accepts or cancels. The cancelled round thus
        // shows that the table keeps its own columns, 1 in front, even though the chooser altered
        // the array it was given.
        SetColumnChooserMaker([&asked, result](CColumnArray& columns, CWnd*, std::uint16_t templateId,
                                               const CStr& title) {
            asked = {templateId, title.Text()};
            columns.SetColumn(0, 4);
            return result;
        });
        CDFTPoreResultTable table;
        EXPECT_EQ(table.EditColumns(), result == EColumnChooserResult::kAccepted);
        EXPECT_EQ(asked.templateId, 1382);
        EXPECT_EQ(asked.title, CStr(7431u).Text());
        EXPECT_EQ(table.GetColumns().GetColumn(0), result == EColumnChooserResult::kAccepted ? 4 : 1);
    }
    // The maker is shared by the whole program and the lambda refers to the local variable asked,
    // so it has to be taken out before this test returns.
    SetColumnChooserMaker({});
}

}  // namespace

namespace {

// A fit that carries nothing but its smoothing value. The calculation is not started here; the
// tests need only the value and the object's identity.
std::shared_ptr<CDFTCalc> Fit(double lambda)
{
    SDFTCalcInput input;
    input.lambda = lambda;
    return std::make_shared<CDFTCalc>(input);
}

TEST(DFTResultsTest, NearestCandidateOverTheComputedOnes)
{
    CDFTPoreSizeReportType type(nullptr, 0);
    type.GetRegularization().SetType(3);
    EXPECT_EQ(type.NearestCandidate(0.02), 3);  // none computed: the selected index
    for (unsigned index = 0; index < 15; ++index)
        type.AppendCandidate(Fit(type.GetRegularization().GetValueAt(index)));
    // Nearness is the plain difference, not the ratio: 0.02 is 0.01 away from 0.01 (index 7) and
    // 0.0116 from 0.0316, though by ratio the latter is closer. The values are not sorted, since
    // 0.2 comes last at index 14, so 0.25 gives 14 and 100 gives 13, the value 10.
    const std::pair<double, std::uint16_t> cases[] = {{0.0, 0}, {0.02, 7}, {0.15, 9}, {0.25, 14}, {100.0, 13}};
    for (const auto& [x, index] : cases)
        EXPECT_EQ(type.NearestCandidate(x), index) << x;
    type.DropLastCandidate();
    EXPECT_EQ(type.GetCandidateCount(), 14u);
    // With 0.2 dropped, the nearest to 0.25 is 0.316 at a distance of 0.066, index 10; 0.1 is 0.15
    // away.
    EXPECT_EQ(type.NearestCandidate(0.25), 10);
}

// The sample's own fit is result 0. It is exchanged for the selected candidate only if that
// candidate exists and has another smoothing value. Shared pointers are compared by identity, so
// an equal but different object would fail.
TEST(DFTResultsTest, SelectedCandidateReplacesTheSamplesFit)
{
    CDFTPoreSizeReportType type(nullptr, 0);
    EXPECT_TRUE(type.HasNoResults());
    const auto own = Fit(0.0);
    type.AppendResult(own);
    type.AppendResult(Fit(0.0));
    for (unsigned index = 0; index < 3; ++index)
        type.AppendCandidate(Fit(type.GetRegularization().GetValueAt(index)));
    type.GetRegularization().SetType(0);
    type.UseSelectedCandidate();  // same value: stays
    EXPECT_EQ(type.GetResult(0), own);
    type.GetRegularization().SetType(5);
    type.UseSelectedCandidate();  // not computed: stays
    EXPECT_EQ(type.GetResult(0), own);
    type.GetRegularization().SetType(2);
    type.UseSelectedCandidate();
    EXPECT_EQ(type.GetResult(0), type.GetCandidate(2));
    // The candidate takes the place of result 0 and the second result stays, so the count does not
    // change. Asking past the end gives null.
    EXPECT_EQ(type.GetResultCount(), 2u);
    EXPECT_EQ(type.GetResult(2), nullptr);
    type.ClearResults();
    EXPECT_TRUE(type.HasNoResults());
    // Three candidates were added and one drop leaves none, so ClearResults has to have emptied
    // the candidates too. Dropping from the empty list is allowed and does nothing.
    type.DropLastCandidate();
    EXPECT_EQ(type.GetCandidateCount(), 0u);
}

}  // namespace

namespace {

// The wizard's model over a library of three kernels (by identifier) and an empty one.
TEST(DFTResultsTest, WizardPicksTheModelForTheMaterial)
{
    // The library is one list for the whole program. It must be empty on entry, and the test
    // leaves it empty again for the next one.
    CDFTModelList& models = CDFTModelList::Instance();
    ASSERT_TRUE(models.empty());
    for (const char16_t* identifier : {u"N2 Other", u"N2 Carbon Slit", u"N2 Tarazona"}) {
        auto* spec = new CDFTModelSpec();
        spec->Set(0, 0, 0, 77.35, CStr(u"N2"), CStr(identifier));
        models.push_back(spec);
    }
    // The unrelated kernel stands first in the list, so an adjuster that took the first entry
    // would fail both cases.
    const WizardReportAdjuster adjust = DFTPoreSizeWizardAdjuster();
    const std::pair<int, const char16_t*> cases[] = {{5, u"N2 Carbon Slit"}, {0, u"N2 Tarazona"}};
    for (const auto& [material, identifier] : cases) {
        CDFTPoreSizeReportType type(nullptr, 0);
        SMethodWizardAnswers answers;
        answers.material = material;
        adjust(type, answers);
        EXPECT_EQ(type.GetModelSpec().GetIdentifier().Text(), identifier) << material;
    }
    // The list holds plain pointers, so the test frees the models itself and then clears the list,
    // which would otherwise keep dangling entries.
    for (CDFTModelSpec* spec : models)
        delete spec;
    models.clear();
    // With the library empty, the adjuster leaves the identifier empty for material 5 too, rather
    // than naming a kernel that is not loaded.
    CDFTPoreSizeReportType type(nullptr, 0);
    SMethodWizardAnswers answers;
    answers.material = 5;
    adjust(type, answers);
    EXPECT_TRUE(type.GetModelSpec().GetIdentifier().IsEmpty());
}

// Without a model of the wizard's names the shipped classical kernels serve: the carbon
// takes the slit kernel, every other material the cylinder one; an adsorptive no kernel
// ships for keeps the report without a model, which its run then asks the user to choose.
TEST(DFTResultsTest, WizardFallsBackOnAShippedKernelForTheAdsorptiveAndMaterial)
{
    CDFTModelList& models = CDFTModelList::Instance();
    ASSERT_TRUE(models.empty());
    // In file-name order, as the library loads them: the cylinder first.
    const std::pair<std::int32_t, const char16_t*> shipped[] = {
        {DFTGeometryCylinder, u"N2 Oxide Cylinder, classical"}, {DFTGeometrySlit, u"N2 Carbon Slit, classical"}};
    for (const auto& [geometry, identifier] : shipped) {
        auto* spec = new CDFTModelSpec();
        spec->Set(DFTCategoryPorosity, DFTTypeClassical, geometry, 77.35, CStr(u"N2"), CStr(identifier));
        models.push_back(spec);
    }
    struct SCase {
        int material;
        EMethodAdsorptiveKind kind;
        const char16_t* identifier;
    };
    // Material 5 must get the slit kernel although the cylinder stands first. Material 2 appears
    // with both nitrogen and krypton, so the krypton case fails on the adsorptive alone.
    const SCase cases[] = {
        {5, EMethodAdsorptiveKind::Nitrogen, u"N2 Carbon Slit, classical"},
        {2, EMethodAdsorptiveKind::Nitrogen, u"N2 Oxide Cylinder, classical"},
        {3, EMethodAdsorptiveKind::Nitrogen, u"N2 Oxide Cylinder, classical"},
        {2, EMethodAdsorptiveKind::Krypton, u""},
    };
    const WizardReportAdjuster adjust = DFTPoreSizeWizardAdjuster();
    for (const SCase& c : cases) {
        CDFTPoreSizeReportType type(nullptr, 0);
        SMethodWizardAnswers answers;
        answers.material = c.material;
        answers.adsorptiveKind = c.kind;
        adjust(type, answers);
        EXPECT_EQ(type.GetModelSpec().GetIdentifier().Text(), c.identifier) << c.material;
        if (*c.identifier != u'\0')
            EXPECT_EQ(type.GetModelSpec().GetDFTType(), DFTTypeClassical);
    }
    // The slit kernel is second in the list, hence 1. A bath of 77.0 still fits the stored 77.35,
    // while 87.3 does not, and -1 means that nothing fits.
    EXPECT_EQ(models.IndexOfFitting(DFTCategoryPorosity, CStr(u"n2"), 77.0, DFTGeometrySlit), 1) << "gas in any case";
    EXPECT_EQ(models.IndexOfFitting(DFTCategoryPorosity, CStr(u"N2"), 87.3, DFTGeometrySlit), -1) << "argon's bath";
    // Both loaded kernels are of the porosity category, so a search for surface energy finds none
    // even with gas and geometry matching.
    EXPECT_EQ(models.IndexOfFitting(DFTCategorySurfaceEnergy, CStr(u"N2"), 0.0, DFTGeometrySlit), -1);
    for (CDFTModelSpec* spec : models)
        delete spec;
    models.clear();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
