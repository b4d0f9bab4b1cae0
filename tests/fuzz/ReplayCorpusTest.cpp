// Every input saved under tests/fuzz/corpus/<target>/ goes through the fuzz
// target's entry point again, built with the ordinary compiler: an input that once
// crashed keeps guarding its fix. Setting VESTRA_WRITE_FUZZ_SEEDS=1 (re)writes the
// seed inputs into the corpus folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/fuzz/AdsorptiveFuzzTarget.h"
#include "tests/fuzz/AnalysisScriptFuzzTarget.h"
#include "tests/fuzz/ScriptServiceFuzzTargets.h"
#include "tests/fuzz/CollectedDataFuzzTarget.h"
#include "tests/fuzz/DftFuzzTargets.h"
#include "tests/fuzz/FormulaFuzzTarget.h"
#include "tests/fuzz/GasDescriptionFuzzTarget.h"
#include "tests/fuzz/GasFuzzTargets.h"
#include "tests/fuzz/GasSeeds.h"
#include "tests/fuzz/ColumnArrayFuzzTarget.h"
#include "tests/fuzz/GraphAxisOptionsFuzzTarget.h"
#include "tests/fuzz/GraphScaleFuzzTarget.h"
#include "tests/fuzz/HOASettingsFuzzTarget.h"
#include "tests/fuzz/ImportFuzzTargets.h"
#include "tests/fuzz/LegacySampleFuzzTargets.h"
#include "tests/fuzz/PressureFuzzTargets.h"
#include "tests/fuzz/SimulatorFuzzTarget.h"
#include "tests/fuzz/PressureSeeds.h"
#include "tests/fuzz/ReferenceFuzzTargets.h"
#include "tests/fuzz/ReportFileFuzzTarget.h"
#include "tests/fuzz/ReportFileSeeds.h"
#include "tests/fuzz/ReportOptionsFuzzTargets.h"
#include "tests/fuzz/SampleFileFuzzTarget.h"
#include "tests/fuzz/SampleIdControlFuzzTarget.h"
#include "tests/fuzz/SampleSectionFuzzTargets.h"
#include "tests/fuzz/ScriptStepsFuzzTarget.h"
#include "tests/fuzz/ScriptLogMonitorFuzzTarget.h"
#include "tests/fuzz/ServiceRunFuzzTarget.h"
#include "tests/fuzz/ServiceWizardRecordFuzzTarget.h"
#include "tests/fuzz/ConfmonRecordFuzzTarget.h"
#include "tests/fuzz/AnalysisSamplesFuzzTarget.h"
#include "tests/fuzz/AnalysisWizardBlockFuzzTarget.h"
#include "tests/fuzz/DiagnosticRecordsFuzzTarget.h"
#include "tests/fuzz/SeedFiles.h"
#include "tests/fuzz/PictureFuzzTarget.h"
#include "tests/fuzz/StyleFuzzTargets.h"
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"
#include "tests/fuzz/UDRRecordFuzzTarget.h"
#include "tests/fuzz/SubsetFileFuzzTarget.h"
#include "tests/fuzz/TaggedTextFuzzTarget.h"
#include "tests/fuzz/LogViewSettingsFuzzTarget.h"
#include "tests/fuzz/AuditTrailFuzzTarget.h"
#include "tests/fuzz/SPCReportSettingsFuzzTarget.h"
#include "tests/fuzz/ServiceTestFileFuzzTarget.h"
#include "tests/fuzz/SPCSampleDataFuzzTarget.h"
#include "tests/fuzz/WebRepliesFuzzTarget.h"
#include "tests/fuzz/ChannelFuzzTargets.h"
#include "tests/fuzz/DegasSystemRecordFuzzTarget.h"
#include "tests/fuzz/EvacuationRecordFuzzTarget.h"
#include "tests/fuzz/ScriptLogItemFuzzTarget.h"
#include "tests/fuzz/ThicknessFuzzTarget.h"
#include "tests/support/EnvironmentPath.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

namespace fs = std::filesystem;

using Entry = int (*)(const std::uint8_t*, std::size_t);

// One row ties a fuzz target to its saved inputs. The name is both the folder under the corpus
// root and the key that TargetNamed looks up, so renaming a row also means renaming its folder and
// changing the seed test that asks for it.
struct Target {
    const char* name;
    // Takes raw bytes and a length, the shape libFuzzer uses for its entry points. The tests below
    // accept 0 as the only good return value.
    Entry entry;
};

// The first two rows must stay in front, because SeedsPassTheirTargets takes them by position
// through kSubsetFileTargets. The other seed tests find their rows by name, so their order is
// free. A new row also needs at least one file in its corpus folder, or the replay test reports it
// as having no corpus.
constexpr Target kTargets[] = {
    {"subset_file", &FuzzSubsetFile},
    {"directory_and_attributes", &FuzzDirectoryAndAttributes},
    {"formula", &FuzzFormula},
    {"report_file", &FuzzReportFile},
    {"gas_table", &FuzzGasTable},
    {"gas_property_file", &FuzzGasPropertyFile},
    {"mass_spec_definition", &FuzzMassSpecDefinition},
    {"adsorptive_record", &FuzzAdsorptiveRecord},
    {"pressure_point", &FuzzPressurePoint},
    {"pressure_table", &FuzzPressureTable},
    {"kelvra_sample", &FuzzKelvraSample},
    {"analysis_cond_imports", &FuzzAnalysisCondImports},
    {"collected_data", &FuzzCollectedData},
    {"sample_information", &FuzzSampleInformation},
    {"sample_mass", &FuzzSampleMass},
    {"sample_log", &FuzzSampleLog},
    {"sample_id_control", &FuzzSampleIdControl},
    {"equation_record", &FuzzEquationRecord},
    {"dft_kernel", &FuzzDftKernel},
    {"dft_records", &FuzzDftRecords},
    {"report_options_section", &FuzzReportOptionsSection},
    {"hk_params", &FuzzHKParams},
    {"pore_data_text", &FuzzPoreDataText},
    {"sample_file", &FuzzSampleFile},
    {"ads_parameters", &FuzzAdsParameters},
    {"fixed_pores", &FuzzFixedPores},
    {"thk_file", &FuzzThkFile},
    {"legacy_sample", &FuzzLegacySample},
    {"mgd_file", &FuzzMgdFile},
    {"gas_description", &FuzzGasDescription},
    {"rtf_subset", &FuzzRtfSubset},
    {"style_files", &FuzzStyleFiles},
    {"graph_scale", &FuzzGraphScale},
    {"report_picture", &FuzzReportPicture},
    {"graph_axis_options", &FuzzGraphAxisOptions},
    {"column_array", &FuzzColumnArray},
    {"report_type_record", &FuzzReportTypeRecord},
    {"udr_record", &FuzzUDRRecord},
    {"als_file", &FuzzAlsFile},
    {"hoa_settings", &FuzzHOASettings},
    {"script_steps", &FuzzScriptSteps},
    {"tagged_text", &FuzzTaggedText},
    {"channel_messages", &FuzzChannelMessages},
    {"gas_inlet_config", &FuzzGasInletConfig},
    {"analyser_link", &FuzzAnalyserLink},
    {"simulator_messages", &FuzzSimulatorMessages},
    {"web_replies", &FuzzWebReplies},
    {"analysis_script", &FuzzAnalysisScript},
    {"log_view_settings", &FuzzLogViewSettings},
    {"script_log_monitor", &FuzzScriptLogMonitor},
    {"script_reports", &FuzzScriptReports},
    {"script_rows", &FuzzScriptRows},
    {"audit_trail", &FuzzAuditTrail},
    {"confmon_record", &FuzzConfmonRecord},
    {"degas_system_record", &FuzzDegasSystemRecord},
    {"evacuation_record", &FuzzEvacuationRecord},
    {"script_log_item", &FuzzScriptLogItem},
    {"analysis_samples", &FuzzAnalysisSamples},
    {"analysis_wizard_block", &FuzzAnalysisWizardBlock},
    {"spc_sample_data", &FuzzSPCSampleData},
    {"spc_report_settings", &FuzzSPCReportSettings},
    {"service_test_file", &FuzzServiceTestFile},
    {"service_run_messages", &FuzzServiceRunMessages},
    {"service_wizard_record", &FuzzServiceWizardRecord},
    {"diagnostic_records", &FuzzDiagnosticRecords},
};
// The subset-file seeds are inputs of the first targets only.
constexpr std::size_t kSubsetFileTargets = 2;

// The environment is consulted again on each call, so the replay and the seed writing below
// resolve the same root as long as the variable does not change during the run.
fs::path Corpus() { return PathFromEnvironment("VESTRA_FUZZ_CORPUS"); }

// Lists the regular files directly inside one target's folder, in path order. A missing folder
// gives an empty list, which the replay test turns into a failure that names the target.
std::vector<fs::path> InputsOf(const char* target)
{
    std::vector<fs::path> inputs;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened yields an end iterator instead
    // of an exception, so the loop body is simply skipped.
    for (const auto& entry : fs::directory_iterator(Corpus() / target, error)) {
        // Subfolders are passed over and not searched, so an input saved one level deeper is never
        // replayed.
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    // Directory iteration has no specified order. Sorting makes the inputs run in the same
    // sequence on every machine, which keeps failure output comparable.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// GoogleTest runs the tests of a suite in definition order unless told to shuffle, so this one
// sees the folders as they were before the seed tests write to them. After adding a target, the
// first run with VESTRA_WRITE_FUZZ_SEEDS still fails here for lack of a corpus, and the next run
// finds the new files.
TEST(FuzzCorpusReplay, EverySavedInputPassesItsTarget)
{
    for (const Target& target : kTargets) {
        const std::vector<fs::path> inputs = InputsOf(target.name);
        // An expectation and not an assertion, so one target without inputs is reported while the
        // remaining targets still get their replay.
        EXPECT_FALSE(inputs.empty()) << "no corpus for " << target.name;
        for (const fs::path& input : inputs) {
            // Adds the input's path to a failure reported in this scope. A target that aborts ends
            // the whole test process before GoogleTest can report anything.
            SCOPED_TRACE(input.string());
            // The bytes are held in a named string because the entry gets only a pointer into it,
            // which must stay valid for the whole call.
            const std::string bytes = SlurpFile(input);
            // The length travels separately from the pointer, so zero bytes inside an input do not
            // cut it short, and an empty file reaches the target with size 0.
            EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        }
    }
}

// Passes each seed through the targets and, when asked, saves it in their corpus.
void CheckSeeds(const std::vector<std::pair<std::string, std::string>>& seeds, std::span<const Target> targets)
{
    // Only the presence of the variable counts, not its value, so setting it to 0 also turns
    // writing on.
    const bool write = std::getenv("VESTRA_WRITE_FUZZ_SEEDS") != nullptr;
    // Each seed meets each target in the span. With nine seeds and the two subset-file targets
    // that makes eighteen calls and, when writing, eighteen files.
    for (const auto& [name, bytes] : seeds) {
        for (const Target& target : targets) {
            // The target runs before the file is written, so a seed that makes it abort never
            // reaches the corpus. A non-zero return is only recorded, and that seed is still
            // saved.
            EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0) << name;
            if (write) {
                // An output stream does not create missing folders, so a new target's folder has
                // to exist before the file is opened. For an existing folder this does nothing.
                fs::create_directories(Corpus() / target.name);
                // The seed's name becomes the file name, so names must differ within one target: a
                // repeated name overwrites the earlier seed. Binary mode keeps line-feed bytes
                // from being translated on Windows.
                std::ofstream out(Corpus() / target.name / name, std::ios::binary | std::ios::trunc);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
        }
    }
}

// The name must be one of those in kTargets, because the search result is dereferenced as it is.
// The returned reference points into the static table, so callers may take its address and build a
// one-element span from it.
const Target& TargetNamed(const std::string& name)
{
    return *std::find_if(std::begin(kTargets), std::end(kTargets),
                         [&](const Target& target) { return name == target.name; });
}

TEST(FuzzCorpusReplay, SeedsPassTheirTargets)
{
    const auto seeds = MakeSubsetFileSeeds();
    // The minimum guards against seeds being dropped by accident. An assertion ends the test here,
    // so a short list is neither run nor written.
    ASSERT_GE(seeds.size(), 9u);
    // Covers the first two rows of kTargets, subset_file and directory_and_attributes, so each
    // seed is checked by both and saved into both folders.
    CheckSeeds(seeds, std::span(kTargets, kSubsetFileTargets));
}

TEST(FuzzCorpusReplay, ReportFileSeedsPassTheirTarget)
{
    const auto seeds = MakeReportFileSeeds();
    // MakeReportFileSeeds builds exactly six seeds, so removing one of them fails here until this
    // number is lowered too.
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("report_file"), 1));
}

// Each kind of seed goes only to the target that reads its format, and is therefore saved only in
// that target's folder. The temporary seed list lives until its CheckSeeds call returns.
TEST(FuzzCorpusReplay, GasSeedsPassTheirTargets)
{
    CheckSeeds(MakeGasTableSeeds(), std::span(&TargetNamed("gas_table"), 1));
    CheckSeeds(MakeGasPropertyFileSeeds(), std::span(&TargetNamed("gas_property_file"), 1));
    CheckSeeds(MakeMassSpecDefinitionSeeds(), std::span(&TargetNamed("mass_spec_definition"), 1));
    CheckSeeds(MakeAdsorptiveRecordSeeds(), std::span(&TargetNamed("adsorptive_record"), 1));
    CheckSeeds(MakeGasDescriptionSeeds(), std::span(&TargetNamed("gas_description"), 1));
}

TEST(FuzzCorpusReplay, StyleSeedsPassTheirTargets)
{
    CheckSeeds(MakeRtfSubsetSeeds(), std::span(&TargetNamed("rtf_subset"), 1));
    CheckSeeds(MakeStyleFileSeeds(), std::span(&TargetNamed("style_files"), 1));
}

// No minimum is asked for here, so an empty seed list would pass this test. The replay test still
// demands at least one saved input for the target.
TEST(FuzzCorpusReplay, GraphScaleSeedsPassTheirTarget)
{
    CheckSeeds(MakeGraphScaleSeeds(), std::span(&TargetNamed("graph_scale"), 1));
}

TEST(FuzzCorpusReplay, GraphAxisOptionsSeedsPassTheirTarget)
{
    CheckSeeds(MakeGraphAxisOptionsSeeds(), std::span(&TargetNamed("graph_axis_options"), 1));
}

TEST(FuzzCorpusReplay, ColumnArraySeedsPassTheirTarget)
{
    CheckSeeds(MakeColumnArraySeeds(), std::span(&TargetNamed("column_array"), 1));
}

TEST(FuzzCorpusReplay, PictureSeedsPassTheirTarget)
{
    CheckSeeds(MakeReportPictureSeeds(), std::span(&TargetNamed("report_picture"), 1));
}

// The two seed lists run in turn. Failures are recorded by expectations inside CheckSeeds, so a
// non-zero result from the point target does not keep the table target from running.
TEST(FuzzCorpusReplay, PressureSeedsPassTheirTargets)
{
    CheckSeeds(MakePressurePointSeeds(), std::span(&TargetNamed("pressure_point"), 1));
    CheckSeeds(MakePressureTableSeeds(), std::span(&TargetNamed("pressure_table"), 1));
}

TEST(FuzzCorpusReplay, ImportSeedsPassTheirTargets)
{
    CheckSeeds(MakeKelvraSampleSeeds(), std::span(&TargetNamed("kelvra_sample"), 1));
    CheckSeeds(MakeAnalysisCondImportSeeds(), std::span(&TargetNamed("analysis_cond_imports"), 1));
}

// Three targets mean three corpus folders, so seeds of different sections may share a name without
// overwriting one another.
TEST(FuzzCorpusReplay, SampleSectionSeedsPassTheirTargets)
{
    CheckSeeds(MakeSampleInformationSeeds(), std::span(&TargetNamed("sample_information"), 1));
    CheckSeeds(MakeSampleMassSeeds(), std::span(&TargetNamed("sample_mass"), 1));
    CheckSeeds(MakeSampleLogSeeds(), std::span(&TargetNamed("sample_log"), 1));
}

TEST(FuzzCorpusReplay, CollectedDataSeedsPassTheirTarget)
{
    CheckSeeds(MakeCollectedDataSeeds(), std::span(&TargetNamed("collected_data"), 1));
}

TEST(FuzzCorpusReplay, SampleIdControlSeedsPassTheirTarget)
{
    CheckSeeds(MakeSampleIdControlSeeds(), std::span(&TargetNamed("sample_id_control"), 1));
}

TEST(FuzzCorpusReplay, EquationRecordSeedsPassTheirTarget)
{
    CheckSeeds(MakeEquationRecordSeeds(), std::span(&TargetNamed("equation_record"), 1));
}

// The first two targets read stored records and require that a successful read writes back to a
// stable image. The third parses text and checks only the data sets that come out of it.
TEST(FuzzCorpusReplay, ReportOptionsSeedsPassTheirTargets)
{
    CheckSeeds(MakeReportOptionsSectionSeeds(), std::span(&TargetNamed("report_options_section"), 1));
    CheckSeeds(MakeHKParamsSeeds(), std::span(&TargetNamed("hk_params"), 1));
    CheckSeeds(MakePoreDataTextSeeds(), std::span(&TargetNamed("pore_data_text"), 1));
}

TEST(FuzzCorpusReplay, ReportTypeRecordSeedsPassTheirTarget)
{
    CheckSeeds(MakeReportTypeRecordSeeds(), std::span(&TargetNamed("report_type_record"), 1));
}

TEST(FuzzCorpusReplay, UDRRecordSeedsPassTheirTarget)
{
    const auto seeds = MakeUDRRecordSeeds();
    // Unlike the assertions in neighbouring tests, this expectation lets the run go on: with fewer
    // than six seeds the test fails, but those present are still checked and, if asked, saved.
    EXPECT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("udr_record"), 1));
}

TEST(FuzzCorpusReplay, DftSeedsPassTheirTargets)
{
    CheckSeeds(MakeDftKernelSeeds(), std::span(&TargetNamed("dft_kernel"), 1));
    CheckSeeds(MakeDftRecordSeeds(), std::span(&TargetNamed("dft_records"), 1));
}

TEST(FuzzCorpusReplay, SampleFileSeedsPassTheirTarget)
{
    CheckSeeds(MakeSampleFileSeeds(), std::span(&TargetNamed("sample_file"), 1));
}

TEST(FuzzCorpusReplay, LegacySampleSeedsPassTheirTargets)
{
    CheckSeeds(MakeLegacySampleSeeds(), std::span(&TargetNamed("legacy_sample"), 1));
    CheckSeeds(MakeMgdFileSeeds(), std::span(&TargetNamed("mgd_file"), 1));
}

}  // namespace

// This test and the following ones stand outside the unnamed namespace but can still use its
// helpers, which are visible in the enclosing namespace. Being in the same suite, their names must
// not repeat one used above.
TEST(FuzzCorpusReplay, ReferenceSeedsPassTheirTargets)
{
    CheckSeeds(MakeAdsParametersSeeds(), std::span(&TargetNamed("ads_parameters"), 1));
    CheckSeeds(MakeFixedPoresSeeds(), std::span(&TargetNamed("fixed_pores"), 1));
    CheckSeeds(MakeThkFileSeeds(), std::span(&TargetNamed("thk_file"), 1));
    // The als_file row stands well apart from the other three in kTargets, which makes no
    // difference because the lookup goes by name.
    CheckSeeds(MakeAlsFileSeeds(), std::span(&TargetNamed("als_file"), 1));
}

TEST(FuzzCorpusReplay, HOASettingsSeedsPassTheirTarget)
{
    CheckSeeds(MakeHOASettingsSeeds(), std::span(&TargetNamed("hoa_settings"), 1));
}

TEST(FuzzCorpusReplay, ScriptStepsSeedsPassTheirTarget)
{
    const auto seeds = MakeScriptStepsSeeds();
    ASSERT_GE(seeds.size(), 8u);
    CheckSeeds(seeds, std::span(&TargetNamed("script_steps"), 1));
}

TEST(FuzzCorpusReplay, TaggedTextSeedsPassTheirTarget)
{
    CheckSeeds(MakeTaggedTextSeeds(), std::span(&TargetNamed("tagged_text"), 1));
}

TEST(FuzzCorpusReplay, LogViewSettingsSeedsPassTheirTarget)
{
    CheckSeeds(MakeLogViewSettingsSeeds(), std::span(&TargetNamed("log_view_settings"), 1));
}

TEST(FuzzCorpusReplay, AuditTrailSeedsPassTheirTarget)
{
    CheckSeeds(MakeAuditTrailSeeds(), std::span(&TargetNamed("audit_trail"), 1));
}

TEST(FuzzCorpusReplay, SPCSampleDataSeedsPassTheirTarget)
{
    CheckSeeds(MakeSPCSampleDataSeeds(), std::span(&TargetNamed("spc_sample_data"), 1));
}

TEST(FuzzCorpusReplay, SPCReportSettingsSeedsPassTheirTarget)
{
    CheckSeeds(MakeSPCReportSettingsSeeds(), std::span(&TargetNamed("spc_report_settings"), 1));
}

// The test name does not match a single row here: channel_messages, gas_inlet_config and
// analyser_link are three separate targets, each with its own seeds and folder.
TEST(FuzzCorpusReplay, ChannelSeedsPassTheirTargets)
{
    CheckSeeds(MakeChannelMessageSeeds(), std::span(&TargetNamed("channel_messages"), 1));
    CheckSeeds(MakeGasInletConfigSeeds(), std::span(&TargetNamed("gas_inlet_config"), 1));
    CheckSeeds(MakeAnalyserLinkSeeds(), std::span(&TargetNamed("analyser_link"), 1));
}

TEST(FuzzCorpusReplay, SimulatorSeedsPassTheirTarget)
{
    CheckSeeds(MakeSimulatorMessageSeeds(), std::span(&TargetNamed("simulator_messages"), 1));
}

TEST(FuzzCorpusReplay, WebRepliesSeedsPassTheirTarget)
{
    CheckSeeds(MakeWebRepliesSeeds(), std::span(&TargetNamed("web_replies"), 1));
}

TEST(FuzzCorpusReplay, AnalysisScriptSeedsPassTheirTarget)
{
    const auto seeds = MakeAnalysisScriptSeeds();
    ASSERT_GE(seeds.size(), 9u);
    CheckSeeds(seeds, std::span(&TargetNamed("analysis_script"), 1));
}

TEST(FuzzCorpusReplay, ScriptLogMonitorSeedsPassTheirTarget)
{
    const auto seeds = MakeScriptLogMonitorSeeds();
    ASSERT_GE(seeds.size(), 7u);
    CheckSeeds(seeds, std::span(&TargetNamed("script_log_monitor"), 1));
}

// The row is called service_run_messages, not service_run, and a shortened name would find nothing
// in the table.
TEST(FuzzCorpusReplay, ServiceRunSeedsPassTheirTarget)
{
    const auto seeds = MakeServiceRunSeeds();
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("service_run_messages"), 1));
}

TEST(FuzzCorpusReplay, ScriptServiceSeedsPassTheirTargets)
{
    CheckSeeds(MakeScriptReportsSeeds(), std::span(&TargetNamed("script_reports"), 1));
    CheckSeeds(MakeScriptRowsSeeds(), std::span(&TargetNamed("script_rows"), 1));
}

TEST(FuzzCorpusReplay, AnalysisSamplesSeedsPassTheirTarget)
{
    const auto seeds = MakeAnalysisSamplesSeeds();
    ASSERT_GE(seeds.size(), 5u);
    CheckSeeds(seeds, std::span(&TargetNamed("analysis_samples"), 1));
}

TEST(FuzzCorpusReplay, ServiceTestFileSeedsPassTheirTarget)
{
    const auto seeds = MakeServiceTestFileSeeds();
    // An exact count, where the other seed tests set a minimum, so adding a sixth seed means
    // changing this line as well.
    ASSERT_EQ(seeds.size(), 5u);
    CheckSeeds(seeds, std::span(&TargetNamed("service_test_file"), 1));
}

TEST(FuzzCorpusReplay, ServiceWizardRecordSeedsPassTheirTarget)
{
    const auto seeds = MakeServiceWizardRecordSeeds();
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("service_wizard_record"), 1));
}

TEST(FuzzCorpusReplay, AnalysisWizardBlockSeedsPassTheirTarget)
{
    const auto seeds = MakeAnalysisWizardBlockSeeds();
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("analysis_wizard_block"), 1));
}

TEST(FuzzCorpusReplay, ConfmonRecordSeedsPassTheirTarget)
{
    const auto seeds = MakeConfmonRecordSeeds();
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("confmon_record"), 1));
}

TEST(FuzzCorpusReplay, DegasSystemRecordSeedsPassTheirTarget)
{
    const auto seeds = MakeDegasSystemRecordSeeds();
    ASSERT_GE(seeds.size(), 6u);
    CheckSeeds(seeds, std::span(&TargetNamed("degas_system_record"), 1));
}

TEST(FuzzCorpusReplay, ScriptLogItemSeedsPassTheirTarget)
{
    const auto seeds = MakeScriptLogItemSeeds();
    ASSERT_GE(seeds.size(), 7u);
    CheckSeeds(seeds, std::span(&TargetNamed("script_log_item"), 1));
}

TEST(FuzzCorpusReplay, EvacuationRecordSeedsPassTheirTarget)
{
    const auto seeds = MakeEvacuationRecordSeeds();
    ASSERT_GE(seeds.size(), 5u);
    CheckSeeds(seeds, std::span(&TargetNamed("evacuation_record"), 1));
}

// The pattern for a new target ends here: a row in kTargets, a seed maker, and a test that passes
// the maker's seeds to that row, followed by a run that writes them to the corpus.
TEST(FuzzCorpusReplay, DiagnosticRecordsSeedsPassTheirTarget)
{
    const auto seeds = MakeDiagnosticRecordsSeeds();
    ASSERT_GE(seeds.size(), 8u);
    CheckSeeds(seeds, std::span(&TargetNamed("diagnostic_records"), 1));
}

}  // namespace VESTRA_TEST_FILE
