/*
 * Builds name functions of each kind, calls them and compares the resulting texts: fixed texts,
 * resource texts with or without a number, and names joined from others.
 */
#include "core/data/MemberNames.h"

#include <gtest/gtest.h>

namespace VESTRA_TEST_FILE {

namespace {

NMeta::NameFunction Named(const char* text)
{
    return NMeta::FixedName(CStr::FromUtf8(text));
}

// The joiners take and return name functions, so they can be nested.
TEST(MemberNamesTest, KindsOfNames)
{
    struct Case {
        const char* what;
        NMeta::NameFunction name;
        std::string expected;
    };
    // An id without a placeholder ignores the number, and an unknown id gives an empty text. An
    // empty part keeps its separator, hence ", B".
    const Case cases[] = {
        {"fixed", Named("Mass"), "Mass"},
        {"string id", NMeta::TextOfId(1481), CStr(1481u).ToUtf8()},
        {"string id with a number", NMeta::TextOfIdWithNumber(1563, 7), "The settings file 7 was not found."},
        {"id without a placeholder", NMeta::TextOfIdWithNumber(1481, 7), CStr(1481u).ToUtf8()},
        {"unknown id", NMeta::TextOfIdWithNumber(999999, 7), ""},
        {"pair", NMeta::JoinNames(Named("A"), Named("B")), "A, B"},
        {"triple", NMeta::JoinNames(Named("A"), Named("B"), Named("C")), "A, B, C"},
        {"with note", NMeta::NameWithNote(Named("A"), Named("B")), "A (B)"},
        {"empty part", NMeta::JoinNames({}, Named("B")), ", B"},
        {"nested", NMeta::NameWithNote(NMeta::JoinNames(Named("A"), Named("B")), Named("C")), "A, B (C)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name().ToUtf8(), c.expected) << c.what;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
