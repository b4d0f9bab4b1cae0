/*
 * Checks how a CRecordingRegistry keeps named recording sets sorted and drops them by reference
 * count. Add and Acquire return references to the registry's own sets; Acquire counts one more
 * user when the name is already there. Release takes one user away, and the last release removes
 * the set. It answers with the position the set had, or with kRecordingSetKept while the set
 * stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/scriptservices/RecordingRegistry.h"

namespace VESTRA_TEST_FILE {

namespace {

// Lists the names by position, so a comparison checks both the content and the order.
std::vector<std::u16string> Names(const CRecordingRegistry& registry)
{
    std::vector<std::u16string> names;
    for (std::size_t i = 0; i < registry.GetCount(); ++i)
        names.push_back(registry.GetAt(i)->name.Text());
    return names;
}

TEST(RecordingRegistryTest, NewSetBelongsToTheRegistry)
{
    CRecordingRegistry registry(42);
    SRecordingSet& set = registry.Add(CStr(u"Pressure"));
    EXPECT_EQ(set.ownerId, 42);
    EXPECT_EQ(set.name.Text(), u"Pressure");
    EXPECT_TRUE(set.channels.empty());
    EXPECT_EQ(set.referenceCount, 1);
    EXPECT_EQ(set.registry, &registry);
    // The same address means that Add returns the stored set itself, so changes made through the
    // reference reach the registry.
    EXPECT_EQ(registry.GetAt(0), &set);
    EXPECT_EQ(registry.GetAt(1), nullptr);
}

TEST(RecordingRegistryTest, SetsStayInOrdinalNameOrder)
{
    CRecordingRegistry registry;
    for (const char16_t* name : {u"b", u"a", u"B", u"\u00e9", u"z", u"ab"})
        registry.Add(CStr(name));
    // Code-unit order: capitals before small letters, accented letters after z.
    const std::vector<std::u16string> expected = {u"B", u"a", u"ab", u"b", u"z", u"\u00e9"};
    EXPECT_EQ(Names(registry), expected);
}

TEST(RecordingRegistryTest, IndexOfAndFind)
{
    CRecordingRegistry registry;
    registry.Add(CStr(u"b"));
    SRecordingSet& a = registry.Add(CStr(u"a"));
    EXPECT_EQ(Names(registry), (std::vector<std::u16string>{u"a", u"b"}));
    EXPECT_EQ(registry.IndexOf(CStr(u"a")), 0u);
    EXPECT_EQ(registry.IndexOf(CStr(u"b")), 1u);
    // IndexOf cannot tell a missing name from the first one, so a caller that needs to know
    // whether a set exists has to use Find.
    EXPECT_EQ(registry.IndexOf(CStr(u"missing")), 0u);  // the same answer as the first set
    EXPECT_EQ(registry.Find(CStr(u"a")), &a);
    EXPECT_EQ(registry.Find(CStr(u"A")), nullptr);  // names are case-sensitive
    EXPECT_EQ(registry.Find(CStr(u"missing")), nullptr);
}

TEST(RecordingRegistryTest, ChannelCountFillsWithNoChannel)
{
    CRecordingRegistry registry;
    SRecordingSet& set = registry.Add(CStr(u"Temperatures"));
    set.SetChannelCount(3);
    EXPECT_EQ(set.channels, (std::vector<std::uint16_t>{0xFFFF, 0xFFFF, 0xFFFF}));
    set.channels[0] = 4;
    // A new count discards the old channels, even when shrinking: the 4 just stored in channel 0
    // becomes 0xFFFF again.
    set.SetChannelCount(1);
    EXPECT_EQ(set.channels, std::vector<std::uint16_t>{0xFFFF});
    set.SetChannelCount(0);
    EXPECT_TRUE(set.channels.empty());
}

TEST(RecordingRegistryTest, LastReleaseRemovesTheSet)
{
    CRecordingRegistry registry;
    registry.Add(CStr(u"b"));
    SRecordingSet& a = registry.Add(CStr(u"a"));
    // Added second, but sorted before b, so its position is 0.
    EXPECT_EQ(a.Release(), 0u);  // the position it had
    EXPECT_EQ(Names(registry), std::vector<std::u16string>{u"b"});
    EXPECT_EQ(registry.Find(CStr(u"a")), nullptr);

    SRecordingSet& b = *registry.Find(CStr(u"b"));
    // The count goes from 1 to 2, so the first release below only brings it back to 1 and the set
    // stays.
    b.AddReference();
    EXPECT_EQ(b.Release(), kRecordingSetKept);
    EXPECT_EQ(b.referenceCount, 1);
    EXPECT_EQ(registry.GetCount(), 1u);
    EXPECT_EQ(b.Release(), 0u);
    EXPECT_EQ(registry.GetCount(), 0u);
}

TEST(RecordingRegistryTest, AcquireSharesASetByName)
{
    CRecordingRegistry registry(7);
    bool added = false;
    SRecordingSet& first = registry.Acquire(CStr(u"Leak"), &added);
    EXPECT_TRUE(added);
    first.SetChannelCount(1);
    first.channels[0] = 3;
    // The flag still holds true from the first call, so the false below shows that Acquire writes
    // it in both cases. The channel set through the first reference must survive.
    SRecordingSet& second = registry.Acquire(CStr(u"Leak"), &added);
    EXPECT_FALSE(added);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(first.referenceCount, 2);
    EXPECT_EQ(first.channels, std::vector<std::uint16_t>{3});
    EXPECT_EQ(registry.GetCount(), 1u);

    EXPECT_EQ(first.Release(), kRecordingSetKept);
    EXPECT_EQ(second.Release(), 0u);
    EXPECT_EQ(registry.GetCount(), 0u);
}

TEST(RecordingRegistryTest, SetOfAnotherRegistryIsNotRemoved)
{
    CRecordingRegistry one;
    CRecordingRegistry other;
    SRecordingSet& foreign = other.Add(CStr(u"x"));
    one.Add(CStr(u"x"));
    // Both registries hold a set named x, so a removal that went by name would take the wrong one.
    // The set itself has to match.
    EXPECT_EQ(one.Remove(&foreign), kRecordingSetKept);
    EXPECT_EQ(one.Remove(nullptr), kRecordingSetKept);
    EXPECT_EQ(one.GetCount(), 1u);
    EXPECT_EQ(other.Find(CStr(u"x")), &foreign);
}

TEST(RecordingRegistryTest, ReferenceCountStopsAtItsLimit)
{
    CRecordingRegistry registry;
    SRecordingSet& set = registry.Add(CStr(u"s"));
    // Set directly, since getting there from 1 would take 65534 calls. One more reference must not
    // wrap the count to 0; it is not counted, and the next release gives 0xFFFE.
    set.referenceCount = 0xFFFF;
    set.AddReference();
    EXPECT_EQ(set.referenceCount, 0xFFFF);
    EXPECT_EQ(set.Release(), kRecordingSetKept);
    EXPECT_EQ(set.referenceCount, 0xFFFE);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
