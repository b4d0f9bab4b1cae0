#pragma once
// The dialog font that every view and field shares: "MS Shell Dlg 2" at 8 points (through
// the platform's font substitutions), made on first use and kept until FreeDialogFonts,
// which the application calls once at shut-down after its windows are gone. Beside it a
// cache of per-resolution fonts for code that sizes text for a given screen resolution.

class QFont;

// What the program reads of a font's metrics, in pixels.
struct SDialogTextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

// The shared dialog font, made on first use.
const QFont& GetDialogFont();
// Its metrics (making the font when needed).
const SDialogTextMetrics& GetDialogTextMetrics();

// The vertical resolution of the screen in dots per inch; 96 when there is no screen.
int GetScreenDpi();
// The heavy 8-point dialog face sized for a resolution; a resolution of 0 or less counts as 96.
const QFont& GetDialogFontForDpi(int dpi);
// The font and metrics for the current screen resolution.
const QFont& GetCurrentDialogFont();
const SDialogTextMetrics& GetCurrentDialogFontInfo();

// Deletes the shared font and every cached one. References handed out before are invalid.
void FreeDialogFonts();
