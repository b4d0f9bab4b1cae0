#pragma once
// The DFT report editors over the kernel fixture's samples (offscreen), in a sample window
// that holds the editors and their child windows: the program's file subsystem (its
// "RestrictUser" setting chosen) and the DFT model installed. A dual sample can be
// written to a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/CalcLibrary.h"
#include "core/log/Logger.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/DocumentWindows.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/reports/poresize/DFTRunFixture.h"
#include "tests/sample/document/DirectDoseSample.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/sample/document/gui/SampleWindowFixture.h"
#include "ui/frames/MdiClient.h"

namespace dft_editor_test {

class DFTEditorTest : public sample_window_test::TSampleWindowTest<CGasAdsSample> {
protected:
    DFTEditorTest()
    {
        RegisterReportsModelLibrary();
        RegisterCalcLibrary();
        RegisterReportsPoresizeLibrary();
        InstallDocumentWindowFactory();
        RegisterGasAdsDocumentTypes(false);
    }
    ~DFTEditorTest() override { CloseWindows(); }

    // Deletes the document windows (and their editors) with what they point at still there.
    void CloseWindows()
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The file subsystem anew with the "RestrictUser" setting.
    void Restrict(bool restricted)
    {
        const std::filesystem::path settings = program / ("restrict" + std::to_string(++m_starts) + ".INI");
        std::ofstream(settings) << "[private]\nRestrictUser=" << (restricted ? 1 : 0) << "\n";
        const CFileSpec spec(CStr::FromUtf8(settings.string()));
        SetFileSubsystem(nullptr);
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), spec, spec);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
    }

    // A shown document window (over a new sample) for the editors.
    CContainer& Window()
    {
        if (m_window == nullptr) {
            documents.push_back(CreateGasAdsSample(Manager(), Spec("host" + std::to_string(documents.size()) + ".SMP"), 4));
            m_window = new CContainer(documents.back().get(), false);
            EXPECT_TRUE(m_window->CreateFrame());
            m_window->GetSubWindow()->show();
            m_window->GetSubWindow()->resize(1000, 760);
        }
        return *m_window;
    }

    // The next editor goes into a window of its own.
    void NewWindow() { m_window = nullptr; }

    // A saved sample whose adsorption points are the kernel's rows 3 to 8, described as
    // "Dual sample"; its full path.
    CStr WriteDualSample(const std::string& name = "dual.SMP")
    {
        EXPECT_TRUE(RegisterGasAdsReportTypes(*subsystem, Spec("vestra.SMP")));
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        EXPECT_TRUE(sample->IsOpen());
        sample->GetSmpInfo()->SetDescription(1, CStr(u"Dual sample"));
        CGasAdsCollectedData& data = SetDirectDoseConditions(*sample);
        std::vector<double> p;
        std::vector<double> q;
        dft_run_fixture::KernelIsotherm(TestKernel(), 3, 8, p, q);
        for (std::uint16_t row = 0; row < p.size(); ++row)
            data.SetPoint(row, p[row] * 760.0, q[row], static_cast<std::uint16_t>(row + 1), true);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return Spec(name).GetFullPath();
    }

    dft_run_fixture::CDFTRunFixture run;

private:
    CContainer* m_window = nullptr;
    int m_starts = 0;
};

}  // namespace dft_editor_test
