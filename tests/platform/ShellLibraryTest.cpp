// The shell-library file: folders in and out, what a Windows-written file keeps when it is
// written back, and damaged or foreign files that are refused and never overwritten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ShellLibrary.h"
#include "tests/platform/ProfileTestFiles.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

// A description as the Windows shell writes it, with a known folder, a folder by file URL
// (the default save folder), one by plain path and one on a drive of another system.
const std::string kWindowsLibrary = R"(<?xml version="1.0" encoding="UTF-8"?>
<libraryDescription xmlns="http://schemas.microsoft.com/windows/2009/library">
  <name>@shell32.dll,-34575</name>
  <ownerSID>S-1-5-21-1-2-3-1001</ownerSID>
  <version>6</version>
  <isLibraryPinned>true</isLibraryPinned>
  <searchConnectorDescriptionList>
    <searchConnectorDescription publisher="Microsoft" product="Windows">
      <description>@shell32.dll,-34577</description>
      <isSupported>false</isSupported>
      <simpleLocation>
        <url>knownfolder:{FDD39AD0-238F-46AF-ADB4-6C85480369C7}</url>
        <serialized>MBAAAEAFCAAA</serialized>
      </simpleLocation>
    </searchConnectorDescription>
    <searchConnectorDescription>
      <description>data</description>
      <isDefaultSaveLocation>true</isDefaultSaveLocation>
      <simpleLocation><url>file:///srv/lab%20data/samples</url></simpleLocation>
    </searchConnectorDescription>
    <searchConnectorDescription>
      <simpleLocation><url>/srv/methods</url></simpleLocation>
    </searchConnectorDescription>
    <searchConnectorDescription>
      <simpleLocation><url>C:\Users\lab\Methods</url></simpleLocation>
    </searchConnectorDescription>
  </searchConnectorDescriptionList>
</libraryDescription>
)";

// Folders come in the library's order. One whose location names no local folder gives an empty
// string instead of being skipped, so an index in this list is also the folder's index in the
// library.
std::vector<std::string> Paths(const ShellLibrary& library) {
    std::vector<std::string> paths;
    for (const ShellLibraryFolder& folder : library.GetFolders()) paths.push_back(folder.path.string());
    return paths;
}

// Uses the same order as Paths, so entry i of both lists describes the same folder.
std::vector<bool> DefaultFlags(const ShellLibrary& library) {
    std::vector<bool> flags;
    for (const ShellLibraryFolder& folder : library.GetFolders()) flags.push_back(folder.isDefaultSave);
    return flags;
}

// Two folders go out to a file and come back into a second object, with the raw text checked in
// between, so a writer and a reader that share the same mistake would still be caught.
TEST(ShellLibrary, NewLibraryRoundTripsThroughItsFile) {
    TempFolder folder;
    const fs::path file = folder / "Methods.library-ms";
    ShellLibrary library;
    // The bytes C3 A9 are the UTF-8 form of U+00E9. The URL escapes byte by byte, so they become
    // %C3%A9, and the space becomes %20.
    ASSERT_TRUE(library.AddFolder("/srv/lab data/m\xC3\xA9thodes"));
    // Unescaped, '%' would start an escape and '#' a fragment, so they must be written as %25 and
    // %23. The trailing slash is dropped: the path reads back as "/srv/100%/x#y".
    ASSERT_TRUE(library.AddFolder("/srv/100%/x#y/"));
    // The second folder is chosen so that a reader that merely falls back to the first one would
    // fail the flag check below.
    ASSERT_TRUE(library.SetDefaultSaveFolderAt(1));
    ASSERT_EQ(library.Save(file), ShellLibraryStatus::Ok);

    const std::string text = ReadBytes(file);
    // With a start position of 0, rfind can match only at the very beginning, so the declaration
    // must be the first thing in the file.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(text.find("xmlns=\"http://schemas.microsoft.com/windows/2009/library\""), std::string::npos);
    EXPECT_NE(text.find("<url>file:///srv/lab%20data/m%C3%A9thodes</url>"), std::string::npos);
    EXPECT_NE(text.find("<url>file:///srv/100%25/x%23y</url>"), std::string::npos);

    ShellLibrary reread;
    ASSERT_EQ(reread.Load(file), ShellLibraryStatus::Ok);
    EXPECT_EQ(Paths(reread), (std::vector<std::string>{"/srv/lab data/m\xC3\xA9thodes", "/srv/100%/x#y"}));
    EXPECT_EQ(DefaultFlags(reread), (std::vector<bool>{false, true}));
    // Writing again what was just read gives identical text, so repeated loading and saving does
    // not change a file.
    EXPECT_EQ(reread.ToText(), text);
}

// The text passes through two objects, so what the last checks find has survived two reads and two
// writes, with a removal in between.
TEST(ShellLibrary, WindowsFileKeepsWhatItDoesNotUnderstand) {
    ShellLibrary library;
    ASSERT_EQ(library.LoadFromText(kWindowsLibrary), ShellLibraryStatus::Ok);
    const std::vector<ShellLibraryFolder> folders = library.GetFolders();
    ASSERT_EQ(folders.size(), 4u);
    // The location keeps the URL as written, even where no local path can be derived from it.
    EXPECT_EQ(folders[0].location, "knownfolder:{FDD39AD0-238F-46AF-ADB4-6C85480369C7}");
    // The known folder and the drive path have no local folder here and stay in the list with an
    // empty path. The file URL's %20 is decoded to a space.
    EXPECT_EQ(Paths(library), (std::vector<std::string>{"", "/srv/lab data/samples", "/srv/methods", ""}));
    EXPECT_EQ(DefaultFlags(library), (std::vector<bool>{false, true, false, false}));
    // The search ignores the trailing slash: the stored path is "/srv/methods", the third entry,
    // hence index 2.
    EXPECT_EQ(library.FindFolder("/srv/methods/"), 2u);
    EXPECT_EQ(library.FindFolder("/srv/other"), ShellLibrary::npos);

    // Removing the default save folder hands that role to the first folder left.
    ASSERT_TRUE(library.RemoveFolderAt(1));
    // The known folder now stands first and takes the role although it has no local path.
    EXPECT_EQ(DefaultFlags(library), (std::vector<bool>{true, false, false}));
    ShellLibrary reread;
    ASSERT_EQ(reread.LoadFromText(library.ToText()), ShellLibraryStatus::Ok);
    // The removal shifts the later entries down by one, so "/srv/methods" moves from index 2 to 1.
    EXPECT_EQ(Paths(reread), (std::vector<std::string>{"", "/srv/methods", ""}));
    const std::string text = reread.ToText();
    // None of these can be rebuilt from the folder paths: an owner element, data inside an entry,
    // an attribute and a location that maps to no local folder. Losing one would damage the file
    // for Windows.
    for (const char* kept : {"<ownerSID>S-1-5-21-1-2-3-1001</ownerSID>", "<serialized>MBAAAEAFCAAA</serialized>",
                             "publisher=\"Microsoft\"", "<url>C:\\Users\\lab\\Methods</url>"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // The flag sits after the description, as the schema orders them.
    EXPECT_LT(text.find("<description>@shell32.dll,-34577</description>"), text.find("<isDefaultSaveLocation>"));
    // The known folder's entry had no such flag in the sample, so the writer had to insert the
    // element between two existing ones instead of appending it.
    EXPECT_LT(text.find("<isDefaultSaveLocation>"), text.find("<isSupported>"));
}

// Elements are recognised by their namespace and not by a fixed spelling, and the file's encoding
// does not affect the paths that come out.
TEST(ShellLibrary, PrefixedNamesAndUtf16FilesAreRead) {
    // The prefix is bound to the same namespace that the Windows sample declares as its default,
    // so these are the same elements under other names.
    const std::string prefixed =
        "<lib:libraryDescription xmlns:lib=\"http://schemas.microsoft.com/windows/2009/library\">"
        "<lib:searchConnectorDescriptionList><lib:searchConnectorDescription><lib:simpleLocation>"
        "<lib:url>file://localhost/srv/a</lib:url></lib:simpleLocation></lib:searchConnectorDescription>"
        "</lib:searchConnectorDescriptionList></lib:libraryDescription>";
    ShellLibrary library;
    ASSERT_EQ(library.LoadFromText(prefixed), ShellLibraryStatus::Ok);
    // The new entry must take over the file's prefix. No default namespace is declared here, so an
    // unprefixed element would belong to no namespace and would not be found on the next read.
    ASSERT_TRUE(library.AddFolder("/srv/b"));
    ShellLibrary reread;
    ASSERT_EQ(reread.LoadFromText(library.ToText()), ShellLibraryStatus::Ok);
    EXPECT_EQ(Paths(reread), (std::vector<std::string>{"/srv/a", "/srv/b"}));
    EXPECT_NE(library.ToText().find("<lib:url>file:///srv/b</lib:url>"), std::string::npos);

    TempFolder folder;
    const fs::path file = folder / "Wide.library-ms";
    const std::u16string wide =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><libraryDescription "
        u"xmlns=\"http://schemas.microsoft.com/windows/2009/library\"><searchConnectorDescriptionList>"
        u"<searchConnectorDescription><simpleLocation><url>/srv/\u00E9t\u00E9</url></simpleLocation>"
        u"</searchConnectorDescription></searchConnectorDescriptionList></libraryDescription>";
    // The string holds no byte order mark, so FF FE, the little-endian one, is put in front by
    // hand.
    WriteBytes(file, "\xFF\xFE" + Utf16Le(wide));
    // The library still holds "/srv/a" and "/srv/b" from above. A load replaces them; it does not
    // add to them.
    ASSERT_EQ(library.Load(file), ShellLibraryStatus::Ok);
    EXPECT_EQ(Paths(library), (std::vector<std::string>{"/srv/\xC3\xA9t\xC3\xA9"}));
    // Written back as UTF-8, and says so.
    EXPECT_EQ(library.ToText().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
}

// Malformed stands for bytes that are not one well-formed document, Foreign for well-formed XML
// whose root has another name or namespace. Either way the library is locked against changes and
// saving.
TEST(ShellLibrary, DamagedAndForeignFilesAreRefusedAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
        ShellLibraryStatus status;
    };
    // The binary case passes its length of 6 because the text begins with a zero byte; without the
    // length the string would be empty and repeat the first case.
    const std::vector<Case> cases = {
        {"empty", "", ShellLibraryStatus::Malformed},
        {"truncated", kWindowsLibrary.substr(0, kWindowsLibrary.size() / 2), ShellLibraryStatus::Malformed},
        {"not xml", "just some text", ShellLibraryStatus::Malformed},
        {"binary", std::string("\x00\x01\xFF\xFE<\x00", 6), ShellLibraryStatus::Malformed},
        {"two roots", "<libraryDescription/><libraryDescription/>", ShellLibraryStatus::Malformed},
        {"other root", "<html><body>library</body></html>", ShellLibraryStatus::Foreign},
        {"other namespace", "<libraryDescription xmlns=\"urn:other\"/>", ShellLibraryStatus::Foreign},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "Broken.library-ms";
        WriteBytes(file, c.bytes);
        ShellLibrary library;
        // A folder is present before the load, so the empty list below proves that a failed load
        // also discards earlier content.
        ASSERT_TRUE(library.AddFolder("/srv/before"));
        EXPECT_EQ(library.Load(file), c.status);
        EXPECT_EQ(library.GetStatus(), c.status);
        // Nothing usable is left, and nothing can be written over the file.
        EXPECT_TRUE(library.GetFolders().empty());
        // The path is absolute and new, so the failed load is the one reason left for refusing it.
        EXPECT_FALSE(library.AddFolder("/srv/after"));
        EXPECT_FALSE(library.SetDefaultSaveFolderAt(0));
        EXPECT_EQ(library.ToText(), "");
        // Save returns the status of the failed load instead of writing. The byte comparison that
        // follows confirms that the file was left alone.
        EXPECT_EQ(library.Save(file), c.status);
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }

    ShellLibrary truncated;
    // Both elements are left open, so the error shows up only after some text has been consumed,
    // and the offset must lie beyond 0.
    truncated.LoadFromText("<libraryDescription><searchConnectorDescriptionList>");
    EXPECT_EQ(truncated.GetStatus(), ShellLibraryStatus::Malformed);
    EXPECT_GT(truncated.GetErrorOffset(), 0u);
}

TEST(ShellLibrary, MissingFilesFoldersAndFailedWritesAreReported) {
    TempFolder folder;
    ShellLibrary library;
    EXPECT_EQ(library.Load(folder / "none.library-ms"), ShellLibraryStatus::Unreadable);
    fs::create_directories(folder / "dir.library-ms");
    EXPECT_EQ(library.Load(folder / "dir.library-ms"), ShellLibraryStatus::Unreadable);
    // One byte over the limit. Blanks alone hold no root element, so Unreadable instead of
    // Malformed shows that the size is judged, not the content.
    WriteBytes(folder / "huge.library-ms", std::string(ShellLibrary::kMaxFileSize + 1, ' '));
    EXPECT_EQ(library.Load(folder / "huge.library-ms"), ShellLibraryStatus::Unreadable);

    // A new object is needed: after a failed load, Save would return that load's status and never
    // reach the write.
    ShellLibrary fresh;
    EXPECT_EQ(fresh.Save(folder / "missing" / "x.library-ms"), ShellLibraryStatus::WriteFailed);
    // The target name is taken by a directory. The write must fail and must not replace the
    // directory, which the next check confirms.
    EXPECT_EQ(fresh.Save(folder / "dir.library-ms"), ShellLibraryStatus::WriteFailed);
    EXPECT_TRUE(fs::is_directory(folder / "dir.library-ms"));
}

// Paths are compared after normalising, so "/srv/a/" and "/srv/./a" both count as the "/srv/a"
// already present.
TEST(ShellLibrary, FoldersAreAddedOnceAndOnlyAbsolute) {
    ShellLibrary library;
    EXPECT_FALSE(library.AddFolder("relative/folder"));
    EXPECT_TRUE(library.AddFolder("/srv/a"));
    EXPECT_FALSE(library.AddFolder("/srv/a/"));
    EXPECT_FALSE(library.AddFolder("/srv/./a"));
    // With one folder in the list, index 1 is the first one out of range.
    EXPECT_FALSE(library.RemoveFolderAt(1));
    EXPECT_FALSE(library.SetDefaultSaveFolderAt(1));
    EXPECT_TRUE(library.SetDefaultSaveFolderAt(0));
    EXPECT_TRUE(library.RemoveFolderAt(0));
    EXPECT_TRUE(library.GetFolders().empty());
}

TEST(ShellLibrary, LocationsNameLocalFoldersOnly) {
    // The scheme matches in either case, the host may be absent or localhost, and outer blanks are
    // trimmed while inner ones stay. Another host, a drive letter, a cut or non-hexadecimal
    // escape, an encoded zero byte or a relative path gives an empty folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"file:///srv/a%20b", "/srv/a b"},
        {"FILE:///srv/x", "/srv/x"},
        {"file://localhost/srv/x", "/srv/x"},
        {"file:/srv/x", "/srv/x"},
        {"  /srv/plain path  ", "/srv/plain path"},
        {"file://server/share/x", ""},
        {"file:///C:/Users/lab", ""},
        {"file:///srv/bad%2", ""},
        {"file:///srv/nul%00", ""},
        {"file:///srv/bad%zz", ""},
        {"knownfolder:{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", ""},
        {"C:\\Users\\lab", ""},
        {"\\\\server\\share", ""},
        {"relative/x", ""},
        {"", ""},
    };
    for (const auto& [location, folder] : cases) EXPECT_EQ(LocationToFolder(location).string(), folder) << location;
    // Slashes and the marks ~ _ - . stay as they are; the other bytes here are escaped with
    // upper-case hexadecimal digits.
    EXPECT_EQ(FolderToFileUrl("/a b/c%d/\xC3\xA9~_-."), "file:///a%20b/c%25d/%C3%A9~_-.");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
