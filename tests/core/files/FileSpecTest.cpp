/*
 * Checks the side of CFileSpec that works on text alone and needs no disk: parsing, setters,
 * resolving, matching, shortening, comparing and the stored form. A path is split into directory,
 * name and extension, with backslashes turned into slashes and a Windows drive dropped when a
 * slash follows it. The setters replace one part and leave the rest, so most tests start from a
 * known path and compare the full path afterwards. Most tests run through tables in which each row
 * shows one rule. The last group writes specs to a stream and reads them back, along with an older
 * form of fixed length.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Gives the UTF-16 text by value, so results can be compared with u"" literals even when they come
// from temporaries.
std::u16string U(const CStr& text)
{
    return text.Text();
}

}  // namespace

// Parsing ------------------------------------------------------------------------

TEST(FileSpecTest, ParsesPathsIntoParts)
{
    // The full path is the directory, name and extension joined. The directory keeps its final
    // slash and the extension its dot.
    struct Case {
        const wchar_t* text;
        const char16_t* directory;
        const char16_t* name;
        const char16_t* extension;
        const char16_t* full;
    };
    // The last dot after the last slash starts the extension, so "a.b.c" gives "a.b" and ".c", and
    // the dot in "/d.x/name" counts for nothing. A final dot stays in the name, and ".." is a name
    // without an extension.
    const Case cases[] = {
        {L"/data/run.smp", u"/data/", u"run", u".smp", u"/data/run.smp"},
        {L"  /Data//x.SMP \t", u"/Data/", u"x", u".SMP", u"/Data/x.SMP"},  // trimmed, doubled '/' collapsed
        {L"C:\\data\\run.smp", u"/data/", u"run", u".smp", u"/data/run.smp"},  // a Windows reference
        {L"c:/Data//x.SMP", u"/Data/", u"x", u".SMP", u"/Data/x.SMP"},
        {L"\\\\server\\share\\dir\\f.txt", u"/server/share/dir/", u"f", u".txt", u"/server/share/dir/f.txt"},
        {L"file.txt", u"", u"file", u".txt", u"file.txt"},
        {L"sub/x.smp", u"sub/", u"x", u".smp", u"sub/x.smp"},  // relative stays relative
        {L"../sub/x.smp", u"../sub/", u"x", u".smp", u"../sub/x.smp"},
        {L"/", u"/", u"", u"", u"/"},
        {L"C:\\", u"/", u"", u"", u"/"},
        {L"C:", u"", u"C:", u"", u"C:"},  // no drives: just a name
        {L"/data/", u"/data/", u"", u"", u"/data/"},
        {L"/data/name.", u"/data/", u"name.", u"", u"/data/name."},  // kept as written
        {L"/data/*.SMP", u"/data/", u"*", u".SMP", u"/data/*.SMP"},
        {L"/d/a.b.c", u"/d/", u"a.b", u".c", u"/d/a.b.c"},
        {L"/d/.txt", u"/d/", u"", u".txt", u"/d/.txt"},
        {L"/d/..", u"/d/", u"..", u"", u"/d/.."},
        {L"/d.x/name", u"/d.x/", u"name", u"", u"/d.x/name"},
        {L"/a/da*ta/x.smp", u"/a/da*ta/", u"x", u".smp", u"/a/da*ta/x.smp"},
        {L"", u"", u"", u"", u""},
        {L"   ", u"", u"", u"", u""},
    };
    // The trace adds the input text to each failure, since several checks share one row.
    for (const Case& c : cases) {
        const CFileSpec spec(c.text);
        SCOPED_TRACE(CStr(c.text).ToUtf8());
        EXPECT_EQ(U(spec.GetDirectory()), c.directory);
        EXPECT_EQ(U(spec.GetName()), c.name);
        EXPECT_EQ(U(spec.GetExtension()), c.extension);
        EXPECT_EQ(U(spec.GetFullPath()), c.full);
        EXPECT_EQ(U(spec.GetLocation()), c.directory);  // no drive in front
        EXPECT_EQ(U(spec.GetFileName()), std::u16string(c.name) + c.extension);
        // Holds for the rows with a drive letter or a leading double backslash too: neither
        // survives parsing as a drive or as a UNC path.
        EXPECT_TRUE(spec.GetDrive().IsEmpty());
        EXPECT_FALSE(spec.IsUNC());
        // Parsing the full path again changes nothing.
        EXPECT_EQ(U(CFileSpec(spec.GetFullPath()).GetFullPath()), c.full);
    }
}

TEST(FileSpecTest, ConstructionAndAssignment)
{
    // A typed null pointer selects the constructor for wide text, and null gives an empty spec.
    const wchar_t* none = nullptr;
    EXPECT_TRUE(CFileSpec(none).IsEmpty());
    EXPECT_TRUE(CFileSpec::Empty().IsEmpty());
    EXPECT_TRUE(CFileSpec().IsEmpty());

    CFileSpec spec(L"/a/b.c");
    const CFileSpec copy(spec);
    EXPECT_EQ(U(copy.GetFullPath()), u"/a/b.c");
    // Assigning text parses it just as the constructor does, so the drive is dropped and the
    // backslashes are turned.
    spec = CStr(L"C:\\x\\y.z");
    EXPECT_EQ(U(spec.GetFullPath()), u"/x/y.z");
    spec = copy;
    EXPECT_EQ(U(spec.GetDirectory()), u"/a/");
    // If the assignment emptied the spec before reading its argument, a part handed over by
    // reference would be lost.
    spec = spec.GetDirectory();  // assigning one of its own parts
    EXPECT_EQ(U(spec.GetFullPath()), u"/a/");
    spec = L"/q/r.s";
    EXPECT_EQ(U(spec.GetFileName()), u"r.s");
}

// Setters ------------------------------------------------------------------------

TEST(FileSpecTest, SetExtension)
{
    struct Case { const wchar_t* text; const char16_t* full; };
    // What counts is the text after the last dot, trimmed: "a.b.c" gives ".c" and "*.SMP" gives
    // ".SMP". A missing dot is added, and empty text removes the extension altogether.
    const Case cases[] = {
        {L"SMP", u"/d/x.SMP"}, {L".smp", u"/d/x.smp"}, {L"*.SMP", u"/d/x.SMP"},
        {L"a.b.c", u"/d/x.c"}, {L"", u"/d/x"}, {L"  smp ", u"/d/x.smp"},
    };
    for (const Case& c : cases) {
        CFileSpec spec(L"/d/x.txt");
        spec.SetExtension(CStr(c.text));
        EXPECT_EQ(U(spec.GetFullPath()), c.full) << CStr(c.text);
    }
}

TEST(FileSpecTest, SetFileNameAndName)
{
    struct Case { const wchar_t* text; const char16_t* name; const char16_t* extension; };
    // A folder in the text is read and thrown away, so the spec keeps its own. "dir/" names no
    // file, which empties both name and extension.
    const Case cases[] = {
        {L"*.EMF", u"*", u".EMF"}, {L"a.b.c", u"a.b", u".c"}, {L"/other/y.z", u"y", u".z"},
        {L"dir/", u"", u""}, {L"plain", u"plain", u""}, {L"..\\w\\v.q", u"v", u".q"},
    };
    for (const Case& c : cases) {
        CFileSpec spec(L"/d/x.txt");
        spec.SetFileName(CStr(c.text));
        EXPECT_EQ(U(spec.GetDirectory()), u"/d/") << CStr(c.text);
        EXPECT_EQ(U(spec.GetName()), c.name) << CStr(c.text);
        EXPECT_EQ(U(spec.GetExtension()), c.extension) << CStr(c.text);
        EXPECT_EQ(U(spec.GetFullPath()), std::u16string(u"/d/") + c.name + c.extension);
    }

    CFileSpec spec(L"/d/x.txt");
    // The text is read as a file name and its extension dropped, so "a.b" gives the name "a" and
    // the spec's ".txt" stays.
    spec.SetName(CStr(L"a.b"));
    EXPECT_EQ(U(spec.GetFullPath()), u"/d/a.txt");
    // Takes the whole file name of the path as the name and returns it. The spec's own extension
    // still follows, which makes "b.c.d.txt".
    EXPECT_EQ(U(spec.SetNameFromPath(CStr(L"C:\\p\\b.c.d"))), u"b.c.d");  // dots kept
    EXPECT_EQ(U(spec.GetFullPath()), u"/d/b.c.d.txt");
    // This one replaces the extension as well, so ".txt" gives way to ".s".
    EXPECT_EQ(U(spec.SetFileNameFromPath(CStr(L"/p/q/r.s"))), u"r.s");
    EXPECT_EQ(U(spec.GetFullPath()), u"/d/r.s");
}

TEST(FileSpecTest, SetDirectory)
{
    struct Case { const wchar_t* text; const char16_t* directory; };
    // The last part is taken as a folder even when it has a dot, as in "/data/sub.d". Only a part
    // with a wildcard is dropped, so "*.SMP" alone leaves no directory.
    const Case cases[] = {
        {L"/data", u"/data/"}, {L"/data/", u"/data/"}, {L"C:\\data", u"/data/"},
        {L"/data/*.SMP", u"/data/"}, {L"/data/sub.d", u"/data/sub.d/"}, {L"/", u"/"},
        {L"rel/dir", u"rel/dir/"}, {L"*.SMP", u""}, {L"", u""},
    };
    for (const Case& c : cases) {
        CFileSpec spec(L"/d/x.txt");
        spec.SetDirectory(CStr(c.text));
        EXPECT_EQ(U(spec.GetDirectory()), c.directory) << CStr(c.text);
        EXPECT_EQ(U(spec.GetFullPath()), std::u16string(c.directory) + u"x.txt") << CStr(c.text);

        // For these inputs both setters must agree, so the second is compared with the result of
        // the first.
        CFileSpec other(L"/d/x.txt");
        other.SetDirectoryOnly(CStr(c.text));
        EXPECT_EQ(U(other.GetFullPath()), U(spec.GetFullPath()));
    }
}

TEST(FileSpecTest, ClearEmptiesEverything)
{
    CFileSpec spec(L"/d/x.txt");
    spec.Clear();
    EXPECT_TRUE(spec.IsEmpty());
    EXPECT_TRUE(spec.GetDirectory().IsEmpty());
    EXPECT_TRUE(spec.GetLocation().IsEmpty());
    EXPECT_TRUE(spec.GetFileName().IsEmpty());
    // A cleared spec must equal the empty one, not merely report itself as empty.
    EXPECT_TRUE(spec == CFileSpec::Empty());
}

TEST(FileSpecTest, ResolveFrom)
{
    // The base names a file, so paths are resolved from its folder, "/data/run/".
    const CFileSpec base(L"/data/run/a.smp");
    struct Case { const wchar_t* text; const char16_t* full; };
    // The text is appended to the base folder, then "." and ".." are worked out: "/data/run/" with
    // "../sub/x.smp" goes up to "/data/" and gives "/data/sub/x.smp". Empty text takes the whole
    // base, its file name included.
    const Case cases[] = {
        {L"../sub/x.smp", u"/data/sub/x.smp"},
        {L"..\\sub\\x.smp", u"/data/sub/x.smp"},
        {L"sub/x.smp", u"/data/run/sub/x.smp"},
        {L"x.smp", u"/data/run/x.smp"},
        {L"./x.smp", u"/data/run/x.smp"},
        {L"../../x.smp", u"/x.smp"},
        {L"../../../x.smp", u"/x.smp"},  // never above the root
        {L"a/../b/./x.smp", u"/data/run/b/x.smp"},
        {L"/other/x.smp", u"/other/x.smp"},  // already complete
        {L"", u"/data/run/a.smp"},
    };
    for (const Case& c : cases) {
        CFileSpec spec(c.text);
        spec.ResolveFrom(base);
        EXPECT_EQ(U(spec.GetFullPath()), c.full) << CStr(c.text);
    }

    // With no folder to start from, the leading ".." cannot be worked out and must stay.
    CFileSpec relative(L"../x.smp");
    relative.ResolveFrom(CFileSpec(L"a.smp"));  // a base without directory
    EXPECT_EQ(U(relative.GetFullPath()), u"../x.smp");
    relative = CStr(L"../x.smp");
    // A relative base works too: from "p/q/" one step up leads to "p/", and the result stays
    // relative.
    relative.ResolveFrom(CFileSpec(L"p/q/a.smp"));
    EXPECT_EQ(U(relative.GetFullPath()), u"p/x.smp");
}

// Queries ------------------------------------------------------------------------

TEST(FileSpecTest, WildcardsAndQualification)
{
    struct Case { const wchar_t* text; bool wildcard; bool qualified; };
    // To be qualified, a path needs a leading slash, a name and an extension, and no wildcard. The
    // rows from "/data/run" on each lack at least one of these.
    const Case cases[] = {
        {L"/data/run.smp", false, true},
        {L"/data/*.SMP", true, false},
        {L"/data/run.sm?", true, false},
        {L"/data/*/run.smp", true, false},  // a pattern in a folder part names no one file
        {L"/data/run", false, false},
        {L"/data/.smp", false, false},
        {L"/data/", false, false},
        {L"data/run.smp", false, false},
        {L"run.smp", false, false},
        {L"", false, false},
    };
    for (const Case& c : cases) {
        const CFileSpec spec(c.text);
        EXPECT_EQ(spec.HasWildcard(), c.wildcard) << CStr(c.text);
        EXPECT_EQ(spec.IsFullyQualified(), c.qualified) << CStr(c.text);
        EXPECT_EQ(spec.IsAbsolute(), spec.GetFullPath().Left(1) == L"/") << CStr(c.text);
    }
}

TEST(FileSpecTest, ExtensionsCompareWithoutCase)
{
    const CFileSpec spec(L"/d/x.SmP");
    // The extension comes back as it was written; case is ignored only when extensions are
    // compared.
    EXPECT_EQ(U(spec.GetExtensionNoDot()), u"SmP");
    EXPECT_TRUE(spec.GetExtensionNoDot() == L"SmP");
    EXPECT_TRUE(CFileSpec(L"/d/y").GetExtensionNoDot().IsEmpty());
    EXPECT_TRUE(spec.HasSameExtension(CFileSpec(L"/e/z.smp")));
    // Whole extensions are compared, so one that merely begins the same does not match.
    EXPECT_FALSE(spec.HasSameExtension(CFileSpec(L"/e/z.smpx")));
    // The argument is a file pattern, of which only the extension is used.
    EXPECT_TRUE(spec.HasExtensionOf(CStr(L"*.SMP")));
    EXPECT_TRUE(CFileSpec(L"/l/Samples.Library-MS").HasExtensionOf(CStr(L"*.library-ms")));
    EXPECT_FALSE(spec.HasExtensionOf(CStr(L"*.ISO")));
}

TEST(FileSpecTest, MatchWildcardPart)
{
    struct Case { const wchar_t* text; const wchar_t* pattern; bool match; };
    // Characters are compared without case up to the '*', and whatever follows it is ignored, so
    // "SAM*X" matches "SAMPLE". A text that ends before the '*' matches if it agrees so far, as
    // "S" does with "SAM*". Without a '*' the lengths must agree too, so "SAMPL" does not match
    // "SAMPLE". An empty text or pattern matches the other side.
    const Case cases[] = {
        {L"SAMPLE", L"S*", true},   {L"SAMPLE", L"*", true},     {L"SAMPLE", L"SX*", false},
        {L"S", L"SAM*", true},      {L"AB", L"ABC*", true},      {L"sample", L"S**", true},
        {L"SAMPLE", L"SAMPLE", true}, {L"sample", L"SAMPLE", true}, {L"SAMPLE", L"SAMPL", false},
        {L"SAMPLE", L"S?MPLE", false},  // '?' is an ordinary character
        {L"", L"X", true},          {L"X", L"", true},           {L".smp", L".SMP", true},
        {L".smp", L".*", true},     {L".iso", L".SMP", false},   {L"SAMPLE", L"SAM*X", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcardPart(CStr(c.text), CStr(c.pattern)), c.match)
            << CStr(c.text) << " ~ " << CStr(c.pattern);
}

TEST(FileSpecTest, MatchesPattern)
{
    const CFileSpec file(L"/d/Run1.smp");
    EXPECT_TRUE(file.MatchesPattern(CFileSpec(L"*.SMP")));
    // The folder of the pattern is ignored; name and extension are matched separately, "R*" with
    // "Run1" and "S*" with "smp".
    EXPECT_TRUE(file.MatchesPattern(CFileSpec(L"/elsewhere/R*.S*")));
    EXPECT_TRUE(file.MatchesPattern(CFileSpec(L"*.*")));
    EXPECT_FALSE(file.MatchesPattern(CFileSpec(L"*.ISO")));
    // The extension fits but the name does not, and both are needed.
    EXPECT_FALSE(file.MatchesPattern(CFileSpec(L"X*.SMP")));
}

TEST(FileSpecTest, CompactPath)
{
    const CFileSpec spec(L"/data/run/sample.smp");  // 20 characters
    struct Case { int n; const char16_t* text; };
    // The folder is cut first, then the name. At 19, "/data" with "..." and "/sample.smp" makes 5
    // + 3 + 11 characters. At 14 nothing of the folder is left, at 13 only the file name fits, and
    // at 8 the name itself is cut to 5 + 3. Below 3 even the dots are cut short.
    const Case cases[] = {
        {40, u"/data/run/sample.smp"}, {20, u"/data/run/sample.smp"}, {19, u"/data.../sample.smp"},
        {15, u"/.../sample.smp"},       {14, u".../sample.smp"},      {13, u"sample.smp"},
        {10, u"sample.smp"},            {8, u"sampl..."},             {3, u"..."},
        {2, u".."},                     {0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U(spec.GetCompactPath(c.n)), c.text) << c.n;

    // Paths of different shapes: a long folder without a file, very short ones, one without a
    // slash, and one whose characters take two UTF-16 units each.
    for (const wchar_t* path : {L"/data/run/sample.smp", L"/a/very/long/folder/name/", L"/x", L"noslash.txt",
                                L"/d/\U0001F600\U0001F600\U0001F600.smp"}) {
        const CFileSpec s(path);
        // The limit must hold at every width, including 0 and widths beyond the shorter paths.
        for (int n = 0; n <= 30; ++n)
            EXPECT_LE(s.GetCompactPath(n).GetLength(), n) << CStr(path) << " " << n;
    }
    // A path that ends in a folder keeps that last folder: "/a/ver", "..." and "/name/" make 6 + 3
    // + 6 = 15.
    EXPECT_EQ(U(CFileSpec(L"/a/very/long/folder/name/").GetCompactPath(15)), u"/a/ver.../name/");
}

// Comparison ---------------------------------------------------------------------

TEST(FileSpecTest, EqualityIgnoresCaseOrderingDoesNot)
{
    const CFileSpec upper(L"/A.SMP");
    const CFileSpec lower(L"/a.smp");
    EXPECT_TRUE(upper == lower);
    EXPECT_FALSE(upper != lower);
    // One must come before the other although they are equal by ==; which one comes first is left
    // open.
    EXPECT_TRUE(upper < lower || lower < upper);
    EXPECT_TRUE(CFileSpec(L"C:\\a.smp") == lower);
    EXPECT_TRUE(upper != CFileSpec(L"/a.sm"));

    // std::map finds its keys by ordering, not by ==, so two specs that differ only in case stay
    // separate entries.
    std::map<CFileSpec, int> keys;
    keys[upper] = 1;
    keys[lower] = 2;
    EXPECT_EQ(keys.size(), 2u);
}

// Stored form --------------------------------------------------------------------

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed write
// still returns the bytes so far.
std::string Stored(const CFileSpec& spec)
{
    std::ostringstream out;
    EXPECT_NE(spec.Write(out), 0);
    return out.str();
}

// Builds the older form: 80 bytes, with the text first and zero bytes after it. Longer text would
// be cut off at 80.
std::string LegacyField(const std::string& text)
{
    std::string field = text;
    field.resize(80, '\0');
    return field;
}

}  // namespace

TEST(FileSpecStoredFormTest, WritesExactBytes)
{
    const CFileSpec spec(L"/d/a.bc");
    const std::string bytes = Stored(spec);
    // Ten bytes come before the text. "/d/a.bc" has 7 characters and a closing zero, so 8 units of
    // 2 bytes make 16, and 10 + 16 = 26.
    EXPECT_EQ(bytes.size(), 26u);
    EXPECT_EQ(spec.GetStoredSize(), 26u);
    // The seventh byte, 0x10, is the 16 bytes of text that follow. Each character is stored with
    // its low byte first.
    EXPECT_EQ(bytes, Bytes({0xE0, 0x01, 0x00, 0xE0, 0x01, 0x00, 0x10, 0x00, 0x00, 0x00,
                            '/', 0, 'd', 0, '/', 0, 'a', 0, '.', 0, 'b', 0, 'c', 0, 0, 0}));

    // An empty spec stores length 0 and no text at all, not even the closing zero, so 10 bytes
    // remain.
    EXPECT_EQ(Stored(CFileSpec()), Bytes({0xE0, 0x01, 0x00, 0xE0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(CFileSpec().GetStoredSize(), 10u);
}

TEST(FileSpecStoredFormTest, ReadsBothForms)
{
    // A null pointer in the last field stands for the 80-character result, which the check below
    // builds itself.
    struct Case { std::string bytes; const char16_t* full; };
    const Case cases[] = {
        {Stored(CFileSpec(L"/d/a.bc")), u"/d/a.bc"},
        {Stored(CFileSpec()), u""},
        {LegacyField("/d/a.bc"), u"/d/a.bc"},
        {LegacyField("C:\\d\\a.bc"), u"/d/a.bc"},
        {LegacyField("C:\\Donn\xE9" "es\\a.smp"), u"/Donn\u00e9es/a.smp"},  // ANSI code page
        {std::string(80, 'x'), nullptr},  // no zero byte: all 80 characters
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes + "tail");
        // Starts with another path, so a Read that left the old value in place would be noticed.
        CFileSpec spec(L"/old/value.x");
        EXPECT_NE(spec.Read(in), 0);
        EXPECT_EQ(U(spec.GetFullPath()), c.full ? std::u16string(c.full) : std::u16string(80, u'x'));
        std::string rest;
        in >> rest;
        // Extraction skips white space but not zero bytes, so padding left unread would appear in
        // front of "tail".
        EXPECT_EQ(rest, "tail");  // read exactly its own bytes
    }
}

TEST(FileSpecStoredFormTest, TruncatedInputGivesEmptySpecification)
{
    const std::string whole = Stored(CFileSpec(L"/d/a.bc"));
    // Tries every cut from 0 to 25 of the 26 bytes, so the input ends within the leading bytes as
    // well as within the text.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        std::istringstream in(whole.substr(0, n));
        CFileSpec spec(L"/old/value.x");
        EXPECT_EQ(spec.Read(in), 0) << n;
        // A failed read must not leave the old path or half of the new one.
        EXPECT_TRUE(spec.IsEmpty()) << n;
    }
    // Text and zero bytes make 27 bytes, short of the 80 the older form needs, although the path
    // itself is complete.
    std::istringstream shortLegacy(std::string("/d/a.bc") + std::string(20, '\0'));
    CFileSpec spec(L"/old/value.x");
    EXPECT_EQ(spec.Read(shortLegacy), 0);
    EXPECT_TRUE(spec.IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
