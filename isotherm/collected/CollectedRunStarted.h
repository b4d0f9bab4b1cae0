#pragma once
// Whether a run has started on a sample's collected data: it has a start time or points.
// Until then its Po, temperature and free space are the analysis conditions' (the run takes
// them again when it starts), and nothing chosen for them on the data's own pages is used.

class CGasAdsCollectedData;

bool HasRunStarted(const CGasAdsCollectedData& data);
