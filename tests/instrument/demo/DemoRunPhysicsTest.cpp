// The simulated analyser's physics of a run: the Po it runs over for each kind of Po, its
// pressures below that Po, the free space it doses into and the dose that holds the
// simulated sample at a pressure, so that the reduction gives back a rising, physical
// isotherm for every Po, bath temperature and adsorptive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <span>
#include <vector>

#include "instrument/demo/DemoRunPhysics.h"
#include "instrument/demo/SimulateOperation.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoFromPsat.h"
#include "scripts/records/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::size_t kGridAt = 12364;

// Saturation pressures at 77 and 77.5 K (Z 1 throughout), without a critical point.
SGasPropertyData BoilingPointData(double at77, double at775) {
    SGasPropertyData d;
    d.pressures.SetSize(2);
    d.pressures[1] = 1000;
    d.temperatures.SetSize(2);
    d.temperatures[0] = 77.0;
    d.temperatures[1] = 77.5;
    d.z.Resize(2, 2, false);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) d.z.At(r, c) = 1;
    for (CNumVector<double>* v : {&d.psat, &d.psub, &d.gamma, &d.vliquid}) v->SetSize(2);
    d.psat[0] = at77;
    d.psat[1] = at775;
    return d;
}

struct SBlock {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(CSimulateOperation::kSetupSize, 0);
    SBlock& Kind(std::uint8_t kind) { bytes[44] = kind; return *this; }
    SBlock& Float(std::size_t at, float value) { StoreLE<float>(bytes.data() + at, value); return *this; }
    SBlock& Word(std::size_t at, std::uint32_t value) { StoreLE<std::uint32_t>(bytes.data() + at, value); return *this; }
    // Mass, entered warm and cold free space.
    SBlock& Sample(float mass, float warm, float cold) { return Float(0, mass).Float(28, warm).Float(32, cold); }
    // Entered Po and bath temperature.
    SBlock& Entered(float po, float bath) { return Kind(1).Float(48, po).Float(52, bath); }
    // A nitrogen-like property grid: Z 1 at 0 mmHg, at 3000 mmHg 0.9 at 80 K and 0.99 at 298 K.
    SBlock& Grid() {
        SGasPropertyData d;
        d.pressures.SetSize(2);
        d.pressures[0] = 0;
        d.pressures[1] = 3000;
        d.temperatures.SetSize(2);
        d.temperatures[0] = 80;
        d.temperatures[1] = 298;
        d.z.Resize(2, 2, false);
        d.z.At(0, 0) = 1;
        d.z.At(0, 1) = 1;
        d.z.At(1, 0) = 0.9;
        d.z.At(1, 1) = 0.99;
        for (CNumVector<double>* v : {&d.psat, &d.psub, &d.gamma, &d.vliquid}) v->SetSize(2);
        CGasCompressibilityTable table;
        table.SetData(d);
        EXPECT_TRUE(table.FillSetupImage(std::span<std::uint8_t>(bytes).subspan(kGridAt)));
        return *this;
    }
    // Nitrogen's property grid around its boiling point, as its shipped property file has it:
    // saturation pressures 728.701878 mmHg at 77 K and 773.075401 at 77.5 K (Z 1 throughout).
    SBlock& NitrogenGrid() {
        CGasCompressibilityTable table;
        table.SetData(BoilingPointData(728.701878, 773.075401));
        EXPECT_TRUE(table.FillSetupImage(std::span<std::uint8_t>(bytes).subspan(kGridAt)));
        return *this;
    }
    // A property grid of two saturation pressures (Z 1 throughout), as nitrogen's shipped
    // property file holds them half a kelvin apart.
    SBlock& SaturationGrid(double t0, double p0, double t1, double p1) {
        SGasPropertyData d = BoilingPointData(p0, p1);
        d.temperatures[0] = t0;
        d.temperatures[1] = t1;
        CGasCompressibilityTable table;
        table.SetData(d);
        EXPECT_TRUE(table.FillSetupImage(std::span<std::uint8_t>(bytes).subspan(kGridAt)));
        return *this;
    }
    CDemoRunPhysics Physics(int port = 0) const { return CDemoRunPhysics(bytes, port); }
};

// A gas's property file around nitrogen's boiling point: saturation pressures at 77 and 77.5 K
// (Z 1 throughout) and its critical point, which the saturation lookups go by.
CGasCompressibilityTable BoilingPointFile(double at77, double at775, double criticalTemperature,
                                          double criticalPressure) {
    SGasPropertyData d = BoilingPointData(at77, at775);
    d.criticalTemperature = criticalTemperature;
    d.criticalPressure = criticalPressure;
    CGasCompressibilityTable table;
    table.SetData(d);
    return table;
}

// What the program's reduction makes of a dose (its compressibility path, without the
// adsorbed phase's own volume): per gram.
double Reduced(const SBlock& block, const CDemoRunPhysics& physics, double dose, double pressure, double warm,
               double cold) {
    CGasCompressibilityTable gas;
    EXPECT_TRUE(gas.ReadSetupImage(std::span<const std::uint8_t>(block.bytes).subspan(kGridAt)));
    return SubtractFreeSpaceGasCompressible(dose, warm, cold, pressure, 298.0, physics.BathTemperature(), gas, 0.0) /
           physics.Mass();
}

}  // namespace

// The sample's isotherm, hand-worked: 25 x 100 x 0.9x / ((1 - 0.9x)(1 + 89.1x)) cm3 STP/g on
// port 0, one more cm3 of monolayer a port; finite at Po, where it stays.
TEST(DemoRunPhysicsTest, TheSampleAdsorbsARisingFiniteQuantity) {
    EXPECT_EQ(CDemoRunPhysics::AdsorbedPerGram(0.0, 0), 0.0);
    EXPECT_NEAR(CDemoRunPhysics::AdsorbedPerGram(0.05, 0), 112.5 / (0.955 * 5.455), 1e-12);
    EXPECT_NEAR(CDemoRunPhysics::AdsorbedPerGram(0.5, 0), 1125.0 / (0.55 * 45.55), 1e-12);
    EXPECT_NEAR(CDemoRunPhysics::AdsorbedPerGram(0.5, 3), 28.0 * 45.0 / (0.55 * 45.55), 1e-12);
    EXPECT_NEAR(CDemoRunPhysics::AdsorbedPerGram(1.0, 0), 2250.0 / (0.1 * 90.1), 1e-9);
    EXPECT_EQ(CDemoRunPhysics::AdsorbedPerGram(1.5, 0), CDemoRunPhysics::AdsorbedPerGram(1.0, 0));
}

// The Po each kind runs over: entered; the adsorptive's saturation pressure at the bath,
// from its table or as the simulated Po tube reads it (on every port alike, 760 mmHg
// without a table); measured once over the sample or with the points.
TEST(DemoRunPhysicsTest, EachKindRunsOverItsOwnPo) {
    EXPECT_EQ(SBlock().Entered(2129.8f, 87.3f).Physics().PoAt(), static_cast<double>(2129.8f));
    EXPECT_EQ(SBlock().Kind(1).Physics().PoAt(), 760.0);

    const CDemoRunPhysics measured = SBlock().Kind(0).Physics(2);
    EXPECT_TRUE(measured.MeasuresPoReadings());
    EXPECT_FALSE(measured.MeasuresPoOverSample());
    EXPECT_EQ(measured.PoReading(), 760.0);
    EXPECT_EQ(measured.PoAt(), 760.0);
    EXPECT_TRUE(SBlock().Kind(4).Physics().MeasuresPoReadings());
    const CDemoRunPhysics overSample = SBlock().Kind(3).Physics(1);
    EXPECT_TRUE(overSample.MeasuresPoOverSample());
    EXPECT_FALSE(overSample.MeasuresPoReadings());
    EXPECT_EQ(overSample.PoAt(), 760.0);

    // Argon of 760 mmHg at 87 K and 1000 at 90 K: a bath of 87 K reads 760, for the kind
    // calculated from the bath temperature and the measured kinds alike; at 90 K the kind
    // calculated from the bath runs over 1000 (its p° transducer, at its full scale there,
    // reads none: see ThePoTransducerReadsNothingAtOrPastItsFullScale).
    // Krypton of 2 mmHg at 76 K and 3 at 78 K (ln Psat linear in 1/T) reads
    // 2 x 1.5^((1/77 - 1/76) / (1/78 - 1/76)) = 2 x 1.5^(39/77) = 2.4559475 mmHg at 77 K,
    // on every port.
    struct Case {
        std::uint8_t kind;
        float psat0, psat1, t0, t1, bath;
        int port;
        double po;
    };
    const Case cases[] = {
        {5, 760.0f, 1000.0f, 87.0f, 90.0f, 87.0f, 0, 760.0},  {5, 760.0f, 1000.0f, 87.0f, 90.0f, 90.0f, 0, 1000.0},
        {0, 760.0f, 1000.0f, 87.0f, 90.0f, 87.0f, 3, 760.0}, {0, 2.0f, 3.0f, 76.0f, 78.0f, 77.0f, 0, 2.4559475},
        {4, 2.0f, 3.0f, 76.0f, 78.0f, 77.0f, 5, 2.4559475}, {3, 2.0f, 3.0f, 76.0f, 78.0f, 77.0f, 2, 2.4559475},
    };
    for (const Case& c : cases) {
        SBlock block;
        block.Kind(c.kind).Float(52, c.bath).Word(12268, 2).Float(12276, c.psat0).Float(12280, c.psat1);
        block.Float(12316, c.t0).Float(12320, c.t1);
        const CDemoRunPhysics physics = block.Physics(c.port);
        EXPECT_NEAR(physics.PoAt(), c.po, 1e-6 * c.po) << int(c.kind) << " " << c.bath;
        EXPECT_NEAR(physics.PoReading(), c.po, 1e-6 * c.po) << int(c.kind) << " " << c.bath;
    }
    SBlock argon90;
    argon90.Kind(5).Float(52, 90.0f).Word(12268, 2).Float(12276, 760.0f).Float(12280, 1000.0f);
    argon90.Float(12316, 87.0f).Float(12320, 90.0f);
    EXPECT_NEAR(argon90.Physics().PoAt(), 1000.0, 1e-3);
}

// The physics keeps what it reads: the block may change or go while it runs, and a block
// shorter than the layout reads as zero past its end (760 mmHg, 77.35 K, one gram).
TEST(DemoRunPhysicsTest, ThePhysicsKeepsWhatItReadsOfItsBlock) {
    SBlock block;
    block.Entered(2129.8f, 87.3f).Sample(0.1f, 16.0f, 45.0f);
    const CDemoRunPhysics physics = block.Physics();
    block.bytes.assign(block.bytes.size(), 0xff);
    block.bytes.clear();
    block.bytes.shrink_to_fit();
    EXPECT_EQ(physics.PoAt(), static_cast<double>(2129.8f));
    EXPECT_EQ(physics.BathTemperature(), static_cast<double>(87.3f));
    EXPECT_EQ(physics.Mass(), static_cast<double>(0.1f));
    // 45 x 380 / 760, ideal (no grid).
    EXPECT_NEAR(physics.FreeSpaceGas(380.0), 22.5, 1e-9);

    const std::vector<std::uint8_t> shortBlock = {0, 0, 0, 0};
    const CDemoRunPhysics fromShort(shortBlock, 0);
    EXPECT_EQ(fromShort.BathTemperature(), 77.35);
    EXPECT_EQ(fromShort.Mass(), 1.0);
    EXPECT_EQ(fromShort.PoAt(), 760.0);
}

// Every pressure stays below the Po of its moment, a target of 1 or more too, and below the
// 1000-Torr transducers' full scale of 1000 mmHg, which reads it.
TEST(DemoRunPhysicsTest, EveryPressureStaysBelowItsPo) {
    for (const std::uint8_t kind : {0, 1, 3, 4, 5}) {
        for (int port = 0; port < 6; ++port) {
            const CDemoRunPhysics physics = SBlock().Kind(kind).Float(48, 2129.8f).Float(52, 87.3f).Physics(port);
            for (const float target : {0.01f, 0.5f, 0.99f, 0.998f, 1.0f, 1.05f}) {
                const float pressure = physics.PressureAt(target);
                EXPECT_LT(pressure, physics.PoAt()) << int(kind) << " " << port << " " << target;
                EXPECT_LT(pressure, 1000.0f) << int(kind) << " " << port << " " << target;
                EXPECT_GT(pressure, 0.0f);
            }
        }
    }
    // Hand-worked: 0.4 of the entered 2129.8 mmHg; 0.5 of it, 1064.9 mmHg, lies past the
    // full scale, and the run holds it at 0.998 x 1000 mmHg.
    EXPECT_FLOAT_EQ(SBlock().Entered(2129.8f, 87.3f).Physics().PressureAt(0.4f), 851.92f);
    EXPECT_FLOAT_EQ(SBlock().Entered(2129.8f, 87.3f).Physics().PressureAt(0.5f), 998.0f);
}

// A Po calculated from the Psat gas: the run reads the Psat gas's saturation pressure at the
// bath, the same on every port and at every moment, and its Po is the adsorptive's
// saturation pressure at the temperature where the Psat gas has that reading, both tables
// read as the program reads them (ln P = a + b / T through their two entries). The Psat
// gas has 660 mmHg at 76 K and 860 at 78 K, the adsorptive 2.0 and 3.0.
TEST(DemoRunPhysicsTest, APoFromThePsatGasFollowsItsReadings) {
    SBlock block;
    block.Kind(2).Float(52, 77.0f);
    for (const std::size_t table : {std::size_t{60}, std::size_t{12268}}) {
        block.Word(table, 2).Float(table + 48, 76.0f).Float(table + 52, 78.0f);
        block.Float(table + 8, table == 60 ? 660.0f : 2.0f).Float(table + 12, table == 60 ? 860.0f : 3.0f);
    }
    const CDemoRunPhysics physics = block.Physics();
    EXPECT_TRUE(physics.MeasuresPoReadings());
    EXPECT_TRUE(physics.ReadsPsatGas());
    // At 77 K: the Psat gas exp(a + b / 77), the adsorptive exp(a' + b' / T) at the T where
    // the Psat gas reads that: 77 K again.
    const double b = std::log(860.0 / 660.0) / (1.0 / 78.0 - 1.0 / 76.0), a = std::log(660.0) - b / 76.0;
    const double b2 = std::log(3.0 / 2.0) / (1.0 / 78.0 - 1.0 / 76.0), a2 = std::log(2.0) - b2 / 76.0;
    EXPECT_NEAR(physics.PoReading(), std::exp(a + b / 77.0), 1e-6);
    EXPECT_NEAR(block.Physics(3).PoReading(), physics.PoReading(), 1e-12);
    EXPECT_NEAR(physics.PoAt(), std::exp(a2 + b2 / 77.0), 1e-6);
    // Without the Psat gas's table the block's Po is its reading.
    EXPECT_EQ(SBlock().Kind(2).Float(48, 770.0f).Physics(2).PoReading(), 770.0);
}

// The program reduces a run with the adsorptive's own saturation relation, its property
// grid, which the block carries: the simulated analyser measures and reckons by it too, not by
// the block's saturation table (here the shipped nitrogen table's 759.833 mmHg at 77.35 K),
// whatever gas law the block asks for. Through the grid's entries, ln P linear in 1/T:
// b = ln(773.075401 / 728.701878) / (1/77.5 - 1/77) = -705.50035 K, so nitrogen has
// 728.701878 x exp(b (1/77.35 - 1/77)) = 759.54781 mmHg at 77.35 K and 755.07992 mmHg at
// 77.3 K. The block holds the bath in single precision (77.349998 K, 77.300003 K): some
// 0.0003 mmHg. A Po calculated from the Psat gas goes by the tables alone (the block holds no
// relation of the Psat gas): the adsorptive's table's 759.833 mmHg at the 77.35 K where the
// Psat gas (660 and 860 mmHg at 76 and 78 K) has its reading, within the 0.01 mmHg of the
// table's fit.
TEST(DemoRunPhysicsTest, TheAdsorptivesSaturationIsThatOfItsPropertyGrid) {
    const struct {
        std::uint8_t kind;
        float bath;
        bool nonideality;
        double po;
    } cases[] = {{0, 77.35f, false, 759.54781}, {5, 77.35f, true, 759.54781}, {4, 77.3f, false, 755.07992},
                 {3, 77.3f, true, 755.07992},   {2, 77.35f, false, 759.833}};
    for (const auto& c : cases) {
        SBlock block;
        block.Kind(c.kind).Float(52, c.bath).Word(12360, c.nonideality ? 1 : 0).Float(12264, 5e-4f);
        block.Word(12268, 2).Float(12276, 742.119f).Float(12280, 759.833f).Float(12316, 77.15f).Float(12320, 77.35f);
        block.Word(60, 2).Float(68, 660.0f).Float(72, 860.0f).Float(108, 76.0f).Float(112, 78.0f);
        block.NitrogenGrid();
        const CDemoRunPhysics physics = block.Physics();
        EXPECT_NEAR(physics.PoAt(), c.po, c.kind == 2 ? 1e-2 : 5e-4) << int(c.kind) << " " << c.bath;
        if (c.kind != 2) {
            EXPECT_NEAR(physics.PoReading(), c.po, 5e-4) << int(c.kind) << " " << c.bath;
        }
    }
    // A grid without saturation pressures leaves the table's.
    SBlock tableOnly;
    tableOnly.Kind(0).Float(52, 77.35f).Word(12268, 2).Float(12276, 742.119f).Float(12280, 759.833f);
    tableOnly.Float(12316, 77.15f).Float(12320, 77.35f).Grid();
    EXPECT_NEAR(tableOnly.Physics().PoReading(), 759.833, 1e-3);
}

// The analyser knows the gas its Psat tube holds, nitrogen, as the program's N2.FPI has it
// (728.701878 mmHg at 77 K, 773.075401 at 77.5 K); Kr.FPI has krypton's 2.44235007 and
// 2.71419316 there. Through ln P linear in 1/T, at the block's bath 77.300003 K (77.3 in single
// precision) nitrogen has 755.08019 mmHg and krypton 2.6024299. The block's nitrogen table (the
// shipped one) has 755.375 mmHg at 77.3 K: the tube reads the relation's 755.08019, not the
// table's, and the bath the program reckons back from it through N2.FPI is the block's, so its
// krypton Po is 2.6024299 as the analyser's; from the table's reading it would reckon 77.30331 K
// and 2.604244. With nitrogen as adsorptive too the Po is the reading itself. A Psat gas that is
// not the tube's (its table far from nitrogen's relation), a block whose grid knows no
// saturation and a run without the tube's gas go by the block's two tables (the adsorptive's:
// krypton's two file entries).
TEST(DemoRunPhysicsTest, APsatTubeOfNitrogenReadsAndReckonsAsTheProgramsPropertyFiles) {
    const CGasCompressibilityTable nitrogen = BoilingPointFile(728.701878, 773.075401, 126.192, 25470.5946);
    const CGasCompressibilityTable krypton = BoilingPointFile(2.44235007, 2.71419316, 209.48, 41440.908);
    const float shipped[10][2] = {{600.193f, 75.4f},  {634.512f, 75.85f}, {674.383f, 76.35f}, {720.42f, 76.9f},
                                  {742.119f, 77.15f}, {759.833f, 77.35f}, {777.867f, 77.55f}, {805.525f, 77.85f},
                                  {853.268f, 78.35f}, {903.122f, 78.85f}};
    const struct {
        const char* name;
        bool kryptonAdsorptive;
        float psatGasScale;  // the block's Psat gas table: the shipped nitrogen one times this
        bool tube;
        double reading;
        double po;
        bool grid = true;
    } cases[] = {
        {"krypton through nitrogen", true, 1.0f, true, 755.08019, 2.6024299},
        {"nitrogen through nitrogen", false, 1.0f, true, 755.08019, 755.08019},
        {"no tube gas", true, 1.0f, false, 755.375, 2.6024299},
        {"a Psat gas not the tube's", true, 0.3f, true, 0.3 * 755.375, 2.6024299},
        {"no grid", true, 1.0f, true, 755.375, 2.6024299, false},
    };
    for (const auto& c : cases) {
        const CGasCompressibilityTable& adsorptive = c.kryptonAdsorptive ? krypton : nitrogen;
        SBlock block;
        block.Kind(2).Float(52, 77.3f).Word(60, 10);
        for (int i = 0; i < 10; ++i)
            block.Float(68 + 4 * i, c.psatGasScale * shipped[i][0]).Float(108 + 4 * i, shipped[i][1]);
        block.Word(12268, 2).Float(12316, 77.0f).Float(12320, 77.5f);
        block.Float(12276, c.kryptonAdsorptive ? 2.44235007f : 728.701878f);
        block.Float(12280, c.kryptonAdsorptive ? 2.71419316f : 773.075401f);
        if (c.grid)
            EXPECT_TRUE(adsorptive.FillSetupImage(std::span<std::uint8_t>(block.bytes).subspan(kGridAt)));
        const CDemoRunPhysics physics(block.bytes, 0, c.tube ? &nitrogen : nullptr);
        // The table's fit within 0.01 mmHg; the relation's to its digits.
        const bool byRelation = c.tube && c.grid && c.psatGasScale == 1.0f;
        EXPECT_NEAR(physics.PoReading(), c.reading, byRelation ? 1e-4 : 1e-2) << c.name;
        EXPECT_NEAR(physics.PoAt(), c.po, 1e-6 * c.po) << c.name;
        if (!byRelation)
            continue;
        // The program's Po from the reading the analyser sends (single precision), through
        // the two gases' property files: the analyser's own, at the block's bath.
        const CPoFromPsat program({static_cast<float>(physics.PoReading())}, {0u}, &nitrogen, &adsorptive, 298.0);
        EXPECT_NEAR(program.GetTemperatureAtTime(0), 77.300003, 1e-5) << c.name;
        EXPECT_NEAR(program.GetPo(), physics.PoAt(), 1e-6 * c.po) << c.name;
    }
    // From the nitrogen table's reading the program would reckon another bath and Po.
    const CPoFromPsat byTable({755.375}, {0u}, &nitrogen, &krypton, 298.0);
    EXPECT_NEAR(byTable.GetTemperatureAtTime(0), 77.30331, 1e-5);
    EXPECT_NEAR(byTable.GetPo(), 2.604244, 1e-6);
}

// An absolute pressure table comes as an entered Po of 1000 mmHg with its targets over
// 1000: the sample condenses at the adsorptive's saturation pressure at the bath (760 mmHg
// at 77.35 K here, the default without a table), and no pressure rises past 0.998 of it.
TEST(DemoRunPhysicsTest, AnAbsoluteTableStaysBelowTheSaturationPressure) {
    SBlock withTable;
    withTable.Entered(1000.0f, 77.35f).Word(12268, 2).Float(12276, 760.0f).Float(12280, 1000.0f);
    withTable.Float(12316, 77.35f).Float(12320, 80.0f);
    for (const SBlock& block : {withTable, SBlock().Entered(1000.0f, 77.35f)}) {
        const CDemoRunPhysics physics = block.Physics();
        EXPECT_TRUE(physics.HasAbsoluteTable());
        EXPECT_EQ(physics.PoAt(), 1000.0);
        EXPECT_NEAR(physics.SamplePoAt(), 760.0, 1e-6);
        EXPECT_FLOAT_EQ(physics.PressureAt(0.5f), 500.0f);
        EXPECT_NEAR(physics.PressureAt(0.99f), 0.998 * 760.0, 1e-3);
    }
    EXPECT_FALSE(SBlock().Entered(2129.8f, 87.3f).Physics().HasAbsoluteTable());
}

// A bath outside the adsorptive's saturation table has its own saturation pressure, read
// along the table's slope (ln P = a + b / T through its end entries), never the table's
// nearer end: nitrogen's 760 mmHg at 77.35 K and 1000 at 80 K give at a 60 K bath
// 760 x exp(b (1/60 - 1/77.35)), b = ln(1000/760) / (1/80 - 1/77.35), about 69 mmHg (the
// block holds 77.35 in single precision); at 90 K about 2400 mmHg. The measured kinds read it, the one from the bath temperature runs
// over it, and the Psat gas reads its own the same way. At 90 K the p° transducer, whose
// full scale is 1000 mmHg, reads its scale's end: the measured kinds read no p° and go by the
// block's (none here: 760 mmHg), while the kind from the bath temperature runs over 2400.
TEST(DemoRunPhysicsTest, ABathOutsideTheTableIsNotReadOffItsEnd) {
    const double t0 = 77.35f;
    const double b = std::log(1000.0 / 760.0) / (1.0 / 80.0 - 1.0 / t0);
    for (const float bath : {60.0f, 90.0f}) {
        const double expected = 760.0 * std::exp(b * (1.0 / bath - 1.0 / t0));
        const bool readable = expected < 1000.0;
        const double read = readable ? expected : 1000.0;
        for (const std::uint8_t kind : {0, 4, 5}) {
            SBlock block;
            block.Kind(kind).Float(52, bath).Word(12268, 2).Float(12276, 760.0f).Float(12280, 1000.0f);
            block.Float(12316, 77.35f).Float(12320, 80.0f);
            const CDemoRunPhysics physics = block.Physics();
            const double po = readable || kind == 5 ? expected : 760.0;
            EXPECT_NEAR(physics.PoReading(), read, 1e-6 * read) << int(kind) << " " << bath;
            EXPECT_NEAR(physics.PoAt(), po, 1e-6 * po) << int(kind) << " " << bath;
            EXPECT_EQ(physics.MeasuresPoReadings(), kind != 5 && readable) << int(kind) << " " << bath;
        }
        SBlock psatGas;
        psatGas.Kind(2).Float(52, bath).Word(60, 2).Float(68, 760.0f).Float(72, 1000.0f);
        psatGas.Float(108, 77.35f).Float(112, 80.0f);
        EXPECT_NEAR(psatGas.Physics().PoReading(), read, 1e-6 * read) << bath;
        EXPECT_EQ(psatGas.Physics().MeasuresPoReadings(), readable) << bath;
    }
    EXPECT_NEAR(760.0 * std::exp(b * (1.0 / 90.0 - 1.0 / t0)), 2435.25, 0.01);
    EXPECT_NEAR(760.0 * std::exp(b * (1.0 / 60.0 - 1.0 / t0)), 69.24, 0.01);
}

// The shipped nitrogen table (ten pairs, 600.193 mmHg at 75.4 K to 903.122 mmHg at 78.85 K),
// held in single precision: beyond its ends ln p° goes along its end entries' line, slope
// ln(903.12201 / 600.19299) / (1/78.849998 - 1/75.400002) = -704.140 K, so the demo measures
// 54.615 mmHg at 60 K, 292.023 at 70 K and 2730.396 at 90 K (as Start names them), and inside
// the table its fit: 759.833 mmHg at its own 77.35 K entry, within the fit's 0.01 mmHg. The
// run measures them where its p° transducer reads them, below its full scale of 1000 mmHg;
// at 90 K a run calculating p° from the bath runs over it.
TEST(DemoRunPhysicsTest, TheShippedNitrogenTableGivesThePoStartNames) {
    const float pairs[10][2] = {{600.193f, 75.4f},  {634.512f, 75.85f}, {674.383f, 76.35f}, {720.42f, 76.9f},
                                {742.119f, 77.15f}, {759.833f, 77.35f}, {777.867f, 77.55f}, {805.525f, 77.85f},
                                {853.268f, 78.35f}, {903.122f, 78.85f}};
    const struct {
        float bath;
        const char* po;  // mmHg, to the digit Start prints
    } cases[] = {{60.0f, "54.615"}, {70.0f, "292.023"}, {90.0f, "2730.396"}, {77.35f, "759.833"}};
    for (const auto& c : cases) {
        const bool readable = c.bath < 90.0f;
        SBlock block;
        block.Kind(readable ? 0 : 5).Float(52, c.bath).Word(12268, 10);
        for (int i = 0; i < 10; ++i)
            block.Float(12276 + 4 * i, pairs[i][0]).Float(12316 + 4 * i, pairs[i][1]);
        const CDemoRunPhysics physics = block.Physics();
        // The reading goes to the program in single precision.
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.3f", static_cast<float>(physics.PoAt()));
        if (c.bath == 77.35f)
            EXPECT_NEAR(std::stod(printed), std::stod(c.po), 0.01);
        else
            EXPECT_STREQ(printed, c.po) << c.bath;
        EXPECT_EQ(physics.PoReading(), readable ? physics.PoAt() : 1000.0) << c.bath;
    }
}

// No point rises past the adsorptive's maximum manifold pressure (offset 12260): with 925 mmHg
// a Po entered as 2129.8 mmHg takes 0.4 of it (851.92 mmHg) and holds 0.5 (1064.9) at 925;
// dosed by increments, no point passes 925 either. Without a named maximum, or with one above
// the 1000-Torr transducers' full scale (1050 mmHg, as a program flag sets it), the full scale
// holds it just below, at 0.998 x 1000 = 998 mmHg.
TEST(DemoRunPhysicsTest, NoPointPassesTheMaximumManifoldPressure) {
    SBlock block;
    block.Entered(2129.8f, 87.3f).Float(12260, 925.0f);
    const CDemoRunPhysics physics = block.Physics();
    EXPECT_EQ(physics.HighestPressure(), 925.0);
    EXPECT_FLOAT_EQ(physics.PressureAt(0.4f), 851.92f);
    EXPECT_FLOAT_EQ(physics.PressureAt(0.5f), 925.0f);
    EXPECT_FLOAT_EQ(physics.PressureAt(0.998f), 925.0f);
    for (const float manifold : {0.0f, 1050.0f}) {
        const CDemoRunPhysics unlimited = SBlock().Entered(2129.8f, 87.3f).Float(12260, manifold).Physics();
        EXPECT_FLOAT_EQ(unlimited.PressureAt(0.4f), 851.92f) << manifold;
        EXPECT_FLOAT_EQ(unlimited.PressureAt(0.5f), 998.0f) << manifold;
        EXPECT_FLOAT_EQ(unlimited.PressureAt(0.99f), 998.0f) << manifold;
        EXPECT_NEAR(unlimited.HighestPressure(), 998.0, 1e-3) << manifold;
    }
}

// A target the run cannot dose to is not reached (the run stores no point for it), never
// held at the limit: with 925 mmHg named and a Po entered as 2129.8 mmHg, 0.434 asks for
// 924.33 mmHg and is reached, 0.5 asks for 1064.9 and is not; without a maximum the limit
// is 0.998 of Po (760 mmHg entered), so 0.998 is reached and 0.999 not. The 1000-Torr
// transducers' full scale holds 2129.8 mmHg's run at 0.998 x 1000 = 998 mmHg, without a
// maximum or with one of 1050 mmHg: 0.468 asks for 996.746 mmHg and is reached, 0.469 for
// 998.876 and 0.49 for 1043.602 are not. An absolute table (Po 1000, the sample condensing
// at 760 mmHg) reaches 758 mmHg (0.758) but not 759, above 0.998 x 760 = 758.48.
TEST(DemoRunPhysicsTest, ATargetPastTheHighestPressureIsNotReached) {
    const CDemoRunPhysics limited = SBlock().Entered(2129.8f, 87.3f).Float(12260, 925.0f).Physics();
    struct SCase {
        const CDemoRunPhysics physics;
        float target;
        double pressure;
        bool reached;
    } const cases[] = {
        {limited, 0.4f, 851.92, true},
        {limited, 0.434f, 924.3332, true},
        {limited, 0.5f, 1064.9, false},
        {limited, 0.998f, 2125.5404, false},
        {SBlock().Entered(760.0f, 77.35f).Physics(), 0.998f, 758.48, true},
        {SBlock().Entered(760.0f, 77.35f).Physics(), 0.999f, 759.24, false},
        {SBlock().Entered(2129.8f, 87.3f).Physics(), 0.468f, 996.7464, true},
        {SBlock().Entered(2129.8f, 87.3f).Physics(), 0.469f, 998.8762, false},
        {SBlock().Entered(2129.8f, 87.3f).Physics(), 0.998f, 2125.5404, false},
        {SBlock().Entered(2129.8f, 87.3f).Float(12260, 1050.0f).Physics(), 0.468f, 996.7464, true},
        {SBlock().Entered(2129.8f, 87.3f).Float(12260, 1050.0f).Physics(), 0.49f, 1043.602, false},
        {SBlock().Entered(1000.0f, 77.35f).Physics(), 0.758f, 758.0, true},
        {SBlock().Entered(1000.0f, 77.35f).Physics(), 0.759f, 759.0, false},
    };
    for (const SCase& c : cases) {
        EXPECT_NEAR(c.physics.TargetPressure(c.target), c.pressure, 1e-3) << c.target;
        EXPECT_EQ(c.physics.Reaches(c.target), c.reached) << c.target;
    }
}

// A run of the adsorptive with the krypton mark (offset 12356) reads its points on the
// 10-Torr transducer, which reads 10 mmHg and more as its end: a target asking for 10 mmHg
// or more is not reached, though far below the Po and the manifold's maximum. Hand-worked:
// over an entered Po of 50 mmHg, 0.199 asks for 9.95 mmHg, 0.2 for 10 and 0.25 for 12.5;
// an absolute table (its targets over 1000) asks 0.0099 for 9.9 mmHg, 0.01 for 10 (the
// float 0.01 a rounding below it) and 0.0125 for 12.5. Without the mark 12.5 is reached.
TEST(DemoRunPhysicsTest, AKryptonTargetAtOrAboveTheTenTorrFullScaleIsNotReached) {
    const CDemoRunPhysics relative = SBlock().Entered(50.0f, 77.35f).Word(12356, 1).Physics();
    const CDemoRunPhysics absolute = SBlock().Entered(1000.0f, 77.35f).Word(12356, 1).Physics();
    struct SCase {
        const CDemoRunPhysics& physics;
        float target;
        double pressure;
        bool reached;
    };
    const CDemoRunPhysics unmarked = SBlock().Entered(50.0f, 77.35f).Physics();
    const SCase cases[] = {
        {relative, 0.05f, 2.5, true},      {relative, 0.199f, 9.95, true},   {relative, 0.2f, 10.0, false},
        {relative, 0.25f, 12.5, false},    {absolute, 0.0099f, 9.9, true},   {absolute, 0.01f, 10.0, false},
        {absolute, 0.0125f, 12.5, false},  {unmarked, 0.25f, 12.5, true},
    };
    for (const SCase& c : cases) {
        EXPECT_NEAR(c.physics.TargetPressure(c.target), c.pressure, 1e-5) << c.target;
        EXPECT_EQ(c.physics.Reaches(c.target), c.reached) << c.target;
    }
}

// The dose holds the sample at its pressure: what it adsorbs plus the gas the free space
// holds there; the free spaces the run measures where the block asks for them.
TEST(DemoRunPhysicsTest, TheDoseIsTheSamplesUptakePlusTheFreeSpacesGas) {
    // Hand-worked, an ideal gas (no grid): 0.1 g at 1064.9 mmHg over 2129.8 (x = 0.5) holds
    // 4.4905699 cm3; the free space holds 45 x 1064.9 / 760 = 63.0532909 cm3.
    const CDemoRunPhysics entered = SBlock().Entered(2129.8f, 87.3f).Sample(0.1f, 16.0f, 45.0f).Physics();
    EXPECT_NEAR(entered.FreeSpaceGas(1064.9000244140625), 63.0532909, 1e-6);
    EXPECT_NEAR(entered.QuantityDosed(1064.9000244140625, 0.5), 67.5438608, 1e-6);

    // Measured: the run's own 40 and 60 cm3 (port 0), whatever the block holds; 60 x 380 / 760.
    SBlock measured;
    measured.Entered(760.0f, 77.3f).Sample(1.0f, 16.0f, 45.0f).bytes[27] = 1;
    EXPECT_TRUE(measured.Physics().MeasuresFreeSpace());
    EXPECT_EQ(CDemoRunPhysics::MeasuredWarmFreeSpace(2), 42.0f);
    EXPECT_EQ(CDemoRunPhysics::MeasuredColdFreeSpace(2), 62.0f);
    EXPECT_NEAR(measured.Physics().FreeSpaceGas(380.0), 30.0, 1e-9);

    // With the adsorptive's nonideality factor (6.2e-5 per mmHg), reckoned as the program
    // reduces the run's points, with its free-space factor (0.003 unless its settings say
    // otherwise): the cold zone (45 - 16) / (1 - 77.3 / 298) = 39.1572275 cm3 holds its
    // share more and the factor's share less: 380 / 760 x (45 + 39.1572275 x 6.2e-5 x 380
    // - 39.1572275 x 0.003) = 22.9025363 cm3.
    ASSERT_EQ(CGasAdsCollectedData::GetFreeSpaceFactorSetting(), 0.003);
    ASSERT_EQ(CGasAdsCollectedData::GetNonidealityCorrectionSetting(), 0.0);
    SBlock nonideal;
    nonideal.Entered(760.0f, 77.3f).Sample(1.0f, 16.0f, 45.0f).Word(12360, 1).Float(12264, 6.2e-5f);
    EXPECT_NEAR(nonideal.Physics().FreeSpaceGas(380.0), 22.9025363, 1e-6);

    // With the grid the cold gas is denser: above the ideal 63.05 cm3.
    SBlock grid;
    grid.Entered(2129.8f, 87.3f).Sample(0.1f, 16.0f, 45.0f).Grid();
    EXPECT_GT(grid.Physics().FreeSpaceGas(1064.9), 63.06);
}

// What the analyser says a point holds is what the program's reduction makes of its dose:
// a nitrogen run by the nonideality factor over the measured free spaces of port 0 (40 and
// 60 cm3), 0.1234 g, reduced by the program's free-space model path with its free-space
// factor, gives back the made-up sample's quantity at every pressure (33.345 cm3/g at
// p/p° 0.3, where the factor left out made it 0.6 % more).
TEST(DemoRunPhysicsTest, APointReducesToTheQuantityTheAnalyserShows) {
    SBlock block;
    block.Entered(755.375f, 77.3f).Sample(0.1234f, 16.0f, 45.0f).Word(12360, 1).Float(12264, 6.2e-5f);
    block.bytes[27] = 1;
    const CDemoRunPhysics physics = block.Physics();
    EXPECT_NEAR(CDemoRunPhysics::AdsorbedPerGram(0.3, 0), 675.0 / (0.73 * 27.73), 1e-9);
    for (const float target : {0.01f, 0.3f, 0.75f, 0.95f}) {
        const float pressure = physics.PressureAt(target);
        const double x = pressure / physics.PoAt();
        const double reduced = SubtractFreeSpaceGasAmount(physics.QuantityDosed(pressure, x), 40.0, 60.0, pressure,
                                                          77.3f, 6.2e-5f, 0.0, 0.003) /
                               0.1234f;
        EXPECT_NEAR(reduced, CDemoRunPhysics::AdsorbedPerGram(x, 0), 1e-9 * reduced) << target;
    }
}

// The run of the issue: nitrogen at an entered 87.3 K and 2129.8 mmHg, 0.1 g in the
// entered free spaces of 16 and 45 cm3, up to 0.995 and back. The targets from 0.5 on ask
// for 1064.9 mmHg and more, past the 1000-Torr transducers' full scale: the run stores no
// point for them. Reduced as the program reduces it, every point it stores is what the
// sample holds there: never negative, rising with the pressure up the adsorption branch and
// falling down the desorption branch.
TEST(DemoRunPhysicsTest, ARunAtAnEnteredBathAndPoReducesToARisingIsotherm) {
    SBlock block;
    block.Entered(2129.8f, 87.3f).Sample(0.1f, 16.0f, 45.0f).Grid();
    const CDemoRunPhysics physics = block.Physics();
    const std::vector<float> targets = {0.01f, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 0.95f, 0.995f};
    std::vector<float> adsorption;
    for (const float target : targets)
        if (physics.Reaches(target))
            adsorption.push_back(target);
    ASSERT_EQ(adsorption, std::vector<float>(targets.begin(), targets.begin() + 5));
    double previous = -1.0;
    for (const float target : adsorption) {
        const float pressure = physics.PressureAt(target);
        ASSERT_LT(pressure, 2129.8f);
        const double x = pressure / physics.PoAt();
        const double reduced = Reduced(block, physics, physics.QuantityDosed(pressure, x), pressure, 16.0, 45.0);
        EXPECT_NEAR(reduced, CDemoRunPhysics::AdsorbedPerGram(x, 0), 1e-6) << target;
        EXPECT_GT(reduced, previous) << target;
        previous = reduced;
    }
    for (auto it = adsorption.rbegin() + 1; it != adsorption.rend(); ++it) {
        const float pressure = physics.PressureAt(*it);
        const double reduced =
            Reduced(block, physics, physics.QuantityDosed(pressure, pressure / physics.PoAt()), pressure, 16.0, 45.0);
        EXPECT_GT(reduced, 0.0) << *it;
        EXPECT_LT(reduced, previous) << *it;
        previous = reduced;
    }
}

// Nitrogen's property file (data/gas/N2.FPI) has 570.366757 mmHg at 75 K and 607.191825 at
// 75.5 K. A p° entered as 760 mmHg at a 75 K bath does not move where the gas condenses:
// the run's pressures stop at 0.998 x 570.366757 = 569.226 mmHg (the ratio in single
// precision, the grid's pressures too), as a run measuring p° there
// does, and a target of 0.75 of 760 mmHg (570 mmHg) is not reached, 0.74 (562.4) is. A p°
// entered below the bath's (500 mmHg) keeps its own 0.998 (499 mmHg); one entered at the
// bath's own, 570.367 mmHg, too; 2129.8 mmHg at 87.3 K is nitrogen's there (2072.12552 and
// 2168.91435 mmHg at 87 and 87.5 K give 2129.8014 mmHg, ln p linear in 1/T), and the
// 1000-Torr transducers' full scale holds its run first, at 0.998 x 1000 mmHg.
TEST(DemoRunPhysicsTest, AnEnteredPoStaysBelowTheBathsSaturationPressure) {
    const auto at75 = [](float po, std::uint8_t kind = 1) {
        SBlock block;
        block.Entered(po, 75.0f).Kind(kind).SaturationGrid(75.0, 570.366757, 75.5, 607.191825);
        return block.Physics();
    };
    const double highest = static_cast<double>(CDemoRunPhysics::kHighestRatio);
    const CDemoRunPhysics entered = at75(760.0f);
    EXPECT_EQ(entered.PoAt(), 760.0);
    EXPECT_NEAR(entered.HighestPressure(), 569.226, 5e-4);
    EXPECT_NEAR(entered.HighestPressure(), highest * 570.366757, 1e-4);
    EXPECT_NEAR(entered.PressureAt(0.99f), 569.226023, 1e-4);
    EXPECT_TRUE(entered.Reaches(0.74f));
    EXPECT_FALSE(entered.Reaches(0.75f));
    EXPECT_FALSE(entered.Reaches(0.9f));
    const CDemoRunPhysics measured = at75(760.0f, 0);
    EXPECT_NEAR(measured.PoAt(), 570.366757, 1e-4);
    EXPECT_NEAR(measured.HighestPressure(), entered.HighestPressure(), 1e-9);
    EXPECT_NEAR(at75(500.0f).HighestPressure(), highest * 500.0, 1e-9);
    EXPECT_NEAR(at75(570.367f).HighestPressure(), highest * 570.367f, 1e-9);
    SBlock nitrogen87;
    nitrogen87.Entered(2129.8f, 87.3f).SaturationGrid(87.0, 2072.12552, 87.5, 2168.91435);
    EXPECT_NEAR(nitrogen87.Physics().HighestPressure(), highest * 1000.0, 1e-9);
}

// The p° transducer reads up to its full scale of 1000 mmHg and reads a pressure there or
// above as the scale's end. Nitrogen has 2703.6573 mmHg at 90 K (its property file, 2589.7118
// at 89.5 K): a run measuring p° at each point, measuring and adjusting it, or measuring it
// over the sample reads none there and goes by the block's p° (760 mmHg), while the p° tube
// reads 1000 mmHg, as All Readings shows it; a run calculating p° from the bath runs over
// 2703.6573 mmHg. At 77.3 K nitrogen's 755.08 mmHg is read. A gas of 760 mmHg at 87 K and
// 1000 at 90 K reads none at 90 K, and 991.186 mmHg at 89.9 K (ln p linear in 1/T). A Psat gas
// of nitrogen at 90 K is not read either.
TEST(DemoRunPhysicsTest, ThePoTransducerReadsNothingAtOrPastItsFullScale) {
    for (const std::uint8_t kind : {0, 3, 4, 5}) {
        SCOPED_TRACE(int(kind));
        SBlock block;
        block.Kind(kind).Float(48, 760.0f).Float(52, 90.0f).SaturationGrid(89.5, 2589.7118, 90.0, 2703.6573);
        const CDemoRunPhysics physics = block.Physics();
        EXPECT_FALSE(physics.MeasuresPoReadings());
        EXPECT_FALSE(physics.MeasuresPoOverSample());
        EXPECT_EQ(physics.PoReading(), 1000.0);
        EXPECT_NEAR(physics.PoAt(), kind == 5 ? 2703.6573 : 760.0, 1e-3);
    }
    SBlock at77;
    at77.Kind(0).Float(52, 77.3f).NitrogenGrid();
    EXPECT_TRUE(at77.Physics().MeasuresPoReadings());
    EXPECT_NEAR(at77.Physics().PoReading(), 755.07992, 1e-3);

    const auto argon = [](float bath) {
        SBlock block;
        block.Kind(0).Float(52, bath).Word(12268, 2).Float(12276, 760.0f).Float(12280, 1000.0f);
        block.Float(12316, 87.0f).Float(12320, 90.0f);
        return block.Physics();
    };
    EXPECT_FALSE(argon(90.0f).MeasuresPoReadings());
    EXPECT_EQ(argon(90.0f).PoReading(), 1000.0);
    EXPECT_TRUE(argon(89.9f).MeasuresPoReadings());
    const double b = std::log(1000.0 / 760.0) / (1.0 / 90.0 - 1.0 / 87.0);
    EXPECT_NEAR(argon(89.9f).PoReading(), 760.0 * std::exp(b * (1.0 / 89.9f - 1.0 / 87.0)), 1e-3);
    EXPECT_NEAR(argon(89.9f).PoReading(), 991.186, 1e-3);

    SBlock psatGas;
    psatGas.Kind(2).Float(48, 760.0f).Float(52, 90.0f).Word(60, 2).Float(68, 2589.7118f).Float(72, 2703.6573f);
    psatGas.Float(108, 89.5f).Float(112, 90.0f);
    EXPECT_FALSE(psatGas.Physics().MeasuresPoReadings());
    EXPECT_EQ(psatGas.Physics().PoReading(), 1000.0);
}

}  // namespace VESTRA_TEST_FILE
