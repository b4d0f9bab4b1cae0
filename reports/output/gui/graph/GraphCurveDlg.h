#pragma once
// CRSGraphCurveDlg (template 1051): edits one graph curve's style: title, draw mode, line
// kind, symbol, point label position, line style, fill pattern, line width, the use of the
// default width and fill, and the two colours. Controls are enabled by what the draw mode
// uses. OK keeps the values for Store; the curve is not touched before.

#include <QDialog>
#include <cstdint>
#include <memory>

class CRSGraphCurveData;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct SDefaultCurveStyle;

namespace platform {
class DialogTemplateInstance;
}

class CRSGraphCurveDlg : public QDialog {
public:
    static constexpr unsigned int kTemplate = 1051;
    static constexpr int kTitleId = 1509;
    static constexpr int kDrawModeId = 1510;
    static constexpr int kSymbolId = 1511;
    static constexpr int kSmoothId = 1512;
    static constexpr int kLabelPositionId = 1514;
    static constexpr int kColorId = 1515;
    static constexpr int kDefaultWidthId = 1516;
    static constexpr int kWidthLabelId = 1517;
    static constexpr int kWidthId = 1518;
    static constexpr int kSecondColorId = 1519;
    static constexpr int kDefaultFillId = 1520;
    static constexpr int kFillId = 1521;
    static constexpr int kLineStyleId = 1522;
    static constexpr int kLabelPositionLabelId = 1539;
    static constexpr int kSymbolLabelId = 1540;
    static constexpr int kLineStyleLabelId = 1541;
    static constexpr int kFillLabelId = 1542;
    static constexpr int kSmoothLabelId = 1543;

    // The fill pattern shown at each list place, and the list place of a stored pattern
    // (0, solid, for a pattern not in the list).
    static std::int32_t FillPatternAt(int index);
    static int FillIndexOf(std::int32_t pattern);

    CRSGraphCurveDlg(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults, QWidget* parent);
    ~CRSGraphCurveDlg() override;

    // Title, draw mode, symbol, smoothing, label position, colours, line style, fill, the
    // use-default checks and the width into curve (a list without a choice keeps the value).
    void Store(CRSGraphCurveData& curve) const;

    std::uint32_t GetColor() const { return m_color; }
    std::uint32_t GetSecondColor() const { return m_secondColor; }

private:
    void Build(const CRSGraphCurveData& curve);
    // Enables the controls by the draw mode and the checks.
    void Enable();
    void PickColor(std::uint32_t& color);

    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    std::uint16_t m_defaultWidth;
    std::uint32_t m_color = 0;
    std::uint32_t m_secondColor = 0;
    bool m_hasLabels = false;
    QLineEdit* m_title = nullptr;
    QComboBox* m_drawMode = nullptr;
    QComboBox* m_smooth = nullptr;
    QComboBox* m_symbol = nullptr;
    QComboBox* m_labelPosition = nullptr;
    QComboBox* m_lineStyle = nullptr;
    QComboBox* m_fill = nullptr;
    QLineEdit* m_width = nullptr;
    QCheckBox* m_defaultWidthBox = nullptr;
    QCheckBox* m_defaultFill = nullptr;
};
