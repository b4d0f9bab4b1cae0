// A stand-in for the REFPROP library with the entry points the program calls.
// Its "fluid files" carry a line "FAKE mw ttrp tc pc z rho" with the molecular
// weight, triple-point and critical temperature (K), critical pressure (kPa),
// the vapour's Z and, when not negative, a fixed vapour density (mol/L). Its
// saturation curve is simple on purpose: p = 10 kPa/K x T on the vapour line and
// 1 kPa/K x T on the sublimation line, with a liquid density of 20 mol/L
// (25 mol/L on the sublimation line), and an error above the critical
// temperature or pressure. Without a fluid set up every call fails with code 1.

#include <cstdio>
#include <cstring>

#include "tests/isotherm/gas/fakerefprop/FakeRefPropLog.h"

namespace {

struct SFluid {
    bool loaded = false;
    double mw = 0, ttrp = 0, tc = 0, pc = 0, z = 1, rho = -1;
};

SFakeRefPropLog g_log;
SFluid g_fluid;

void CopyText(char* target, std::size_t size, const char* text, std::size_t length)
{
    std::size_t n = 0;
    while (n + 1 < size && n < length && text[n] != '\0') {
        target[n] = text[n];
        ++n;
    }
    target[n] = '\0';
}

SFluid ReadFluid(const char* path)
{
    SFluid fluid;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return fluid;
    char line[1024];
    while (std::fgets(line, sizeof line, file)) {
        if (std::sscanf(line, "FAKE %lf %lf %lf %lf %lf %lf", &fluid.mw, &fluid.ttrp, &fluid.tc, &fluid.pc, &fluid.z,
                        &fluid.rho) == 6) {
            fluid.loaded = true;
            break;
        }
    }
    std::fclose(file);
    return fluid;
}

void SetError(int* ierr, char* herr, std::size_t length, int code, const char* text)
{
    *ierr = code;
    CopyText(herr, length, text, length);
}

}  // namespace

extern "C" {

SFakeRefPropLog* FakeRefPropLog()
{
    return &g_log;
}

void SETMODdll(int* nc, char* htype, char* hmix, char* hcomp, int* ierr, char* herr, std::size_t l1, std::size_t l2,
               std::size_t l3, std::size_t l4)
{
    ++g_log.setModCalls;
    g_log.setModComponents = *nc;
    CopyText(g_log.setModTexts[0], sizeof g_log.setModTexts[0], htype, l1);
    CopyText(g_log.setModTexts[1], sizeof g_log.setModTexts[1], hmix, l2);
    CopyText(g_log.setModTexts[2], sizeof g_log.setModTexts[2], hcomp, l3);
    const std::size_t lengths[4] = {l1, l2, l3, l4};
    std::memcpy(g_log.setModLengths, lengths, sizeof lengths);
    SetError(ierr, herr, l4, 0, "");
}

void SETUPdll(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr, char* herr, std::size_t l1, std::size_t l2,
              std::size_t l3, std::size_t l4)
{
    ++g_log.setUpCalls;
    g_log.setUpComponents = *nc;
    CopyText(g_log.fluidPath, sizeof g_log.fluidPath, hfiles, l1);
    CopyText(g_log.mixturePath, sizeof g_log.mixturePath, hfmix, l2);
    CopyText(g_log.reference, sizeof g_log.reference, hrf, l3);
    const std::size_t lengths[4] = {l1, l2, l3, l4};
    std::memcpy(g_log.setUpLengths, lengths, sizeof lengths);
    g_fluid = ReadFluid(g_log.fluidPath);
    if (g_fluid.loaded)
        SetError(ierr, herr, l4, 0, "");
    else
        SetError(ierr, herr, l4, 101, "error in opening file");
}

void INFOdll(int* icomp, double* wmm, double* ttrp, double* tnbpt, double* tc, double* pc, double* dc, double* zc,
             double* acf, double* dip, double* rgas)
{
    ++g_log.infoCalls;
    if (*icomp != 1 || !g_fluid.loaded)
        return;
    *wmm = g_fluid.mw;
    *ttrp = g_fluid.ttrp;
    *tnbpt = 77.0;
    *tc = g_fluid.tc;
    *pc = g_fluid.pc;
    *dc = 11.0;
    *zc = 0.29;
    *acf = 0.04;
    *dip = 0.0;
    *rgas = 8.314462;
}

void SATPdll(double* p, double* x, int* kph, double* t, double* dl, double* dv, double* xliq, double* xvap, int* ierr,
             char* herr, std::size_t length)
{
    ++g_log.satPCalls;
    g_log.lastPhase = *kph;
    g_log.lastComposition = x[0];
    g_log.lastPressure = *p;
    g_log.lastMessageLength = length;
    // The library fills compositions for every component it can hold.
    for (int i = 0; i < 20; ++i)
        xliq[i] = xvap[i] = i == 0 ? 1.0 : 0.0;
    if (!g_fluid.loaded || *p > g_fluid.pc)
        return SetError(ierr, herr, length, 1, "no saturation");
    *t = *kph == 3 ? *p : *p / 10.0;
    *dl = *kph == 3 ? 25.0 : 20.0;
    *dv = 0.5;
    SetError(ierr, herr, length, 0, "");
}

void SATTdll(double* t, double* x, int* kph, double* p, double* dl, double* dv, double* xliq, double* xvap, int* ierr,
             char* herr, std::size_t length)
{
    ++g_log.satTCalls;
    g_log.lastPhase = *kph;
    g_log.lastComposition = x[0];
    g_log.lastTemperature = *t;
    g_log.lastMessageLength = length;
    for (int i = 0; i < 20; ++i)
        xliq[i] = xvap[i] = i == 0 ? 1.0 : 0.0;
    if (!g_fluid.loaded || *t > g_fluid.tc)
        return SetError(ierr, herr, length, 1, "no saturation");
    *p = *kph == 3 ? *t : *t * 10.0;
    *dl = *kph == 3 ? 25.0 : 20.0;
    *dv = 0.5;
    SetError(ierr, herr, length, 0, "");
}

void TPRHOdll(double* t, double* p, double* x, int* kph, int* kguess, double* d, int* ierr, char* herr,
              std::size_t length)
{
    ++g_log.tpRhoCalls;
    g_log.lastPhase = *kph;
    g_log.lastComposition = x[0];
    g_log.lastTemperature = *t;
    g_log.lastPressure = *p;
    g_log.lastGuessFlag = *kguess;
    g_log.lastMessageLength = length;
    if (!g_fluid.loaded)
        return SetError(ierr, herr, length, 1, "no fluid");
    *d = g_fluid.rho >= 0 ? g_fluid.rho : *p / (8.31441 * *t * g_fluid.z);
    SetError(ierr, herr, length, 0, "");
}

}  // extern "C"
