#pragma once
// A small item window for the page tests, standing in for the text, header and picture
// windows: it records the hints it handles and the pages it draws, and writes its name
// as its text.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "reports/output/gui/pages/ItemViewFactory.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"

class CTestItemWin : public QWidget, public CReportDataItemViewBase {
public:
    void OnUpdate(std::uint32_t hint) override
    {
        if (QueueIfHeld(hint))
            return;
        handled.push_back(hint);
        HandleRectHint(hint);
    }
    void CreateItemWindow(CReportDataItemBase*, QWidget* parent) override
    {
        setParent(ClientOf(parent));
        SetItemWindow(this);
        MoveAndSizeWindow();
        show();
    }
    void DrawPage(SPixelRect& out, QPainter&, std::int32_t page) override
    {
        out = GetPageSegmentRect(page);
        if (onDraw)
            onDraw();
        if (HasPageSegment(page))
            drawnPages.push_back(page);
    }
    // onWriteText runs after the name is written, as a table's copy lets events run.
    void WriteText(std::wostream& out) override
    {
        out << GetName();
        if (onWriteText)
            onWriteText();
    }

    std::vector<std::uint32_t> handled;
    std::vector<std::int32_t> drawnPages;
    std::function<void()> onDraw;
    std::function<void()> onWriteText;

protected:
    bool event(QEvent* e) override { return PreWindowProc(this, e) || QWidget::event(e); }
};

// Makes test windows for every kind while alive.
struct TestViewsInstalled {
    TestViewsInstalled()
    {
        ItemViewMakerSeam() = [](std::uint32_t) -> CReportDataItemViewBase* { return new CTestItemWin(); };
    }
    ~TestViewsInstalled() { ItemViewMakerSeam() = {}; }
};

// A painting surface of dpi dots per inch, standing in for a printer.
inline QImage DeviceAt(int dpi)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}
