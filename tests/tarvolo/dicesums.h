#pragma once

#include "superposition/superposition.h"

#include <memory>

// Wurf as the dice window builds it when shown: every sum of three dice with
// the faces 1 to 6, one entry per combination, 216 in all. Shared by the
// tests.
inline std::unique_ptr<TSuperPosition> makeDiceSums()
{
    TSuperPosition die(nullptr);
    die.setEindeutig(false);
    die.setValuesAsString("1 2 3 4 5 6");
    auto wurf = std::make_unique<TSuperPosition>(nullptr);
    wurf->setEindeutig(false);
    wurf->addAll(die);
    wurf->plus(die);
    wurf->plus(die);
    return wurf;
}
