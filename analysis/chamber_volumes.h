// The front rotor's three working chambers measured from the built-in meshes: the running
// surface of the housing, the rotor's outline (flanks, recesses, apex seals) and the width, with
// the scene's kinematics. Pure geometry: no GL, no Qt, no view state.
#pragma once

#include <vector>

#include "assets/mesh.h"
#include "base/result.h"

// A figure measured from the meshes' single-precision coordinates as they state it: the shortest
// decimal that rounds to the same float (27.4 where the double of 27.4f is 27.399999618530273).
double AsSinglePrecisionStatesIt(double measured);

class ChamberVolumes {
public:
    // Measures a housing mesh with the parts seated in its wall (the chambers' outer wall is the
    // surface of either nearest the engine axis: the running surface, and where a bore opens it,
    // the bore down to what closes it) and a rotor mesh modelled about its own centre on the X
    // axis, apices at 0, 120 and 240 degrees (its outline is the surface farthest from the
    // centre). The chambers span the housing's X extent. Fails when a mesh has no vertices, the
    // housing no width, or a cross-section is not closed around its centre (a ray that meets no
    // surface).
    static Result<ChamberVolumes> Measure(const MeshDesc& housing, const std::vector<const MeshDesc*>& seated,
                                          const MeshDesc& rotor);
    // The built-in RotorHousing with the spark plugs' shells and electrodes in its plug bores, and
    // RotorBody.
    static Result<ChamberVolumes> MeasureBuiltin();

    // From the running surface: half the sum and half the difference of its semi-axes along Y
    // and Z; the width is its extent along X. Model units, as the meshes state them (in single
    // precision).
    double GeneratingRadius() const { return m_generatingRadius; }
    double Eccentricity() const { return m_eccentricity; }
    double Width() const { return m_width; }
    // 3 sqrt(3) e R B: the swept volume of a chamber whose apices run on the epitrochoid.
    double FormulaDisplacement() const;

    // Volume of front-rotor chamber j (0, 1, 2: the flanks of phase 0, 120 and 240) at rotor
    // angle rho (degrees): the cross-section between running surface and flank, from apex to apex,
    // integrated over the width (the recesses do not run the whole width). Model units cubed.
    double Volume(int chamber, double rotorAngle) const;

    // Where front-rotor apex k (0, 1, 2: at 0, 120 and 240 degrees about the rotor's centre) stands
    // at rotor angle rho, at its radius measured from the rotor mesh (the mean over the width).
    void ApexPosition(int apex, double rotorAngle, double* y, double* z) const;
    // The apices that close chamber j: the leading one, which the chamber follows round the
    // housing (towards smaller angles as the rotor turns), and the trailing one.
    static int LeadingApex(int chamber) { return (chamber + 1) % 3; }
    static int TrailingApex(int chamber) { return (chamber + 2) % 3; }

private:
    ChamberVolumes() = default;

    // One cross-section X = const, with its quadrature weight along X.
    struct Station {
        double weight = 0;
        std::vector<double> housingSector;  // area swept from angle 0 to ray i about the axis
        double flankArea[3] = {};           // rotor area between apex k and k + 1, about its centre
        double apexRadius[3] = {};
    };
    double HousingSector(const Station& s, double fromDeg, double toDeg) const;

    double m_generatingRadius = 0;
    double m_eccentricity = 0;
    double m_width = 0;
    std::vector<Station> m_stations;
};
