/*
 * Fixes the content of two constant tables: three document types for each of two kinds, and four
 * controller descriptors with the mode that picks one. Both lookups answer an unknown argument
 * with a fallback entry instead of an error. They return references into the tables, so the tests
 * can compare addresses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "storage/scriptservices/ServiceTestControllerDescriptors.h"
#include "storage/scriptservices/ServiceTestFileTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(ServiceTestFileTypesTest, DocumentTypesOfEachKind)
{
    const auto& analyser = GetServiceTestDocumentTypes(0);
    const auto& station = GetServiceTestDocumentTypes(1);
    const std::uint16_t analyserIds[] = {1050, 1052, 1053};
    const std::u16string analyserPatterns[] = {u"*.SVT", u"*.SAC", u"*.SRO"};
    const std::uint16_t stationIds[] = {1620, 1621, 1622};
    const std::u16string stationPatterns[] = {u"*.SVT-Q38", u"*.SAC-Q38", u"*.SRO-Q38"};
    // The position counts as well as the content: entry i of both kinds must have the id and
    // pattern listed at i.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(analyser[i].typeId, analyserIds[i]);
        EXPECT_EQ(analyser[i].wildcard, analyserPatterns[i]);
        EXPECT_EQ(station[i].typeId, stationIds[i]);
        EXPECT_EQ(station[i].wildcard, stationPatterns[i]);
    }
    // Kinds other than 0 and 1, here 2 and -1, give the very table of kind 0, not an equal copy.
    EXPECT_EQ(&GetServiceTestDocumentTypes(2), &analyser);
    EXPECT_EQ(&GetServiceTestDocumentTypes(-1), &analyser);
}

TEST(ServiceTestControllerDescriptorsTest, Table)
{
    struct Row {
        std::int32_t id;
        const char16_t* name;
        std::int32_t caption;
    };
    const Row rows[] = {
        {7, u"ServiceTestAnalysis", 2170},
        {12, u"ServiceTestUserDiag", 2193},
        {13, u"ServiceTestDegas", 2170},
        {65535, u"ServiceTestUserSchedDiag", 2193},
    };
    const auto& descriptors = GetServiceTestControllerDescriptors();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(descriptors[i].id, rows[i].id) << i;
        EXPECT_EQ(descriptors[i].name.Text(), rows[i].name) << i;
        EXPECT_EQ(descriptors[i].captionId, rows[i].caption) << i;
        // The icon and the minimised caption are the same in all four rows and so are not part of
        // Row.
        EXPECT_EQ(descriptors[i].iconId, 2007) << i;
        EXPECT_EQ(descriptors[i].minimisedCaptionId, 2639) << i;
    }
}

TEST(ServiceTestControllerDescriptorsTest, ModeChoosesTheRow)
{
    const auto& descriptors = GetServiceTestControllerDescriptors();
    // Pairs of mode and row index, which are not the same number: mode 1 gives row 2 and mode 2
    // gives row 1. Modes above 3 fall back to row 2, the same as mode 1.
    const std::pair<std::uint32_t, std::size_t> cases[] = {
        {0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 2}, {0xFFFFFFFFu, 2},
    };
    for (const auto& [mode, row] : cases)
        EXPECT_EQ(&GetServiceTestControllerDescriptor(mode), &descriptors[row]) << mode;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
