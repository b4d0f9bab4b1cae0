/*
 * Checks a single gas entry first (validity, relative intensity, sorting, equality) and then the
 * list that holds such entries: adding, importing, removing, storing and snapshots. Gas builds the
 * entries by filling the default slots from the front, and Names reduces a list to its names so
 * that order is compared too. For the stored form, CStoredBytes writes the expected bytes
 * independently of the list's own Write, and the same bytes, whole or cut, are then fed to Read.
 */
#include "isotherm/massspec/MassSpecList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/isotherm/gas/StoredBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using gas_test::CStoredBytes;

// Fills the slots a new entry already has, leaving the rest at 0, so pass at most ten values for
// either vector. Masses come first here, although the stored form has the intensities first.
SMassSpecTableEntry Gas(const char16_t* name, std::initializer_list<double> masses,
                        std::initializer_list<double> intensities)
{
    SMassSpecTableEntry entry;
    entry.name = CStr(name);
    unsigned i = 0;
    for (double m : masses)
        entry.masses[i++] = m;
    i = 0;
    for (double v : intensities)
        entry.intensities[i++] = v;
    return entry;
}

std::vector<std::u16string> Names(const CMassSpecList& list)
{
    std::vector<std::u16string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetAt(i).name.Text());
    return names;
}

TEST(MassSpecEntryTest, NewEntryHasTenEmptySlotsAndIsNotValid)
{
    const SMassSpecTableEntry entry;
    EXPECT_EQ(entry.masses.GetCount(), 10u);
    EXPECT_EQ(entry.intensities.GetCount(), 10u);
    EXPECT_FALSE(entry.IsValid());
    EXPECT_TRUE(Gas(u"N2", {28, 14}, {100, 5}).IsValid());
    // An intensity at mass 0 is no pattern; a zero mass with zero intensity is an empty slot.
    EXPECT_FALSE(Gas(u"N2", {28, 0}, {100, 5}).IsValid());
}

TEST(MassSpecEntryTest, RelativeIntensityOverTheSlotsBeforeTheFirstZeroIntensity)
{
    // The total stops at the first zero intensity: 80 + 15 + 5 = 100, which gives 0.8 for mass 28
    // and 0.15 for 14. Mass 40 stands behind the zero, so it yields 0 and its 50 is not in the
    // total.
    const SMassSpecTableEntry n2 = Gas(u"N2", {28, 14, 29, 0, 40}, {80, 15, 5, 0, 50});
    struct SCase {
        double mass;
        double expected;
    };
    // Masses match within a small tolerance: a difference of 0.0000005 still finds 28, one of
    // 0.0000011 does not. Mass 44 is in no slot.
    for (const SCase& c : {SCase{28, 0.8}, SCase{14, 0.15}, SCase{28.0000005, 0.8}, SCase{28.0000011, 0},
                           SCase{40, 0}, SCase{44, 0}}) {
        SCOPED_TRACE(c.mass);
        EXPECT_DOUBLE_EQ(n2.RelativeIntensity(c.mass), c.expected);
    }
    // The last slot of a mass counts; no intensities or no masses give 0.
    EXPECT_DOUBLE_EQ(Gas(u"X", {28, 28}, {1, 3}).RelativeIntensity(28), 0.75);
    // All intensities are 0, so the total is 0 as well; the result is 0 and not the outcome of a
    // division by zero.
    EXPECT_EQ(Gas(u"X", {28}, {}).RelativeIntensity(28), 0);
    SMassSpecTableEntry noMasses = n2;
    noMasses.masses.SetSize(0);
    EXPECT_EQ(noMasses.RelativeIntensity(28), 0);
}

TEST(MassSpecEntryTest, SortByIntensityIsLargestFirstAndStable)
{
    // Masses 16 and 28 share intensity 10 and must keep their order, 16 before 28. Each mass moves
    // together with its intensity.
    SMassSpecTableEntry entry = Gas(u"CO2", {12, 16, 44, 28, 22}, {8, 10, 100, 10, 2});
    entry.SortByIntensity();
    EXPECT_EQ(std::vector<double>(entry.masses.begin(), entry.masses.begin() + 5),
              (std::vector<double>{44, 16, 28, 12, 22}));
    EXPECT_EQ(std::vector<double>(entry.intensities.begin(), entry.intensities.begin() + 5),
              (std::vector<double>{100, 10, 10, 8, 2}));
}

TEST(MassSpecEntryTest, VectorsOfUnequalLengthAreTakenSlotBySlot)
{
    // A stored entry may carry any number of masses and intensities.
    SMassSpecTableEntry entry;
    entry.name = CStr(u"CO");
    entry.masses.SetSize(2);
    entry.masses[0] = 12;
    entry.masses[1] = 28;
    entry.intensities.SetSize(3);
    entry.intensities[0] = 5;
    entry.intensities[1] = 100;
    entry.intensities[2] = 0;
    EXPECT_TRUE(entry.IsValid());  // the third slot: mass 0 (missing), intensity 0
    // 100 / (5 + 100); the zero in the third slot ends the total.
    EXPECT_DOUBLE_EQ(entry.RelativeIntensity(28), 100.0 / 105);
    entry.SortByIntensity();       // over the two slots both vectors have
    EXPECT_EQ(entry.masses[0], 28);
    EXPECT_EQ(entry.intensities[0], 100);
    // The third intensity has no mass to move with, so sorting leaves it where it is.
    EXPECT_EQ(entry.intensities[2], 0);

    entry.intensities[2] = 1;      // an intensity past the masses sits at mass 0
    EXPECT_FALSE(entry.IsValid());
    entry.masses.SetSize(0);
    EXPECT_EQ(entry.RelativeIntensity(28), 0);
}

TEST(MassSpecEntryTest, EqualityTakesNameAndBothVectors)
{
    const SMassSpecTableEntry a = Gas(u"Ar", {40}, {100});
    EXPECT_EQ(a, Gas(u"Ar", {40}, {100}));
    EXPECT_NE(a, Gas(u"AR", {40}, {100}));
    EXPECT_NE(a, Gas(u"Ar", {40}, {99}));
    // The lengths count as well: nine masses differ from ten, even though the slot cut off held a
    // zero.
    SMassSpecTableEntry shorter = a;
    shorter.masses.Resize(9);
    EXPECT_NE(a, shorter);
}

TEST(MassSpecListTest, AddRefusesInvalidEntriesAndIndexesOutsideGiveTheEmptyEntry)
{
    CMassSpecList list;
    EXPECT_TRUE(list.Add(Gas(u"N2", {28}, {100})));
    EXPECT_FALSE(list.Add(Gas(u"", {28}, {100})));
    EXPECT_FALSE(list.Add(Gas(u"Bad", {0}, {5})));
    EXPECT_EQ(list.GetCount(), 1);
    // The addresses are compared, because an index out of range returns the one shared empty
    // entry. A caller can therefore pass the -1 of a failed IndexOf straight to GetAt.
    EXPECT_EQ(&list.GetAt(1), &SMassSpecTableEntry::Empty());
    EXPECT_EQ(&list.GetAt(-1), &SMassSpecTableEntry::Empty());
    EXPECT_EQ(list.IndexOf(CStr(u"N2")), 0);
    EXPECT_EQ(list.IndexOf(CStr(u"n2")), -1);  // names keep their case
    EXPECT_EQ(list.IndexOf(CStr(u"Ar")), -1);
}

TEST(MassSpecListTest, InsertOrReplaceFrontsNewGasesAndReplacesOnlyALeadingRun)
{
    struct SCase {
        const char* name;
        std::vector<const char16_t*> imports;
        std::vector<std::u16string> expected;
    };
    // Only the front of the list is looked at for a gas of the same name. Importing A, B, A gives
    // A, then B A; the front is now B, so the second A is put before it and the list holds A
    // twice.
    const std::vector<SCase> cases = {
        {"distinct", {u"A", u"B", u"C"}, {u"C", u"B", u"A"}},
        {"twice in a row", {u"A", u"A"}, {u"A"}},
        {"not leading", {u"A", u"B", u"A"}, {u"A", u"B", u"A"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMassSpecList list;
        for (const char16_t* name : c.imports)
            EXPECT_TRUE(list.InsertOrReplace(Gas(name, {28}, {100})));
        EXPECT_EQ(Names(list), c.expected);
    }

    CMassSpecList list;
    list.InsertOrReplace(Gas(u"A", {28, 14}, {10, 90}));
    // Replaces the first A completely and sorts the new slots: 50 at mass 16 comes first, 5 at
    // mass 32 second.
    list.InsertOrReplace(Gas(u"A", {32, 16}, {5, 50}));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).masses[0], 16);  // sorted by intensity
    EXPECT_EQ(list.GetAt(0).intensities[1], 5);
    EXPECT_FALSE(list.InsertOrReplace(Gas(u"Bad", {0}, {5})));
}

TEST(MassSpecListTest, RemoveUnlinksTheFirstOfThatName)
{
    CMassSpecList list;
    // Add accepts a name the list already has, so there are two A's, and Remove takes the first of
    // them only.
    for (const char16_t* name : {u"A", u"B", u"A"})
        list.Add(Gas(name, {28}, {100}));
    EXPECT_TRUE(list.Remove(CStr(u"A")));
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"B", u"A"}));
    EXPECT_FALSE(list.Remove(CStr(u"C")));
}

TEST(MassSpecListTest, StoredFormIsByteExactAndReadsBack)
{
    CMassSpecList list;
    list.Add(Gas(u"Ar", {40, 20}, {100, 10}));
    CStoredBytes b;
    // The form starts with a byte 1 and a 16-bit count. Each entry follows as name, intensities,
    // masses, with the empty slots written out too.
    b.U8(1).U16(1).Text("Ar");
    b.Vector({100, 10, 0, 0, 0, 0, 0, 0, 0, 0}).Vector({40, 20, 0, 0, 0, 0, 0, 0, 0, 0});
    std::ostringstream out(std::ios::binary);
    ASSERT_NE(list.Write(out), 0);
    EXPECT_EQ(out.str(), b.Str());
    // The size announced must match the bytes written exactly.
    EXPECT_EQ(list.GetStoredSize(), b.Str().size());

    CMassSpecList empty;
    std::ostringstream none(std::ios::binary);
    empty.Write(none);
    // An empty list still writes the leading byte and a count of 0.
    EXPECT_EQ(none.str(), CStoredBytes().U8(1).U16(0).Str());

    CMassSpecList back;
    std::istringstream in(b.Str(), std::ios::binary);
    ASSERT_NE(back.Read(in), 0);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back.GetAt(0), list.GetAt(0));
}

TEST(MassSpecListTest, ReadingDropsInvalidEntriesAndRefusesAShortStreamWhole)
{
    CStoredBytes b;
    // The count of 2 includes "Bad", whose intensity 5 sits at mass 0. Its bytes have to be read
    // to the end before it is dropped, or "Ar" would be read from the wrong place. The vectors
    // here hold one number, not ten.
    b.U8(1).U16(2);
    b.Text("Bad").Vector({5}).Vector({0});
    b.Text("Ar").Vector({100}).Vector({40});
    CMassSpecList list;
    std::istringstream in(b.Str(), std::ios::binary);
    ASSERT_NE(list.Read(in), 0);
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Ar"}));

    // Five bytes past the end of the first entry, so the stream breaks off inside the second.
    const std::size_t inSecondName = CStoredBytes().U8(1).U16(2).Text("Bad").Vector({5}).Vector({0}).Str().size() + 5;
    // In order: three bytes missing at the end, a break inside the second entry, a count cut in
    // half, and a leading byte of 2 in place of 1.
    const std::vector<std::string> damaged = {b.Str().substr(0, b.Str().size() - 3), b.Str().substr(0, inSecondName),
                                              b.Str().substr(0, 2),
                                              CStoredBytes().U8(2).U16(0).Str()};
    for (const std::string& bytes : damaged) {
        CMassSpecList target;
        // The list starts with a gas, so a count of 0 afterwards shows that a failed read drops
        // the old content as well as any entries read before the break.
        target.Add(Gas(u"N2", {28}, {100}));
        std::istringstream cut(bytes, std::ios::binary);
        EXPECT_EQ(target.Read(cut), 0);
        EXPECT_EQ(target.GetCount(), 0);
    }
}

TEST(MassSpecListTest, CopiesAndSnapshotsKeepTheEntries)
{
    CMassSpecList list;
    list.Add(Gas(u"A", {28}, {100}));
    list.Add(Gas(u"B", {40}, {100}));
    CMassSpecList copy(list);
    EXPECT_EQ(Names(copy), Names(list));
    copy = CMassSpecList();
    EXPECT_EQ(copy.GetCount(), 0);

    // The snapshot must be taken before the change; restoring it brings A back in its old place at
    // the front.
    ASSERT_NE(list.PushSnapshot(), 0);
    list.Remove(CStr(u"A"));
    ASSERT_NE(list.RestoreSnapshot(), 0);
    EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"A", u"B"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
