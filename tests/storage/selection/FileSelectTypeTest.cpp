/*
 * Checks the records that GetFileSelectType fills in for a kind number. A record's switches are
 * condensed into a string of letters, so that one table row can state the whole expected set. The
 * tests cover the records as delivered, a copy altered by its caller, and the changes made for the
 * signed-in account while the user accounts option is set. That option and the account are global,
 * so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionFlags.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/selection/FileSelectType.h"

namespace VESTRA_TEST_FILE {

namespace {

// The option letters of a record (D N E S R X M F O, then 5 and 6 for the columns).
std::string Options(const SFileSelectType& type)
{
    // Letters come out in the order of the array below, so expected strings must keep to it: a
    // record with a name field, a directory field and multi-select gives "NRM", whatever order
    // they were set in.
    std::string letters;
    const std::pair<std::uint8_t, char> options[] = {
        {type.withDestination, 'D'}, {type.withNameField, 'N'},      {type.withDescriptionField, 'E'},
        {type.withStatusFilter, 'S'}, {type.withDirectoryField, 'R'}, {type.withExportChoice, 'X'},
        {type.multiSelect, 'M'},      {type.mustExist, 'F'},          {type.allowOverwrite, 'O'},
        {type.withColumn5, '5'},      {type.withColumn6, '6'},
    };
    for (const auto& [on, letter] : options)
        if (on != 0)
            letters += letter;
    return letters;
}

class FileSelectTypeTest : public ::testing::Test {
protected:
    // Done in the destructor so that a test that stops early still leaves no account behind for
    // the next one.
    ~FileSelectTypeTest() override
    {
        ClearOption(kUserAccountsOption);
        SetSignedInAccount({});
    }
};

TEST_F(FileSelectTypeTest, KindsAsDelivered)
{
    struct Case {
        int asked;
        int kind;
        int templateId;
        unsigned int title;
        unsigned int button;
        const char16_t* destination;
        const char16_t* pattern;
        const char* options;
    };
    // The first two numbers differ only for 14 and 99, which have no row of their own and get the
    // kind-1 record. Kind 12 shares its title and button with kind 7 but not its template or
    // options.
    const Case cases[] = {
        {1, 1, 0, 0, 2421, u"*.RPT", u"*.*", "M"},
        {2, 2, 0, 0, 2422, u"*.RPT", u"*.*", "O"},
        {3, 3, 1195, 1613, 2421, u"*.RPT", u"*.SMP", "NESRM"},
        {4, 4, 1225, 2662, 2421, u"*.RPT", u"*.STB", "NERM"},
        {5, 5, 1076, 1618, 2421, u"*.RPT", u"*.SMP", "DNSRMF"},
        {7, 7, 1076, 1603, 2425, u"*.RPT", u"*.SMP", "DNSRMF"},  // the first kind-7 row, never 1090
        {9, 9, 1083, 1602, 2427, u"*.RPT", u"*.SMP", "DNSRXMF"},
        {10, 10, 1079, 1601, 2430, u"*.MGD", u"*.SMP", "NRXMF"},
        {12, 12, 1090, 1603, 2425, u"*.RPT", u"*.SMP", "ESRM"},
        {13, 13, 0, 3098, 1716, u"*.RPT", u"*.*", ""},
        {14, 1, 0, 0, 2421, u"*.RPT", u"*.*", "M"},  // no kind 14: the kind-1 row
        {16, 16, 1225, 2665, 2661, u"*.RPT", u"*.STB", "NERO"},
        {99, 1, 0, 0, 2421, u"*.RPT", u"*.*", "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        SFileSelectType type;
        GetFileSelectType(type, c.asked);
        EXPECT_EQ(type.kind, c.kind);
        EXPECT_EQ(type.templateId, c.templateId);
        // A title id of 0 means no title, so the expected text is empty and no resource is looked
        // up.
        EXPECT_EQ(type.title.Text(), c.title ? CStr(c.title).Text() : std::u16string());
        EXPECT_EQ(type.buttonText.Text(), CStr(c.button).Text());
        // The comparison above would also hold if both texts failed to load, so the button text
        // must be shown to exist.
        EXPECT_FALSE(type.buttonText.IsEmpty());
        EXPECT_EQ(type.destinationPattern.Text(), std::u16string(c.destination));
        EXPECT_EQ(type.filePattern.Text(), std::u16string(c.pattern));
        EXPECT_EQ(Options(type), c.options);
        EXPECT_EQ(type.anyIdentity, 0);
    }
}

TEST_F(FileSelectTypeTest, PatternsSetEmptyStayEmpty)
{
    SFileSelectType type;
    GetFileSelectType(type, 1);
    // An empty pattern is a value like any other: it must not turn back into "*.*" or "*.RPT".
    type.SetFilter(CStr());
    type.SetSecondFilter(CStr());
    type.SetMultiSelect(0);
    type.SetColumn5(1);
    EXPECT_TRUE(type.destinationPattern.IsEmpty());
    EXPECT_TRUE(type.filePattern.IsEmpty());
    EXPECT_FALSE(type.IsMultiSelect());
    // Kind 1 is delivered as "M". Clearing multi-select and turning on column 5 leaves "5" alone.
    EXPECT_EQ(Options(type), "5");

    // The table itself is unchanged by a caller's copy.
    SFileSelectType again;
    GetFileSelectType(again, 1);
    EXPECT_EQ(again.filePattern.Text(), u"*.*");
    EXPECT_TRUE(again.IsMultiSelect());
}

TEST_F(FileSelectTypeTest, RestrictedAccountsAdjustSaveAndTubeKinds)
{
    struct Case {
        int kind;
        bool accountTypeZero;
        const char* options;
    };
    // Kind 16 is delivered as "NERO". With accounts in use it loses the O for both account types,
    // and the analyst also gains F, which gives "NERF" against "NER". Kind 4 only gains F for the
    // analyst, and kind 2 keeps its O.
    const Case cases[] = {
        {4, true, "NERMF"}, {4, false, "NERM"}, {16, true, "NERF"}, {16, false, "NER"},
        {3, false, "NESRM"}, {15, false, "NESR"}, {5, false, "DNSRMF"}, {2, false, "O"},
    };
    SetOption(kUserAccountsOption);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Signed in before the record is fetched, because the expected letters depend on the
        // account in force at that call.
        SetSignedInAccount({c.accountTypeZero ? kAnalystUser : kDeveloperUser, CStr(), CStr()});
        SFileSelectType type;
        GetFileSelectType(type, c.kind);
        EXPECT_EQ(Options(type), c.options);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
