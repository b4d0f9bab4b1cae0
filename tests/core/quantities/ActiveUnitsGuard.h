#pragma once
// Tests that change the user's active units start from the catalogue's
// defaults and put them back afterwards, so no other test sees their choices.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/units/BaseUnits.h"

class ActiveUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { GetBaseUnits().RestoreDefaults(); }
    void TearDown() override { GetBaseUnits().RestoreDefaults(); }

    static void Use(const CUnitsType& type, std::uint16_t choice) { GetBaseUnits().SetActiveChoice(type, choice); }
};
