// The heat-of-adsorption report over real sample files: three good samples at 77, 87 and
// 97 K with straight isotherms, and a fourth that fails in one of the ways a sample can
// (open in a window with changes, fewer than two adsorption points, no target quantity on
// its isotherm). The failing sample adds no
// points, the good ones still do, and every sample's document is closed again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/text/Format.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/fits/HOAReport.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/document/GasAdsSample.h"
#include "sample/hoa/HOAReportEditorSource.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/reports/fits/FakeHOAReportEditor.h"
#include "tests/reports/fits/IsothermSampleFile.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

constexpr double kR = 0.00831441;

// N = c P with c = 0.01 exp(2 / (R T)): every isostere's heat is 2 kJ/mol.
double Capacity(double temperature) { return 0.01 * std::exp(2.0 / (kR * temperature)); }

using CFakeEditor = CFakeHOAReportEditor;

// How the fourth sample is written.
enum class EFault { None, ShownWithChanges, OneAdsorptionPoint, NothingOnIsotherm };

class HOAReportSampleFiles : public SampleDocumentTest {
protected:
    HOAReportSampleFiles()
    {
        SSampleShellHooks hooks;
        hooks.isShownModified = [this](const CFileSpec& file) {
            // The document of the sample being processed holds its file at this moment.
            openWhileAsked.push_back(Manager().FindOpenFile(file) != nullptr);
            return file.GetFullPath() == shownWithChanges.GetFullPath();
        };
        SetSampleShellHooks(std::move(hooks));
    }
    ~HOAReportSampleFiles() override { SetSampleShellHooks({}); }

    // The sample of WriteIsothermSample: points at 10, 20, ... mmHg.
    CFileSpec WriteSample(const std::string& name, double capacity, int adsorptionPoints)
    {
        WriteIsothermSample(Manager(), Spec(name), capacity, adsorptionPoints);
        return Spec(name);
    }

    // Three good samples and a fourth at 107 K written with the fault, in files of their
    // own ("<n>-fourth.SMP" for the n-th call).
    CFakeEditor Editor(EFault fault)
    {
        const std::string set = std::to_string(++sets) + "-";
        CFakeEditor editor;
        int index = 0;
        for (double t : {77.0, 87.0, 97.0})
            editor.samples.push_back(
                {WriteSample(set + "good" + std::to_string(index++) + ".SMP", Capacity(t), 50), t});
        const std::string name = set + "fourth.SMP";
        CFileSpec fourth;
        switch (fault) {
        case EFault::None:
        case EFault::ShownWithChanges: fourth = WriteSample(name, Capacity(107.0), 50); break;
        case EFault::OneAdsorptionPoint: fourth = WriteSample(name, Capacity(107.0), 1); break;
        // At most 0.5 cm3/g: every target lies above the isotherm.
        case EFault::NothingOnIsotherm: fourth = WriteSample(name, 0.001, 50); break;
        }
        if (fault == EFault::ShownWithChanges)
            shownWithChanges = fourth;
        editor.samples.push_back({fourth, 107.0});
        return editor;
    }

    CMessageCatcher messages;
    int sets = 0;
    CFileSpec shownWithChanges;
    std::vector<bool> openWhileAsked;
};

TEST_F(HOAReportSampleFiles, AFailingSampleAddsNoPointsTheOthersStillDoAndEveryDocumentIsClosed)
{
    struct SCase {
        const char* what;
        EFault fault;
        bool added;
        std::string shown;     // a warning shown while the sample is processed
        std::string gathered;  // a text gathered for the warning after the calculation
    } const cases[] = {
        {"all good", EFault::None, true, "", ""},
        {"open with changes", EFault::ShownWithChanges, false,
         " is open in a window with unsaved changes; save or close it first.", ""},
        {"one adsorption point", EFault::OneAdsorptionPoint, false, " has fewer than two adsorption points.", ""},
        {"no target on the isotherm", EFault::NothingOnIsotherm, false, "",
         ": none of its quantities adsorbed lies on its isotherm."},
    };
    for (SCase c : cases) {
        SCOPED_TRACE(c.what);
        CFakeEditor editor = Editor(c.fault);
        // The texts name the fourth sample's path.
        const std::string fourth = editor.samples[3].file.GetFullPath().ToUtf8();
        for (std::string* text : {&c.shown, &c.gathered})
            if (!text->empty())
                *text = fourth + *text;
        CHOAReport report(&editor);
        openWhileAsked.clear();
        messages.shown->clear();
        // Files the program holds anyway (the fallback file); the samples add none.
        const std::size_t held = Manager().GetOpenFileCount();

        // The fourth sample alone: its answer, what it showed and gathered, no points.
        std::vector<CStr> texts;
        EXPECT_EQ(report.ProcessSample(editor.samples[3].file, 3, texts), c.added);
        EXPECT_EQ(Manager().GetOpenFileCount(), held);
        ASSERT_EQ(openWhileAsked, std::vector<bool>{true});
        if (c.shown.empty()) {
            EXPECT_TRUE(messages.shown->empty());
        } else {
            ASSERT_EQ(messages.shown->size(), 1u);
            EXPECT_EQ(messages.shown->front().rfind(c.shown, 0), 0u) << messages.shown->front();
        }
        ASSERT_EQ(texts.size(), c.gathered.empty() ? 0u : 1u);
        if (!c.gathered.empty()) {
            EXPECT_EQ(texts[0].ToUtf8(), c.gathered);
        }
        for (const CHOAIsostere& isostere : report.GetIsosteres())
            EXPECT_EQ(isostere.points.GetCount(), c.added ? 1 : 0);

        // The whole calculation: the three good samples still make every isostere.
        CHOAReport whole(&editor);
        openWhileAsked.clear();
        messages.shown->clear();
        ASSERT_TRUE(whole.Calculate());
        EXPECT_EQ(Manager().GetOpenFileCount(), held);
        EXPECT_EQ(openWhileAsked, std::vector<bool>(4, true));
        ASSERT_EQ(whole.GetIsosteres().GetCount(), 3);
        for (const CHOAIsostere& isostere : whole.GetIsosteres()) {
            ASSERT_EQ(isostere.points.GetCount(), c.added ? 4 : 3);
            EXPECT_DOUBLE_EQ(isostere.points[0].X(), 1.0 / 77.0);
            EXPECT_NEAR(isostere.points[0].Y(), std::log(isostere.quantity / Capacity(77.0)), 1e-6);
            EXPECT_NEAR(isostere.GetHeatOfAdsorption(), 2.0, 2.0 * 2e-6);
        }
        // The shown warning once more, then the gathered text as the warning after it.
        std::vector<std::string> expected;
        if (!c.shown.empty())
            expected.push_back(c.shown);
        if (!c.gathered.empty())
            expected.push_back(c.gathered);
        ASSERT_EQ(messages.shown->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ((*messages.shown)[i].rfind(expected[i], 0), 0u) << (*messages.shown)[i];
    }
}

TEST_F(HOAReportSampleFiles, OneGoodSampleLeavesNoIsostereAndWarns)
{
    CFakeEditor editor = Editor(EFault::NothingOnIsotherm);
    editor.samples.erase(editor.samples.begin() + 1, editor.samples.begin() + 3);
    CHOAReport report(&editor);
    const std::size_t held = Manager().GetOpenFileCount();
    EXPECT_FALSE(report.Calculate());
    EXPECT_EQ(report.GetIsosteres().GetCount(), 0);
    EXPECT_EQ(Manager().GetOpenFileCount(), held);
    ASSERT_EQ(messages.shown->size(), 2u);
    EXPECT_EQ(messages.shown->back(), CStr(7196u).ToUtf8());
}

// Two sample files whose bath temperatures lie 0.012 K apart give no heat (their
// temperatures leave it uncertain by 118 %): the report is refused with the reason, the
// span and the span a heat needs (0.141 K, worked out in HOAReportTest), and no
// "no isostere" warning on top. 0.3 K apart the same files give their 2 kJ/mol.
TEST_F(HOAReportSampleFiles, BathTemperaturesTooCloseForAHeatAreRefusedWithTheReason)
{
    struct Case {
        double second;
        bool computed;
    } const cases[] = {{77.312, false}, {77.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        CFakeEditor editor;
        const std::string set = std::to_string(++sets) + "-";
        for (const auto& [name, t] : {std::pair{"cold.SMP", 77.3}, {"warm.SMP", c.second}})
            editor.samples.push_back({WriteSample(set + name, Capacity(t), 50), t});
        CHOAReport report(&editor);
        messages.shown->clear();
        EXPECT_EQ(report.Calculate(), c.computed);
        if (c.computed) {
            ASSERT_EQ(report.GetIsosteres().GetCount(), 3);
            for (const CHOAIsostere& isostere : report.GetIsosteres())
                EXPECT_NEAR(isostere.GetHeatOfAdsorption(), 2.0, 2.0 * 1e-3);
            EXPECT_TRUE(messages.shown->empty());
            continue;
        }
        EXPECT_EQ(report.GetIsosteres().GetCount(), 0);
        ASSERT_EQ(messages.shown->size(), 1u);
        DBathTemp span;
        span.SetRawValue(c.second - 77.3);
        DBathTemp needed;
        needed.SetRawValue(0.141443);
        DVolumeAds unit;
        const std::string expected =
            CStr(LoadFormat(32587) % span.FormatWithUnits() % needed.FormatWithUnits() %
                 (CStr(u"5.0000, 10.0000, 20.0000 ") + unit.GetUnitText()))
                .ToUtf8();
        EXPECT_EQ(messages.shown->front(), expected);
        EXPECT_NE(expected.find("0.012 K apart"), std::string::npos) << expected;
        EXPECT_NE(expected.find("0.141 K apart"), std::string::npos) << expected;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
