// The script editor on a test host view, driven through its real buttons and list: the
// buttons by row, inserting by kind with the step's dialog, deleting with partners (and
// an unpaired start or stop alone), moving without crossing a block boundary, the
// duplicate and viewer rules, the rows' texts and colours, the step-kind choice, and
// import through the host.
#include <QFileDialog>
#include <QListWidget>
#include <QtTest/QTest>
#include <fstream>

#include "core/text/Format.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/ScriptImportHost.h"
#include "scripts/editing/gui/AnlScriptSubedit.h"
#include "scripts/editing/gui/ScrAnlSelStep.h"
#include "scripts/editing/gui/ScrStepsListCtrl.h"
#include "scripts/steps/RecordStartStep.h"
#include "scripts/steps/WaitStep.h"
#include "tests/scripts/gui/ScriptGuiTestSupport.h"
#include "tests/support/TempFolder.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace VESTRA_TEST_FILE {

using namespace scriptgui;
namespace style = res::style;

namespace {

// The rest of the document presses these ids as bare numbers: 1502 inserts, 1503 opens the
// selected step, 1504 deletes, 1505 clears all, 1511 duplicates, 1518 imports, 1528 moves up and
// 1530 moves down.
constexpr int kButtons[] = {1502, 1503, 1504, 1505, 1511, 1518, 1528, 1530};

// Builds the dialog the editor attaches to. The list and the details text take their ids from the
// editor's own classes, while the buttons stand in one column, 17 units apart: the first at y = 7,
// the eighth at 7 + 7 * 17 = 126, which still fits the height of 220.
testgui::TestTemplate HostTemplate()
{
    testgui::TestTemplate host(300, 220);
    host.Add("ListBox", CScrStepsListCtrl::kControlId, u"", {7, 7, 220, 150},
             0x0001 /* notify */ | style::WS_VSCROLL | style::WS_TABSTOP);
    host.Add("Static", CScrAnlScriptSubedit::kDetailsId, u"", {7, 160, 280, 20}, 0);
    int y = 7;
    for (const int id : kButtons) {
        host.Add("Button", id, u"Button", {232, y, 60, 14}, style::WS_TABSTOP);
        y += 17;
    }
    return host;
}

// Wraps a script that belongs to the test as an opened import file. Only a reference is kept, so
// the script must outlive the import; the tests declare it before they press the import button.
class CImported : public CScrImportFile {
public:
    explicit CImported(const CScrAnlScript& script) : m_script(script) {}
    const CScrAnlScript& GetScript() const override { return m_script; }

private:
    const CScrAnlScript& m_script;
};

// The host: its dialog holds the editor's controls; it opens "files" as the prepared script.
class CTestHost : public CVXFormDialog, public IScrScriptImportHost {
public:
    CTestHost(const res::DialogTemplate& dialog, CScrAnlScript& script, bool editable)
        : CVXFormDialog(nullptr, dialog), m_script(script), m_editable(editable)
    {
    }
    // Notes the path it was asked for and answers with the prepared script, without reading the
    // file. With no script prepared it fails in the way a host reports it: null, with the reason
    // in the error text.
    std::unique_ptr<CScrImportFile> OpenServiceTestFile(std::int32_t, const CStr& path, CStr& error) override
    {
        openedPath = path;
        if (!importScript) {
            error = CStr(u"cannot open");
            return nullptr;
        }
        return std::make_unique<CImported>(*importScript);
    }

    // Null until OnInitDialog has run, so it can be used only after CreateModeless. The host never
    // deletes it.
    CScrAnlScriptSubedit* editor = nullptr;
    const CScrAnlScript* importScript = nullptr;
    CStr openedPath;

protected:
    bool OnInitDialog() override
    {
        // The editor is created before the base class initialises the dialog, so it already exists
        // when that part runs. The cast relies on CreateEditor returning this editor class.
        editor = static_cast<CScrAnlScriptSubedit*>(m_script.CreateEditor(this, m_editable));
        return CVXFormDialog::OnInitDialog();
    }

private:
    CScrAnlScript& m_script;
    bool m_editable;
};

class ScriptEditorTest : public ScriptGuiTest {
protected:
    // Creates the host over the fixture's layout and script. A failed ASSERT leaves only this
    // helper, not the calling test. Steps wanted in the first display must be in the script before
    // the call.
    void Open(bool editable = true)
    {
        host = std::make_unique<CTestHost>(layout.dialog, script, editable);
        ASSERT_TRUE(host->CreateModeless(nullptr));
        host->SetModeless(false);
        ASSERT_NE(host->editor, nullptr);
    }
    // Also called by hand at the end of each table case. The null check and the reset let the
    // framework call it once more afterwards with nothing left to do.
    void TearDown() override
    {
        if (host)
            host->DestroyWindow();
        host.reset();
    }
    // Appends fresh clones of the catalogue's steps, then registers the recordings in a second
    // pass, once the script is complete. It adds to what is there and does not clear first.
    void Fill(std::initializer_list<std::uint16_t> codes)
    {
        for (const std::uint16_t code : codes)
            script.InsertStep(Make(code), script.GetStepCount());
        for (std::uint16_t i = 0; i < script.GetStepCount(); ++i)
            script.GetStep(i)->RegisterRecording(script.GetRecordingRegistry());
    }
    // The script of the steps, without recordings, in a new editor with the row selected.
    void Reopen(const std::vector<std::uint16_t>& steps, int row)
    {
        // The script belongs to the fixture and outlives each host, so the steps left by the
        // previous case have to go before the new ones are appended.
        script.Clear();
        for (const std::uint16_t code : steps)
            script.InsertStep(Make(code), script.GetStepCount());
        Open();
        Select(row);
    }
    // Reduces the script to its type codes in order. That shows position and kind but not content:
    // two waits with different settings look the same here.
    std::vector<std::uint16_t> Codes() const
    {
        std::vector<std::uint16_t> codes;
        for (std::uint16_t i = 0; i < script.GetStepCount(); ++i)
            codes.push_back(script.GetStep(i)->GetTypeCode());
        return codes;
    }
    // Needs an open host. The result is null when no list widget has this id, which is why Select
    // checks it before use.
    QListWidget* List() const { return qobject_cast<QListWidget*>(Control(host->GetWnd(), 1506)); }
    // Selects by a real mouse click, so the editor sees what a user would cause. A row equal to
    // the step count is the end row behind the last step.
    void Select(int row)
    {
        QListWidget* list = List();
        ASSERT_NE(list, nullptr);
        // The item's rectangle is in viewport coordinates, so a row that is scrolled away would be
        // clicked outside the visible area. The full script's last rows depend on this.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(list->currentRow(), row);
    }
    bool Enabled(int id) const { return Button(host->GetWnd(), id)->isEnabled(); }
    int SelectedRow() const { return List()->currentRow(); }
    void Press(int id) { Click(host->GetWnd(), id); }

    testgui::TestTemplate layout = HostTemplate();
    CScrAnlScript script{kAnalyserKind};
    // Declared last and therefore destroyed first, before the script it holds a reference to.
    std::unique_ptr<CTestHost> host;
};

// Chooses the kind by name in the step-kind dialog and confirms it.
std::function<void(QWidget*)> ChooseKind(std::uint16_t code)
{
    // The code is captured by value because the function runs later, from the modal queue, when
    // the arguments of ChooseKind are gone.
    return [code](QWidget* dialog) {
        auto* list = qobject_cast<QListWidget*>(Control(dialog, CScrAnlSelStep::kListId));
        ASSERT_NE(list, nullptr);
        // The dialog lists names, not codes, so the name is taken from the catalogue's own step.
        // The exact match must give one entry; a kind that is not offered fails here, before OK is
        // pressed.
        const CStr name = dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(kAnalyserKind).GetObject(code))->GetName();
        const auto found = list->findItems(QString::fromStdString(name.ToUtf8()), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        PressOk(dialog);
    };
}

}  // namespace

TEST_F(ScriptEditorTest, AnEmptyScriptHasOnlyTheEndRow)
{
    Open();
    // The list has one row more than the script has steps. The extra row is empty and stands for
    // the place behind the last step, so even an empty script has a row to insert at.
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->item(0)->text(), QString());
    EXPECT_EQ(SelectedRow(), 0);
    // Insert, import and clear all need no selected step, so they work on the end row; opening,
    // deleting and duplicating need one and are disabled there.
    for (const int id : {1502, 1518, 1505})
        EXPECT_TRUE(Enabled(id)) << id;
    for (const int id : {1503, 1504, 1511})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(Button(host->GetWnd(), 1503)->text().toStdString(), CStr(2164u).ToUtf8());
}

TEST_F(ScriptEditorTest, RowsShowNumberIndentationAndBlockColours)
{
    Fill({kStepRecordStart, kStepRepeatStart, kStepWait, kStepRepeatStop, kStepRecordStop, kStepWait});
    Open();
    // Two spaces at the outer level and two more for each open block. The record start has 2, the
    // repeat start inside it 4, the wait inside both 6; each stop goes back to the indent of its
    // start, so the last wait has 2 again.
    const int indents[] = {2, 4, 6, 4, 2, 2};
    // Block starts and stops are blue, plain steps black, whatever their depth.
    const bool blue[] = {true, true, false, true, true, false};
    ASSERT_EQ(List()->count(), 7);
    for (int row = 0; row < 6; ++row) {
        // The number is padded to three places and followed by the indent and the step's
        // description: row 2 gives "  3", six spaces and the wait's text.
        const std::string expected = CStr(MakeFormat(CStr(L"%3d")) % (row + 1)).ToUtf8() +
                                     std::string(static_cast<std::size_t>(indents[row]), ' ') +
                                     script.GetStep(static_cast<std::size_t>(row))->GetDescription().ToUtf8();
        EXPECT_EQ(List()->item(row)->text().toStdString(), expected) << row;
        const QColor colour = host->editor->GetList()->GetListField()->GetItemColor(row);
        EXPECT_EQ(colour, blue[row] ? QColor(0, 0, 255) : QColor(0, 0, 0)) << row;
    }
    // Checks the padding against a literal, since the expected texts above come from the same
    // formatter the editor may use.
    EXPECT_EQ(List()->item(0)->text().left(3), QString("  1"));
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(ScriptEditorTest, ARepeatStartInsertedAtTwoPutsItsStopAtThreeAndSelectsIt)
{
    Fill({kStepComment, kStepComment, kStepComment});
    Open();
    Select(2);
    // Two dialogs follow each other: the choice of the kind, then the new step's own dialog. The
    // queue must exist before the press, because the press does not return until both are closed.
    ModalQueue modals({ChooseKind(kStepRepeatStart), PressOk});
    Press(1502);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kStepComment, kStepComment, kStepRepeatStart, kStepRepeatStop,
                                                   kStepComment}));
    // The start takes row 2 and its stop row 3, and the comment that was at 2 moves to 4. With the
    // stop selected, the next insert lands between the two, inside the new block.
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(List()->count(), 6);
    EXPECT_TRUE(host->IsModified());
}

TEST_F(ScriptEditorTest, CancellingTheDialogOfANewStepInsertsNothing)
{
    Fill({kStepComment});
    Open();
    // The kind is confirmed and only the step's own dialog is cancelled, so this covers the later
    // of the two points where an insert can be given up.
    ModalQueue modals({ChooseKind(kStepWait), PressCancel});
    Press(1502);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kStepComment}));
    EXPECT_EQ(List()->count(), 2);
}

TEST_F(ScriptEditorTest, DeletingTakesTheBlockPartnerAlongAndAnUnpairedStepGoesAlone)
{
    struct Case {
        std::vector<std::uint16_t> steps;
        int row;
        std::vector<std::uint16_t> left;
        int selected;
    };
    // The selection stays with the row that follows the deleted step. In the first case row 4 goes
    // together with its start at row 1, so the wait from row 5 is now at 3. In the last case
    // nothing follows, and row 1 is the end row.
    const Case cases[] = {
        // An if stop three rows below its start: both go, the steps between stay.
        {{kStepWait, kStepDoIfStart, kStepWait, kStepComment, kStepDoIfStop, kStepWait}, 4,
         {kStepWait, kStepWait, kStepComment, kStepWait}, 3},
        // A start takes the stop of its own block, not the inner one's.
        {{kStepRepeatStart, kStepRepeatStart, kStepRepeatStop, kStepRepeatStop, kStepWait}, 0,
         {kStepRepeatStart, kStepRepeatStop, kStepWait}, 0},
        // A plain step goes alone.
        {{kStepWait, kStepComment}, 0, {kStepComment}, 0},
        // Mend: an unpaired stop at row 0, an unpaired start at the last row.
        {{kStepRepeatStop, kStepWait}, 0, {kStepWait}, 0},
        {{kStepWait, kStepRecordStart}, 1, {kStepWait}, 1},
    };
    for (const Case& c : cases) {
        Reopen(c.steps, c.row);
        Press(1504);
        EXPECT_EQ(Codes(), c.left) << c.row;
        EXPECT_EQ(List()->count(), static_cast<int>(c.left.size()) + 1);
        EXPECT_EQ(SelectedRow(), c.selected);
        // Closes the host before the next Reopen clears the script, so no open editor shows steps
        // that are being removed.
        TearDown();
    }
}

TEST_F(ScriptEditorTest, MovesDoNotCrossABlockBoundary)
{
    struct Case {
        std::vector<std::uint16_t> steps;
        int row;
        int key;  // the button, or 0 for Ctrl+Up on the list
        std::vector<std::uint16_t> after;
        int selected;
    };
    // A move swaps the step with its neighbour, and the selection follows it. In the first case
    // the swap would give repeat start, record start, repeat stop, record stop: two blocks that
    // overlap instead of nesting. A wait may pass a boundary, as it only enters or leaves the
    // block.
    const Case cases[] = {
        // A record start may not move up onto a repeat stop.
        {{kStepRepeatStart, kStepRepeatStop, kStepRecordStart, kStepRecordStop}, 2, 1528,
         {kStepRepeatStart, kStepRepeatStop, kStepRecordStart, kStepRecordStop}, 2},
        // A wait moves into the block.
        {{kStepRepeatStart, kStepRepeatStop, kStepWait}, 2, 1528, {kStepRepeatStart, kStepWait, kStepRepeatStop}, 1},
        {{kStepRepeatStart, kStepRepeatStop, kStepWait}, 2, 0, {kStepRepeatStart, kStepWait, kStepRepeatStop}, 1},
        {{kStepWait, kStepRepeatStart, kStepRepeatStop}, 0, 1530, {kStepRepeatStart, kStepWait, kStepRepeatStop}, 1},
        // Nothing moves past the ends.
        {{kStepWait, kStepComment}, 1, 1530, {kStepWait, kStepComment}, 1},
    };
    for (const Case& c : cases) {
        Reopen(c.steps, c.row);
        if (c.key != 0) {
            Press(c.key);
        } else {
            // The list has to handle the key itself here, without a button. The short wait runs
            // the event loop, so that work put off by the key handler is done before the script is
            // compared.
            QTest::keyClick(List(), Qt::Key_Up, Qt::ControlModifier);
            QTest::qWait(20);
        }
        EXPECT_EQ(Codes(), c.after) << c.row << " " << c.key;
        EXPECT_EQ(SelectedRow(), c.selected) << c.row << " " << c.key;
        TearDown();
    }
}

TEST_F(ScriptEditorTest, DuplicateIsOnlyForPlainSteps)
{
    Fill({kStepRepeatStart, kStepWait, kStepRepeatStop, kStepRecordStart, kStepRecordStop});
    Open();
    // One entry for each of the five steps and a last one for the end row, which has no step to
    // copy. Copying a start or a stop alone would leave a block without its partner.
    const bool expected[] = {false, true, false, false, false, false};
    for (int row = 0; row < 6; ++row) {
        Select(row);
        EXPECT_EQ(Enabled(1511), expected[row]) << row;
    }
    Select(1);
    Press(1511);
    EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kStepRepeatStart, kStepWait, kStepWait, kStepRepeatStop,
                                                   kStepRecordStart, kStepRecordStop}));
    // The copy goes directly behind the original at row 1, and the copy, not the original, is
    // selected.
    EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(ScriptEditorTest, ClearAllAsksFirst)
{
    Fill({kStepWait, kStepComment});
    Open();
    // Only one answer is queued. The first press takes the No and leaves the script alone; the
    // second finds the queue empty and gets the default Yes.
    shown->answers = {CLogMessage::No};
    Press(1505);
    EXPECT_TRUE(Showed(2387));
    EXPECT_EQ(script.GetStepCount(), 2);
    Press(1505);
    EXPECT_EQ(script.GetStepCount(), 0);
    EXPECT_EQ(List()->count(), 1);
}

TEST_F(ScriptEditorTest, TheViewerOpensStepsReadOnly)
{
    Fill({kStepWait});
    Open(false);
    Select(0);
    // The same button changes its caption with the mode: string 2164 in the editable editor, 2165
    // here.
    EXPECT_EQ(Button(host->GetWnd(), 1503)->text().toStdString(), CStr(2165u).ToUtf8());
    for (const int id : {1502, 1504, 1505, 1511, 1518})
        EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_TRUE(Enabled(1503));
    // Starts as true so that the last check fails if the dialog never comes up.
    bool okEnabled = true;
    ModalQueue modals({[&](QWidget* dialog) {
        okEnabled = Button(dialog, 1)->isEnabled();
        PressCancel(dialog);
    }});
    Press(1503);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_FALSE(okEnabled);
}

TEST_F(ScriptEditorTest, TheStepKindChoiceOffersWhatMayStandThere)
{
    // Fills the script and asks the choice dialog what it would offer at the position, without
    // showing it. The pointers in the list belong to the script, and the dialog object is gone
    // before the next call clears it.
    const auto offered = [this](std::initializer_list<std::uint16_t> codes, std::size_t position) {
        script.Clear();
        for (const std::uint16_t code : codes)
            script.InsertStep(Make(code), script.GetStepCount());
        std::vector<const CScrAnlStep*> steps;
        for (std::uint16_t i = 0; i < script.GetStepCount(); ++i)
            steps.push_back(script.GetStep(i));
        CScrAnlSelStep choice(nullptr, kAnalyserKind, steps, position);
        return choice.GetOfferedCodes();
    };
    const std::vector<std::uint16_t> empty = offered({}, 0);
    EXPECT_EQ(empty.size(), 11u);
    // Stops are not offered because they come with their starts, and the two degas kinds are
    // missing because the fixture sets the option for a model without a degas side.
    for (const std::uint16_t hidden : {kStepRecordStop, kStepRepeatStop, kStepDoIfStop, kStepDegasSetServo,
                                       kStepSetDegasTemp})
        EXPECT_EQ(std::count(empty.begin(), empty.end(), hidden), 0) << hidden;
    // Sorted by the names in the user's collation.
    for (std::size_t i = 1; i < empty.size(); ++i)
        EXPECT_LE(Make(empty[i - 1])->GetName().Compare(Make(empty[i])->GetName()), 0);
    // Position 1 lies between the start and the stop. A block may not contain another of its own
    // kind here, but the other kind is allowed: an if within a record and, below, a record within
    // an if.
    const auto inRecord = offered({kStepRecordStart, kStepRecordStop}, 1);
    EXPECT_EQ(std::count(inRecord.begin(), inRecord.end(), kStepRecordStart), 0);
    EXPECT_EQ(std::count(inRecord.begin(), inRecord.end(), kStepDoIfStart), 1);
    const auto inIf = offered({kStepDoIfStart, kStepDoIfStop}, 1);
    EXPECT_EQ(std::count(inIf.begin(), inIf.end(), kStepDoIfStart), 0);
    EXPECT_EQ(std::count(inIf.begin(), inIf.end(), kStepRecordStart), 1);
}

TEST_F(ScriptEditorTest, ImportInsideABlockIsRefused)
{
    Fill({kStepRepeatStart, kStepWait, kStepRepeatStop});
    Open();
    Select(1);
    // No modal step is queued, so the refusal has to come before a file dialog opens.
    Press(1518);
    EXPECT_TRUE(Showed(2562));
    EXPECT_EQ(script.GetStepCount(), 3);
}

namespace {

// A record start named "Run" over the channels.
std::unique_ptr<CScrAnlStep> RecordStart(std::initializer_list<int> channels)
{
    // The channel number is the index into the flags. Name and channels together decide whether
    // two recordings agree, so the import tests vary just these.
    auto step = std::make_unique<CScrAnlRecordStart>();
    step->data.name = CStr(u"Run");
    for (const int channel : channels)
        step->data.flags[static_cast<std::size_t>(channel)] = 1;
    return step;
}

std::function<void(QWidget*)> ChooseFile(const std::string& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(path));
        // QFileDialog makes its accept slot protected, so it is called by name. The direct
        // connection runs it at once, before the queue's step returns.
        QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
    };
}

}  // namespace

TEST_F(ScriptEditorTest, ImportGoesThroughTheHost)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "other.SVT").string();
    // The file only has to exist for the file dialog to accept it; its content does not matter,
    // because the host hands out the prepared script.
    std::ofstream(path) << "x";
    CScrAnlScript other(kAnalyserKind);
    other.InsertStep(Make(kStepWait), 0);
    other.InsertStep(RecordStart({3, 7}), 1);
    other.InsertStep(Make(kStepRecordStop), 2);
    {
        // The script uses "Run" with other channels: nothing comes in.
        script.InsertStep(RecordStart({3}), 0);
        script.InsertStep(Make(kStepRecordStop), 1);
        script.GetStep(0)->RegisterRecording(script.GetRecordingRegistry());
        Open();
        host->importScript = &other;
        // Row 2 is the end row, outside the record block, so the refusal can come only from the
        // clash of recordings: "Run" is registered with channel 3, the import brings it with 3 and
        // 7.
        Select(2);
        ModalQueue modals({ChooseFile(path)});
        Press(1518);
        EXPECT_TRUE(modals.AllRan());
        EXPECT_TRUE(ShowedText(CStr(LoadFormat(2563) % CStr(u"Run")).ToUtf8()));
        EXPECT_EQ(script.GetStepCount(), 2);
        TearDown();
    }
    // Clearing must also release the registered "Run". If it stayed with channel 3 alone, the
    // import below would be refused like the one before.
    script.Clear();
    Fill({kStepComment, kStepComment});
    Open();
    host->importScript = &other;
    Select(1);
    ModalQueue modals({ChooseFile(path)});
    Press(1518);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kStepComment, kStepWait, kStepRecordStart, kStepRecordStop,
                                                   kStepComment}));
    // Three steps go in at rows 1 to 3, so the selection ends at 1 + 3 = 4, on the comment that
    // was selected before.
    EXPECT_EQ(SelectedRow(), 4);
    ASSERT_EQ(script.GetRecordingRegistry().GetCount(), 1u);
    EXPECT_EQ(List()->count(), 6);
}

TEST_F(ScriptEditorTest, AFullScriptTakesWhatFitsAndDropsTheRest)
{
    TempFolder folder;
    const std::string path = (folder.Path() / "other.SVT").string();
    std::ofstream(path) << "x";
    CScrAnlScript other(kAnalyserKind);
    other.InsertStep(Make(kStepWait), 0);
    other.InsertStep(RecordStart({3}), 1);
    other.InsertStep(Make(kStepRecordStop), 2);
    // One place left: the wait goes in, the record start does not and keeps no recording.
    for (int i = 0; i < CScrAnlScript::kMaxSteps - 1; ++i)
        script.InsertStep(Make(kStepComment), script.GetStepCount());
    Open();
    host->importScript = &other;
    // The end row, whose index equals the step count, now one below the limit.
    Select(script.GetStepCount());
    ModalQueue modals({ChooseFile(path)});
    Press(1518);
    EXPECT_TRUE(modals.AllRan());
    ASSERT_EQ(script.GetStepCount(), CScrAnlScript::kMaxSteps);
    EXPECT_EQ(script.GetStep(CScrAnlScript::kMaxSteps - 1)->GetTypeCode(), kStepWait);
    EXPECT_EQ(script.GetRecordingRegistry().GetCount(), 0u);
    EXPECT_EQ(List()->count(), CScrAnlScript::kMaxSteps + 1);
    // Part of the import was taken, so the host counts as changed although the rest was dropped.
    EXPECT_TRUE(host->IsModified());
    // A full script duplicates nothing.
    Select(0);
    // Row 0 is a plain comment, so only the limit stands in the way. The check holds whether the
    // button is disabled or its action refuses, since a click on a disabled button does nothing.
    Press(1511);
    EXPECT_EQ(script.GetStepCount(), CScrAnlScript::kMaxSteps);
    EXPECT_EQ(List()->count(), CScrAnlScript::kMaxSteps + 1);
}

TEST_F(ScriptEditorTest, ADoubleClickEditsAStepOrInsertsAtTheEndRow)
{
    Fill({kStepComment});
    Open();
    // The single click comes first to make the row current, as the first half of a user's double
    // click does.
    const auto doubleClick = [this](int row) {
        QListWidget* list = List();
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    };
    struct Case {
        int row;
        unsigned int dialog;  // the template of the dialog that opens
    };
    // Row 0 holds the comment step and opens its dialog; row 1 is the end row and opens the choice
    // of the kind. The caption from the template tells which one came up, and both are cancelled,
    // so the script keeps its one step.
    for (const Case c : {Case{0, 30035}, Case{1, CScrAnlSelStep::kTemplateId}}) {
        QString opened;
        ModalQueue modals({[&](QWidget* dialog) {
            opened = dialog->windowTitle();
            PressCancel(dialog);
        }});
        doubleClick(c.row);
        EXPECT_TRUE(modals.AllRan()) << c.row;
        EXPECT_EQ(opened.toStdString(), CStr(res::FindDialog(c.dialog)->caption).ToUtf8()) << c.row;
    }
    EXPECT_EQ(script.GetStepCount(), 1);
}

TEST_F(ScriptEditorTest, AHostWithoutImportLeavesImportDisabled)
{
    // A host that does not implement IScrScriptImportHost. It asks for an editable editor, so a
    // disabled import button can come only from the missing interface; the enabled insert button
    // confirms this.
    class CPlainHost : public CVXFormDialog {
    public:
        CPlainHost(const res::DialogTemplate& dialog, CScrAnlScript& script) : CVXFormDialog(nullptr, dialog), m_script(script) {}

    protected:
        bool OnInitDialog() override
        {
            m_script.CreateEditor(this, true);
            return CVXFormDialog::OnInitDialog();
        }

    private:
        CScrAnlScript& m_script;
    };
    CPlainHost plain(layout.dialog, script);
    ASSERT_TRUE(plain.CreateModeless(nullptr));
    plain.SetModeless(false);
    EXPECT_FALSE(Button(plain.GetWnd(), 1518)->isEnabled());
    EXPECT_TRUE(Button(plain.GetWnd(), 1502)->isEnabled());
    // This host is local to the test, and the fixture's TearDown closes only its own.
    plain.DestroyWindow();
}

TEST_F(ScriptEditorTest, ADoubleClickOnAKindConfirmsIt)
{
    Open();
    // The first step never presses OK. The second runs only on a new modal window, so the wait's
    // own dialog can come up only if the double click confirmed the choice.
    ModalQueue modals({[](QWidget* dialog) {
                           auto* list = qobject_cast<QListWidget*>(Control(dialog, CScrAnlSelStep::kListId));
                           const CStr name = Make(kStepWait)->GetName();
                           const auto found = list->findItems(QString::fromStdString(name.ToUtf8()), Qt::MatchExactly);
                           ASSERT_EQ(found.size(), 1);
                           const QPoint centre = list->visualItemRect(found.front()).center();
                           QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                           QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                       },
                       PressOk});
    Press(1502);
    EXPECT_TRUE(modals.AllRan());
    EXPECT_EQ(Codes(), (std::vector<std::uint16_t>{kStepWait}));
    // The wait went in at row 0 and the selection moved one on, here to the end row, so inserting
    // again would continue behind it.
    EXPECT_EQ(SelectedRow(), 1);
}

}  // namespace VESTRA_TEST_FILE
