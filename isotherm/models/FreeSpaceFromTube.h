#pragma once
// Free spaces computed from the volumes of a sample tube (the part in the bath
// and the part at ambient temperature) or from the blank tube's cold free
// space, less the sample's volume. Volumes in cm3, temperatures in K; the
// ambient part is always reduced from 298 K.

// The sample's volume from mass (g) and density (g/cm3); 0 without a density.
double SampleVolume(double mass, double density);

struct STubeFreeSpaces {
    double warm = 0.0;
    double cold = 0.0;
};

// Free spaces of a tube whose bath part (coldZone) holds a sample of volume
// sampleVolume, at bath temperature t. False, and nothing computed, when t is
// not above 0: the cold zone then has no defined free space.
bool TubeVolumeFreeSpaces(double coldZone, double ambientZone, double sampleVolume, double t,
                          STubeFreeSpaces& out);

// Free spaces of the empty tube, the reference of the quasi-equilibrium
// reduction; false, and nothing computed, when t is not above 0.
bool EmptyTubeFreeSpaces(double coldZone, double ambientZone, double t, STubeFreeSpaces& out);

// The cold free space of the blank tube less the sample's volume reduced at the
// bath temperature t; the blank value itself when the density or t is not above 0.
double ColdFreeSpaceFromBlank(double blankCold, double mass, double density, double t);
