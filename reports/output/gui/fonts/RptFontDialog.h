#pragma once
// The font dialog of report texts (template 1056): face, style, size, strike-out, underline
// and colour of a logical font, and, with the template's box 1533, whether the record uses
// its default style instead; while it does, the font controls are disabled.

#include <QDialog>
#include <cstdint>
#include <memory>

#include "reports/model/items/ReportFontForms.h"

struct SReportFont;
class QCheckBox;
class QComboBox;

namespace platform {
class DialogTemplateInstance;
}

class CRptFontDialog : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1056;
    static constexpr int kFaceId = 1136;
    static constexpr int kStyleId = 1137;
    static constexpr int kSizeId = 1138;
    static constexpr int kColorId = 1139;
    static constexpr int kStrikeOutId = 1040;
    static constexpr int kUnderlineId = 1041;
    static constexpr int kSampleId = 1092;
    static constexpr int kUseDefaultId = 1533;
    // Dialog flags.
    static constexpr std::uint32_t kScreenFonts = 0x00000001;
    static constexpr std::uint32_t kPrinterFonts = 0x00000002;
    static constexpr std::uint32_t kEnableTemplate = 0x00000010;  // box 1533
    static constexpr std::uint32_t kInitToLogFont = 0x00000040;
    static constexpr std::uint32_t kUseStyle = 0x00000080;
    static constexpr std::uint32_t kEffects = 0x00000100;          // strike-out, underline, colour
    static constexpr std::uint32_t kForceFontExist = 0x00010000;
    static constexpr std::uint32_t kDefaultFlags =
        kScreenFonts | kPrinterFonts | kInitToLogFont | kUseStyle | kEffects | kEnableTemplate | kForceFontExist;

    // record: the record whose use-default flag box 1533 shows and sets (none: no box);
    // pixelsPerInch: the resolution the logical font's height is in.
    CRptFontDialog(const SLogFont& font, SReportFont* record, std::uint32_t flags, int pixelsPerInch, QWidget* parent);
    ~CRptFontDialog() override;

    // The style name (regular, italic, bold or bold italic) of the font as the dialog starts.
    static QString StyleText(const SLogFont& font);

    void SetColor(std::uint32_t color);
    std::uint32_t GetColor() const;
    // The font as chosen (weight 700 or 400).
    SLogFont GetLogFont() const;
    int PixelsPerInch() const { return m_pixelsPerInch; }

private:
    void Build();
    void OnUseDefaultToggled(bool on);
    void OnAccept();
    void UpdateSample();

    SLogFont m_font;
    SReportFont* m_record;
    std::uint8_t m_recordUsedDefault = 0;
    std::uint32_t m_flags;
    int m_pixelsPerInch;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QComboBox* m_face = nullptr;
    QComboBox* m_style = nullptr;
    QComboBox* m_size = nullptr;
    QComboBox* m_color = nullptr;
    QCheckBox* m_strikeOut = nullptr;
    QCheckBox* m_underline = nullptr;
    QCheckBox* m_useDefault = nullptr;
};

// Runs the font dialog for the record (flags 0: the default flags) at the parent's screen
// resolution; true when the user confirmed. The record's colour then comes from its default
// style when it uses one, else from the dialog.
bool EditReportFont(SReportFont& record, QWidget* parent, std::uint32_t flags = 0);
