// The review state and the analysis state's base, with a test wizard in a real wizard
// frame: the header's command buttons, the port states, the reopening of the samples and
// what happens to every sample when the run is left.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "instrument/config/InstConfig4810.h"
#include "operation/analysis/gui/GasAnalysisStateView.h"
#include "operation/analysis/gui/GasReviewState.h"
#include "operation/analysis/gui/WizardFrameBase.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/export/ReportOutputRun.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/operation/analysis/gui/CommandTargetSupport.h"
#include "tests/operation/analysis/gui/StatusViewTestSupport.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "ui/fields/VXField.h"
#include "ui/wizard/WizzardHandler.h"
#include "ui/wizard/WizzardView.h"

namespace VESTRA_TEST_FILE {

namespace {

using port_sample_test::CTestSample;

// Ids under which TestWizard knows its two states. CreateState builds the real review state for 3
// alone and a plain CWizzardState for other ids, so a move to 1 can be checked without the
// selection page.
constexpr int kReviewId = 3;
constexpr int kSelectionId = 1;

// A frame with a real header, kept in a plain pointer so that the tests can look up its fields by
// id. CreateHeader is called by hand from Frame(), and the pointer is null until then.
class TestFrame : public CWizardFrameBase {
public:
    TestFrame() : CWizardFrameBase(nullptr) {}
    void CreateHeader() override
    {
        header = new CWizardHeader(this, std::make_shared<CInstConfig4810>(1), nullptr);
        SetHeader(header);
    }
    CWizardHeader* header = nullptr;
};

// The analysis state with the operator commands a run state would give it.
class TestAnalysisState : public TAllCommandsOffered<CGasAnalysisState> {
public:
    using TAllCommandsOffered<CGasAnalysisState>::TAllCommandsOffered;
    std::vector<std::string> uploaded;

protected:
    // Notes the sample's file name in call order instead of sending anything, so a test can
    // compare the list with the ports' order.
    void UploadSample(const std::shared_ptr<CSampleBase>& sample) override
    {
        uploaded.push_back(sample->GetFileSpec().GetFileName().ToUtf8());
    }
};

// Review (3) → selection (1) on key 1, end on key 3.
class TestWizard : public CWizzardHandler {
public:
    // Starts with no state under id 0. A test puts the review in place itself with
    // SetState(CreateState(kReviewId), kReviewId, true).
    explicit TestWizard(std::shared_ptr<CGasAnalysisSamplesData> samples) : samples(std::move(samples))
    {
        AddTransition(kReviewId, 1, kSelectionId);
        AddTransition(kReviewId, 3, 0);
        SetState(nullptr, 0, false);
    }
    CWizzardState* CreateState(int id) override
    {
        if (id == kReviewId)
            return new CGasReviewState(this, samples);
        return new CWizzardState(this);
    }
    // Counts the notifications; the wizard test compares the count before and after a button, not
    // its absolute value.
    void OnStateChanged() override { ++stored; }
    std::shared_ptr<CGasAnalysisSamplesData> samples;
    int stored = 0;
};

// Shares one list of six ports, indexed 0 to 5, among the states of a test, with reports diverted
// into a list. Ports in the calls count from 0, so Hold(2, ...) fills the third port.
class GasReviewStateTest : public port_sample_test::CPortSampleFixture {
protected:
    void SetUp() override
    {
        CPortSampleFixture::SetUp();
        // Single cases set options 8 and 22, which live outside the fixture. They are cleared here
        // and again in TearDown so that no test starts with another's setting.
        ClearOption(8);
        ClearOption(22);
        samples->SetFileManager(&manager);
        // Stands in for the report output: it records which destination got which file and reports
        // success. It captures this fixture, so TearDown has to take it out before the fixture
        // goes.
        SetSampleReportOutput([this](std::shared_ptr<CReportModel>, CReportDest* destination, const CFileSpec& file) {
            outputs.emplace_back(destination, file.GetFileName().ToUtf8());
            return true;
        });
    }
    void TearDown() override
    {
        SetSampleReportOutput({});
        ClearOption(8);
        ClearOption(22);
        CPortSampleFixture::TearDown();
    }

    // The ASSERT inside leaves only this helper when it fails; the calling test runs on with the
    // failure recorded.
    void Hold(int port, const std::string& name)
    {
        const CFileSpec file = MakeSampleFile(name);
        samples->OpenPortSample(port, file, 4, true, 0);
        ASSERT_NE(samples->GetSample(port).lock(), nullptr);
    }
    // The caller owns the frame and deletes it.
    TestFrame* Frame()
    {
        auto* frame = new TestFrame;
        frame->CreateFrame(QRect(0, 0, 800, 600));
        frame->CreateHeader();
        return frame;
    }
    // A missing field and a greyed one both read false here. A test that needs to know a button is
    // absent has to ask FindField itself.
    bool ButtonOn(TestFrame* frame, int id) const
    {
        CVXField* field = frame->header->FindField(id);
        return field && field->IsEnabled();
    }

    statusviews::Host host;
    std::shared_ptr<CGasAnalysisSamplesData> samples = std::make_shared<CGasAnalysisSamplesData>(6);
    std::vector<std::pair<CReportDest*, std::string>> outputs;
    CReportDest destinationA;
    CReportDest destinationB;
};

}  // namespace

TEST_F(GasReviewStateTest, WithoutHeaderActivationReopensTheSamplesReadOnly)
{
    // Puts a sample on the port so that Activate has a file to reopen. The state below has neither
    // wizard nor header and must manage without both.
    Hold(1, "one.smp");
    CGasReviewState review(nullptr, samples);
    review.Activate();
    EXPECT_EQ(review.GetHeader(), nullptr);
    const auto reopened = samples->GetSample(1).lock();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetFileSpec().GetFileName().ToUtf8(), "one.smp");
    review.SetPortState(1, 1);  // no header: nothing to update
    EXPECT_EQ(review.GetPortState(1), 1);
    review.Deactivate();
    // Leaving the review closes the sample it reopened: the port's weak pointer no longer locks.
    EXPECT_EQ(samples->GetSample(1).lock(), nullptr);
}

TEST_F(GasReviewStateTest, PortStatesOutsideThePortsReadZero)
{
    // The list has ports 0 to 5, so 6 is the first index past the end. States set on 7 and -1 must
    // be dropped without harm and read back as 0.
    CGasReviewState review(nullptr, samples);
    review.SetPortState(7, 1);
    review.SetPortState(-1, 1);
    EXPECT_EQ(review.GetPortState(7), 0);
    EXPECT_EQ(review.GetPortState(6), 0);
    EXPECT_EQ(review.GetPortState(-1), 0);
    // A single-port list answers for its own port only.
    auto single = std::make_shared<CGasAnalysisSamplesData>(1);
    CGasReviewState one(nullptr, single);
    one.SetPortState(0, 2);
    EXPECT_EQ(one.GetPortState(0), 2);
    EXPECT_EQ(one.GetPortState(1), 0);
}

TEST_F(GasReviewStateTest, CommandButtonsFollowThePortStates)
{
    struct Case {
        const char* name;
        bool accounts;
        std::vector<std::uint16_t> states;
        bool a, b, c;
    };
    // The buttons add up over the ports. A port in state 1 turns on A and B, or B alone when
    // option 8 is set; a port in state 2 turns on C; states 0, 3 and 4 turn on nothing. So {2, 1}
    // without the option gives all three, while {1, 0} with it gives only B.
    const Case cases[] = {
        {"idle", false, {0, 0}, false, false, false},
        {"one running", false, {1, 5}, true, true, false},
        {"accounts keep continue off", true, {1, 0}, false, true, false},
        {"suspended", true, {2, 0}, false, false, true},
        {"running and suspended", false, {2, 1}, true, true, true},
        {"ended ports", false, {3, 4}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set or cleared in each pass, so a case does not inherit the option from the one before.
        c.accounts ? SetOption(8) : ClearOption(8);
        // A new frame and header for each case, so no button keeps its state from the last one.
        TestFrame* frame = Frame();
        TestAnalysisState state(nullptr, samples, destinationA, destinationB, nullptr,
                                std::make_shared<CInstConfig4810>(1));
        // The header comes before the port states, so that each SetPortState below has buttons to
        // update.
        state.SetHeader(frame->header);
        for (std::size_t port = 0; port < c.states.size(); ++port)
            state.SetPortState(static_cast<int>(port), c.states[port]);
        EXPECT_EQ(ButtonOn(frame, CWizardHeader::kCommandButtonA), c.a);
        EXPECT_EQ(ButtonOn(frame, CWizardHeader::kCommandButtonB), c.b);
        EXPECT_EQ(ButtonOn(frame, CWizardHeader::kCommandButtonC), c.c);
        delete frame;
    }
}

TEST_F(GasReviewStateTest, LeavingTheRunSendsEachSampleOnAsItsDestinationsSay)
{
    Hold(0, "first.smp");
    Hold(3, "fourth.smp");
    // The output and export switches are set alike on both destinations, so each case also shows
    // that A answers to the output switch alone and B to the export switch alone.
    struct Case {
        const char* name;
        bool output, exportSwitch, web;
        std::vector<std::pair<char, std::string>> sent;  // destination A or B, file
        std::vector<std::string> uploaded;
    };
    // With everything on, the order is sample by sample, not destination by destination: port 0's
    // file goes to A and B before port 3's goes to either.
    const Case cases[] = {
        {"nothing asked", false, false, false, {}, {}},
        {"reports to A", true, false, false, {{'A', "first.smp"}, {'A', "fourth.smp"}}, {}},
        {"own report to B", false, true, false, {{'B', "first.smp"}, {'B', "fourth.smp"}}, {}},
        {"both and the web", true, true, true,
         {{'A', "first.smp"}, {'B', "first.smp"}, {'A', "fourth.smp"}, {'B', "fourth.smp"}},
         {"first.smp", "fourth.smp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass ended with Deactivate, which closed the samples but left the ports'
        // file names in the list, so they can be opened again from there.
        samples->OpenSamples(4);
        // The list belongs to the fixture and would carry over between passes; the uploaded names
        // belong to the state, which is new each time.
        outputs.clear();
        destinationA.SetOutputSwitch(c.output ? 1 : 0);
        destinationA.SetExportSwitch(c.exportSwitch ? 1 : 0);  // A's second switch does not count
        destinationB.SetOutputSwitch(c.output ? 1 : 0);        // nor B's first
        destinationB.SetExportSwitch(c.exportSwitch ? 1 : 0);
        c.web ? SetOption(22) : ClearOption(22);
        TestAnalysisState state(nullptr, samples, destinationA, destinationB, nullptr,
                                std::make_shared<CInstConfig4810>(1));
        state.Deactivate();
        std::vector<std::pair<char, std::string>> sent;
        // Destinations are told apart by address. One that is neither A nor B becomes '?', which
        // matches no expected entry.
        for (const auto& [destination, file] : outputs)
            sent.emplace_back(destination == &destinationA ? 'A' : destination == &destinationB ? 'B' : '?', file);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(state.uploaded, c.uploaded);
        EXPECT_EQ(samples->CountSamples(), 0);
    }
}

// The reports of every port go out as one run when the analysis ends: two ports' samples
// of one name from two folders get two report files, the second numbered.
TEST_F(GasReviewStateTest, TwoPortsSamplesOfOneNameGetTwoReportFiles)
{
    // The folder has to exist before the second sample file is made in it.
    std::filesystem::create_directories(folder / "other");
    Hold(0, "A 1.5.smp");
    Hold(2, "other/A 1.5.smp");
    Hold(4, "A 1.6.smp");
    std::vector<std::string> files;
    // Takes the place of the recorder from SetUp. It fills a local list, declared before the state
    // so that it outlives it.
    SetSampleReportOutput([&files](std::shared_ptr<CReportModel>, CReportDest*, const CFileSpec& source) {
        // Only the name comes from the sample: "A 1.5.smp" turns x.TXT into "A 1.5.TXT", the dot
        // within the name being kept. The claim then returns that name if it is free, or a
        // numbered one: port 2's sample finds it taken by port 0's and gets "A 1.5 (2).TXT".
        CFileSpec file(CStr(u"/reports/x.TXT"));
        file.SetNameFromPath(source.GetName());
        files.push_back(ClaimReportOutputFile(file, source).GetFileName().ToUtf8());
        return true;
    });
    destinationA.SetOutputSwitch(1);
    TestAnalysisState state(nullptr, samples, destinationA, destinationB, nullptr,
                            std::make_shared<CInstConfig4810>(1));
    state.Deactivate();
    EXPECT_EQ(files, (std::vector<std::string>{"A 1.5.TXT", "A 1.5 (2).TXT", "A 1.6.TXT"}));
    // The run that kept the claimed names must be closed once Deactivate returns.
    EXPECT_EQ(CReportOutputRun::Current(), nullptr);
}

TEST_F(GasReviewStateTest, StreamFormIsVersionWordOne)
{
    CGasReviewState review(nullptr, samples);
    std::ostringstream out;
    review.Save(out);
    // The word is written low byte first. The length 2 is given because the string would otherwise
    // end at its zero byte.
    EXPECT_EQ(out.str(), std::string("\x01\x00", 2));
    EXPECT_EQ(review.GetStoredSize(), 2);
    // Load reports trouble through the stream's fail state: version 2 is refused, and a single
    // byte is too short for the word.
    for (const auto& [bytes, ok] : {std::pair{std::string("\x01\x00", 2), true},
                                    std::pair{std::string("\x02\x00", 2), false}, std::pair{std::string("\x01"), false}}) {
        std::istringstream in(bytes);
        review.Load(in);
        EXPECT_EQ(!in.fail(), ok);
    }
}

TEST_F(GasReviewStateTest, InTheWizardTheReviewShowsTheGraphAndButtonOneStartsANewSelection)
{
    Hold(2, "third.smp");
    TestFrame* frame = Frame();
    auto* wizard = new TestWizard(samples);
    // The view is made before the state is set, so that the review finds a place to build its page
    // when it is activated.
    wizard->CreateWizzardView(frame);
    wizard->SetState(wizard->CreateState(kReviewId), kReviewId, true);
    auto* review = dynamic_cast<CGasReviewState*>(wizard->GetState());
    ASSERT_NE(review, nullptr);
    review->SetHeader(frame->header);
    EXPECT_TRUE(wizard->IsButtonEnabled(2));
    ASSERT_NE(review->GetStateView(), nullptr);
    EXPECT_NE(review->GetStateView()->GetGraphView(), nullptr);
    // The review has no command buttons.
    EXPECT_EQ(frame->header->FindField(CWizardHeader::kCommandButtonA), nullptr);

    // Entering the review may already have been counted, so only the growth caused by the button
    // is checked.
    const int storedBefore = wizard->stored;
    // Key 1 follows the transition registered in TestWizard from the review to the selection.
    // Unlike a plain Deactivate, this also forgets the ports' file names.
    wizard->OnButton(1);
    EXPECT_EQ(wizard->GetStateId(), kSelectionId);
    EXPECT_EQ(samples->CountSamples(), 0);
    EXPECT_TRUE(samples->GetPortFileSpec(2).IsEmpty());  // the list is back to its defaults
    EXPECT_GT(wizard->stored, storedBefore);
    // The wizard goes first, while the frame that holds its view and the header its state was
    // given still exists.
    delete wizard;
    delete frame;
}

TEST_F(GasReviewStateTest, AViewThatOutlivesItsStateLetsGoOfIt)
{
    Hold(1, "kept.smp");
    TestFrame* frame = Frame();
    // Held by a unique_ptr so that the state can be destroyed at a chosen moment, ahead of its
    // view.
    auto state = std::make_unique<CGasReviewState>(nullptr, samples);
    state->SetHeader(frame->header);
    // The view makes itself known to the state on construction, as the next check shows.
    // Deactivate has to undo the link on both sides, or the view's destructor would reach for a
    // state that is gone.
    auto* view = new CGasAnalysisStateView(frame, state.get());
    EXPECT_EQ(state->GetStateView(), view);
    state->Deactivate();
    EXPECT_EQ(state->GetStateView(), nullptr);
    state.reset();
    // The view goes after its state, as a wizard view drops a page once the event is done.
    delete view;
    delete frame;
}

}  // namespace VESTRA_TEST_FILE
