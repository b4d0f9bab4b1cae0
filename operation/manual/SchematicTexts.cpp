/*
 * Supplies text diagrams as lists of C strings, one string per row, each list ended by a null
 * pointer. AnalysisRows turns a port count and a variant into two indices and picks one of nine
 * lists held by Layouts, which on its first call has Assemble join each list from the part tables.
 * DegasRows needs no choice and only adds the closing null to its single table. The lists are
 * static and shared between callers, who must not free them. Rows from different tables meet
 * directly, so a line drawn across a table's edge must keep its column on both sides.
 */
#include "operation/manual/SchematicTexts.h"

#include <array>
#include <cstddef>

namespace schematic {
namespace {

// The nine analysis layouts share most of their rows: rows 18 to 26 follow the variant,
// rows 28 to 39 and 48 to 57 the port count, row 27 both; the rest is common.

// Rows 0 to 17: the same in every analysis layout.
constexpr const char* kTop[] = {
    "",  // 00
    "                  G0         G1         G2         G3         G4         G5",  // 01
    "  A1",  // 02
    "                                                                                        Vi--",  // 03
    "                    Vj--       Vk--       Vl--       Vm--       Vn--       Vo--         -  -",  // 04
    "          |-        -  -       -  -       -  -       -  -       -  -       -  -         ----",  // 05
    "          |-  Hh--  ----       ----       ----       ----       ----       ----",  // 06
    "          tr~~    ~~~tu~~=--=--~tu~~=--=--~tu~~=--=--~tu~~=--=--~tu~~=--=--~tu~~kl",  // 07
    "          |-  ----                                                              |-",  // 08
    "          |-                                                                   D1--",  // 09
    "          |-                                                     X4------      -  -",  // 10
    "          |-                                                     -      -      -  -",  // 11
    "          |-                                                     --------      ----",  // 12
    "          |-                                                                    |-",  // 13
    "          |-                                                                   Vg--",  // 14
    "          |-                                                                   -  -",  // 15
    "          |-                                                     X2------      ----",  // 16
    "          |-                                                     -      -    ~` tl",  // 17
};

// Rows 18 to 26 by transducer variant.
constexpr const char* kVariantA[] = {
    "          |-                           ---------                 --------       |-",  // 18
    "    kr~=-~tu~=~kl                      Y1-------                 X3------       |-",  // 19
    "    |-         |-                    kr-       -               kr-      -       tr=-=-=-~kl",  // 20
    "    |-         |-                    |----------               |---------       |-       |-",  // 21
    "   V9--       V7--                   |-                        |-X1------       |-       |-",  // 22
    "   -  -       -  -                   |-                        |--      -    ~` tl       |-",  // 23
    "   ----       ----                   |-                        |---------      V6--     V8--",  // 24
    "    |-         |-                    |-                        |-                 -     -  -",  // 25
    "    |-         |-                    |-                        |-              ----     ----",  // 26
};

// Matches kVariantA except that the Y1 box and the branch leading down from it are blank. The
// entry of kRow27 for this variant therefore has one tu fewer, since nothing arrives from above at
// that column. The blanks must keep their width, or the X3 and X1 boxes to the right would shift.
constexpr const char* kVariantB[] = {
    "          |-                                                     --------       |-",  // 18
    "    kr~=-~tu~=~kl                                                X3------       |-",  // 19
    "    |-         |-                                              kr-      -       tr=-=-=-~kl",  // 20
    "    |-         |-                                              |---------       |-       |-",  // 21
    "   V9--       V7--                                             |-X1------       |-       |-",  // 22
    "   -  -       -  -                                             |--      -    ~` tl       |-",  // 23
    "   ----       ----                                             |---------      V6--     V8--",  // 24
    "    |-         |-                                              |-                 -     -  -",  // 25
    "    |-         |-                                              |-              ----     ----",  // 26
};

// Without Y1, and also without X3 and the branch that ties it to X1, so X1 stands alone with its
// own left edge. The dashes in row 18 stay because they close the X2 box that kTop opens in rows
// 16 and 17. No branch reaches row 27 at these two places, and its entries for this variant hold
// no tu.
constexpr const char* kVariantD[] = {
    "          |-                                                     --------       |-",  // 18
    "    kr~=-~tu~=~kl                                                               |-",  // 19
    "    |-         |-                                                               tr=-=-=-~kl",  // 20
    "    |-         |-                                                               |-       |-",  // 21
    "   V9--       V7--                                               X1------       |-       |-",  // 22
    "   -  -       -  -                                               -      -    ~` tl       |-",  // 23
    "   ----       ----                                               --------      V6--     V8--",  // 24
    "    |-         |-                                                                 -     -  -",  // 25
    "    |-         |-                                                              ----     ----",  // 26
};

// Row 27 by port count (6, 4, 2) and variant (A, B, D).
constexpr const char* kRow27[] = {
    "    |-         tr~~~=---=--~td~=---=-tu~~td~~=--=---=~td~~=-=-~tu~~td~~=-~-==--~tl       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=~td~~=--=---=~td~~=-=-~tu~~td~~=-~-==--~tl       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=~td~~=--=---=~td~~=-=-~=-~~td~~=-~-==--~tl       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=-tu~~td~~=--=---=~td~~=-=-~tu~===--=-~-==--~el       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=~td~~=--=---=~td~~=-=-~tu~=-=--=-~-==--~el       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=~td~~=--=---=~td~~=-=-~=-~=-=--=-~-==--~el       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=-tu~===--=--=---=--=--=-=-~tu~===--=-~-==--~el       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=--=--=--=---=--=--=-=-~tu=--=--=-~-==--~el       |-",  // 27
    "    |-         tr~~~=---=--~td~=---=---=--=--=--=---=--=--=-=-~=-=--=--=-~-==--~el       |-",  // 27
};

// Rows 28 to 39 by port count.
constexpr const char* kSixPortsUpper[] = {
    "    |-        V0--         V1--         V2--         V3--         V4--         V5--      |-",  // 28
    "    |-        -  -         -  -         -  -         -  -         -  -         -  -      |-",  // 29
    "    |-        ----         ----         ----         ----         ----         ----      |-",  // 30
    "    |-  W0---  |-    W1---  |-    W2---  |-    W3---  |-    W4---  |-    W5---  |-       |-",  // 31
    "    |-  -   -  |-           |-           |-           |-           |-           |-       |-",  // 32
    "    |-  -----  tl           tl           tl           tl           tl           tl       |-",  // 33
    "    |-         |-           |-           |-           |-           |-           |-       |-",  // 34
    "    |-         |-           |-           |-           |-           |-           |-       |-",  // 35
    "    |-     E0  S1       E1  S2       E2  S3       E3  S4       E4  S5       E5  S6       |-",  // 36
    "    |-     -     -      -     -      -     -      -     -      -     -      -     -      |-",  // 37
    "    |-     -     -      -     -      -     -      -     -      -     -      -     -      |-",  // 38
    "    |-     -------      -------      -------      -------      -------      -------      |-",  // 39
};

// Keeps the first four columns of kSixPortsUpper at the same positions and blanks the last two.
// The |- at the right edge stays in each row, because it carries the outer line from row 27 down
// to row 48 whatever the port count.
constexpr const char* kFourPortsUpper[] = {
    "    |-        V0--         V1--         V2--         V3--                                |-",  // 28
    "    |-        -  -         -  -         -  -         -  -                                |-",  // 29
    "    |-        ----         ----         ----         ----                                |-",  // 30
    "    |-  W0---  |-    W1---  |-    W2---  |-    W3---  |-                                 |-",  // 31
    "    |-  -   -  |-           |-           |-           |-                                 |-",  // 32
    "    |-  -----  tl           tl           tl           tl                                 |-",  // 33
    "    |-         |-           |-           |-           |-                                 |-",  // 34
    "    |-         |-           |-           |-           |-                                 |-",  // 35
    "    |-     E0  S1       E1  S2       E2  S3       E3  S4                                 |-",  // 36
    "    |-     -     -      -     -      -     -      -     -                                |-",  // 37
    "    |-     -     -      -     -      -     -      -     -                                |-",  // 38
    "    |-     -------      -------      -------      -------                                |-",  // 39
};

// Only the columns of V0 and V1 remain, again at their six-port positions, so they still meet the
// tr and the one td of row 27 above. Both edge lines run on through all twelve rows.
constexpr const char* kTwoPortsUpper[] = {
    "    |-        V0--         V1--                                                          |-",  // 28
    "    |-        -  -         -  -                                                          |-",  // 29
    "    |-        ----         ----                                                          |-",  // 30
    "    |-  W0---  |-    W1---  |-                                                           |-",  // 31
    "    |-  -   -  |-           |-                                                           |-",  // 32
    "    |-  -----  tl           tl                                                           |-",  // 33
    "    |-         |-           |-                                                           |-",  // 34
    "    |-         |-           |-                                                           |-",  // 35
    "    |-     E0  S1       E1  S2                                                           |-",  // 36
    "    |-     -     -      -     -                                                          |-",  // 37
    "    |-     -     -      -     -                                                          |-",  // 38
    "    |-     -------      -------                                                          |-",  // 39
};

// Rows 40 to 47: the same in every analysis layout.
constexpr const char* kMiddle[] = {
    "    |-                                                                                   |-",  // 40
    "    |-                                                                                   |-",  // 41
    "    |-                                                                                   |-",  // 42
    "    |-                                                                                   |-",  // 43
    "    |-                                                                                   |-",  // 44
    "    |-                                                                                   |-",  // 45
    "    |-                                                                                   |-",  // 46
    "    |-                                                                                   |-",  // 47
};

// Rows 48 to 57 by port count.
constexpr const char* kSixPortsLower[] = {
    "    er~=--=-=-~td~~~=---=--~td~=---=---=~td~~=--=---=~td~~=--=---=~td~~=-=--=--~td~=-=--~el",  // 48
    "              Va--         Vb--         Vc--         Vd--         Ve--         Vf--",  // 49
    "              -  -         -  -         -  -         -  -         -  -         -  -",  // 50
    "              ----         ----         ----         ----         ----         ----",  // 51
    "        Z0---  |-    Z1---  |-    Z2---  |-    Z3---  |-    Z4---  |-    Z5---  |-",  // 52
    "        -   -  |-           |-           |-           |-           |-           |-",  // 53
    "        -----  tl           tl           tl           tl           tl           tl",  // 54
    "               |-           |-           |-           |-           |-           |-",  // 55
    "               |-           |-           |-           |-           |-           |-",  // 56
    "              P1           P2           P3           P4           P5           P6",  // 57
};

// Row 48 has one td for each port, here four, and plain line where the other two would be. It
// still ends in el, which closes the right edge line coming down from row 47, so the rows below it
// need no right edge.
constexpr const char* kFourPortsLower[] = {
    "    er~=--=-=-~td~~~=---=--~td~=---=---=~td~~=--=---=~td~~=--=---=--=--=-=--=---=--=-=--~el",  // 48
    "              Va--         Vb--         Vc--         Vd--",  // 49
    "              -  -         -  -         -  -         -  -",  // 50
    "              ----         ----         ----         ----",  // 51
    "        Z0---  |-    Z1---  |-    Z2---  |-    Z3---  |-",  // 52
    "        -   -  |-           |-           |-           |-",  // 53
    "        -----  tl           tl           tl           tl",  // 54
    "               |-           |-           |-           |-",  // 55
    "               |-           |-           |-           |-",  // 56
    "              P1           P2           P3           P4",  // 57
};

// The same cut as above for two ports: row 48 keeps two td, and only the columns that end in P1
// and P2 go on below it.
constexpr const char* kTwoPortsLower[] = {
    "    er~=--=-=-~td~~~=---=--~td~=---=---=--=--=--=---=--=--=--=---=--=--=-=--=---=--=-=--~el",  // 48
    "              Va--         Vb--",  // 49
    "              -  -         -  -",  // 50
    "              ----         ----",  // 51
    "        Z0---  |-    Z1---  |-",  // 52
    "        -   -  |-           |-",  // 53
    "        -----  tl           tl",  // 54
    "               |-           |-",  // 55
    "               |-           |-",  // 56
    "              P1           P2",  // 57
};

// Rows 58 to 64: the same in every analysis layout.
constexpr const char* kBottom[] = {
    "",  // 58
    "",  // 59
    "",  // 60
    "",  // 61
    "",  // 62
    "",  // 63
    "  N1",  // 64
};

// The degas manifold.
constexpr const char* kDegasRows[] = {
    "",  // 00
    "",  // 01
    "",  // 02
    "",  // 03
    "",  // 04
    "",  // 05
    "",  // 06
    "                                O1                                              O2",  // 07
    "                                             ~~~~~~~~~td~~~~~~~~~~~kl     kr~~~~~~~~~",  // 08
    "                                                      |-           |-     |-",  // 09
    "                                                      |-           |-     |-",  // 10
    "                                                      |-          J1--    !",  // 11
    "                                                      |-          -  -    !",  // 12
    "                                                      |-          -  -    !",  // 13
    "                          B2------                    |-          ----    !",  // 14
    "                        kr-      -                    |-           |-     |-",  // 15
    "                        |---------                    |-           |-     |-",  // 16
    "                        |-                           Me--         Md--   Mc--",  // 17
    "                        |-B1------                   -  -         -  -   -  -",  // 18
    "                        tr-      -                   ----         ----   ----",  // 19
    "                        |---------                    |-           |-     |-",  // 20
    "                        |-                            |-           |-     |-",  // 21
    "              kr~~~~~td~tu~~td~~~~~td~~~~~td~~~~~td~~~tutd~~~~~td~~tu~td~~tu~td~~~~td~~~~kl",  // 22
    "             M0--   M1--   M2--   M3--   M4--   M5--   M6--   M7--   M8--   M9--  Ma--  Mb--",  // 23
    "             -  -   -  -   -  -   -  -   -  -   -  -   -  -   -  -   -  -   -  -  -  -  -  -",  // 24
    "             ----   ----   ----   ----   ----   ----   ----   ----   ----   ----  ----  ----",  // 25
    "              |-     |-     |-     |-     |-     |-     |-     |-     |-     |-    |-    |-",  // 26
    "              |-     |-     |-     |-     |-     |-     |-     |-     |-     |-    |-    |-",  // 27
    "              |-     |-     |-     |-     |-     |-     |-     |-     |-     |-    |-    |-",  // 28
    "              |-     |-     |-     |-     |-     |-     |-     |-     |-     |-    |-    |-",  // 29
    "            F1-    F2-    F3-    F4-    F5-    F6-    F7-    F8-    F9-    Fa-   Fb-   Fc-",  // 30
    "",  // 31
    "",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
};
using Layout = std::array<const char*, kAnalysisRowCount + 1>;

// N is deduced from the table, so a table passed by name brings its own row count. This works only
// for real arrays: the tables that Assemble picks by index have decayed to pointers and lost their
// length, which is why those are copied by loops with a written count.
template <std::size_t N>
void Copy(Layout& layout, std::size_t first, const char* const (&rows)[N])
{
    // Copies pointers, not text; the string literals last as long as the program, so several
    // layouts can share them. Nothing checks the range: first + N must not exceed
    // kAnalysisRowCount + 1.
    for (std::size_t i = 0; i < N; ++i) layout[first + i] = rows[i];
}

// Joins one layout from top to bottom, each part starting at the index after the last row of the
// part before: 0, 18, 27, 28, 40, 48 and 58. A row added to or taken from any part moves every
// later start. Both indices must be 0, 1 or 2, as they are used unchecked.
Layout Assemble(int portIndex, int variantIndex)
{
    // The order here is a contract with AnalysisRows, which numbers the variants 0, 1 and 2 in the
    // same way, and with the order of the entries within each group of three in kRow27.
    static constexpr const char* const* kVariants[] = {kVariantA, kVariantB, kVariantD};
    // Ordered six, four, two, as the port index counts; kLower below and the groups of kRow27 must
    // follow the same order, or the upper and lower halves would show different port counts.
    static constexpr const char* const* kUpper[] = {kSixPortsUpper, kFourPortsUpper, kTwoPortsUpper};
    static constexpr const char* const* kLower[] = {kSixPortsLower, kFourPortsLower, kTwoPortsLower};
    // The braces set every entry to null, so a row that no part fills would end the list early
    // instead of holding a stray pointer.
    Layout layout{};
    Copy(layout, 0, kTop);
    // The count 9 must equal the length of all three variant tables, as the pointer no longer
    // knows it. The rows land at 18 to 26.
    for (std::size_t i = 0; i < 9; ++i) layout[18 + i] = kVariants[variantIndex][i];
    // Row 27 joins the variant's branches above to the port columns below, so it needs both
    // indices. Four ports with the second variant give 3 * 1 + 1 = 4, the fifth entry: one tu for
    // the X3 branch, and a tr and three td for the four ports.
    layout[27] = kRow27[3 * portIndex + variantIndex];
    // Twelve rows, 28 to 39, so kMiddle can start at 40.
    for (std::size_t i = 0; i < 12; ++i) layout[28 + i] = kUpper[portIndex][i];
    Copy(layout, 40, kMiddle);
    // Ten rows, 48 to 57, with the same port index as the upper half so that the columns line up.
    for (std::size_t i = 0; i < 10; ++i) layout[48 + i] = kLower[portIndex][i];
    // Seven rows, 58 to 64. The parts thus give 65 rows in all, and kAnalysisRowCount has to agree
    // with that for the null to follow directly after the last one.
    Copy(layout, 58, kBottom);
    // Lets a reader walk the rows until it meets null without knowing the count. Empty rows are
    // empty strings, not null, so they do not end the walk.
    layout[kAnalysisRowCount] = nullptr;
    return layout;
}

// Holds all nine combinations, grouped by port index and then by variant index.
const std::array<Layout, 9>& Layouts()
{
    // A function's static is initialised once, on the first call, and the language makes other
    // threads wait for it. Later calls only return the reference, so the row pointers handed out
    // stay valid and unchanged.
    static const std::array<Layout, 9> layouts = [] {
        std::array<Layout, 9> all{};
        // The slot 3 * p + v must match the lookup in AnalysisRows: slots 0 to 2 are six ports, 3
        // to 5 four, 6 to 8 two.
        for (int p = 0; p < 3; ++p)
            for (int v = 0; v < 3; ++v) all[3 * p + v] = Assemble(p, v);
        return all;
    }();
    return layouts;
}

}  // namespace

// Returns null for any port count other than 6, 4 or 2, so a caller must test the result before it
// reads rows.
const char* const* AnalysisRows(int portCount, EVariant variant)
{
    // Maps 6, 4 and 2 to 0, 1 and 2, the order of the port tables; -1 marks a count that has no
    // layout.
    const int portIndex = portCount == 6 ? 0 : portCount == 4 ? 1 : portCount == 2 ? 2 : -1;
    // Must come before the lookup: with -1 the slot would be negative, for example 3 * -1 + 0 =
    // -3.
    if (portIndex < 0) return nullptr;
    // Every value other than LowRange and TenTorrOnly falls to index 2, kVariantD. A new
    // enumerator would silently get that layout too.
    const int variantIndex = variant == EVariant::LowRange ? 0 : variant == EVariant::TenTorrOnly ? 1 : 2;
    // For example, four ports with TenTorrOnly give slot 3 * 1 + 1 = 4, built from kVariantB and
    // the four-port tables.
    return Layouts()[3 * portIndex + variantIndex].data();
}

// Unlike AnalysisRows, this has no case that returns null.
const char* const* DegasRows()
{
    // The source table has no closing null, so its row pointers are copied once into an array with
    // one more slot.
    static const auto rows = [] {
        std::array<const char*, kDegasRowCount + 1> all{};
        // The loop runs to the declared count, not to the table's own length. kDegasRows holds 39
        // rows, 0 to 38; a larger count would read past its end, and a smaller one would drop the
        // last rows.
        for (int i = 0; i < kDegasRowCount; ++i) all[i] = kDegasRows[i];
        all[kDegasRowCount] = nullptr;
        return all;
    }();
    // The array is static, so the pointer remains valid after the return.
    return rows.data();
}

}  // namespace schematic
