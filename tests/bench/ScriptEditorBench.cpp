// The script editor on a 5,000-step script: loading the list (each row's indentation
// scans the steps before it) and deleting the first step (every later row is rendered
// again with its new number).

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QListWidget>
#include <memory>

#include "core/options/OptionFlags.h"
#include "platform/gui/ControlInfo.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/gui/AnlScriptSubedit.h"
#include "scripts/editing/gui/ScrStepsListCtrl.h"
#include "scripts/steps/AnalyserSteps.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/bench/BenchApplication.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace VESTRA_BENCH_FILE {

namespace {

// A multiple of ten, so SEditorPage lays its ten-step pattern down 500 times in full and each
// repeat start has its matching stop.
constexpr int kSteps = 5000;

class CBenchHost : public CVXFormDialog {
public:
    CBenchHost(const res::DialogTemplate& dialog, CScrAnlScript& script) : CVXFormDialog(nullptr, dialog), m_script(script) {}
    CScrAnlScriptSubedit* editor = nullptr;

protected:
    bool OnInitDialog() override
    {
        // The editor is made before the base class initialises the dialog, so it already exists
        // when the base handler runs. The cast is unchecked: the script must hand back a
        // CScrAnlScriptSubedit.
        editor = static_cast<CScrAnlScriptSubedit*>(m_script.CreateEditor(this, true));
        return CVXFormDialog::OnInitDialog();
    }

private:
    CScrAnlScript& m_script;
};

std::unique_ptr<CScrAnlStep> Make(std::uint16_t code)
{
    // Copies the prototype registered under the code, so the caller owns a step of its own. The
    // code must belong to a registered analyser step, because the cast result is dereferenced
    // without a null test; SEditorPage therefore registers the steps before its first call here.
    return dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(kAnalyserKind).GetObject(code))->Clone();
}

struct SEditorPage {
    SEditorPage()
    {
        // Qt needs its application object before the first widget, so this comes ahead of the
        // dialog.
        EnsureBenchApplication();
        SetOption(kNoDegasSideOption);
        RegisterAnalyserSteps();
        // Repeat blocks two deep with waits and comments in them, one after the other.
        const std::uint16_t pattern[] = {kStepRepeatStart, kStepWait, kStepRepeatStart, kStepWait, kStepComment,
                                         kStepRepeatStop, kStepWait, kStepRepeatStop, kStepComment, kStepWait};
        // Inserting at the current step count appends. Step 12, for example, takes pattern[2], an
        // inner repeat start, and lies two blocks deep.
        for (int i = 0; i < kSteps; ++i)
            script.InsertStep(Make(pattern[i % 10]), script.GetStepCount());
        // The list and button carry the editor's own control ids; the delete benchmark finds its
        // button through kDeleteId. The layout has to be complete before the host is built from
        // it.
        layout.Add("ListBox", CScrStepsListCtrl::kControlId, u"", {7, 7, 220, 150}, 0x0001 | res::style::WS_VSCROLL);
        layout.Add("Button", CScrAnlScriptSubedit::kDeleteId, u"Delete", {232, 7, 60, 14}, res::style::WS_TABSTOP);
        host = std::make_unique<CBenchHost>(layout.dialog, script);
        host->CreateModeless(nullptr);
        host->SetModeless(false);
    }
    // Closes the window while the script is still alive, then clears the option so that benchmarks
    // run later in the same process do not inherit it.
    ~SEditorPage()
    {
        host->DestroyWindow();
        ClearOption(kNoDegasSideOption);
    }

    // Declaration order matters: members are destroyed in reverse, so the host goes first, while
    // the script it refers to still exists.
    CScrAnlScript script{kAnalyserKind};
    testgui::TestTemplate layout{300, 170};
    std::unique_ptr<CBenchHost> host;
};

void BM_ScriptEditorLoadList(benchmark::State& state)
{
    SEditorPage page;
    for (auto _ : state)
        page.host->editor->Reload();
}
BENCHMARK(BM_ScriptEditorLoadList)->Unit(benchmark::kMillisecond);

void BM_ScriptEditorDeleteFirstStep(benchmark::State& state)
{
    SEditorPage page;
    CVXFancyListField* list = page.host->editor->GetList()->GetListField();
    auto* button = qobject_cast<QAbstractButton*>(page.host->GetDlgItem(CScrAnlScriptSubedit::kDeleteId));
    for (auto _ : state) {
        // The insertion, the reload and the selection stay outside the timing. The script goes
        // from 5,000 to 5,001 steps here and the click takes it back to 5,000, so each pass
        // deletes from a list of the same length.
        state.PauseTiming();
        // A wait at the top, to delete again.
        page.script.InsertStep(Make(kStepWait), 0);
        page.host->editor->Reload();
        // The click acts on the selected row, so the new top step has to be selected after the
        // reload.
        list->SetCurSel(0);
        state.ResumeTiming();
        button->click();
    }
}
BENCHMARK(BM_ScriptEditorDeleteFirstStep)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
