/*
 * Runs the storage registration twice in one process: the first call must give 59 file types and a
 * description for CVXPoint, and the second must leave the type registry at the same size.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "core/data/TypeRegistry.h"
#include "storage/StorageLibrary.h"
#include "storage/files/FileTypeData.h"
#include "storage/reflection/VXPoint.h"

namespace VESTRA_TEST_FILE {

TEST(StorageRegistrationTest, MakesTheTablesAndDescriptionsOnce)
{
    RegisterStorageLibrary();
    const std::size_t registered = GetTypeRegistry().size();
    EXPECT_EQ(CFileTypeData::GetTable().size(), 59u);
    EXPECT_TRUE(FindTypeDescription(std::type_index(typeid(CVXPoint))).describe);
    RegisterStorageLibrary();
    EXPECT_EQ(GetTypeRegistry().size(), registered);
}

}  // namespace VESTRA_TEST_FILE
