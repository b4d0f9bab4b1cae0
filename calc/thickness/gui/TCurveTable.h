#pragma once
// CTCurveTable: the grid of a user thickness curve, one row per (P/Po, t) point in the
// stored order; it holds no copy of the points: the grid is rebuilt from the equation
// and every change goes to the equation at once, then marks the document modified and
// tells the owner of the table editor. It reads and writes the curve as a "*.THK" file
// (calc/thickness/ThicknessCurveFile.h): values in stored units both ways, and a file
// is replaced whole or not at all.
//
// A table never shows less than one row: an empty curve gets the point (1e-9, 0.001).
// Relative pressures and thicknesses rise from row to row: an edited value must lie
// between its neighbours (the first row down to 1e-9 and 0.001, the last row's
// pressure up to 1.0 included, every thickness below 100 Å).

#include "core/text/Str.h"
#include "ui/fields/grid/VXGridSubEditor.h"

class CTCurveFileEditor;
class UserDefinedEquation;

class CTCurveTable : public CVXGridSubEditor {
public:
    static constexpr double kFirstPressure = 1e-9;
    static constexpr double kFirstThickness = 0.001;

    explicit CTCurveTable(CTCurveFileEditor* editor);
    ~CTCurveTable() override;

    // Rebuilds the grid from the equation's points.
    void LoadGrid();
    // Minimum one row, the two columns, then the rows.
    void InitColumns();

    bool ValidateCell(int row, int col, const CStr& text) override;
    void StoreCell(int row, int col, const CStr& text) override;
    // A point halfway between the focus row's point and the one before it (or the first
    // point's minimum); refused when the row's values are at the minimum.
    bool InsertRow(int row) override;
    // Refused at one row.
    bool DeleteRow(int row) override;
    // Back to the single default point.
    void ClearAll() override;
    // The points extended by their last step (the single point doubled).
    bool AppendRow() override;

    // Asks for a "*.THK" file and loads it (false when cancelled or unreadable).
    bool LoadFile();
    // Asks for a "*.THK" file name and saves the curve (false when cancelled or unwritten).
    bool SaveFile();
    // The same without asking: the path given. A file that cannot be read or written is
    // reported with its path (warning 5593) and changes nothing.
    bool LoadFromPath(const CStr& path);
    bool SaveToPath(const CStr& path);

    // Marks the document modified, tells the table editor's owner and redraws.
    void OnTableChanged();

    UserDefinedEquation& GetEquation() const;

private:
    void Reload() override { LoadGrid(); }
    void InitGrid() override { InitColumns(); }
    void PutRow(int row);
    double PointValue(int row, int col) const;
    bool ChooseFile(bool save, CStr& path);

    CTCurveFileEditor* m_editor;
};
