// Opening each page of the analysis conditions: the main form, the pressure-table form and
// every option page, each made over its block in a frame of its own and shown. Every page
// must open well under 100 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <memory>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/equil/GasAdsAnalysisEquil.h"
#include "conditions/gui/GasAdsAnalysisBackfEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/GasAdsAnalysisEquilEditor.h"
#include "conditions/gui/GasAdsAnalysisPrepEditor.h"
#include "conditions/gui/GasAdsDoseOptEditor.h"
#include "conditions/gui/PTAnalysisCondEditor.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "core/files/FileSpec.h"
#include "platform/gui/grid/GridControlClass.h"
#include "storage/options/SubsetOptions.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_BENCH_FILE {

namespace {

// Holds a QApplication for one TimePage call, unless the process already has one, which is then
// used and left alone. QApplication keeps references to argc and argv, so both are members,
// declared before m_own: members are destroyed in reverse order, and the application goes first.
class CPageBenchApplication {
public:
    CPageBenchApplication()
    {
        if (QApplication::instance())
            return;
        // Must come before the application is constructed, as Qt picks its platform then. The
        // final 0 keeps a value already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_own = std::make_unique<QApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[16] = "vestra_bench";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_own;
};

// Starts from default options and switches on just the listed ids, so an empty list equals
// CSubsetOptions().
CSubsetOptions Flags(std::initializer_list<int> ids)
{
    CSubsetOptions flags;
    for (int id : ids)
        flags.SetFlag(id, true);
    return flags;
}

// Times making and showing one page in a fresh frame; the frame goes outside the timing.
void TimePage(benchmark::State& state, const std::function<void(CVXViewFrame*)>& make)
{
    // Outlives every frame made in the loop, since widgets need a live application.
    CPageBenchApplication application;
    platform::RegisterGridControlClass();
    for (auto _ : state) {
        // Has no parent, so the delete below is what ends it. The factories drop the pointer to
        // the page they create, leaving the frame as the only handle on it.
        auto* frame = new CVXViewFrame;
        frame->resize(800, 600);
        make(frame);
        frame->show();
        // Handles the events that show() queued, so that their work counts towards the time to
        // open the page.
        QApplication::processEvents();
        state.PauseTiming();
        delete frame;
        state.ResumeTiming();
    }
}

void BM_MainConditionForm(benchmark::State& state)
{
    // The cast gives the null pointer a type for choosing the constructor. The record stands
    // outside the timed loop: each pass opens a new page over the same record, which outlives them
    // all.
    CGasAdsAnalysisCond record(static_cast<CCoordSubset*>(nullptr));
    TimePage(state, [&](CVXViewFrame* frame) { new CGasAdsAnalysisCondEditor(5180, record, frame); });
}
BENCHMARK(BM_MainConditionForm)->Unit(benchmark::kMillisecond);

void BM_PressureTableConditionForm(benchmark::State& state)
{
    CGasAdsAnalysisCond record(static_cast<CCoordSubset*>(nullptr));
    TimePage(state, [&](CVXViewFrame* frame) { new CPTAnalysisCondEditor(5466, record, frame); });
}
BENCHMARK(BM_PressureTableConditionForm)->Unit(benchmark::kMillisecond);

void BM_DosingPage(benchmark::State& state)
{
    CGasAdsDoseOpt block(nullptr);
    TimePage(state, [&](CVXViewFrame* frame) {
        // The lambda runs inside the timed part, so building these flags is counted along with the
        // page.
        new CGasAdsDoseOptEditor(CGasAdsDoseOptEditor::kTableTemplate, block, Flags({1041}), frame, nullptr,
                                 CFileSpec(), false);
    });
}
BENCHMARK(BM_DosingPage)->Unit(benchmark::kMillisecond);

void BM_EquilibrationPage(benchmark::State& state)
{
    CGasAdsAnalysisEquil block;
    TimePage(state, [&](CVXViewFrame* frame) {
        // Without a document that answers the state question the page keeps its template
        // without fields; this times the form itself.
        new CGasAdsAnalysisEquilEditor(CGasAdsAnalysisEquilEditor::kTableTemplate, block, CSubsetOptions(), frame,
                                       nullptr, CFileSpec(), false);
    });
}
BENCHMARK(BM_EquilibrationPage)->Unit(benchmark::kMillisecond);

void BM_PreparationPageWithHeating(benchmark::State& state)
{
    CGasAdsAnalysisPrep block(nullptr, nullptr);
    TimePage(state, [&](CVXViewFrame* frame) {
        // Unlike the dosing page, this one switches on two options, 1042 as well as 1041; their
        // order in the list makes no difference to which flags end up set.
        new CGasAdsAnalysisPrepEditor(CGasAdsAnalysisPrepEditor::kHeatingTemplate, block, Flags({1042, 1041}),
                                      frame, nullptr, CFileSpec());
    });
}
BENCHMARK(BM_PreparationPageWithHeating)->Unit(benchmark::kMillisecond);

void BM_BackfillPage(benchmark::State& state)
{
    // Made once, before timing starts, so the figure covers the page and its frame but not the
    // construction of the block.
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    TimePage(state, [&](CVXViewFrame* frame) {
        new CGasAdsAnalysisBackfEditor(CGasAdsAnalysisBackfEditor::kTemplate, block, CSubsetOptions(), frame,
                                       nullptr, CFileSpec());
    });
}
BENCHMARK(BM_BackfillPage)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
