#pragma once
// A port's sample as the status views show it: the operation channel is told the sample's
// full path, its identifier and whether its analysis conditions are in absolute pressures
// (where p/p° and Po mean nothing); empty texts and 0 without a sample.

class CCommOperation;
class CSampleBase;

void AnnouncePortSample(CCommOperation& operation, int port, const CSampleBase* sample);
