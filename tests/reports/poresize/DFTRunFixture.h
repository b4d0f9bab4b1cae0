#pragma once
// Samples with the three DFT report types whose adsorption isotherm is built from the
// test kernel of the fit tests (rows first .. last, area distribution 0, 2, 5, 3, 1, 0),
// and the kernel installed as the program's only DFT model. Shared by the DFT run and
// page tests and the bench.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/dft/DFTModelList.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/poresize/DFTReportTypes.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace dft_run_fixture {

inline const std::vector<double>& Areas()
{
    static const std::vector<double> areas = {0, 2, 5, 3, 1, 0};
    return areas;
}

class CSampleWithDFT : public sample_base_test::CTestSample {
public:
    CSampleWithDFT(CFileManager& manager, const CFileSpec& spec) : CTestSample(manager, spec, 4) {}
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    CDFTReportType& Type(std::uint16_t number) const
    {
        return *dynamic_cast<CDFTReportType*>(options.GetReportList().GetById(number));
    }
    CTableReportList TableList() const
    {
        CTableReportList list;
        for (std::uint16_t number : {118, 119, 125})
            list.Add(&Type(number));
        return list;
    }
    mutable CGasAdsReportOpt options{
        this,
        {[](CCoordSubset*) -> CReportTypeBase* { return new CDFTPoreSizeReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CDFTSurfaceEnergyReportType(nullptr, 0); },
         [](CCoordSubset*) -> CReportTypeBase* { return new CDFTDualModelReportType(nullptr, 0); }}};
};

// The points of kernel rows first .. last: the pressure and the sum of the row over
// the area distribution.
inline void KernelIsotherm(const SKernelFile& kernel, unsigned first, unsigned last, std::vector<double>& p,
                           std::vector<double>& q)
{
    const std::vector<double>& areas = Areas();
    for (unsigned i = first; i <= last && i < kernel.k.size(); ++i) {
        double sum = 0;
        for (unsigned j = 0; j < areas.size() && j < kernel.k[i].size(); ++j)
            sum += kernel.k[i][j] * areas[j];
        p.push_back(kernel.p[i]);
        q.push_back(sum);
    }
}

// Small lengths shown in Å while it lives, so that widths show as stored; the user's
// choice is put back after. found tells whether such a choice exists.
class CAngstromLengths {
public:
    CAngstromLengths() : m_saved(GetBaseUnits().GetActiveChoice(SmallLength_T::Instance()))
    {
        for (std::uint16_t choice = 0; choice < 200 && !found; ++choice) {
            GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), choice);
            found = std::fabs(GetBaseUnits().ToDisplay(1.0, CUnitsTypeList(SmallLength_T::Instance())) - 1.0) < 1e-12;
        }
    }
    ~CAngstromLengths() { GetBaseUnits().SetActiveChoice(SmallLength_T::Instance(), m_saved); }
    CAngstromLengths(const CAngstromLengths&) = delete;
    CAngstromLengths& operator=(const CAngstromLengths&) = delete;
    bool found = false;

private:
    std::uint16_t m_saved;
};

class CDFTRunFixture {
public:
    CDFTRunFixture() { InstallKernel(TestKernel()); }
    ~CDFTRunFixture() { ClearModels(); }

    static void ClearModels()
    {
        CDFTModelList& models = CDFTModelList::Instance();
        for (CDFTModelSpec* spec : models)
            delete spec;
        models.clear();
    }
    // The kernel as the only installed model.
    void InstallKernel(const SKernelFile& kernel)
    {
        ClearModels();
        m_kernel = kernel;
        const std::filesystem::path models = folder / "models";
        std::filesystem::create_directories(models);
        std::ofstream(models / "slit.DF3", std::ios::binary) << KernelFileBytes(kernel);
        CDFTModelList::LoadInstance(CStr::FromUtf8(models.string()));
    }
    // A sample (the first one added is the run's sample, the others its overlays) whose
    // three DFT types fit with the kernel.
    CSampleWithDFT& AddIsotherm(unsigned first = 2, unsigned last = 11, const char* gas = "N2",
                                double temperature = 77.35)
    {
        std::vector<double> p;
        std::vector<double> q;
        KernelIsotherm(m_kernel, first, last, p, q);
        return AddSample(p, q, gas, temperature);
    }
    // The same over the given adsorption points.
    CSampleWithDFT& AddSample(const std::vector<double>& p, const std::vector<double>& q, const char* gas = "N2",
                              double temperature = 77.35)
    {
        const std::string name = "d" + std::to_string(samples.size()) + ".SMP";
        samples.push_back(std::make_unique<CSampleWithDFT>(manager, sample_base_test::SpecOf(folder / name)));
        CSampleWithDFT& sample = *samples.back();
        for (std::uint16_t number : {118, 119, 125})
            sample.Type(number).GetModelSpec().SetIdentifier(CStr::FromUtf8(m_kernel.identifier));
        tableLists.push_back(std::make_unique<CTableReportList>(sample.TableList()));
        auto gad = std::make_unique<GAD>(&sample, *tableLists.back());
        for (std::size_t i = 0; i < p.size(); ++i)
            gad->Points.InsertRow(CPressureData(760.0 * p[i], p[i], q[i]), gad->Points.GetCount());
        gad->AdsorptionCount = static_cast<std::uint16_t>(p.size());
        gad->AnalysisTemperature = temperature;
        gad->AdsorptiveName = CStr::FromUtf8(gas);
        list.Insert(list.GetCount(), std::move(gad));
        return sample;
    }
    CDFTReportType& Report(std::uint16_t number = 118) { return samples.front()->Type(number); }
    const SKernelFile& Kernel() const { return m_kernel; }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::vector<std::unique_ptr<CSampleWithDFT>> samples;
    std::vector<std::unique_ptr<CTableReportList>> tableLists;
    GADList list;

private:
    SKernelFile m_kernel;
};

}  // namespace dft_run_fixture
