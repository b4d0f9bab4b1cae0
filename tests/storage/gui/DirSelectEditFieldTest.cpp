// The directory field with real widgets: validation of existing and missing folders,
// typing and committing, setting the folder from the program, and the browse button.
#include <gtest/gtest.h>

#include <QToolButton>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/gui/FolderPicker.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/fields/edit/EditFormSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace edittest;

std::string Utf8(const std::filesystem::path& path) { return path.string(); }
CStr Text(const std::filesystem::path& path) { return CStr::FromUtf8(path.string()); }

// Folders for the field: "Existing" and "Other Folder/MixedCase" exist, "Missing" does not.
struct Folders {
    // Runs after the paths below are set, because members are initialised in the order of their
    // declaration; root must therefore stay above the paths built from it.
    Folders() {
        std::filesystem::create_directories(existing);
        std::filesystem::create_directories(other);
    }
    TempFolder root;
    std::filesystem::path existing = root / "Existing";
    std::filesystem::path other = root / "Other Folder" / "MixedCase";
    std::filesystem::path missing = root / "Missing";
};

// A form with one directory field bound to the string folder. The events callback reads that
// string when an event is logged, so a log entry shows what the bound value was at that moment,
// not what the edit shows. Tests that type or move the focus need active; attached is enough for
// those that just call the field.
struct DirForm : FormBase {
    explicit DirForm(const CStr& initial) : folder(initial), field(kFieldId, &folder) {
        events.data = [this] { return folder.ToUtf8(); };
        Watch(field);
        attached = AttachAndLoad(field);
        active = Show();
    }
    // The picker is set through a free function and outlives the form, while the tests' pickers
    // capture their locals by reference. Clearing it here keeps a later test from calling into a
    // finished one.
    ~DirForm() { SetFolderPicker({}); }

    // Finds the button among the children of the edit widget; null if there is none, which the
    // caller checks before clicking.
    QToolButton* BrowseButton() const {
        const QList<QToolButton*> buttons = edit->findChildren<QToolButton*>();
        return buttons.isEmpty() ? nullptr : buttons.front();
    }

    // Declared before the field, which keeps a pointer to it: it is built first and destroyed
    // last.
    CStr folder;
    CVXDirSelectEditField field;
    bool attached = false;
    bool active = false;
};

TEST(DirSelectEditFieldTest, MissingFolderIsErrorEightInRedUnlessDisabled) {
    Folders folders;
    DirForm form(Text(folders.missing));
    ASSERT_TRUE(form.attached);
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.missing));
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorNoSuchPath);
    EXPECT_EQ(form.field.GetMessage(), CStr(1709u));
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));

    // Disabling drops the error although the folder is still missing, and enabling brings it back
    // without a call to Validate or Load.
    form.field.Enable(false);
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(form.field.Validate(), CVXField::kNoError);
    form.field.Enable(true);
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorNoSuchPath);

    // The folder appears: loading again clears the error.
    std::filesystem::create_directories(folders.missing);
    form.field.Load();
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 255, 255));
    EXPECT_TRUE(form.events.log.empty());
}

TEST(DirSelectEditFieldTest, TextsThatNameNoFolderAreRefused) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.attached);
    EXPECT_FALSE(form.field.HasError());
    // In order: empty text, a relative name, a trailing wildcard, a pattern that would match
    // "Existing" if it were expanded, and a path whose ".." leads to the missing folder.
    const std::vector<std::string> refused = {"", "Existing", Utf8(folders.existing) + "/*",
                                              Utf8(folders.root / "Exist?ng"),
                                              Utf8(folders.existing / "..") + "/Missing"};
    for (const std::string& text : refused) {
        form.field.SetText(CStr::FromUtf8(text));
        EXPECT_EQ(form.field.Validate(), CVXField::kErrorNoSuchPath) << text;
    }
    // A closing separator is no error: the folder is the same with or without it.
    form.field.SetText(Text(folders.existing) + CStr(u"/"));
    EXPECT_EQ(form.field.Validate(), CVXField::kNoError);
}

TEST(DirSelectEditFieldTest, TypedFolderKeepsItsCaseAndIsWrittenOnLeaving) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);

    form.Type(QString::fromStdString(Utf8(folders.other)));
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.other));
    EXPECT_FALSE(form.field.HasError());
    EXPECT_TRUE(form.field.IsModified());
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing)) << "typing writes nothing yet";
    ASSERT_FALSE(form.events.log.empty());
    // How many typed events arrive is left open, but each must still carry the old folder, as the
    // bound string changes on leaving the field and not while typing.
    for (const std::string& event : form.events.log) EXPECT_EQ(event, "typed 100 " + Utf8(folders.existing));

    form.events.log.clear();
    form.FocusOther();
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.other));
    EXPECT_TRUE(form.view.modified);
    EXPECT_FALSE(form.field.IsModified());
    // The commit event carries the new folder, so the bound string is written before the event is
    // raised. Exactly one commit is expected.
    EXPECT_EQ(form.events.log, std::vector<std::string>{"commit 100 " + Utf8(folders.other)});
}

TEST(DirSelectEditFieldTest, TypedMissingFolderIsNeverWritten) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);
    form.Type(QString::fromStdString(Utf8(folders.missing)));
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorNoSuchPath);
    EXPECT_EQ(BaseColour(form.edit), QColor(255, 0, 0));
    // Drops the typed events, so that an empty log further down means no commit took place.
    form.events.log.clear();

    form.FocusOther();
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing));
    EXPECT_TRUE(form.field.HasError());
    EXPECT_TRUE(form.events.log.empty());
    // An explicit commit is refused in the same way as leaving the field, and the bound string
    // keeps the last valid folder.
    EXPECT_FALSE(form.field.Commit());
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing));
}

TEST(DirSelectEditFieldTest, SettingTheSameFolderWithOrWithoutSeparatorChangesNothing) {
    Folders folders;
    // The bound value ends with "/", so the first call below differs from it in the separator
    // alone. SetDirectory returns false for such a match and leaves the bound text with its "/" as
    // it was.
    const CStr bound = Text(folders.existing) + CStr(u"/");
    DirForm form(bound);
    ASSERT_TRUE(form.attached);
    EXPECT_FALSE(form.field.SetDirectory(Text(folders.existing)));
    EXPECT_FALSE(form.field.SetDirectory(bound));
    EXPECT_EQ(form.folder.Text(), bound.Text());
    EXPECT_EQ(form.edit->text().toStdString(), bound.ToUtf8());
    EXPECT_FALSE(form.field.IsModified());

    // A real change goes into the bound string at once, without a commit. The field then counts as
    // modified, unlike after a commit, which clears that mark.
    EXPECT_TRUE(form.field.SetDirectory(Text(folders.other)));
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.other));
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.other));
    EXPECT_TRUE(form.field.IsModified());
    EXPECT_FALSE(form.field.HasError());
    EXPECT_TRUE(form.events.log.empty()) << "the program's change raises nothing";
}

TEST(DirSelectEditFieldTest, BrowsedFolderIsShownWrittenAndCommitted) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);
    std::vector<std::string> asked;
    // Stands in for the folder dialog: it records the title and the start folder it was given,
    // then answers with the other folder.
    SetFolderPicker([&](QWidget*, const CStr& title, const CStr&, const CStr& start) -> std::optional<CStr> {
        asked.push_back(title.ToUtf8() + "|" + start.ToUtf8());
        return Text(folders.other);
    });
    QToolButton* browse = form.BrowseButton();
    ASSERT_NE(browse, nullptr);
    QTest::mouseClick(browse, Qt::LeftButton);

    // The dialog was asked once and started from the folder the field held.
    EXPECT_EQ(asked, std::vector<std::string>{CStr(3098u).ToUtf8() + "|" + Utf8(folders.existing)});
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.other));
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.other));
    EXPECT_TRUE(form.view.modified);
    EXPECT_FALSE(form.field.IsModified());
    // Browsing commits by itself, without the focus leaving the field, and raises no typed event.
    EXPECT_EQ(form.events.log, std::vector<std::string>{"commit 100 " + Utf8(folders.other)});

    // Leaving the field afterwards commits nothing more.
    form.edit->setFocus();
    form.FocusOther();
    EXPECT_EQ(form.events.log.size(), 1u);
}

TEST(DirSelectEditFieldTest, BrowsedFolderReplacesAnUncommittedTypedText) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);
    // The edit now shows an invalid text while the bound string still holds the existing folder.
    form.Type(QString::fromStdString(Utf8(folders.missing)));
    form.events.log.clear();
    SetFolderPicker([&](QWidget*, const CStr&, const CStr&, const CStr&) -> std::optional<CStr> {
        return Text(folders.existing);
    });
    form.field.OnBrowse();
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.existing));
    EXPECT_FALSE(form.field.HasError());
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing));
    // The browsed folder equals the bound one, yet a commit event is raised: the choice counts
    // even if the value stays the same.
    EXPECT_EQ(form.events.log, std::vector<std::string>{"commit 100 " + Utf8(folders.existing)});
}

TEST(DirSelectEditFieldTest, CancelledBrowserChangesNothing) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);
    int asked = 0;
    // An empty optional means the user cancelled; the counter proves that the picker was really
    // asked, so the unchanged state below is not due to a browse that never ran.
    SetFolderPicker([&](QWidget*, const CStr&, const CStr&, const CStr&) -> std::optional<CStr> {
        ++asked;
        return std::nullopt;
    });
    form.field.OnBrowse();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing));
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.existing));
    EXPECT_FALSE(form.field.IsModified());
    EXPECT_FALSE(form.view.modified);
    EXPECT_TRUE(form.events.log.empty());
}

// A browsed folder passes the same validation as a typed one. The missing path stays visible in
// the edit with its error, while the bound string keeps the old folder and no event is raised.
TEST(DirSelectEditFieldTest, BrowsedFolderThatVanishedIsNotWritten) {
    Folders folders;
    DirForm form(Text(folders.existing));
    ASSERT_TRUE(form.active);
    SetFolderPicker([&](QWidget*, const CStr&, const CStr&, const CStr&) -> std::optional<CStr> {
        return Text(folders.missing);
    });
    form.field.OnBrowse();
    EXPECT_EQ(form.edit->text().toStdString(), Utf8(folders.missing));
    EXPECT_EQ(form.field.GetErrorCode(), CVXField::kErrorNoSuchPath);
    EXPECT_EQ(form.folder.ToUtf8(), Utf8(folders.existing));
    EXPECT_TRUE(form.events.log.empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
