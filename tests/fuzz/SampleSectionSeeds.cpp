// Seed inputs of the sample-section targets: byte-exact records of every layout, built
// field by field as the section tests build them, and each with a field made hostile.
#include <string>
#include <utility>
#include <vector>

#include "tests/fuzz/SampleSectionFuzzTargets.h"
#include "tests/sample/info/SampleInfoBytes.h"
#include "tests/sample/log/SampleLogBytes.h"

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;

// The user-parameter list record with three parameters named P1..P3.
CInfoBytes& List(CInfoBytes& bytes)
{
    // The builder is changed in place and handed back, so a caller can end its record with
    // List(bytes).Str().
    bytes.U8(1).U16(3).U16(0).Parameter(u"P");
    for (const char16_t* name : {u"P1", u"P2", u"P3"})
        bytes.Parameter(name, 12.5, 0);
    return bytes;
}

// The list with its three parameters in the three stored forms: version 2, version 1
// (16 ANSI bytes of name) and the two texts of earlier builds.
CInfoBytes& MixedList(CInfoBytes& bytes)
{
    bytes.U8(1).U16(3).U16(0).Parameter(u"P").Parameter(u"Parameter 1", 12.5, 0);
    // This middle parameter is written field by field, since it needs the older form with the
    // fixed-width name.
    bytes.U8(1).Fixed("Density", 16).F64(2.25).U16(1);
    return bytes.TextParameter(u"Parameter 3", u"12.5");
}

// The huge-text mutant patches offset 6 of this record: 1 version byte, 2 bytes of U16 and the 3
// bytes that stand before the count in the first text. A field added or widened ahead of that text
// moves the count, and the patch would then hit something else.
std::string Version19()
{
    CInfoBytes bytes;
    bytes.U8(19).U16(1).Text(u"S-1").Text(u"op").Text(u"").Text(u"").U16(0).U16(0).U16(1);
    bytes.Text(u"Sample:").Text(u"Operator:").Text(u"Submitter:").Text(u"Bath:").Text(u"note");
    bytes.Mass(1, 0.5, 10, 10.5, 2.2).U16(7).Text(u"").Text(u"Default Method").U8(2);
    return List(bytes).Str();
}

// The fields up to the U16 before Texts take 733 bytes, so the mutant cut at 1000 bytes ends 267
// bytes into those texts. Changing a width before them moves that point.
std::string Version14()
{
    CInfoBytes bytes;
    bytes.U8(14).F64(1.5).U16(0).Fixed("A", 51).Fixed("B", 41).Fixed("C", 41).U16(0).U16(0);
    bytes.Fixed("L1", 21).Fixed("L2", 21).Fixed("L3", 21).Fixed("", 512);
    bytes.F64(2.5).U16(0).Texts(680).Zeros(18).U16(0).Fixed("D", 41).Fixed("L4", 21).Fixed("CT", 3);
    bytes.U8(1);
    return List(bytes).Str();
}

// Has the field order of Version19 with more of the texts left empty, and ends in the mixed
// parameter list.
std::string Version19Mixed()
{
    CInfoBytes bytes;
    bytes.U8(19).U16(1).Text(u"S-2").Text(u"").Text(u"").Text(u"").U16(0).U16(0).U16(1);
    bytes.Text(u"Sample:").Text(u"Operator:").Text(u"Submitter:").Text(u"Bath:").Text(u"");
    bytes.Mass(1, 0.5, 10, 10.5, 2.2).U16(0).Text(u"").Text(u"Default Method").U8(2);
    return MixedList(bytes).Str();
}

// Every text is 40 bytes wide, and the record ends after the third label, at 255 bytes, with
// neither a mass record nor a parameter list.
std::string Version1()
{
    CInfoBytes bytes;
    bytes.U8(1).F64(2).U16(0).Fixed("A", 40).Fixed("B", 40).Fixed("C", 40).U16(1).U16(0);
    bytes.Fixed("X", 40).Fixed("Y", 40).Fixed("Z", 40);
    return bytes.Str();
}

// Overwrites as many bytes as the patch has and keeps the length, provided the patch ends inside
// the record. Works on its own copy, so the source can serve several mutants. An offset past the
// end throws.
std::string Patched(std::string bytes, std::size_t at, std::string with)
{
    return bytes.replace(at, with.size(), with);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeSampleInformationSeeds()
{
    const std::string v19 = Version19();
    return {
        {"seed-v19", v19},
        {"seed-v14", Version14()},
        {"seed-v1", Version1()},
        {"seed-v19-parameter-forms", Version19Mixed()},
        {"mutant-v19-cut", v19.substr(0, v19.size() - 5)},
        {"mutant-newer", Patched(v19, 0, "\x14")},
        // The first text's byte count set to 4 GiB.
        {"mutant-huge-text", Patched(v19, 6, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"mutant-v14-cut-in-discarded-texts", Version14().substr(0, 1000)},
    };
}

std::vector<std::pair<std::string, std::string>> MakeSampleMassSeeds()
{
    // Byte 0 is the version, 1 here, so patching it to 2 makes the newer record.
    CInfoBytes mass;
    mass.Mass(1, 0.5, 10, 10.5, 2.2);
    return {
        {"seed-mass", mass.Str()},
        {"mutant-mass-cut", mass.Cut(3)},
        {"mutant-mass-newer", Patched(mass.Str(), 0, "\x02")},
    };
}

std::vector<std::pair<std::string, std::string>> MakeSampleLogSeeds()
{
    // The entry count is 32 bits wide in version 3 and 16 bits in version 1.
    CLogBytes v3;
    v3.U8(3).U16(5).U32(2);
    v3.Stamp(53, 26, 9, 14, 2, 126, 6, 72, 0).Text(u"Weighed");
    v3.Stamp(0, 30, 9, 14, 2, 126, 6, 72, 0).Text(u"Comment: dried");
    CLogBytes v1;
    v1.U8(1).U16(0).U16(2).Stamp(1, 2, 3, 4, 5, 96, 0, 0, 0).Ansi("old").Stamp(0, 0, 0, 0, 0, 0, 0, 0, 0).Ansi("");
    CLogBytes v2;
    v2.U8(2).U16(0).U16(3);
    CLogBytes block;
    // Has no version byte, because it is meant for the block reader; the record reader gets the
    // same bytes and takes the leading 1 as a version.
    block.U16(1).Stamp(1, 2, 3, 4, 5, 99, 0, 0, 0).Text(u"in a block");
    CLogBytes hostile;
    // States 65535 entries and brings one, so a reader that trusted the count would make entries
    // out of nothing.
    hostile.U8(1).U16(0).U16(0xFFFF).Stamp(1, 2, 3, 4, 5, 96, 0, 0, 0).Ansi("x");
    CLogBytes huge;
    huge.U8(3).U16(0).U32(0xFFFFFFFF);
    return {
        {"seed-v3", v3.Str()},
        {"seed-v1-legacy-texts", v1.Str()},
        {"seed-v2", v2.Str()},
        {"seed-item-block", block.Str()},
        {"mutant-v3-cut", v3.Str().substr(0, v3.Str().size() - 4)},
        {"mutant-v1-count-65535", hostile.Str()},
        {"mutant-v3-count-4g", huge.Str()},
        {"mutant-newer", Patched(v3.Str(), 0, "\x04")},
    };
}
