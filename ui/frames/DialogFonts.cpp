/*
 * Builds the dialog font and a heavy variant of it per screen resolution on first request, and
 * keeps each with its measured metrics in one shared store. The getters hand out references into
 * that store, which hold until FreeDialogFonts empties it; a later request builds the fonts anew.
 */
#include "ui/frames/DialogFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/gui/DialogFonts.h"

namespace {

constexpr int kBaseDpi = 96;
// The per-resolution face: 8 points (80 tenths) at 96 dpi, weight 900.
constexpr int kBaseHeightTenths = 80;
constexpr int kHeavyWeight = 900;

// A null font marks an entry not built yet; the metrics mean something only once it is set.
struct FontEntry {
    std::unique_ptr<QFont> font;
    SDialogTextMetrics metrics;
};

struct FontStore {
    FontEntry dialog;
    std::map<int, FontEntry> byDpi;
};

FontStore& DialogFontStore() {
    static FontStore store;
    return store;
}

SDialogTextMetrics MetricsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    SDialogTextMetrics result;
    result.height = metrics.height();
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    result.externalLeading = metrics.leading();
    // The part of the line height beyond the font's pixel size: height 16 with pixel size 13 gives
    // 3. A font whose pixel size exceeds its height gives 0, not a negative value.
    result.internalLeading = std::max(0, metrics.height() - QFontInfo(font).pixelSize());
    result.averageCharWidth = metrics.averageCharWidth();
    result.maxCharWidth = metrics.maxWidth();
    return result;
}

FontEntry MakeEntry(QFont font) {
    FontEntry entry;
    // Measured before the font is moved from on the next line.
    entry.metrics = MetricsOf(font);
    entry.font = std::make_unique<QFont>(std::move(font));
    return entry;
}

// The height in tenths of a point for a resolution, as the 96-dpi height scaled and rounded
// (the scaling an integer division, the rounding truncating).
int HeightTenthsFor(int dpi) {
    // At 120 dpi 7680 / 120 gives 64, which is 6.4 points; at 144 dpi the division drops the
    // fraction and gives 53. The dpi must not be zero.
    return static_cast<int>(static_cast<float>(kBaseHeightTenths * kBaseDpi / dpi) + 0.5f);
}

QFont HeavyFace(int heightTenths) {
    QFont font = platform::DialogFont();
    font.setPointSizeF(heightTenths / 10.0);
    font.setWeight(static_cast<QFont::Weight>(kHeavyWeight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace

const QFont& GetDialogFont() {
    FontEntry& entry = DialogFontStore().dialog;
    if (!entry.font) entry = MakeEntry(platform::DialogFont());
    return *entry.font;
}

const SDialogTextMetrics& GetDialogTextMetrics() {
    // Called for its effect: it fills the entry whose metrics are returned next.
    GetDialogFont();
    return DialogFontStore().dialog.metrics;
}

int GetScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return kBaseDpi;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    return dpi > 0 ? dpi : kBaseDpi;
}

const QFont& GetDialogFontForDpi(int dpi) {
    // A resolution of zero would divide by zero; no screen reports one, so it stands for 96.
    if (dpi <= 0) dpi = kBaseDpi;
    auto& cache = DialogFontStore().byDpi;
    // The 96-dpi face is built whatever resolution is asked for, so a first request for 120 leaves
    // two entries. Adding to a std::map moves no existing entry, so references given out earlier
    // stay good.
    if (cache.find(kBaseDpi) == cache.end()) cache.emplace(kBaseDpi, MakeEntry(HeavyFace(kBaseHeightTenths)));
    auto found = cache.find(dpi);
    if (found == cache.end()) found = cache.emplace(dpi, MakeEntry(HeavyFace(HeightTenthsFor(dpi)))).first;
    return *found->second.font;
}

const QFont& GetCurrentDialogFont() { return GetDialogFontForDpi(GetScreenDpi()); }

const SDialogTextMetrics& GetCurrentDialogFontInfo() {
    int dpi = GetScreenDpi();
    // Makes sure the entry exists, so the lookup below finds it; GetScreenDpi answers above zero,
    // so the key is the same in both calls.
    GetDialogFontForDpi(dpi);
    return DialogFontStore().byDpi.find(dpi)->second.metrics;
}

void FreeDialogFonts() {
    FontStore& store = DialogFontStore();
    store.dialog = FontEntry();
    store.byDpi.clear();
}
