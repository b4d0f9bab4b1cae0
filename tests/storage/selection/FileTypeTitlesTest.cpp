// Each document type a user opens or saves one by one has its own dialog titles; the
// other types keep the title of their selection kind.
#include <gtest/gtest.h>

#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileTypeTitles.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(FileTypeTitlesTest, EachDocumentTypeHasItsOwnOpenAndSaveTitle)
{
    struct SCase {
        const char16_t* file;
        unsigned int open;
        unsigned int save;
    };
    const SCase kCases[] = {
        {u"*.SMP", 1613, 2664},       {u"/data/BET1.MTH", 2666, 2667}, {u"x.mth", 2666, 2667},
        {u"*.ANC", 2668, 2669},       {u"*.ADP", 2670, 2671},          {u"*.RPO", 2672, 2673},
        {u"*.STB", 2662, 2665},       {u"cond.deg", 2674, 2675},       {u"*.THK", 0, 0},
        {u"no extension", 0, 0},
        // Service tests: saved one by one, opened in lists of their own titles.
        {u"*.SVT", 0, 38471},         {u"store.svt-q38", 0, 38471},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(CStr(c.file).ToUtf8());
        EXPECT_EQ(FileTypeTitleId(CStr(c.file), false), c.open);
        EXPECT_EQ(FileTypeTitleId(CStr(c.file), true), c.save);
    }
}

TEST(FileTypeTitlesTest, ATypeWithoutTitlesKeepsTheKindsTitle)
{
    SFileSelectType type;
    GetFileSelectType(type, 16);
    const CStr kindTitle = type.title;
    TitleSelectionForType(type, CStr(u"*.THK"), true);
    EXPECT_EQ(type.title, kindTitle);
    TitleSelectionForType(type, CStr(u"*.DEG"), true);
    EXPECT_EQ(type.title, CStr(2675u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
