/*
 * Holds the peak patterns of the spectrometer gases and writes them out as the library text. The
 * formatter walks the table in its own order and pads each gas to ten slots, so a new gas or peak
 * needs a change in the table only.
 */
#include "tools/gasdata/MassSpecSources.h"

#include <charconv>

namespace gasdata {
namespace {

// Isotope peaks follow from the IUPAC isotopic abundances (Berglund & Wieser, Pure Appl.
// Chem. 83, 397 (2011)): 2H 0.0115 %, 13C 1.07 %, 15N 0.364 %, 17O 0.038 %, 18O 0.205 %,
// 3He 0.000134 %, 36Ar 0.3336 %, 38Ar 0.0629 %, 40Ar 99.6035 %, Kr 78/80/82/83/84/86:
// 0.355/2.286/11.593/11.500/56.987/17.279 %. Fragment and doubly charged peaks are
// approximate electron-impact (70 eV) heights from public reference spectra (NIST
// Chemistry WebBook); they vary from one spectrometer to another.
const char* const Header[] = {
    "# Mass-spectrometer gas library: per gas a line with its name and ten mass numbers,",
    "# then a line with the ten peak heights (largest = 100); unused slots 0 and 0.",
    "# Isotope peaks from the IUPAC isotopic abundances (Berglund & Wieser 2011).",
    "# Fragment and doubly charged peaks are approximate (public 70 eV reference spectra);",
    "# replace them with the patterns measured on your own spectrometer.",
};

}  // namespace

const std::vector<SMassSpecSource>& GetMassSpecSources()
{
    // Built once, on the first call, so the returned reference stays valid. Isotope heights are
    // ratios to the main isotope: 36Ar is 0.3336 / 99.6035 = 0.335 %. In N2 either atom can be
    // 15N, so mass 29 gets 2 * 0.364 / 99.636 = 0.73 %.
    static const std::vector<SMassSpecSource> gases = {
        {"N2", {{28, 100}, {14, 7.2}, {29, 0.73}}},
        {"O2", {{32, 100}, {16, 11.4}, {34, 0.41}, {33, 0.076}}},
        {"Ar", {{40, 100}, {20, 14.6}, {36, 0.335}, {38, 0.0632}}},
        {"CO2", {{44, 100}, {28, 9.8}, {16, 9.6}, {12, 8.7}, {22, 1.9}, {45, 1.16}, {46, 0.41}}},
        {"H2O", {{18, 100}, {17, 21.2}, {16, 0.9}, {20, 0.21}, {19, 0.061}}},
        {"He", {{4, 100}, {3, 0.000134}}},
        {"H2", {{2, 100}, {1, 2.1}, {3, 0.023}}},
        {"CO", {{28, 100}, {12, 4.7}, {16, 1.7}, {29, 1.12}, {14, 0.8}, {30, 0.21}}},
        {"CH4", {{16, 100}, {15, 88.8}, {14, 20.4}, {13, 10.6}, {12, 3.8}, {1, 3.3}, {17, 1.13}, {2, 0.2}}},
        {"Kr", {{84, 100}, {86, 30.32}, {82, 20.34}, {83, 20.18}, {80, 4.01}, {78, 0.623}}},
    };
    return gases;
}

std::string FormatMassSpecDefinition()
{
    constexpr std::size_t Slots = 10;
    std::string text;
    // Writes the shortest decimal that reads back as the same double, with a point in every
    // locale: 7.2 stays "7.2" and 100 has no decimals.
    auto number = [&text](double value) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, written.ptr);
    };
    for (const char* line : Header)
        text.append(line).append("\r\n");
    for (const SMassSpecSource& gas : GetMassSpecSources()) {
        text.append(gas.name);
        // The name comes first on this line, so every mass has a TAB before it; the line of
        // heights has TABs only between values. Peaks beyond the tenth would be left out.
        for (std::size_t i = 0; i < Slots; ++i) {
            text += '\t';
            number(i < gas.peaks.size() ? gas.peaks[i].first : 0);
        }
        text.append("\r\n");
        for (std::size_t i = 0; i < Slots; ++i) {
            if (i > 0)
                text += '\t';
            // The same padding as for the masses keeps the two lines in step: N2 with three peaks
            // ends in seven zeros on both.
            number(i < gas.peaks.size() ? gas.peaks[i].second : 0);
        }
        text.append("\r\n");
    }
    return text;
}

}  // namespace gasdata
