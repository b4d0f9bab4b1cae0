#pragma once
// CReportTextWin: the window of a text item on a report page. A rich-edit control that
// shows the item's text in its font, alignment and options; the user's edits go back
// into the item as RTF without telling the views. Its context menu aligns, changes the
// font and copies; on paper it draws on its own segment's page only; the text export
// gets its display lines.

#include <cstdint>

#include "platform/gui/CommandRouter.h"
#include "reports/output/gui/controls/RptRichEditCtrl.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTextNotify.h"

class CReportTextData;

class CReportTextWin : public CRptRichEditCtrl,
                       public CReportTextNotify,
                       public CReportDataItemViewBase,
                       private IRptRichEditOwner,
                       private platform::ICommandHandler {
public:
    static constexpr unsigned kAlignLeftCommand = 34009;
    static constexpr unsigned kAlignCenterCommand = 34010;
    static constexpr unsigned kAlignRightCommand = 34011;
    static constexpr unsigned kFontCommand = 34012;
    static constexpr unsigned kCopyCommand = 34013;

    CReportTextWin();
    ~CReportTextWin() override;

    void OnUpdate(std::uint32_t hint) override;
    void MoveAndSizeWindow() override;
    void MoveWindowToItem() override;
    void SizeWindowToItem() override;
    void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) override;
    // The item takes the height of the text (the views are not told).
    void FitToContents() override;
    void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) override;
    // CR LF, every display line that has text without its line break, CR LF.
    void WriteText(std::wostream& out) override;

    void LoadText() override;
    void ApplyFont() override;
    void ApplyAlignment() override;
    void ApplyOptions() override;

    // The control's content into the item as RTF.
    void SaveText();
    // Copies the selection.
    void Copy();
    // The context menu's commands; true when handled.
    bool OnCommand(unsigned commandId, platform::CommandSource source) override;

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnRichEditTextChanged(const std::string& rtf, std::uintptr_t controlId) override;
    void OnRichEditSizeChanged(int width, int height, std::uintptr_t controlId) override {}
    CReportTextData* TextItem() const;
    // LoadText, ApplyAlignment, ApplyFont and ApplyOptions, when there is an item.
    void ApplyItem();
    // Copies everything when nothing is selected, leaving nothing selected.
    void CopyAllOrSelection();

    bool m_created = false;
    bool m_loadedOnCreation = false;
};
