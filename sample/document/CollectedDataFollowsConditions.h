#pragma once
// Until a run has started on a sample (and for every method), its collected data takes the
// analysis conditions' Po, temperature and free space again: after a read, over what an
// older save left in the collected block, and when the isotherm page opens, after the
// conditions were changed in the session. A sample a run has started on keeps what its run
// used, and so does a sample whose data are entered by hand.

class CGasAdsSample;

void FollowAnalysisConditionsUntilARun(CGasAdsSample& sample);
