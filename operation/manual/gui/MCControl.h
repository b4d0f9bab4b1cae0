#pragma once
// CMCControl: one widget of a manual-control schematic (a tubing tile, a valve, a servo
// valve, an elevator, a heater or a text box). It knows its place and size in view pixels,
// whether it can take the focus, its context menu and cursor, and how it draws itself.
// Each kind serves twice: as a prototype that claims a schematic character and, through
// Clone, as the widget placed at that character's cell.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>
#include <cstdint>

class CManualControlViewBase;
class QMenu;
class QPainter;

class CMCControl {
public:
    CMCControl(bool focusable, std::int16_t menuId, std::int16_t cursorId);
    virtual ~CMCControl();
    CMCControl(const CMCControl&) = delete;
    CMCControl& operator=(const CMCControl&) = delete;

    virtual int GetMenuId() const;
    // Greys or removes items of the loaded context menu; nothing here.
    virtual void PrepareMenu(QMenu& menu);
    virtual int GetCursorId() const;
    // Inside the rectangle from the position to position + size, right and bottom excluded.
    virtual bool HitTest(QPoint point) const;
    virtual bool DrawsOwnFocus() const;
    virtual QPoint GetPosition() const;
    virtual QSize GetSize() const;
    virtual void SetPosition(QPoint position);
    virtual void SetSize(QSize size);
    // Set and clear the focused appearance; each answers the new flag.
    virtual int Highlight();
    virtual int Unhighlight();
    // A key (Qt key code) with the modifiers held.
    virtual void OnKey(int key, Qt::KeyboardModifiers modifiers);
    // Double-click or Space on the focused widget.
    virtual void Activate(CManualControlViewBase* view);
    virtual void OnMenuCommand(int commandId, CManualControlViewBase* view);
    virtual void Draw(QPainter& painter);
    virtual void DrawMask(QPainter& painter);
    virtual void DrawHidden(QPainter& painter);
    // The schematic character a prototype claims; 0 for none.
    virtual char GetChar() const;
    // Whether the character after the widget's in a row is its parameter.
    virtual bool TakesParameter() const;
    // A new widget of this kind at the position; none here.
    virtual CMCControl* Clone(QPoint position, char parameter);

    bool IsFocusable() const { return focusable != 0; }
    bool IsHighlighted() const { return highlighted != 0; }
    bool IsVisible() const { return visible != 0; }
    void SetVisible(bool on) { visible = on ? 1 : 0; }
    bool IsEnabled() const { return enabled != 0; }
    void SetEnabled(bool on) { enabled = on ? 1 : 0; }
    QRect GetRect() const;

protected:
    std::int16_t menuId;
    std::int16_t cursorId;
    std::int16_t focusable;
    std::int16_t highlighted = 0;
    std::int16_t visible = 1;
    std::int16_t enabled = 0;
    QPoint position{0, 0};
    QSize size{0, 0};
};
