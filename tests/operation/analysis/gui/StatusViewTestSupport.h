#pragma once
// A frame in an MDI area to host status views offscreen, and a view that notes the texts
// it draws with their cells.

#include <QMdiArea>
#include <QRect>
#include <string>
#include <vector>

#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXViewFrame.h"

namespace statusviews {

class HostFrame : public CVXViewFrame {
public:
    bool CreateViews() override { return true; }
};

struct DrawnText {
    QRect cell;
    std::string text;
};

// Hosts views in one frame of an MDI area that outlives them.
class Host {
public:
    Host() {
        testgui::EnsureDialogFonts();
        SetViewFrameMdiArea(&area);
        frame = new HostFrame;
        frame->CreateFrame(QRect(0, 0, 900, 700));
    }
    ~Host() { SetViewFrameMdiArea(nullptr); }

    QMdiArea area;
    HostFrame* frame = nullptr;
};

inline std::string Text(const CStr& text) { return ToQString(text).toStdString(); }
inline std::string Text(unsigned id) { return Text(CStr(id)); }

// View adds a log of every text drawn in the last paint.
template <class View>
class Recording : public View {
public:
    using View::View;
    void DrawText(QPainter& painter, const QRect& cell, const CStr& text, int flags) const override {
        drawn.push_back({cell, Text(text)});
        View::DrawText(painter, cell, text, flags);
    }
    // Paints the view into an image and answers the texts drawn.
    std::vector<DrawnText> Paint() {
        drawn.clear();
        image = this->grab().toImage();
        return drawn;
    }
    bool Drew(const std::string& text) const {
        for (const auto& entry : drawn)
            if (entry.text == text) return true;
        return false;
    }
    const DrawnText* Find(const std::string& text) const {
        for (const auto& entry : drawn)
            if (entry.text == text) return &entry;
        return nullptr;
    }
    mutable std::vector<DrawnText> drawn;
    QImage image;
};

}  // namespace statusviews
