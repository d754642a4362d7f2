// The dimensions of the engine that a design changes, as the part generators take them: the
// trochoid, the bank's faces, the flank and its recess, the radial size of the shaft and gears,
// and where the plugs sit. The built-in engine's shape holds its own figures exactly; every other
// dimension of a part is the built-in engine's, placed by the maps below. No GL, no design maths.
#pragma once

#include "assets/meshgen/vec.h"

namespace meshgen {

struct EngineShape {
    double generatingRadius;   // apex radius of the rotor
    double eccentricity;       // shaft axis to rotor centre
    double bankNear, bankFar;  // the front bank's inner and outer faces along X
    double flankMiddle;        // rotor centre to the middle of a flank
    double recessDepth;        // of the combustion recess in each flank
    // How far each plug (the one at +Y first) stands from its built-in place in (y, z): it keeps
    // its place on the running surface, the housing parameter of the built-in plug.
    Vec2 plugShift[2];
    // The same for the ports' openings in the running surface (intake at +Y, exhaust at -Y),
    // which the port streams drawn by the stroke display end in.
    Vec2 portShift[2];

    double Width() const { return bankFar - bankNear; }
    // The radial size of the rotor's centre parts (gears, bore, shaft) against the built-in
    // engine's: they scale with the eccentricity, the gears' pitch radii being 2e and 3e.
    double GearScale() const;
    // Where a built-in X of the bank group (rotor, housing, shaft, gears) lies: the centre plate
    // (|x| up to 4) stays, the bank's 15 stretch to its width, beyond it everything moves out
    // by the difference. Mirrored for the rear bank.
    double BankX(double builtinX) const;
    // Where a built-in X of the manifolds and the port streams lies: within 5 of a port and
    // beyond it the parts move with the port (the bank's middle), keeping their shape where they
    // leave it; the span between the two ports' neighbourhoods (|x| below 6.5) shrinks or grows
    // to make up the difference.
    double PortX(double builtinX) const;
    static constexpr double kBuiltinPortSpan = 6.5;
    // The middle of the front bank: the plugs, ports and injector.
    double BankMiddle() const { return BankX(kBuiltinBankMiddle); }

    static constexpr double kBuiltinBankNear = 4.0, kBuiltinBankFar = 19.0;
    static constexpr double kBuiltinBankMiddle = 11.5;
    static constexpr double kBuiltinEccentricity = 4.0;
    static constexpr double kBuiltinPlugY[2] = {9.0, -9.0};  // the plugs' axes, at x = 11.5
};

// The built-in engine: R 27.4, e 4, banks from X = 4 to 19, flank middles at 18.995, a recess 0.7
// deep, the plugs at y = +-9.
EngineShape BuiltinShape();

}  // namespace meshgen
