#pragma once
// A sample window for the fit reports' editors (offscreen): the sample's report list holds
// a stand-in isotherm report (no page of its own) and the report types under test, and an
// interactive page can be opened over an isotherm of the test's own points.

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/TableReportList.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "sample/document/GasAdsSample.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/container/Container.h"
#include "tests/reports/framework/IsothermReportStub.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"

namespace fit_editor_test {

constexpr std::uint16_t kIsothermReport = CIsothermReportStub::kReportNumber;

// The sample's isotherm report: no page of its own.
using CIsothermReport = CIsothermReportStub;

// (relative pressure, quantity adsorbed) of the adsorption branch.
using Points = std::vector<std::pair<double, double>>;

class FitEditorWindowTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    FitEditorWindowTest()
    {
        InstallInteractiveReportEditors();
        InstallReportOptionsEditors();
    }
    ~FitEditorWindowTest() override
    {
        for (std::uint16_t number : registered) {
            RegisterInteractiveEditor(number, nullptr);
            RegisterOptionsEditor(number, nullptr);
        }
    }

    // A sample whose report list holds the isotherm report, then the reports the maker
    // makes over the sample's report options; its window made and shown.
    void MakeSample(const std::function<std::vector<CReportType*>(CCoordSubset*)>& makeReports)
    {
        const std::string name = "s" + std::to_string(documents.size()) + ".SMP";
        documents.push_back(CreateGasAdsSample(Manager(), Spec(name.c_str()), 4));
        sample = documents.back().get();
        CReportListBase& list = sample->GetReportOptions()->GetReportList();
        list.Clear();
        list.SetOwning(true);
        list.Add(new CIsothermReport(sample->GetReportOptions()));
        std::vector<const CPointReportType*> pointReports;
        for (CReportType* report : makeReports(sample->GetReportOptions())) {
            list.Add(report);
            pointReports.push_back(report);
        }
        tableReports = std::make_unique<CTableReportList>(pointReports);
        window = new CContainer(sample, false);
        ASSERT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        window->GetSubWindow()->resize(1100, 800);
    }

    // The sample's isotherm in the data list becomes the points (P/Po times 760 mmHg).
    void ReplaceSampleIsotherm(GADList& isotherms, const Points& points)
    {
        auto data = std::make_unique<GAD>(sample, *tableReports);
        for (const auto& [x, q] : points)
            data->Points.InsertRow(CPressureData(760.0 * x, x, q), data->Points.GetCount());
        data->AdsorptionCount = static_cast<std::uint16_t>(points.size());
        data->DensityFactor = 0.0015468;
        if (isotherms.GetCount() > 0)
            isotherms.EraseAt(0);
        isotherms.Insert(0, std::move(data));
    }

    // Registers make(report, isotherm report, data list, window) as the interactive editor
    // of the report number, over the points, then shows the view.
    template <class Report, class Make>
    void OpenInteractive(int view, const Points& points, Make make)
    {
        registered.push_back(Report::kReportNumber);
        RegisterInteractiveEditor(Report::kReportNumber,
                                  [this, points, make](CReportType& report, CReportType& isotherm,
                                                       const std::shared_ptr<GADList>& isotherms, CContainer& page,
                                                       int) {
                                      ReplaceSampleIsotherm(*isotherms, points);
                                      auto* edited = dynamic_cast<Report*>(&report);
                                      return edited != nullptr && make(*edited, isotherm, isotherms, page) != nullptr;
                                  });
        window->SetView(view);
        QApplication::processEvents();
    }

    CGasAdsSample* sample = nullptr;
    std::unique_ptr<CTableReportList> tableReports;
    CContainer* window = nullptr;
    std::vector<std::uint16_t> registered;
};

}  // namespace fit_editor_test
