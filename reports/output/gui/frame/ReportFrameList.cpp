#include "reports/output/gui/frame/ReportFrameList.h"

#include <algorithm>

namespace {

std::vector<CReportFrame*>& Frames()
{
    static std::vector<CReportFrame*> frames;
    return frames;
}

}  // namespace

void AddReportFrame(CReportFrame* frame)
{
    std::vector<CReportFrame*>& frames = Frames();
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
        frames.push_back(frame);
}

void RemoveReportFrame(CReportFrame* frame)
{
    std::erase(Frames(), frame);
}

std::vector<CReportFrame*> GetReportFrames()
{
    return Frames();
}
