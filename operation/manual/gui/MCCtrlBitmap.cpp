/*
 * Draws schematic widgets from pictures that hold their frames side by side. Widgets with the same
 * picture id share one cached image, counted by reference and loaded at the first drawing, and all
 * of them compose in one scratch image that goes with the last widget. Clone turns a prototype
 * into a placed widget, and PlaceClone reads the parameter character as an index, a state or both.
 * Indexed clones are linked with their prototype in a ring, which FindByIndex searches.
 */
#include "operation/manual/gui/MCCtrlBitmap.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "operation/manual/gui/SchematicPictures.h"

namespace {

struct SCacheEntry {
    std::unique_ptr<QImage> picture;  // loaded at the first lookup
    std::uint16_t references = 0;
};

std::map<std::uint16_t, SCacheEntry>& Cache()
{
    static std::map<std::uint16_t, SCacheEntry> cache;
    return cache;
}

int& LivingBitmaps()
{
    static int count = 0;
    return count;
}

// The scratch image every bitmap widget composes its frame in.
std::unique_ptr<QImage>& Scratch()
{
    static std::unique_ptr<QImage> scratch;
    return scratch;
}

void AddReference(std::uint16_t id)
{
    // Only the count is kept here; the index operator makes the entry, and the picture waits for
    // LookUp.
    SCacheEntry& entry = Cache()[id];
    ++entry.references;
}

void RemoveReference(std::uint16_t id)
{
    auto found = Cache().find(id);
    if (found == Cache().end()) return;
    // Erasing the entry frees the picture, so a pointer from LookUp is valid only while some
    // widget still holds a reference.
    if (--found->second.references == 0) Cache().erase(found);
}

const QImage* LookUp(std::uint16_t id)
{
    auto found = Cache().find(id);
    if (found == Cache().end()) return nullptr;
    // A picture that failed to load stays cached as a null image, so it isn't loaded again at each
    // drawing; callers get null.
    if (!found->second.picture) found->second.picture = std::make_unique<QImage>(LoadSchematicPicture(id));
    return found->second.picture->isNull() ? nullptr : found->second.picture.get();
}

}  // namespace

CMCCtrlBitmap::CMCCtrlBitmap(std::uint16_t pictureId, std::uint16_t frameCount, bool focusable, std::int16_t menuId,
                             std::int16_t cursorId, bool hasMaskFrame, std::uint32_t overlayCount)
    : CMCControl(focusable, menuId, cursorId), pictureId(pictureId), frameCount(frameCount),
      hasMaskFrame(hasMaskFrame ? 1 : 0), overlayCount(overlayCount), ringNext(this), ringPrev(this)
{
    AddReference(pictureId);
    ++LivingBitmaps();
}

CMCCtrlBitmap::~CMCCtrlBitmap()
{
    // Closes the ring around this widget. For a widget alone in its ring both lines write its own
    // links and change nothing.
    ringPrev->ringNext = ringNext;
    ringNext->ringPrev = ringPrev;
    RemoveReference(pictureId);
    if (--LivingBitmaps() == 0) Scratch().reset();
}

CMCCtrlBitmap* CMCCtrlBitmap::FindByIndex(std::uint16_t wanted)
{
    for (CMCCtrlBitmap* widget = ringNext; widget != this; widget = widget->ringNext)
        if (widget->index == wanted) return widget;
    // When no other widget matches, the answer is this widget itself and not null, whatever its
    // own index is.
    return this;
}

void CMCCtrlBitmap::SetColour(COLORREF value) { colour = value; }
COLORREF CMCCtrlBitmap::GetColour() const { return colour; }
bool CMCCtrlBitmap::IsOverlayActive(std::uint32_t) const { return false; }
COLORREF CMCCtrlBitmap::GetOverlayColour(std::uint32_t) const { return 0; }
bool CMCCtrlBitmap::DrawsOwnFocus() const { return true; }
char CMCCtrlBitmap::GetChar() const { return character; }
bool CMCCtrlBitmap::TakesParameter() const { return takesIndex != 0 || takesState != 0; }

void CMCCtrlBitmap::SetStateChars(const char* chars)
{
    stateChars.fill(0);
    // A null pointer leaves the list empty, and characters beyond the array's size are dropped.
    for (std::size_t i = 0; chars && chars[i] && i < stateChars.size(); ++i) stateChars[i] = chars[i];
    takesState = stateChars[0] != 0 ? 1 : 0;
}

std::uint16_t CMCCtrlBitmap::IndexOf(char parameter)
{
    if (parameter >= '0' && parameter <= '9') return static_cast<std::uint16_t>(parameter - '0');
    // Both letter cases continue after the digits, so 'b' and 'B' give 11 and 'z' gives 35.
    if (parameter >= 'a' && parameter <= 'z') return static_cast<std::uint16_t>(parameter - 'a' + 10);
    if (parameter >= 'A' && parameter <= 'Z') return static_cast<std::uint16_t>(parameter - 'A' + 10);
    return kNoIndex;
}

int CMCCtrlBitmap::PictureReferences(std::uint16_t id)
{
    auto found = Cache().find(id);
    return found == Cache().end() ? 0 : found->second.references;
}

bool CMCCtrlBitmap::HasScratchContext() { return Scratch() != nullptr; }

CMCControl* CMCCtrlBitmap::Clone(QPoint where, char parameter)
{
    // The clone can take the focus only if the prototype is visible as well as focusable. The
    // caller receives a plain pointer and has to own it.
    auto* clone = new CMCCtrlBitmap(pictureId, frameCount, IsFocusable() && IsVisible(), menuId, cursorId,
                                    hasMaskFrame != 0, overlayCount);
    clone->character = character;
    clone->stateChars = stateChars;
    PlaceClone(clone, where, parameter);
    return clone;
}

void CMCCtrlBitmap::PlaceClone(CMCCtrlBitmap* clone, QPoint where, char parameter)
{
    clone->SetPosition(where);
    if (takesIndex) {
        clone->index = IndexOf(parameter);
        clone->takesIndex = 1;
        // Just before the prototype: the ring then meets the placed widgets in placing order.
        clone->ringNext = this;
        clone->ringPrev = ringPrev;
        ringPrev->ringNext = clone;
        ringPrev = clone;
    }
    if (takesState) {
        clone->state = 0;
        for (std::size_t i = 0; i < stateChars.size() && stateChars[i]; ++i)
            if (stateChars[i] == parameter) {
                // The state is the parameter's place in the list: with the characters "oc", 'c'
                // gives 1. A character not in the list leaves state 0.
                clone->state = static_cast<std::uint16_t>(i);
                break;
            }
    }
}

void CMCCtrlBitmap::SetPicture(std::uint16_t id)
{
    // If this was the last reference, the old picture is freed, even when the new id is the same;
    // it is then loaded again at the next lookup.
    RemoveReference(pictureId);
    pictureId = id;
    AddReference(pictureId);
}

QSize CMCCtrlBitmap::FrameSize(const QImage& picture)
{
    const int columns = frameCount + (hasMaskFrame ? 1 : 0) + static_cast<int>(overlayCount);
    // The columns are the states, the mask and the overlays; a focusable widget has a second row
    // for the focused look. A 32 x 16 picture with two states, a mask and one overlay gives frames
    // of 8 x 8.
    const QSize frame(columns > 0 ? picture.width() / columns : 0, picture.height() / (focusable + 1));
    // A size that was set earlier is kept. Without one, the base hit test finds nothing until the
    // first drawing fills it in here.
    if (size.width() + size.height() == 0) size = frame;
    return frame;
}

void CMCCtrlBitmap::Draw(QPainter& painter)
{
    const QImage* picture = LookUp(pictureId);
    if (!picture) return;
    const QSize frame = FrameSize(*picture);
    if (frame.isEmpty()) return;
    if (!Scratch()) Scratch() = std::make_unique<QImage>(8, 8, QImage::Format_ARGB32_Premultiplied);
    QImage& scratch = *Scratch();
    // The scratch image only grows, and in each direction separately: 8 x 8 meeting a frame of 16
    // x 4 becomes 16 x 8.
    if (scratch.width() < frame.width() || scratch.height() < frame.height())
        scratch = QImage(frame.expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
    // The second row is used only if the picture has one; otherwise a highlighted widget keeps the
    // first.
    const int row = highlighted && picture->height() >= 2 * frame.height() ? frame.height() : 0;
    const QRect target(QPoint(0, 0), frame);
    const auto source = [&](int column) { return QRect(QPoint(column * frame.width(), row), frame); };
    // The mask follows the last state. Without a mask frame the state picture serves as its own
    // mask.
    const int maskColumn = hasMaskFrame ? frameCount : state;

    // The image is shared, so it still holds the previous widget's frame.
    scratch.fill(Qt::transparent);
    QPainter compose(&scratch);
    // The mask in the widget's colour, then the state picture over it.
    compose.setCompositionMode(QPainter::CompositionMode_Source);
    compose.drawImage(target, *picture, source(maskColumn));
    compose.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn keeps the mask's transparency and replaces its colour.
    compose.fillRect(target, ToQColor(GetColour()));
    if (!hasMaskFrame) {
        compose.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        // Without a mask the colour also fills the transparent parts, so it covers the whole
        // frame.
        compose.fillRect(target, ToQColor(GetColour()));
    }
    compose.setCompositionMode(QPainter::CompositionMode_SourceOver);
    compose.drawImage(target, *picture, source(state));
    for (std::uint32_t t = 0; t < overlayCount; ++t) {
        if (!IsOverlayActive(t)) continue;
        // Tinted in a copy, which leaves the cached picture unchanged for other widgets. Later
        // overlays lie over earlier ones.
        QImage overlay = picture->copy(source(frameCount + (hasMaskFrame ? 1 : 0) + static_cast<int>(t)));
        QPainter tint(&overlay);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(overlay.rect(), ToQColor(GetOverlayColour(t)));
        tint.end();
        compose.drawImage(target, overlay);
    }
    if (focusable) {
        // The whole frame is drawn, so that the focused picture leaves nothing behind.
        compose.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        compose.fillRect(target, painter.background().color());
    }
    compose.end();
    // Only the frame's part is copied, since the scratch image may be larger.
    painter.drawImage(QRect(position, frame), scratch, target);
}

void CMCCtrlBitmap::DrawMask(QPainter& painter)
{
    const QImage* picture = LookUp(pictureId);
    if (!picture) return;
    const QSize frame = FrameSize(*picture);
    if (frame.isEmpty()) return;
    // Taken from the first row even when the widget is highlighted, and copied because the tint
    // overwrites its pixels.
    QImage mask = picture->copy(QRect(QPoint((hasMaskFrame ? frameCount : state) * frame.width(), 0), frame));
    QPainter tint(&mask);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(mask.rect(), ToQColor(GetColour()));
    tint.end();
    painter.drawImage(position, mask);
}
