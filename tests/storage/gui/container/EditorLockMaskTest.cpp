// Editors in a document window: the lock mask through the hub, undo snapshots, the title
// from the active units, and the request that carries the mask.
#include <QLineEdit>
#include <QPointer>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "storage/hub/CodeRequest.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

namespace {

bool EditEnabled(CLabEditor* editor, int id)
{
    return editor->Edit(id) && editor->Edit(id)->isEnabled();
}

TEST_F(ContainerTest, ALockMaskChangeDisablesTheFieldsOfItsGroups)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabDocument* document = DocumentOf(window);
    CLabEditor* editor = EditorOf(window);
    EXPECT_TRUE(EditEnabled(editor, kTitleEdit));

    document->AnnounceLockMask(kTitleGroup);
    EXPECT_FALSE(EditEnabled(editor, kTitleEdit));
    // A field of mask 0 is never disabled, and is enabled again by every change.
    EXPECT_TRUE(EditEnabled(editor, kNoteEdit));
    // The window hands the change to its document.
    EXPECT_EQ(document->masksHeard, std::vector<std::uint16_t>{kTitleGroup});

    document->AnnounceLockMask(0);
    EXPECT_TRUE(EditEnabled(editor, kTitleEdit));
    EXPECT_TRUE(EditEnabled(editor, kNoteEdit));
}

TEST_F(ContainerTest, AnEditorAsksForTheMaskWhenItIsMade)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    DocumentOf(window)->lockMask = kTitleGroup;

    // The editors are made afresh and ask.
    window->SetView(0);
    CLabEditor* editor = EditorOf(window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(DocumentOf(window)->editorsMade, 2);
    EXPECT_FALSE(EditEnabled(editor, kTitleEdit));
    EXPECT_TRUE(EditEnabled(editor, kNoteEdit));
}

TEST_F(ContainerTest, AMaskOfAnotherFileChangesNothing)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    WriteLabFile("other.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    QPointer<CContainer> otherWindow = OpenWindow("other.lab");
    ASSERT_TRUE(window && otherWindow);

    DocumentOf(otherWindow)->AnnounceLockMask(kTitleGroup);
    EXPECT_TRUE(EditEnabled(EditorOf(window), kTitleEdit));
    EXPECT_TRUE(DocumentOf(window)->masksHeard.empty());
    EXPECT_FALSE(EditEnabled(EditorOf(otherWindow), kTitleEdit));
}

TEST_F(ContainerTest, RevertingRestoresTheSnapshotAndAlwaysReloads)
{
    WriteLabFile("run.lab", CStr(u"start"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabEditor* editor = EditorOf(window);
    CLabDocument* document = DocumentOf(window);

    // Without a snapshot the fields still show the data again.
    EXPECT_FALSE(editor->CanRevert());
    document->title = CStr(u"set by the program");
    editor->RevertChanges();
    EXPECT_EQ(editor->Edit(kTitleEdit)->text(), "set by the program");

    editor->PushSnapshot();
    EXPECT_TRUE(editor->CanRevert());
    TypeInto(editor, kTitleEdit, "typed");
    EXPECT_EQ(document->title, CStr(u"typed"));
    editor->RevertChanges();
    EXPECT_EQ(document->title, CStr(u"set by the program"));
    EXPECT_EQ(editor->Edit(kTitleEdit)->text(), "set by the program");

    // Disabled snapshots are neither offered nor cleared.
    editor->SetSnapshotsEnabled(false);
    EXPECT_FALSE(editor->CanRevert());
    editor->ClearSnapshots();
    editor->SetSnapshotsEnabled(true);
    EXPECT_TRUE(editor->CanRevert());
    editor->ClearSnapshots();
    EXPECT_FALSE(editor->CanRevert());
}

TEST_F(ContainerTest, ATitleOnlyShowsAreaAndSmallLengthUnits)
{
    WriteLabFile("run.lab", CStr(u"t"), CStr(u"n"));
    QPointer<CContainer> window = OpenWindow("run.lab");
    ASSERT_TRUE(window);
    CLabEditor* editor = EditorOf(window);

    CUnitsTypeList both(CircleArea_T::Instance());
    both.Add(SmallLength_T::Instance());
    editor->SetTitleFormat(CStr(u"Area %1%, size %2%"), both);
    const std::string title = editor->GetTitle().ToUtf8();
    EXPECT_EQ(title.rfind("Area ", 0), 0u) << title;
    EXPECT_NE(title.find(", size "), std::string::npos) << title;

    editor->SetTitleFormat(CStr(u"Amount %1%"), CUnitsTypeList(RelationValue_T::Instance()));
    EXPECT_TRUE(editor->GetTitle().IsEmpty());
}

TEST(CodeRequestTest, KeepsAtMostItsCapacityOfValues)
{
    CodeRequest request(2, CodeRequest::kAskLockMask);
    EXPECT_EQ(request.GetKind(), 4);
    EXPECT_EQ(request.GetMode(), 1);
    EXPECT_EQ(request.GetFlags(), 4);
    EXPECT_EQ(request.GetMask(), 0);

    const std::int32_t values[] = {7, 8, 9};
    request.SetResult(0x5, 3, values);
    EXPECT_EQ(request.GetMask(), 0x5);
    EXPECT_EQ(request.GetCount(), 2);
    EXPECT_EQ(request.GetValue(0), 7);
    EXPECT_EQ(request.GetValue(1), 8);
    EXPECT_EQ(request.GetValue(2), 0);

    CodeRequest empty(0, CodeRequest::kLockMaskChanged);
    empty.SetResult(0x3, 3, values);
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(CodeRequest::Of(&empty, CodeRequest::kLockMaskChanged), &empty);
    EXPECT_EQ(CodeRequest::Of(&empty, CodeRequest::kAskLockMask), nullptr);
    CBaseRequest other(10, 1, 0);
    EXPECT_EQ(CodeRequest::Of(&other, CodeRequest::kLockMaskChanged), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
