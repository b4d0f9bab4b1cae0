#pragma once
// The list of open report frames, in the order they were opened: a frame enters it when it
// is created and leaves it when it is destroyed. The main window's "close all report
// windows" command reads it.

#include <vector>

class CReportFrame;

// Null and a frame already listed are ignored.
void AddReportFrame(CReportFrame* frame);
void RemoveReportFrame(CReportFrame* frame);
std::vector<CReportFrame*> GetReportFrames();
