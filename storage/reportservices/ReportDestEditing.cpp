#include "storage/reportservices/ReportDestEditing.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {

// The destination used until the report subsystem installs its own.
class CPlainReportDest : public IReportDestEditing {
public:
    explicit CPlainReportDest(const CFileSpec* file)
    {
        if (file) {
            m_file = *file;
            // A file without name and extension is any report file.
            if (m_file.GetName().IsEmpty() && m_file.GetExtension().IsEmpty())
                m_file.SetFileName(CStr(u"*.rep"));
            else if (m_file.GetExtension().IsEmpty())
                m_file.SetExtension(CStr(u"*.rep"));
        }
    }

    std::unique_ptr<IReportDestEditing> Clone() const override { return std::make_unique<CPlainReportDest>(*this); }
    void Assign(const IReportDestEditing& other) override
    {
        m_destination = other.GetDestination();
        m_file = other.GetFileSpec();
        m_copies = other.GetCopies();
    }
    void SetFilePath(const CStr& path) override { m_file = path; }
    std::uint16_t GetDestination() const override { return m_destination; }
    const CFileSpec& GetFileSpec() const override { return m_file; }
    std::uint16_t GetCopies() const override { return m_copies; }

private:
    std::uint16_t m_destination = kDestinationScreen;
    CFileSpec m_file;
    std::uint16_t m_copies = 1;
};

std::unique_ptr<IReportDestEditing> Make(const CFileSpec* file)
{
    const ReportDestFactory& factory = HookSlot<ReportDestFactory, SReportDestFactoryTag>();
    if (factory) {
        if (std::unique_ptr<IReportDestEditing> made = factory(file))
            return made;
    }
    return std::make_unique<CPlainReportDest>(file);
}

}  // namespace

IReportDestEditing::~IReportDestEditing() = default;

void SetReportDestFactory(ReportDestFactory factory)
{
    HookSlot<ReportDestFactory, SReportDestFactoryTag>() = std::move(factory);
}

bool IsReportDestFactoryInstalled()
{
    return static_cast<bool>(HookSlot<ReportDestFactory, SReportDestFactoryTag>());
}

std::unique_ptr<IReportDestEditing> MakeReportDest()
{
    return Make(nullptr);
}

std::unique_ptr<IReportDestEditing> MakeReportDest(const CFileSpec& file)
{
    return Make(&file);
}
