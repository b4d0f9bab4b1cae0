/*
 * Tries out a stored record by reading it into a temporary container with the same version and
 * body, then throws the result away. The stream is left wherever the read ends, so a caller that
 * wants to read the record again must reposition it.
 */
#include "operation/degas/DegasBase.h"

#include <istream>
#include <ostream>

#include "core/data/DataContainer.h"
#include "operation/degas/DegasSampleArray.h"

bool CDegasBase::TakesStoredRecord(std::istream& stored)
{
    // The system's version and body; no file manager: no sample's file is reopened.
    class CStoredRecord : public CDataContainer {
    public:
        std::uint8_t GetVersion() const override { return kRecordVersion; }
        void SetDefaults() override { m_samples.SetDefaults(); }
        // The extra byte is the version in front of the samples.
        std::size_t GetStoredSize() const override { return m_samples.GetStoredSize() + 1; }
        std::uint16_t ReadBody(std::istream& in) override { return m_samples.Read(in); }
        std::uint16_t WriteBody(std::ostream&) const override { return 0; }

    private:
        CDegasSampleArray m_samples{nullptr, nullptr};
    } record;
    return record.Read(stored) != 0;
}
