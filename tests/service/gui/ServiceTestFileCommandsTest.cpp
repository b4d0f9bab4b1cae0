// What the service-test file commands offer in their file selectors, by command and
// instrument kind.
#include <gtest/gtest.h>

#include "service/gui/ServiceTestFileCommands.h"
#include "storage/files/FileTypeData.h"

namespace {

struct SCase {
    EServiceTestCommand command;
    std::int32_t kind;
    std::int32_t category;
    std::u16string pattern;
    std::int32_t selectorKind;
    unsigned title;
    bool secondFilter;
    bool mustExist;
    std::uint32_t stateMask;
    std::int32_t typeFilter;
};

TEST(ServiceTestFileCommands, SelectorsByCommandAndKind)
{
    const std::int32_t svt = CFileTypeData().FindType(CStr(u"*.SVT")).typeId;
    const std::int32_t svtQ38 = CFileTypeData().FindType(CStr(u"*.SVT-Q38")).typeId;
    using C = EServiceTestCommand;
    const SCase cases[] = {
        {C::kList, 0, 3, u"*.SVT", 3, 2093, true, false, 11, -1},
        {C::kList, 1, 3, u"*.SVT-Q38", 3, 2093, true, false, 11, -1},
        {C::kPrint, 0, 3, u"*.SVT", 3, 2092, true, false, 11, -1},
        {C::kShow, 0, 3, u"*.SVT", 3, 2080, false, true, 11, svt},
        {C::kShow, 1, 3, u"*.SVT-Q38", 3, 2080, false, true, 11, svtQ38},
        // The report files are the user-diagnostic folder's whatever the kind.
        {C::kOpenReports, 0, 4, u"*.REP", 1, 1590, false, true, 0, 26},
        {C::kOpenReports, 1, 4, u"*.REP", 1, 1590, false, true, 0, 26},
    };
    for (const SCase& c : cases) {
        const SServiceTestSelection s = GetServiceTestSelection(c.command, c.kind);
        const std::string what = std::to_string(static_cast<int>(c.command)) + "/" + std::to_string(c.kind);
        EXPECT_EQ(s.category, c.category) << what;
        EXPECT_EQ(s.pattern.Text(), c.pattern) << what;
        EXPECT_EQ(s.selectorKind, c.selectorKind) << what;
        EXPECT_EQ(s.titleId, c.title) << what;
        EXPECT_EQ(s.secondFilter, c.secondFilter) << what;
        EXPECT_EQ(s.mustExist, c.mustExist) << what;
        EXPECT_EQ(s.stateMask, c.stateMask) << what;
        EXPECT_EQ(s.typeFilter, c.typeFilter) << what;
    }
}

}  // namespace
