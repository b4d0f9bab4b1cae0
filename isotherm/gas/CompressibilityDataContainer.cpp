/*
 * Copies, resets and stores a gas property table together with its correction switch, reading into
 * temporaries so that a failed read leaves the object unchanged.
 */
#include "isotherm/gas/CompressibilityDataContainer.h"

#include <istream>
#include <ostream>
#include <utility>

#include "core/io/BinaryIO.h"

CCompressibilityDataContainer::CCompressibilityDataContainer(const CCompressibilityDataContainer& other)
    : CDataContainer(other), table(other.table), useFSCorrection(other.useFSCorrection)
{
}

CCompressibilityDataContainer& CCompressibilityDataContainer::operator=(const CCompressibilityDataContainer& other)
{
    if (this != &other) {
        CDataContainer::operator=(other);
        table = other.table;
        useFSCorrection = other.useFSCorrection;
    }
    return *this;
}

CCompressibilityDataContainer::~CCompressibilityDataContainer() = default;

void CCompressibilityDataContainer::SetDefaults()
{
    table = CGasCompressibilityTable();
    useFSCorrection = 0;
}

std::size_t CCompressibilityDataContainer::GetStoredSize() const
{
    // The 3 is one version byte plus the two bytes of the switch.
    return table.GetStoredSize() + 3;
}

std::uint16_t CCompressibilityDataContainer::ReadBody(std::istream& in)
{
    CGasCompressibilityTable read;
    std::uint16_t flag = 0;
    if (!read.ReadBinary(in) || !ReadLE(in, flag))
        return 0;
    table = std::move(read);
    useFSCorrection = flag;
    return StreamOk(in);
}

std::uint16_t CCompressibilityDataContainer::WriteBody(std::ostream& out) const
{
    // The order must match ReadBody: the switch has no marker and is found only by following the
    // table.
    table.WriteBinary(out);
    WriteLE(out, useFSCorrection);
    return StreamOk(out);
}
