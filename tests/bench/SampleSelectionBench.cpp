// The sample choice of an analysis opens with the samples of every port already in place:
// - opening the selection editor for six ports, each with its sample file, takes well
//   under 200 ms; the state of a chosen file comes from the attribute cache, the files
//   themselves are opened once as the port's samples.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <sstream>

#include "sample/ports/AnalysisSamplesData.h"
#include "sample/ports/gui/AnalysisSamplesSubEditor.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "storage/attributes/FileAttr.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/dialogs/VXFormDialog.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPorts = 6;
constexpr unsigned kChooseTemplate = 5591;

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "vestra_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

class CChooseDialog : public CVXFormDialog {
public:
    explicit CChooseDialog(CAnalysisSamplesData* list) : CVXFormDialog(nullptr, kChooseTemplate)
    {
        new CAnalysisSamplesSubEditor(this, list, nullptr, false);
    }
};

void BM_OpenSelectionEditorForSixPorts(benchmark::State& state)
{
    Application();
    TempFolder folder;
    CFileManager manager(CStr(u"Vestra"), true);
    ClearDocumentTypes();
    RegisterDocumentType(
        sample_base_test::kTestSampleType,
        [](CFileManager& m, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            return std::make_unique<sample_base_test::CTestSample>(m, spec, mode);
        },
        3);
    CContainerPortShell shell;
    SetPortSampleShell(&shell);

    // The stored list of six ports, each naming a sample file of its own.
    std::string stored;
    {
        CAnalysisSamplesData list(sample_base_test::kTestSampleType, kPorts, 5, 0x48);
        list.SetFileManager(&manager);
        for (int port = 0; port < kPorts; ++port) {
            const CFileSpec spec = sample_base_test::SpecOf(folder / ("s" + std::to_string(port) + ".smp"));
            sample_base_test::CTestSample(manager, spec, 4).Save(CFileSpec::Empty());
            list.AssignFileToPort(port, spec);
        }
        std::ostringstream out;
        list.Write(out);
        stored = out.str();
    }

    for (auto _ : state) {
        CAnalysisSamplesData list(sample_base_test::kTestSampleType, kPorts, 5, 0x48);
        list.SetFileManager(&manager);
        std::istringstream in(stored);
        list.Read(in);
        auto* dialog = new CChooseDialog(&list);
        dialog->CreateModeless(nullptr);
        benchmark::DoNotOptimize(list.CountSamples());
        dialog->DestroyWindow();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetPortSampleShell(nullptr);
    ClearDocumentTypes();
}
BENCHMARK(BM_OpenSelectionEditorForSixPorts)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
