// Running a selection through the file dialog (here a stand-in that answers as the user
// would): the result, the directory record that follows the chosen type, several files,
// and the report destination chosen afterwards.
#include <gtest/gtest.h>

#include "storage/files/FileTypeData.h"
#include "storage/gui/ReportDestEditing.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/reportservices/ReportDestEditing.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;

// A selector whose file dialog answers with the set paths (or cancels).
class AnsweringSelector : public CFileSelector {
public:
    using CFileSelector::CFileSelector;

    std::vector<CStr> chosen;
    // Set to another code, such as kCancelled, this makes the dialog end without a choice.
    int answer = kAccepted;
    // Lets a test see that one OnOK opened the dialog exactly once.
    int runs = 0;
    CStr title;

protected:
    // Takes the place of the real dialog while OnOK runs. On acceptance it adds the paths to the
    // selection and fills both output parameters; with another answer it returns that code and
    // leaves them untouched.
    int RunShellDialog(CFileSpec& result, CStr& firstPath, const CStr& dialogTitle) override
    {
        ++runs;
        title = dialogTitle;
        if (answer != kAccepted)
            return answer;
        for (const CStr& path : chosen)
            Selection().push_back(path);
        // front() must not be called on an empty vector, so an accepted but empty choice gives an
        // empty path.
        firstPath = chosen.empty() ? CStr() : chosen.front();
        result = CFileSpec(firstPath);
        return kAccepted;
    }
};

// What the destination dialog was opened with: whether for several files, and the file it proposed
// at that moment.
struct DestinationCall {
    bool multiple = false;
    CStr file;
};

class FileSelectorRunTest : public SelectorTest {
protected:
    FileSelectorRunTest()
    {
        // Replaces the destination dialog with a function that notes the call and answers at once.
        // It captures this, so it must not stay set longer than the fixture lives.
        SetReportDestDialogRunner([this](QWidget*, IReportDestEditing& copy, bool multiple) {
            // Noted before the path is changed, so the entry shows the proposal and not the
            // answer.
            calls.push_back({multiple, copy.GetFileSpec().GetFullPath()});
            if (acceptDestination)
                copy.SetFilePath(S("/reports/chosen.rep"));
            return acceptDestination;
        });
    }
    // An empty function takes the runner out again; left in place, it would point to a destroyed
    // fixture in the next test.
    ~FileSelectorRunTest() override { SetReportDestDialogRunner({}); }

    static SFileSelectType Kind(int kind)
    {
        SFileSelectType type;
        GetFileSelectType(type, kind);
        return type;
    }

    std::vector<DestinationCall> calls;
    // Read at each call, so a test can refuse one run and accept the next.
    bool acceptDestination = true;
};

TEST_F(FileSelectorRunTest, AnAcceptedChoiceFillsTheSelectionAndStoresTheFolder)
{
    // Not the data folder the record starts with, so the location checked at the end must come
    // from the choice.
    const fs::path other = MakeFolder("elsewhere");
    CFileSelectorInfo& record = subsystem->GetSelectorInfo(DirectoryCategory::Sample);
    SFileSelectType type = Kind(3);
    AnsweringSelector selector(type, CStr(), &record);
    selector.chosen = {Text(other / "run.smp")};
    EXPECT_TRUE(selector.OnOK());
    EXPECT_FALSE(selector.IsCancelled());
    EXPECT_EQ(selector.runs, 1);
    EXPECT_EQ(selector.title, CStr(1613u));
    EXPECT_EQ(selector.GetFirstSelection(), Text(other / "run.smp"));
    // The record keeps the folder of the chosen file, without the file name.
    EXPECT_EQ(record.GetLocationSpec().GetLocation(), FolderText(other));
}

TEST_F(FileSelectorRunTest, CancelLeavesNothingChosen)
{
    SFileSelectType type = Kind(3);
    AnsweringSelector selector(type, CStr());
    selector.answer = CFileSelector::kCancelled;
    EXPECT_FALSE(selector.OnOK());
    EXPECT_TRUE(selector.IsCancelled());
    EXPECT_TRUE(selector.GetSelection().empty());
    EXPECT_EQ(selector.GetFirstSelection(), CStr());
}

TEST_F(FileSelectorRunTest, TheRecordFollowsTheChosenFilesType)
{
    const fs::path param = MakeFolder("param");
    CFileSelectorInfo& samples = subsystem->GetSelectorInfo(DirectoryCategory::Sample);
    SFileSelectType type = Kind(3);
    // Starts with the sample record, although the file chosen below is a method.
    AnsweringSelector selector(type, CStr(), &samples);
    selector.AddTypeFilter(FileTypeId::Sample);
    selector.AddTypeFilter(FileTypeId::Method);
    selector.chosen = {Text(param / "m.mth")};
    ASSERT_TRUE(selector.OnOK());
    CFileSelectorInfo& methods = subsystem->GetSelectorInfoForType(FileTypeId::Method);
    // Compares addresses: the selector must have switched to the subsystem's own record for
    // methods, not to an equal copy.
    EXPECT_EQ(selector.GetSelectorInfo(), &methods);
    EXPECT_EQ(methods.GetLocationSpec().GetLocation(), FolderText(param));
}

TEST_F(FileSelectorRunTest, SeveralFilesNameTheResultByKind)
{
    const fs::path data = program / "data";
    const std::vector<CStr> three = {Text(data / "a.smp"), Text(data / "b.smp"), Text(data / "c.smp")};
    struct Case {
        int kind;
        // With three files there is no single name for the result: kind 7 takes the text 1642 and
        // a destination for one file, kind 5 takes * and a destination for several.
        CStr name;
        bool multiple;
    } cases[] = {{7, CStr(1642u), false}, {5, S("*"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fixture lives through both cases, so the call of the first would spoil the count in
        // the second.
        calls.clear();
        SFileSelectType type = Kind(c.kind);
        AnsweringSelector selector(type, CStr());
        selector.chosen = three;
        ASSERT_TRUE(selector.OnOK());
        EXPECT_EQ(selector.GetSelection().size(), 3u);
        EXPECT_EQ(selector.GetInitialSpec().GetName(), c.name);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].multiple, c.multiple);
        // The destination dialog was offered the name built for the group, not the first file
        // chosen.
        EXPECT_EQ(calls[0].file, selector.GetInitialSpec().GetFullPath());
    }
}

TEST_F(FileSelectorRunTest, ACancelledDestinationCancelsTheSelectionAndKeepsTheDestination)
{
    SFileSelectType type = Kind(5);
    AnsweringSelector selector(type, CStr());
    // Read before the run, to show that a refused destination leaves the selector's own one as it
    // was.
    const CStr before = selector.GetReportDest().GetFileSpec().GetFullPath();
    selector.chosen = {Text(program / "data" / "a.smp")};
    acceptDestination = false;
    EXPECT_FALSE(selector.OnOK());
    EXPECT_TRUE(selector.IsCancelled());
    EXPECT_EQ(selector.GetReportDest().GetFileSpec().GetFullPath(), before);

    acceptDestination = true;
    // The same selector can be run again after a cancel, and this time it takes over the path set
    // by the runner.
    EXPECT_TRUE(selector.OnOK());
    EXPECT_EQ(selector.GetReportDest().GetFileSpec().GetFullPath(), S("/reports/chosen.rep"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
