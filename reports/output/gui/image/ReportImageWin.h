#pragma once
// CReportImageWin: the window of a picture item. It stretches the item's bitmap into its
// rectangle, or plays the picture file the item names (shared through the metafile cache)
// on screen and on the printed page; a right click or Shift+F10 chooses another picture.

#include <QWidget>
#include <cstdint>

#include "core/text/Str.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"

class CReportImageData;

class CReportImageWin : public QWidget, public CReportDataItemViewBase {
public:
    CReportImageWin();
    ~CReportImageWin() override;

    void OnUpdate(std::uint32_t hint) override;
    void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) override;
    void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) override;
    // A picture has no text.
    void WriteText(std::wostream& out) override {}

    // Draws the picture stretched into the rectangle (right and bottom exclusive).
    void DrawImage(QPainter& dc, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // Lets the user choose another picture file for the item.
    void ChoosePicture();

    CReportImageData* GetImage() const;
    bool HoldsMetafile() const { return m_metafileHeld != 0; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ReleaseMetafile();

    std::uint8_t m_metafileHeld = 0;
    CStr m_metafilePath;
    std::int32_t m_clientWidth = 0;
    std::int32_t m_clientHeight = 0;
};
