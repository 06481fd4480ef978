#pragma once

#include "core/referencetable.h"

#include <QStringList>

#include <array>

// The rated data that the table windows show, exactly as printed in the
// manufacturers' and installers' tables the program reproduces.
namespace trebolux::data {

// Three-phase 380 V motors, 19 x 8: hp (key), rated current, thermal relay
// range, NH fuse, conductor section, motor protection switch range, breaker,
// and the power in kW of the row's motor ("0,37" for 1/2 hp).
ReferenceTable motors();
// The column of motors() that holds the power in kW.
inline constexpr int kMotorKwColumn = 8;

// PVC cable, 14 x 7: section (key), outer diameter, weight per km, maximum
// resistance at 20 ºC, voltage drop single-phase cos φ 0,8, admissible current
// for three cables in a conduit, breaker. Sized by the current in a conduit.
ReferenceTable pvcCables();

// Sintenax cable, 16 x 5: formation (key), current in air at 40 ºC, its
// breaker, current buried at 25 ºC, its breaker. Sized by both currents.
ReferenceTable sintenaxCables();

// TPR cable, 6 x 3: formation (key), breaker, admissible current at 70 ºC.
// Sized by the current.
ReferenceTable tprCables();

// Copper busbars, 17 x 3: dimensions (key), capacity with one bar, with two.
// Sized by both capacities; a bar has no breaker of its own.
ReferenceTable busbars();

// Capacitors for power-factor correction, 28 rows of 5 numbers: the existing
// cos φ (0,40 to 0,94 in steps of 0,02), then the capacitor power in kVA per
// kW of active power that raises it to cos φ 0,85, 0,90, 0,95 and 1. The
// factors are the printed ones, which follow tan φ1 - tan φ2 rounded to two
// decimals (0 where the existing cos φ reaches the target) but for five that
// stand 0,01 above it; the program shows the printed values.
using CapacitorRow = std::array<double, 5>;
using CapacitorTable = std::array<CapacitorRow, 28>;
CapacitorTable capacitors();
// The existing cos φ of the rows of capacitors(), as the program shows them
// whatever the regional settings: "0,40" to "0,94".
QStringList existingCosines();

} // namespace trebolux::data
