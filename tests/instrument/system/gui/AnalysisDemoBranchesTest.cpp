// A mesoporous method's analysis on the simulated analyser, end to end, offscreen in the
// real main frame: the method wizard's mesoporous nitrogen recipe with every report it
// offers (a desorption branch included), a sample with that method run in port 1's
// window, and the sample file as the reports and SPC read it afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <filesystem>
#include <functional>
#include <memory>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/FreeSpaceType.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/points/PressureData.h"
#include "conditions/pot/PoAndTDC.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/range/PointBounds.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "platform/gui/ControlInfo.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/reportgen/ReportHeaderFill.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/poresize/BJHReportTypes.h"
#include "sample/document/SampleReportCatalogue.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "calc/BETCalculation.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/model/options/ReportTablesDocument.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "spc/data/GasLibSPCData.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "storage/sections/DocumentTypes.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/MethodWizardRecipes.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogItem.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/support/DemoProgramFolder.h"
#include "tests/support/ModalSteps.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_TEST_FILE {

namespace {

// The reduced columns of one point.
struct SColumns {
    double relative, corrected, adsorbed;
};

std::vector<SColumns> ColumnsOf(const CPressureTable& points)
{
    std::vector<SColumns> columns;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        columns.push_back({*points[i].GetColumn(NPressureData::relativePressure),
                           *points[i].GetColumn(NPressureData::correctedPressure),
                           *points[i].GetColumn(NPressureData::volumeAdsorbed)});
    return columns;
}

class AnalysisDemoBranchesTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    AnalysisDemoBranchesTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        demo_folder::MakeDemoProgramFolder(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Hardware");
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        // The program's own files (the shipped adsorptives among them) are listed.
        files->GetFileManager().SetAttributeList({SFileAttr(0, CStr(u"4815"), 2), SFileAttr(0, CStr(u"4810"), 2),
                                                  SFileAttr(0, CStr(u"4850"), 2)});
        // The libraries are looked for once a process: this folder's.
        NLibraries::ClearLibraries();
        NLibraries::CheckLibraries({0, 1, 2, 3, 4, 5, 8}, true);
        RegisterGasAdsDocumentTypes(false);
        RegisterReportsFitsLibrary();
        RegisterReportsPoresizeLibrary();
        RegisterReportsMicroporeLibrary();
        EXPECT_TRUE(RegisterGasAdsReportTypes(*files, CFileSpec(CStr::FromUtf8((folder.Path() / "vestra.SMP").string()))));
    }
    ~AnalysisDemoBranchesTest() override
    {
        delete system;
        QApplication::processEvents();
        SetFileSubsystem(nullptr);
        files.reset();
        NLibraries::ClearLibraries();
        unitframe_test::ReleaseFrameForUnits();
    }
    void StartSystem()
    {
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        loop.config->SetInletName(0, CStr(u"N2"));
        loop.config->SetInletName(1, CStr(u"He"));
        QApplication::processEvents();
    }
    // A sample with the method wizard's mesoporous nitrogen method, every report it offers,
    // its conditions then changed as asked.
    CFileSpec WriteMesoporousSample(const std::function<void(CGasAdsAnalysisCond&)>& change = {})
    {
        return WriteMesoporousSampleWith([&change](CGasAdsSample& sample) {
            if (change)
                change(*sample.GetAnalysisCond());
        });
    }
    CFileSpec WriteMesoporousSampleWith(const std::function<void(CGasAdsSample&)>& change)
    {
        const CFileSpec spec(CStr::FromUtf8((folder.Path() / "data" / "meso.SMP").string()));
        std::unique_ptr<CGasAdsSample> sample = CreateGasAdsSample(files->GetFileManager(), spec, 4);
        EXPECT_TRUE(sample && sample->IsOpen());
        SMethodWizardAnswers answers;
        answers.material = 1;
        answers.adsorptiveKind = EMethodAdsorptiveKind::Nitrogen;
        answers.adsorptiveFile = CFileSpec(CStr::FromUtf8((folder.Path() / "param" / "N2.ADP").string()));
        for (int item : {kBetItem, kTPlotItem, kSaturationItem, kAdsorptionItem, kDesorptionItem})
            answers.reports[static_cast<std::size_t>(item)] = true;
        EXPECT_TRUE(FillWizardMethod(*sample, answers));
        sample->GetSmpInfo()->m_mass.m_sampleMass.SetRawValue(0.1);
        change(*sample);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return spec;
    }
    CAnalysisWizard* StartRun(const CFileSpec& spec)
    {
        frame->OnCommand(4030, 0);
        QApplication::processEvents();
        CAnalysisWizard* wizard = nullptr;
        for (const auto& controller : system->GetControllers())
            if (auto* found = dynamic_cast<CStandardAnalysisController*>(controller.get()))
                wizard = found->GetPortController(0)->GetAnalysisWizard();
        wizard->GetSamples()->OpenPortSample(0, spec, 4, true, 0);
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
                    if (platform::ControlIdOf(button) == CVXFormDialog::IDOK) {
                        button->click();
                        return;
                    }
            },
            testgui::ModalSteps::IfNoneCame::Pass);
        wizard->OnButton1();
        QApplication::processEvents();
        return wizard;
    }
    void RunUntilReview(CAnalysisWizard* wizard)
    {
        for (int i = 0; i < 3000 && wizard->GetStateId() != CAnalysisWizard::kReview; ++i) {
            loop.Run(100);
            QApplication::processEvents();
        }
    }
    // The run from its start to the review, which is left; the sample as it is on disk.
    // The isotherm the run itself computed last is kept when asked for.
    std::unique_ptr<CGasAdsSample> RunToItsEnd(const CFileSpec& spec, std::vector<SColumns>* atRun = nullptr)
    {
        CAnalysisWizard* wizard = StartRun(spec);
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kRunning);
        RunUntilReview(wizard);
        EXPECT_EQ(wizard->GetStateId(), CAnalysisWizard::kReview);
        if (atRun)
            if (auto sample = std::dynamic_pointer_cast<CGasAdsSample>(wizard->GetSamples()->GetSample(0).lock()))
                *atRun = ColumnsOf(sample->GetGasAdsCollectedData()->GetPressTable().GetPoints());
        wizard->OnButton3();
        QApplication::processEvents();
        return CreateGasAdsSample(files->GetFileManager(), spec, 3);
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    CInstrumentSystem4810* system = nullptr;
};


// The BET fit worked out here from the points given: least squares of x / ((1 - x) q)
// over x, area = cross-section x Avogadro's number / ((slope + intercept) x 22,414 cm3
// STP x 1e18 nm2/m2).
double BETArea(const std::vector<std::pair<double, double>>& points, double crossSection)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, q] : points) {
        const double y = x / ((1.0 - x) * q);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    return crossSection * 6.02214129e23 / ((slope + intercept) * 2.2414e22);
}

// A quantity adsorbed as the reports and exports show it.
std::string Shown(double adsorbed)
{
    DVolumeAds quantity;
    quantity.SetRawValue(adsorbed);
    return quantity.GetSecondText().ToUtf8();
}

// The last column of the collected points as File > Export writes them (the collected
// data, its points last): the quantities adsorbed, as shown.
std::vector<std::string> ExportedQuantities(CFileManager& manager, const CFileSpec& spec)
{
    std::vector<std::string> cells;
    std::unique_ptr<CCoordSubset> document = OpenDocument(manager, spec, 3, 0);
    auto* writer = dynamic_cast<IReportTablesDocument*>(document.get());
    if (!writer)
        return cells;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(CStr(u"export"));
    CExportOptions options;
    options.flags[CExportOptions::kHeadings] = 1;
    options.flags[CExportOptions::kDataFirst] = 1;
    writer->WriteReportTables(*page, model, options);
    CReportTableData* points = nullptr;
    for (const auto& node : page->GetItems())
        if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject()); table && !table->IsParameterTable())
            points = table;
    if (!points || points->GetColumnCount() == 0)
        return cells;
    STableColumnInfo* quantities = points->GetColumn(points->GetColumnCount() - 1);
    for (std::size_t row = 0; row < quantities->GetRowCount(); ++row)
        cells.push_back(quantities->GetCellText(row).ToUtf8());
    return cells;
}

// SPC's BET surface area of the file, recalculated from it (the Recalculate switch).
double SPCRecalculatedBETArea(CFileManager& manager, const CFileSpec& spec)
{
    CGasLibSPCVariable area;
    area.SetId(108);
    area.SetFirstParam(760.0);
    CGasLibSPCVarList list(&manager);
    list.Append(area);
    CGasLibSPCData section(&manager, spec);
    section.Compute(list, true, false);
    double value = -1.0;
    return section.FindValue(area, value) ? value : -1.0;
}

}  // namespace

// The wizard's mesoporous table gives 26 adsorption targets (0.01 to 0.05 by 0.01, 0.1 to
// 0.3 and on to 0.8 by 0.05, 0.85 to 0.95, then 0.99, 0.995, 0.998) and 20 desorption
// targets (0.995, 0.99, 0.95, 0.9, then 0.85 down to 0.1 by 0.05). The analyser's
// completed count stops at the adsorption targets, so the file holds both branches: the
// reports fit each over its own, BET over the adsorption points of its range only, and
// BJH desorption has a branch to work on.
TEST_F(AnalysisDemoBranchesTest, AMesoporousRunStoresBothBranchesAndItsReportsReadEachOnItsOwn)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample();
    std::unique_ptr<CGasAdsSample> stored = RunToItsEnd(spec);
    ASSERT_TRUE(stored && stored->IsOpen());
    EXPECT_EQ(stored->GetState(), 1);
    const CGasAdsCollectedData& data = *stored->GetGasAdsCollectedData();
    ASSERT_EQ(data.GetPointCount(), 46);
    EXPECT_EQ(data.GetPressTable().GetAdsorptionCount(), 26);
    const CPressureTable& points = data.GetPressTable().GetPoints();
    // The top of the run (0.998 of the Po of its moment) ends the adsorption branch; 0.995
    // opens the other. The Po readings are nitrogen's saturation pressure at the sample's
    // bath of 77.3 K through its property file's relation, which the run is reduced with
    // (ln P linear in 1/T between 728.701878 mmHg at 77 K and 773.075401 at 77.5 K: b =
    // ln(773.075401 / 728.701878) / (1/77.5 - 1/77) = -705.50035 K), at the bath as the
    // analyser holds it, 77.300003 K: 728.701878 x exp(b (1/77.300003 - 1/77)) = 755.0802
    // mmHg, through the whole run.
    constexpr double kPo = 755.0802;
    EXPECT_NEAR(*points[25].GetColumn(NPressureData::measuredPressure), 0.998 * kPo, 1e-3);
    EXPECT_NEAR(*points[26].GetColumn(NPressureData::measuredPressure), 0.995 * kPo, 1e-3);
    EXPECT_NEAR(*points[25].GetColumn(NPressureData::relativePressure), 0.998, 1e-6);
    // Every pressure stays below the Po it is over.
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::relativePressure), 1.0) << i;

    GADList isotherms;
    auto isotherm = std::make_unique<GAD>(stored.get(), SampleTableReportList());
    stored->GetGasAdsCollectedData()->FillGAD(*isotherm);
    EXPECT_EQ(isotherm->AdsorptionCount, 26);
    // Without a Po measured over the sample the turning point belongs to both branches.
    EXPECT_EQ(isotherm->DesorptionCount, 21);
    const double crossSection = isotherm->CrossSectionalArea;
    isotherms.Insert(0, std::move(isotherm));

    std::vector<std::pair<double, double>> adsorption, both;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        const double x = *points[i].GetColumn(NPressureData::relativePressure);
        const double q = *points[i].GetColumn(NPressureData::volumeAdsorbed);
        if (!IsWithinAtStoredPrecision(x, 0.05, 0.30))
            continue;
        both.emplace_back(x, q);
        if (i < 26)
            adsorption.emplace_back(x, q);
    }
    // 0.05 to 0.30: the pressure of 0.05 of the Po (755.0802 mmHg) lands a hair above 0.05
    // in single precision, that of 0.30 a hair above 0.30, on the bound at the precision the
    // points are stored in; with 0.30 to 0.10 down the desorption branch.
    ASSERT_EQ(adsorption.size(), 6u);
    EXPECT_NEAR(adsorption.front().first, 0.05, 1e-8);
    ASSERT_EQ(both.size(), 11u);
    auto* bet = dynamic_cast<CBETReportType*>(stored->GetReportOptions()->GetReportList().GetById(103));
    ASSERT_NE(bet, nullptr);
    ASSERT_TRUE(bet->DoInitReport(isotherms, static_cast<unsigned int>(bet->GetDataItemCount(isotherms))));
    const double area = bet->GetCalculation(0).surfaceArea;
    EXPECT_NEAR(area, BETArea(adsorption, crossSection), 1e-9 * area);
    // The simulated sample is reversible there (both branches hold the same quantity at a
    // ratio), so the areas cannot tell the branches apart: the points of the fit do, the
    // adsorption branch's alone, in their order.
    const CNumBETCalculation& fit = bet->GetCalculation(0);
    ASSERT_EQ(fit.fitPressures.GetCount(), adsorption.size()) << "the desorption points of the range stay out";
    for (std::size_t k = 0; k < adsorption.size(); ++k)
        EXPECT_EQ(fit.fitPressures[k], adsorption[k].first) << k;

    auto* desorption = dynamic_cast<CBJHDesReportType*>(stored->GetReportOptions()->GetReportList().GetById(107));
    ASSERT_NE(desorption, nullptr);
    ASSERT_TRUE(desorption->DoInitReport(isotherms, static_cast<unsigned int>(desorption->GetDataItemCount(isotherms))));
    EXPECT_GT(desorption->GetCumulativeArea(), 0.0);
}

// What a finished run stores is the isotherm the program shows: the columns the run
// computed last equal those of the sample opened and reduced anew, point by point, and the
// relative pressures as the file holds them (read without any sample around them, so
// nothing is computed again; the other reduced columns are not stored) equal them too.
// The analysis free space is measured, so the reduction takes real free gas out.
TEST_F(AnalysisDemoBranchesTest, TheStoredIsothermIsTheOneOpeningTheSampleComputes)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample();
    std::vector<SColumns> atRun;
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec, &atRun);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    EXPECT_EQ(data.GetColdFreeSpaceState(), 1);
    data.UpdateThermTransCorrection();
    const std::vector<SColumns> reduced = ColumnsOf(data.GetPressTable().GetPoints());
    CGasAdsCollectedData raw(&files->GetFileManager(), spec, 3, SampleTableReportList());
    ASSERT_TRUE(raw.IsOpen());
    const std::vector<SColumns> stored = ColumnsOf(raw.GetPressTable().GetPoints());
    ASSERT_EQ(reduced.size(), 46u);
    ASSERT_EQ(stored.size(), reduced.size());
    ASSERT_EQ(atRun.size(), reduced.size());
    const auto near = [](double value, double expected) { return std::fabs(value - expected) <= 1e-9 * std::fabs(expected) + 1e-12; };
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        EXPECT_TRUE(near(atRun[i].relative, reduced[i].relative)) << i << ": " << atRun[i].relative << " " << reduced[i].relative;
        EXPECT_TRUE(near(atRun[i].corrected, reduced[i].corrected)) << i << ": " << atRun[i].corrected << " " << reduced[i].corrected;
        EXPECT_TRUE(near(atRun[i].adsorbed, reduced[i].adsorbed)) << i << ": " << atRun[i].adsorbed << " " << reduced[i].adsorbed;
        EXPECT_TRUE(near(stored[i].relative, reduced[i].relative)) << i << ": " << stored[i].relative << " " << reduced[i].relative;
    }
    // The top point keeps what the simulated sample holds at 0.998 (2500 x 0.8982 / (0.1018
    // x 89.9218) cm3 STP/g), far less than its dose per gram: the measured free space (60 cm3
    // at about 754 mmHg, near 60 cm3 of gas) took its gas out.
    EXPECT_NEAR(reduced[25].adsorbed, 2500.0 * 0.8982 / (0.1018 * 89.9218), 0.5);
    const double dosed = *data.GetPressTable().GetPoints()[25].GetColumn(NPressureData::quantityDosed);
    EXPECT_GT(dosed / 0.1 - reduced[25].adsorbed, 500.0);
}

// One file, one isotherm: the run's graph, the file opened, the report run, File >
// Export's collected data, the BET report and SPC's recalculated BET of the same finished
// run agree, and the quantity adsorbed is the one the free space the sample holds gives.
// With the wizard's mesoporous method as made the analyser measures both free spaces (the
// simulated one 40 and 60 cm3) and they reduce. A method whose free space is measured in its
// second form, which this analyser does not measure, gets none: the entered pair (16 and
// 45 cm3), which the run took as its stored pair at its start, reduces, as the report header
// and the sample's log say.
class OneIsothermTest : public AnalysisDemoBranchesTest {
protected:
    void ExpectOneIsotherm(bool measured, double warmUsed, double coldUsed)
    {
        StartSystem();
        const CFileSpec spec = WriteMesoporousSample([measured](CGasAdsAnalysisCond& conditions) {
            if (!measured)
                conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::MeasuredAlternate;
        });
        std::vector<SColumns> atRun;
        std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec, &atRun);
        ASSERT_TRUE(opened && opened->IsOpen());
        CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
        const CGasCollFreespace& block = data.GetFreeSpaceBlock();
        EXPECT_EQ(block.FreeSpaceType,
                  measured ? EnumFreeSpaceType::Measured : EnumFreeSpaceType::MeasuredAlternate);
        EXPECT_EQ(block.WarmMeasuredState, measured ? 1 : 0);
        EXPECT_EQ(block.ColdMeasuredState, measured ? 1 : 0);
        EXPECT_EQ(block.GetTypeText(), CStr(measured ? 6934u : 38100u));
        // The sample's log says which values stood in, and why.
        std::wstring log;
        if (const auto sampleLog = opened->GetSampleLog())
            for (const CSampleLogItem& entry : sampleLog->GetEntries())
                log += entry.GetText().ToWide() + L"\n";
        EXPECT_EQ(log.find(L"Free space not measured") != std::wstring::npos, !measured) << CStr(log.c_str()).ToUtf8();
        double warm = 0.0, cold = 0.0;
        data.GetFreeSpace(warm, cold, false);
        EXPECT_EQ(warm, warmUsed);
        EXPECT_EQ(cold, coldUsed);
        ASSERT_EQ(atRun.size(), 46u);

        // The first point worked out from what the file stores: quantity dosed less the
        // gas of the cold free space at 7.55 mmHg (ideal within 5e-4 there), per gram. Its Po
        // is the run's one reading, nitrogen's 755.0802 mmHg at the bath of 77.3 K (worked out
        // in AMesoporousRunStoresBothBranchesAndItsReportsReadEachOnItsOwn); the 0.1 g
        // hold 2500 x 0.009 / (0.991 x 1.891) cm3 STP a gram at 0.01 of it.
        const CPressureTable& stored = data.GetPressTable().GetPoints();
        const double p = *stored[0].GetColumn(NPressureData::measuredPressure);
        const double dosed = *stored[0].GetColumn(NPressureData::quantityDosed);
        const double held = 2500.0 * 0.009 / (0.991 * 1.891);
        EXPECT_NEAR(p, 0.01 * 755.0802, 1e-5);
        EXPECT_NEAR(dosed, 0.1 * held + p / 760.0 * coldUsed, 1e-3);
        const double byHand = (dosed - p / 760.0 * coldUsed) / 0.1;
        EXPECT_NEAR(atRun[0].adsorbed, byHand, 1e-3 * byHand);
        EXPECT_NEAR(atRun[0].adsorbed, held, 1e-2 * held);

        // The report run reduces the file as the run did, point by point.
        GADList isotherms;
        auto isotherm = std::make_unique<GAD>(opened.get(), SampleTableReportList());
        ASSERT_EQ(data.FillGAD(*isotherm), 0);
        const CPressureTable& reported = isotherm->Points;
        ASSERT_EQ(reported.GetCount(), 46);
        for (std::uint16_t i = 0; i < reported.GetCount(); ++i) {
            const double q = *reported[i].GetColumn(NPressureData::volumeAdsorbed);
            EXPECT_NEAR(q, atRun[i].adsorbed, 1e-9 * std::fabs(atRun[i].adsorbed)) << i;
            EXPECT_NEAR(*reported[i].GetColumn(NPressureData::relativePressure), atRun[i].relative, 1e-12) << i;
        }
        const double crossSection = isotherm->CrossSectionalArea;
        isotherms.Insert(0, std::move(isotherm));

        // File > Export's collected data shows the same digits.
        const std::vector<std::string> exported = ExportedQuantities(files->GetFileManager(), spec);
        ASSERT_EQ(exported.size(), atRun.size());
        for (std::size_t i = 0; i < exported.size(); ++i)
            EXPECT_EQ(exported[i], Shown(atRun[i].adsorbed)) << i;

        // The BET report fits the run's own points; SPC, recalculating, gets its area.
        std::vector<std::pair<double, double>> adsorption;
        for (std::size_t i = 0; i < 26; ++i)
            if (IsWithinAtStoredPrecision(atRun[i].relative, 0.05, 0.30))
                adsorption.emplace_back(atRun[i].relative, atRun[i].adsorbed);
        ASSERT_EQ(adsorption.size(), 6u);  // 0.05 to 0.30, as above
        auto* bet = dynamic_cast<CBETReportType*>(opened->GetReportOptions()->GetReportList().GetById(103));
        ASSERT_NE(bet, nullptr);
        ASSERT_TRUE(bet->DoInitReport(isotherms, static_cast<unsigned int>(bet->GetDataItemCount(isotherms))));
        const double area = bet->GetCalculation(0).surfaceArea;
        EXPECT_NEAR(area, BETArea(adsorption, crossSection), 1e-9 * area);
        opened.reset();
        EXPECT_NEAR(SPCRecalculatedBETArea(files->GetFileManager(), spec), area, 1e-9 * area);
    }
};

TEST_F(OneIsothermTest, AFreeSpaceTheRunDidNotMeasureReducesWithTheEnteredPairEverywhere)
{
    ExpectOneIsotherm(false, 16.0, 45.0);
}

TEST_F(OneIsothermTest, TheWizardsMethodMeasuresBothFreeSpacesAndTheyReduceEverywhere)
{
    ExpectOneIsotherm(true, 40.0, 60.0);
}

// A method of the preset type asks the analyser for no free space: the run reduces with the
// preset pair (here 18 and 50 cm3, not the entered defaults), which the header names so.
TEST_F(AnalysisDemoBranchesTest, APresetFreeSpaceRunReducesWithThePresetPairAndSaysSo)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample([](CGasAdsAnalysisCond& conditions) {
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::MeasuredPreset;
        conditions.FreeSpace.PresetWarmFreeSpace.SetRawValue(18.0);
        conditions.FreeSpace.PresetColdFreeSpace.SetRawValue(50.0);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    const CGasCollFreespace& block = data.GetFreeSpaceBlock();
    EXPECT_EQ(block.FreeSpaceType, EnumFreeSpaceType::MeasuredPreset);
    EXPECT_EQ(block.WarmMeasuredState, 0);
    EXPECT_EQ(block.ColdMeasuredState, 0);
    EXPECT_EQ(block.GetTypeText(), CStr(38700u));
    double warm = 0.0, cold = 0.0;
    data.GetFreeSpace(warm, cold, false);
    EXPECT_EQ(warm, 18.0);
    EXPECT_EQ(cold, 50.0);
}

// p° 2129.8 mmHg and the bath 87.3 K entered, neither measured.
void EnterPoAt87K(PoAndTDC& po)
{
    po.PoType = 0;
    po.temperatureType = 0;
    po.SetPo(2129.8);
    po.enteredTemperature.SetRawValue(87.3);
}

// Dosing by increments, in one row: amount (cm3 STP) a dose up to the relative pressure.
void DoseInOneRow(CGasAdsAnalysisCond& conditions, double amount, double relativePressure)
{
    conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
    auto* row = new CGasAdsDoseOptEntry();
    row->DoseAmount.SetRawValue(amount);
    row->Pressure.SetRawValue(relativePressure);
    conditions.DoseOptions.InsertRow(row, 0);
}

// The sample log's entries, one a line.
std::wstring LogOf(const CGasAdsSample& sample);

// Whether the sample log holds part; the log is shown when it does not.
::testing::AssertionResult LogHolds(const std::wstring& log, const std::wstring& part)
{
    if (log.find(part) != std::wstring::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the log holds no \"" << CStr(part.c_str()).ToUtf8() << "\":\n"
                                         << CStr(log.c_str()).ToUtf8();
}

std::wstring LogOf(const CGasAdsSample& sample)
{
    std::wstring log;
    if (const auto sampleLog = sample.GetSampleLog())
        for (const CSampleLogItem& entry : sampleLog->GetEntries())
            log += entry.GetText().ToWide() + L"\n";
    return log;
}

// The report header's value of a label ("(no row)" without one).
std::string HeaderValue(const CGasAdsSample& sample, unsigned label)
{
    CReportHeaderData header;
    CReportHeaderFill(sample).Fill(header);
    const CDataSetColumn* labels = header.FindColumn(kHeaderParamLabel1Column);
    const CDataSetColumn* values = header.FindColumn(kHeaderParamValue1Column);
    const CDataSetColumn* labels2 = header.FindColumn(kHeaderParamLabel2Column);
    const CDataSetColumn* values2 = header.FindColumn(kHeaderParamValue2Column);
    for (const auto& [names, texts] : {std::pair{labels, values}, std::pair{labels2, values2}}) {
        if (!names || !texts)
            continue;
        const auto& n = names->GetStrings();
        const auto& t = texts->GetStrings();
        for (std::size_t i = 0; i < n.size() && i < t.size(); ++i)
            if (n[i] == CStr(label))
                return t[i].ToUtf8();
    }
    return "(no row)";
}

// Each point of a run at a target of its own: up the adsorption branch every pressure lies
// above the last, down the desorption branch below it. A target the analyser did not reach
// is not stored as a copy of another point (the held copies stood in a row at one pressure).
void ExpectEachPointAtATargetOfItsOwn(const CPressureTable& points, std::uint16_t adsorption)
{
    for (std::uint16_t i = 1; i < points.GetCount(); ++i) {
        if (i == adsorption)
            continue;
        const double before = *points[i - 1].GetColumn(NPressureData::measuredPressure);
        const double pressure = *points[i].GetColumn(NPressureData::measuredPressure);
        if (i < adsorption)
            EXPECT_GT(pressure, before) << i;
        else
            EXPECT_LT(pressure, before) << i;
    }
}

// A method whose Po and bath temperature are entered, nitrogen at 87.3 K and 2129.8 mmHg:
// the run's pressures go up to nitrogen's maximum manifold pressure, 925 mmHg (0.4343 of
// Po). The mesoporous table's 46 targets (26 up: 0.01 to 0.05 by 0.01, to 0.3, 0.8 and 0.95
// by 0.05, 0.99, 0.995, 0.998; 20 down: 0.995, 0.99, 0.95, 0.9, then 0.85 to 0.1 by 0.05)
// reach it up to 0.4: 12 up and 7 down (0.4 to 0.1) are measured; the other 27 are not
// reached and have no point, never one held at 925 (Start told of them). The sample log
// names them, and the reports' header counts them. The isotherm the program reduces is the
// sample's own: never negative, rising up the adsorption branch.
TEST_F(AnalysisDemoBranchesTest, AnEnteredBathAndPoGiveARisingPhysicalIsotherm)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample([](CGasAdsAnalysisCond& conditions) {
        EnterPoAt87K(conditions.PoAndT);
    });
    std::vector<SColumns> atRun;
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec, &atRun);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    data.UpdateThermTransCorrection();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 19);
    EXPECT_EQ(data.GetPressTable().GetAdsorptionCount(), 12);
    const double manifold = 925.0;
    EXPECT_NEAR(*points[11].GetColumn(NPressureData::measuredPressure), 0.4 * 2129.8, 1e-2);
    EXPECT_NEAR(*points[12].GetColumn(NPressureData::measuredPressure), 0.4 * 2129.8, 1e-2);
    EXPECT_NEAR(*points[18].GetColumn(NPressureData::measuredPressure), 0.1 * 2129.8, 1e-2);
    double previous = 0.0;
    for (std::uint16_t i = 0; i < points.GetCount(); ++i) {
        const double x = *points[i].GetColumn(NPressureData::relativePressure);
        const double q = *points[i].GetColumn(NPressureData::volumeAdsorbed);
        const double pressure = *points[i].GetColumn(NPressureData::measuredPressure);
        EXPECT_LT(x, 1.0) << i;
        EXPECT_GT(q, 0.0) << i;
        EXPECT_LT(pressure, manifold) << i;
        if (i < 12)
            EXPECT_GT(q, previous) << i;
        previous = q;
        // The sample's own isotherm, 2500 x 0.9x / ((1 - 0.9x)(1 + 89.1x)) cm3 STP/g.
        const double held = 2500.0 * 0.9 * x / ((1.0 - 0.9 * x) * (1.0 + 89.1 * x));
        EXPECT_NEAR(q, held, 0.01 * held) << i;
    }
    ExpectEachPointAtATargetOfItsOwn(points, 12);
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (27), no point stored for them: "));
    EXPECT_TRUE(LogHolds(log, L"the maximum manifold pressure of N2. Points measured and stored: 19."));
    EXPECT_EQ(HeaderValue(*opened, 39303), "27 of 46, no point stored for them (the sample log names them and why)");
}

// The tester's run: nitrogen's maximum manifold pressure set to 400 mmHg, the mesoporous
// method over the p° the demo analyser reads at 77.3 K, 755.0802 mmHg (nitrogen's property
// file's relation, worked out in AMesoporousRunStoresBothBranchesAndItsReportsReadEachOnItsOwn):
// 400 mmHg is 0.5297 of
// it, so 14 targets up (to 0.5) and 9 down (0.5 to 0.1) are measured and the 23 between
// have no point (never 23 copies at 400 mmHg). The first target not reached asks for
// 0.55 x 755.0802 = 415.294 mmHg; the log names every one of them above 400 mmHg.
TEST_F(AnalysisDemoBranchesTest, TargetsAboveTheManifoldsMaximumAreNotStoredAndAreNamed)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSampleWith([](CGasAdsSample& sample) {
        sample.GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(400.0);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    EXPECT_EQ(opened->GetState(), 1);
    const CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 23);
    EXPECT_EQ(data.GetPressTable().GetAdsorptionCount(), 14);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::measuredPressure), 400.0) << i;
    EXPECT_NEAR(*points[13].GetColumn(NPressureData::relativePressure), 0.5, 1e-4);
    EXPECT_NEAR(*points[14].GetColumn(NPressureData::relativePressure), 0.5, 1e-4);
    ExpectEachPointAtATargetOfItsOwn(points, 14);
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (23), no point stored for them: 415.294, "));
    EXPECT_TRUE(LogHolds(log, L"the maximum manifold pressure of N2. Points measured and stored: 23."));
    EXPECT_EQ(HeaderValue(*opened, 39303), "23 of 46, no point stored for them (the sample log names them and why)");
}

// Dosing by increments past the manifold's maximum (Po 2129.8 mmHg entered at 87.3 K,
// nitrogen's 925 mmHg): 50 cm3 a dose for the 0.1 g up to 0.99 carries the manifold past
// 925 mmHg at the last dose. That point is stored at 925 mmHg with what the sample holds
// there, as the status said, never the whole dose counted as adsorbed: 2500 x 0.9x / ((1 -
// 0.9x)(1 + 89.1x)) at x = 925 / 2129.8 = 0.434313, 40.4132 cm3 STP/g. The row's end, 0.99
// x 2129.8 = 2108.502 mmHg, is a target not reached: the sample log names it, and the
// reports' header counts it, 1 of the run's 1 row's end, as it counts a table run's targets.
TEST_F(AnalysisDemoBranchesTest, TheLastDoseAtTheManifoldsMaximumCountsOnlyWhatTheSampleHolds)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample([](CGasAdsAnalysisCond& conditions) {
        EnterPoAt87K(conditions.PoAndT);
        DoseInOneRow(conditions, 500.0, 0.99);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    data.UpdateThermTransCorrection();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_GE(points.GetCount(), 2);
    const std::uint16_t last = static_cast<std::uint16_t>(points.GetCount() - 1);
    EXPECT_NEAR(*points[last].GetColumn(NPressureData::measuredPressure), 925.0, 1e-3);
    EXPECT_NEAR(*points[last].GetColumn(NPressureData::volumeAdsorbed), 40.4132, 0.001 * 40.4132);
    EXPECT_LT(*points[last].GetColumn(NPressureData::quantityDosed), 50.0 * (last + 1));
    for (std::uint16_t i = 0; i < last; ++i) {
        EXPECT_NEAR(*points[i].GetColumn(NPressureData::quantityDosed), 50.0 * (i + 1), 1e-3) << i;
        EXPECT_LT(*points[i].GetColumn(NPressureData::measuredPressure), 925.0) << i;
    }
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (1), no point stored for them: 2108.502 mmHg above "));
    EXPECT_EQ(HeaderValue(*opened, 39303), "1 of 1, no point stored for them (the sample log names them and why)");
}


// The 1000-Torr transducers read the run's points up to 1000 mmHg, whatever maximum manifold
// pressure the adsorptive names above it. Po 2129.8 mmHg entered at 87.3 K, nitrogen's maximum
// set to 1050 mmHg (as a program flag sets it): 50 cm3 a dose for the 0.1 g up to 0.99 stops
// at 0.998 x 1000 = 998 mmHg, with what the sample holds there, 2500 x 0.9x / ((1 - 0.9x)(1 +
// 89.1x)) at x = 998 / 2129.8 = 0.468589, 42.6476 cm3 STP/g. The row's end, 2108.502 mmHg, is
// a target not reached at or above the full scale: the sample log names it so, and the
// reports' header counts it.
TEST_F(AnalysisDemoBranchesTest, DosesAboveAThousandTorrMaximumStopBelowTheFullScale)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSampleWith([](CGasAdsSample& sample) {
        sample.GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(1050.0);
        CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
        EnterPoAt87K(conditions.PoAndT);
        DoseInOneRow(conditions, 500.0, 0.99);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    data.UpdateThermTransCorrection();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_GE(points.GetCount(), 2);
    const std::uint16_t last = static_cast<std::uint16_t>(points.GetCount() - 1);
    EXPECT_NEAR(*points[last].GetColumn(NPressureData::measuredPressure), 998.0, 1e-3);
    EXPECT_NEAR(*points[last].GetColumn(NPressureData::volumeAdsorbed), 42.6476, 0.001 * 42.6476);
    for (std::uint16_t i = 0; i < last; ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::measuredPressure), 998.0) << i;
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (1), no point stored for them: 2108.502 mmHg at or above "
                              L"1000.000 mmHg, the full scale of the 1000-Torr transducers that read the sample's "
                              L"pressure. Points measured and stored: " +
                                  std::to_wstring(points.GetCount()) + L"."));
    EXPECT_EQ(HeaderValue(*opened, 39303), "1 of 1, no point stored for them (the sample log names them and why)");
}

// The mesoporous table over the same p° with the maximum typed as high as it goes, 7650 mmHg:
// its targets up to 0.45 (958.41 mmHg) are measured, 13 up and 8 down (0.45 to 0.1); the 25
// from 0.5 (1064.9 mmHg) on lie at or above the 1000-Torr transducers' full scale and have
// no point, and the sample log and the reports' header name them.
TEST_F(AnalysisDemoBranchesTest, TableTargetsAtOrAboveTheThousandTorrFullScaleAreNotStored)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSampleWith([](CGasAdsSample& sample) {
        sample.GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(7650.0);
        EnterPoAt87K(sample.GetAnalysisCond()->PoAndT);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    const CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 21);
    EXPECT_EQ(data.GetPressTable().GetAdsorptionCount(), 13);
    EXPECT_NEAR(*points[12].GetColumn(NPressureData::measuredPressure), 0.45 * 2129.8, 1e-2);
    EXPECT_NEAR(*points[13].GetColumn(NPressureData::measuredPressure), 0.45 * 2129.8, 1e-2);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::measuredPressure), 1000.0) << i;
    ExpectEachPointAtATargetOfItsOwn(points, 13);
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (25), no point stored for them: 1064.900, "));
    EXPECT_TRUE(LogHolds(log, L"mmHg at or above 1000.000 mmHg, the full scale of the 1000-Torr transducers that "
                              L"read the sample's pressure. Points measured and stored: 21."));
    EXPECT_EQ(HeaderValue(*opened, 39303), "25 of 46, no point stored for them (the sample log names them and why)");
}

// A maximum manifold pressure below every target: the analyser reaches none, the run ends
// without a point, and the sample log still says why: each target named, none stored.
TEST_F(AnalysisDemoBranchesTest, ARunThatReachesNoTargetNamesThemAll)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSampleWith([](CGasAdsSample& sample) {
        sample.GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(0.5);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    EXPECT_EQ(opened->GetGasAdsCollectedData()->GetPointCount(), 0);
    const std::wstring log = LogOf(*opened);
    EXPECT_TRUE(LogHolds(log, L"Targets not reached (46), no point stored for them: "));
    EXPECT_TRUE(LogHolds(log, L"the maximum manifold pressure of N2. Points measured and stored: 0."));
}


// Every option that measures Po gets the readings it measures, one as the run starts and
// one with each of its 46 points, into the table its model reads, and the run is reduced
// with them: measured at intervals and in the Po tube the Po tube's readings, calculated
// from the Psat gas (nitrogen, as the analysis gas) the Psat gas's readings, which give
// back its own saturation pressure. The top point is
// 0.998 of the Po of its moment either way, never 760 mmHg that no one entered.
class DemoPoOptionTest : public AnalysisDemoBranchesTest, public ::testing::WithParamInterface<int> {};

TEST_P(DemoPoOptionTest, TheRunDeliversThePoItsOptionMeasures)
{
    StartSystem();
    const int poType = GetParam();
    const CFileSpec spec = WriteMesoporousSampleWith([poType](CGasAdsSample& sample) {
        PoAndTDC& po = sample.GetAnalysisCond()->PoAndT;
        po.PoType = static_cast<std::uint16_t>(poType);
        po.temperatureType = 0;
        if (poType == 2)
            po.psatGasPsatVsT = sample.GetAnalysisAdsorptive()->GetPsatVsT();
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    const CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    const CGasCollPoAndT& po = data.GetPoAndT();
    EXPECT_EQ(po.PoType, poType);
    EXPECT_EQ(po.GetRunReadingsTable().GetCount(), 47);
    EXPECT_FALSE(po.LacksRunPo());
    EXPECT_EQ(LogOf(*opened).find(L"p° not measured"), std::wstring::npos);
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 46);
    EXPECT_NEAR(*points[25].GetColumn(NPressureData::relativePressure), 0.998, 1e-4);
    for (std::uint16_t i = 0; i < points.GetCount(); ++i)
        EXPECT_LT(*points[i].GetColumn(NPressureData::relativePressure), 1.0) << i;
}

INSTANTIATE_TEST_SUITE_P(IntervalsPsatGasAndPoTube, DemoPoOptionTest, ::testing::Values(1, 2, 3));

// A quasi-equilibrium free space: the analyser reports no reference pair, so the run is
// reduced through the entered free space (45 cm3 cold) it dosed into: the sample's own
// isotherm, not zero. The first point as in OneIsothermTest: 0.1 g holding 2500 x 0.009 /
// (0.991 x 1.891) cm3 STP a gram.
TEST_F(AnalysisDemoBranchesTest, AQuasiEquilibriumRunReducesToTheSamplesIsotherm)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample([](CGasAdsAnalysisCond& conditions) {
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::QuasiEquilibrium;
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    CGasAdsCollectedData& data = *opened->GetGasAdsCollectedData();
    data.UpdateThermTransCorrection();
    const CPressureTable& points = data.GetPressTable().GetPoints();
    ASSERT_EQ(points.GetCount(), 46);
    const double held = 2500.0 * 0.009 / (0.991 * 1.891);
    EXPECT_NEAR(*points[0].GetColumn(NPressureData::volumeAdsorbed), held, 0.01 * held);
    for (std::uint16_t i = 0; i < 26; ++i) {
        const double x = *points[i].GetColumn(NPressureData::relativePressure);
        const double sample = 2500.0 * 0.9 * x / ((1.0 - 0.9 * x) * (1.0 + 89.1 * x));
        EXPECT_NEAR(*points[i].GetColumn(NPressureData::volumeAdsorbed), sample, 0.01 * sample) << i;
    }
}

// Dosing by increments, a row of 3 cm3 STP a gram up to 0.1: each point is 0.3 cm3 more
// for the 0.1 g, the run takes points until the sample passes 0.1 and it is complete.
TEST_F(AnalysisDemoBranchesTest, ARunDosedByIncrementsTakesItsPoints)
{
    StartSystem();
    const CFileSpec spec = WriteMesoporousSample([](CGasAdsAnalysisCond& conditions) {
        DoseInOneRow(conditions, 3.0, 0.1);
    });
    std::unique_ptr<CGasAdsSample> opened = RunToItsEnd(spec);
    ASSERT_TRUE(opened && opened->IsOpen());
    EXPECT_EQ(opened->GetState(), 1);
    const CPressureTable& points = opened->GetGasAdsCollectedData()->GetPressTable().GetPoints();
    ASSERT_GT(points.GetCount(), 2);
    const std::uint16_t last = static_cast<std::uint16_t>(points.GetCount() - 1);
    for (std::uint16_t i = 0; i <= last; ++i)
        EXPECT_NEAR(*points[i].GetColumn(NPressureData::quantityDosed), 0.3 * (i + 1), 1e-5) << i;
    EXPECT_LT(*points[last - 1].GetColumn(NPressureData::relativePressure), 0.1);
    EXPECT_GE(*points[last].GetColumn(NPressureData::relativePressure), 0.1);
}

}  // namespace VESTRA_TEST_FILE
