/*
 * Manages the dosing rows and the low-pressure dose, with copying, editing, storage and the checks
 * on the rows. The rows are owned through a fixed array of slots, and the methods keep one rule:
 * slots below RowCount hold a row, the others are empty. Loops over the rows dereference without a
 * null test and depend on it. Reading goes through a copy of the block, so CopySettings has to
 * carry every setting.
 */
#include "conditions/dosing/GasAdsDoseOpt.h"

#include <istream>
#include <ostream>

#include "core/data/ReadWholeOrNothing.h"
#include "core/io/BinaryIO.h"

CGasAdsDoseOpt::CGasAdsDoseOpt(CCoordSubset* owner) : CLinkSubsetOptions(owner)
{
    Reset();
}

CGasAdsDoseOpt::CGasAdsDoseOpt(const CGasAdsDoseOpt& other) : CDataContainer(other), CLinkSubsetOptions(other)
{
    // The rows are held by unique_ptr, which cannot be copied, so each row is duplicated here.
    CopySettings(other);
}

CGasAdsDoseOpt& CGasAdsDoseOpt::operator=(const CGasAdsDoseOpt& other)
{
    // CopySettings clears the rows first, so assigning a block to itself would lose them without
    // this test.
    if (this == &other)
        return *this;
    CDataContainer::operator=(other);
    CLinkSubsetOptions::operator=(other);
    CopySettings(other);
    return *this;
}

CGasAdsDoseOpt::~CGasAdsDoseOpt() = default;

void CGasAdsDoseOpt::CopySettings(const CGasAdsDoseOpt& other)
{
    // Clearing first empties the slots that the other block does not fill: copying two rows over
    // five leaves slots 2 to 4 empty.
    ClearRows();
    for (std::uint16_t index = 0; index < other.RowCount; ++index)
        Rows[index] = std::make_unique<CGasAdsDoseOptEntry>(*other.Rows[index]);
    RowCount = other.RowCount;
    LowPressureDoseOn = other.LowPressureDoseOn;
    LowPressureDoseAmount = other.LowPressureDoseAmount;
    LowPressureDoseLowerLimit = other.LowPressureDoseLowerLimit;
    LowPressureDoseUpperLimit = other.LowPressureDoseUpperLimit;
    SimpleLayoutSwitch1 = other.SimpleLayoutSwitch1;
    SimpleLayoutSwitch2 = other.SimpleLayoutSwitch2;
    SimpleLayoutValue1 = other.SimpleLayoutValue1;
    SimpleLayoutValue2 = other.SimpleLayoutValue2;
    SimpleLayoutValue3 = other.SimpleLayoutValue3;
    SimpleLayoutValue4 = other.SimpleLayoutValue4;
}

int CGasAdsDoseOpt::Reset()
{
    ClearRows();
    ResetLowPressureDose();
    SimpleLayoutSwitch1 = 0;
    SimpleLayoutSwitch2 = 0;
    SimpleLayoutValue1 = 0.01;
    SimpleLayoutValue2 = 25.0;
    SimpleLayoutValue3 = 5.0;
    SimpleLayoutValue4 = 5.0;
    return 0;
}

// Shared by Reset and by ReadBody, which needs these values for records without a low-pressure
// part.
void CGasAdsDoseOpt::ResetLowPressureDose()
{
    LowPressureDoseOn = 0;
    LowPressureDoseAmount = 0.01;
    LowPressureDoseLowerLimit = 0.0;
    LowPressureDoseUpperLimit = 999.0;
}

void CGasAdsDoseOpt::ClearRows()
{
    for (auto& row : Rows)
        row.reset();
    RowCount = 0;
}

void CGasAdsDoseOpt::InsertRow(CGasAdsDoseOptEntry* row, std::uint16_t index)
{
    std::unique_ptr<CGasAdsDoseOptEntry> owned(row);
    if (!owned || RowCount >= kMaxRows || index > RowCount)
        return;
    // Runs from the top down so that no row is overwritten before it has moved. With three rows
    // and index 1, slot 3 takes slot 2, slot 2 takes slot 1, and slot 1 is free for the new row.
    for (std::uint16_t slot = RowCount; slot > index; --slot)
        Rows[slot] = std::move(Rows[slot - 1]);
    Rows[index] = std::move(owned);
    ++RowCount;
}

void CGasAdsDoseOpt::RemoveRow(std::uint16_t index)
{
    if (index >= RowCount)
        return;
    // With four rows and index 1, slot 1 takes slot 2 and slot 2 takes slot 3, then slot 3 is
    // emptied. For the last row the loop does not run and the reset below deletes it.
    for (std::uint16_t slot = index; slot + 1 < RowCount; ++slot)
        Rows[slot] = std::move(Rows[slot + 1]);
    --RowCount;
    Rows[RowCount].reset();
}

std::uint16_t CGasAdsDoseOpt::GetRisingRowCount() const
{
    if (RowCount <= 1)
        return RowCount;
    for (std::uint16_t index = 0; index + 1 < RowCount; ++index) {
        // Equal pressures still count as rising. For 0.1, 0.5, 0.9, 0.4 the first fall is after
        // index 2, so the result is 3.
        if (Rows[index]->Pressure.GetValue() > Rows[index + 1]->Pressure.GetValue())
            return static_cast<std::uint16_t>(index + 1);
    }
    return RowCount;
}

std::size_t CGasAdsDoseOpt::GetStoredSize() const
{
    // 3 is the version byte and the u16 row count; 26 is the i16 switch and three doubles of 8
    // bytes.
    std::size_t size = 3 + 26;
    for (std::uint16_t index = 0; index < RowCount; ++index)
        size += Rows[index]->GetStoredSize();
    return size;
}

std::uint16_t CGasAdsDoseOpt::Read(std::istream& in)
{
    // Read into a copy, so the editor's simple-layout values, which are not stored,
    // stay as they are.
    return ReadWholeOrNothing<EFailedRead::ResetToDefaults>(*this, in, [](CGasAdsDoseOpt& copy, std::istream& s) {
        return copy.CDataContainer::Read(s);
    });
}

std::uint16_t CGasAdsDoseOpt::ReadBody(std::istream& in)
{
    ClearRows();
    std::uint16_t count = 0;
    // The count is checked before the loop because it indexes the fixed array of slots.
    if (!ReadLE(in, count) || count > kMaxRows)
        return 0;
    for (std::uint16_t index = 0; index < count; ++index) {
        Rows[index] = std::make_unique<CGasAdsDoseOptEntry>();
        // RowCount grows with each row made, so slots and count agree even when reading stops at a
        // damaged row.
        RowCount = static_cast<std::uint16_t>(index + 1);
        if (!Rows[index]->Read(in))
            return 0;
    }
    if (GetVersionMember() >= 2) {
        if (!ReadLE(in, LowPressureDoseOn) || !ReadLE(in, LowPressureDoseAmount) ||
            !ReadLE(in, LowPressureDoseLowerLimit) || !ReadLE(in, LowPressureDoseUpperLimit))
            return 0;
    } else {
        // The block being read may already hold other low-pressure values, so they are set back
        // for a version 1 record.
        ResetLowPressureDose();
    }
    return StreamOk(in);
}

std::uint16_t CGasAdsDoseOpt::WriteBody(std::ostream& out) const
{
    WriteLE(out, RowCount);
    for (std::uint16_t index = 0; index < RowCount; ++index)
        Rows[index]->Write(out);
    WriteLE(out, LowPressureDoseOn);
    WriteLE(out, LowPressureDoseAmount);
    WriteLE(out, LowPressureDoseLowerLimit);
    WriteLE(out, LowPressureDoseUpperLimit);
    return StreamOk(out);
}

std::vector<std::uint16_t> CGasAdsDoseOpt::RowsBelowMinimumDose(double sampleMass) const
{
    std::vector<std::uint16_t> rows;
    for (std::uint16_t index = 0; index < RowCount; ++index) {
        const CGasAdsDoseOptEntry& row = *Rows[index];
        // Percentage rows are skipped. An amount of 0.5 with a mass of 0.3 gives 0.15, and the row
        // is listed. The float 0.2 is slightly above the double 0.2, so a product of exactly 0.2
        // is listed as well.
        if (row.IsFixedAmount() && row.DoseAmount.GetValue() * sampleMass < static_cast<double>(kMinimumDose))
            rows.push_back(static_cast<std::uint16_t>(index + 1));
    }
    return rows;
}
