#pragma once
// CRSGraphTitleView: a graph's title block: the one-line title and under it the subtitle's
// lines, each centred between the block's left and right edges and the block standing on its
// bottom edge; and the title dialog.

#include <cstdint>

#include "reports/output/pages/PixelRect.h"

class CModalDlgManager;
class CReportTextData;
class QPainter;

class CRSGraphTitleView {
public:
    // The graph's two text items, not owned; either may be null.
    CRSGraphTitleView(CReportTextData* title, CReportTextData* subtitle);

    // Measures the block in the items' fonts; the flags tell whether its height and width
    // changed since the last measure.
    void Measure(QPainter& dc, bool& heightChanged, bool& widthChanged);
    void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // The block with its bottom lift pixels above the rectangle's bottom.
    void Draw(QPainter& dc, std::int32_t lift);

    // Runs the title dialog; on OK the title item takes its text and font.
    int EditTitle(CModalDlgManager& manager);

    std::int32_t GetBlockHeight() const { return m_blockHeight; }
    std::int32_t GetBlockWidth() const { return m_blockWidth; }
    std::int32_t GetTitleLineHeight() const { return m_titleLineHeight; }
    const SPixelRect& GetRect() const { return m_rect; }

private:
    CReportTextData* m_title;
    CReportTextData* m_subtitle;
    std::int32_t m_blockHeight = 0;
    std::int32_t m_blockWidth = 0;
    std::int32_t m_titleLineHeight = 0;
    std::int32_t m_titleWidth = 0;
    std::int32_t m_subtitleWidth = 0;
    SPixelRect m_rect;
};
