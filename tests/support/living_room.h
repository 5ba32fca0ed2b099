#pragma once

#include "support/engine_driver.h"

// Goes through the wizard's first slides for the named devices, of which those that begin with "DVD" are players and
// the others are televisions. Both have separate codes for on and off. Answers the screen at which that ends.
inline int SetUpDevices(EngineDriver& engine, const CStringArray& names)
{
    engine.Next();
    for (int slot = 0; slot < std::ssize(names); ++slot)
        engine.Set(RowVariable("de", slot), names[slot]);
    for (int step = 0; step < 4 && engine.Screen() != slide::kBrand; ++step)
        engine.Next();
    for (const CString& name : names) {
        const bool isPlayer = name.StartsWith("DVD");
        engine.Set("bran", isPlayer ? "SONY" : "SAMSUNG").Next();
        engine.Set("mono", isPlayer ? "DVP-NS50P" : "LN40C530").Next();
        if (engine.Screen() == slide::kTestDecision)
            engine.Choose(1);
    }
    return engine.Screen();
}
