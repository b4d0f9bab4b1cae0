#pragma once
// The rich-edit control of report text items: keyboard formatting (Ctrl with B, I, U, E, L,
// R, F, the numeric-pad plus and minus), the context menu 207, an optional height kept
// fitted to the text, formatting of the whole text, and the text exchanged with its owner as
// RTF. Text the program sets raises no change; the user's edits and size changes reach the
// owner with the control's id, so one owner can tell its controls apart.

#include <QTextEdit>
#include <cstdint>
#include <string>

class QRect;
struct SCharFormat;

namespace platform {
class ICommandHandler;
}

// What the control tells its owner.
class IRptRichEditOwner {
public:
    virtual ~IRptRichEditOwner() = default;
    virtual void OnRichEditTextChanged(const std::string& rtf, std::uintptr_t controlId) = 0;
    virtual void OnRichEditSizeChanged(int width, int height, std::uintptr_t controlId) = 0;
};

class CRptRichEditCtrl : public QTextEdit {
public:
    static constexpr unsigned int kContextMenu = 207;
    static constexpr int kDefaultHeightTwips = 144;
    static constexpr int kHeightStepTwips = 72;
    // Automatic-scrolling options.
    static constexpr std::uint32_t kAutoVScroll = 0x40;
    static constexpr std::uint32_t kAutoHScroll = 0x80;
    enum class EAlign { Left, Center, Right };

    CRptRichEditCtrl();
    ~CRptRichEditCtrl() override;

    // A visible child with tab stop, several lines and vertical automatic scrolling.
    bool Create(const QRect& rect, QWidget* parent);

    void SetOwner(IRptRichEditOwner* owner) { m_owner = owner; }
    // Where the context menu's commands go (the item window); none: the menu does nothing.
    void SetCommandHandler(platform::ICommandHandler* handler) { m_commandHandler = handler; }
    std::uintptr_t ControlId() const { return reinterpret_cast<std::uintptr_t>(this); }

    void AlignAll(EAlign alignment);
    void SetCharFormatAll(const SCharFormat& format);
    void SetAutoHeight(bool on);
    void SetWholeText(bool on);
    bool IsAutoHeight() const { return (m_flags & kAutoHeightFlag) != 0; }
    bool IsWholeText() const { return (m_flags & kWholeTextFlag) != 0; }
    void SetAutoScroll(Qt::Orientation direction, bool on);
    std::uint32_t GetAutoScrollOptions() const { return m_scrollOptions; }

    std::string GetRtf() const;
    // An empty text sets nothing.
    void SetRtf(const std::string& rtf);
    // The whole text as plain text, set by the program.
    void SetText(const QString& text);

    // Resizes the control to its width and the height its lines need; returns that height.
    int FitHeight();
    // The height the lines need (0 for an empty control).
    int FittedHeight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tracks the context menu at a point of the viewport.
    void ShowContextMenu(const QPoint& at);

private:
    static constexpr std::uint8_t kWholeTextFlag = 0x01;
    static constexpr std::uint8_t kAutoHeightFlag = 0x02;

    bool RunCtrlKey(QKeyEvent* event);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void ChangeHeight(int twips);
    void ChooseFont();
    void OnTextChanged();

    std::uint8_t m_flags = 0;
    std::uint32_t m_scrollOptions = kAutoVScroll;
    int m_verticalOffset = 0;
    int m_horizontalOffset = 0;
    bool m_settingText = false;
    IRptRichEditOwner* m_owner = nullptr;
    platform::ICommandHandler* m_commandHandler = nullptr;
};
