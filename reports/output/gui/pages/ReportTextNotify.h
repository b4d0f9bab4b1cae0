#pragma once
// CReportTextNotify: the updates a text item's window makes from its item, run in this
// order after every change the item reports: its text, alignment, font and edit options.

class CReportTextNotify {
public:
    virtual ~CReportTextNotify() = default;
    // The item's text: plain text in the item's font, or RTF as it stands.
    virtual void LoadText() = 0;
    // The item's font over the whole text.
    virtual void ApplyFont() = 0;
    // Left, centred or right for the whole text; alignment 3 keeps the text's own.
    virtual void ApplyAlignment() = 0;
    // Scrolling, automatic height, read-only and whole-text formatting from the style bits.
    virtual void ApplyOptions() = 0;
};
