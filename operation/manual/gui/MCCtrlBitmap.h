#pragma once
// CMCCtrlBitmap: a schematic widget drawn from one frame of a picture strip: the state
// frames side by side, then an optional mask frame filled with the widget's colour, then
// overlay frames; a focusable widget's strip has a second row with its focused picture.
// Pictures are shared by every widget through one program-wide cache with a 16-bit
// reference count per picture id, and the widgets compose their frames in one shared
// scratch context that goes with the last bitmap widget.
//
// A prototype and every widget it placed form a ring, so that a view can find a placed
// widget by its index (FindByIndex).

#include <array>
#include <cstdint>

#include "operation/manual/gui/MCControl.h"
#include "ui/frames/ColorRef.h"

class QImage;

class CMCCtrlBitmap : public CMCControl {
public:
    static constexpr std::uint16_t kNoIndex = 0xFFFF;
    static constexpr COLORREF kGreen = 0x00C000;
    static constexpr COLORREF kLightYellow = 0x80FFFF;
    static constexpr COLORREF kWhite = 0xFFFFFF;

    CMCCtrlBitmap(std::uint16_t pictureId, std::uint16_t frameCount, bool focusable, std::int16_t menuId,
                  std::int16_t cursorId, bool hasMaskFrame, std::uint32_t overlayCount);
    ~CMCCtrlBitmap() override;

    // The first widget of the ring after this one whose index equals the index; this
    // widget itself when none does.
    virtual CMCCtrlBitmap* FindByIndex(std::uint16_t index);
    virtual void SetColour(COLORREF colour);
    virtual COLORREF GetColour() const;
    virtual bool IsOverlayActive(std::uint32_t overlay) const;
    virtual COLORREF GetOverlayColour(std::uint32_t overlay) const;

    bool DrawsOwnFocus() const override;
    void Draw(QPainter& painter) override;
    void DrawMask(QPainter& painter) override;
    char GetChar() const override;
    bool TakesParameter() const override;
    CMCControl* Clone(QPoint position, char parameter) override;

    // Replaces the picture: the old id's reference goes, the new id's is added.
    void SetPicture(std::uint16_t pictureId);
    std::uint16_t GetPictureId() const { return pictureId; }
    std::uint16_t GetState() const { return state; }
    void SetState(std::uint16_t value) { state = value; }
    std::uint16_t GetIndex() const { return index; }
    void SetChar(char value) { character = value; }
    // The parameter characters of states 0 to 7 (a tile's state from its parameter).
    void SetStateChars(const char* chars);
    void SetTakesIndex(bool on) { takesIndex = on ? 1 : 0; }

    // The index a parameter character stands for: '0'-'9' 0-9, letters 10-35, else none.
    static std::uint16_t IndexOf(char parameter);
    // The cache's reference count of a picture id; 0 when it has no entry.
    static int PictureReferences(std::uint16_t pictureId);
    // Whether the shared scratch context exists (made at the first drawing).
    static bool HasScratchContext();

protected:
    // Gives a clone the position, and its index or state from the parameter; links a clone
    // that takes an index into this prototype's ring.
    void PlaceClone(CMCCtrlBitmap* clone, QPoint position, char parameter);
    // The picture's frame size (without a picture: 0 by 0); sets an unset size from it.
    QSize FrameSize(const QImage& picture);

    std::uint16_t pictureId;
    std::uint16_t state = 0;
    std::uint16_t frameCount;
    std::int16_t hasMaskFrame;
    COLORREF colour = kWhite;
    char character = 0;
    std::uint32_t overlayCount;
    CMCCtrlBitmap* ringNext;
    CMCCtrlBitmap* ringPrev;
    std::uint16_t index = kNoIndex;
    std::int16_t takesIndex = 0;
    std::int16_t takesState = 0;
    std::array<char, 8> stateChars{};
};
