// A rotary engine designed by its generating radius, eccentricity and width, with a rotor whose
// flanks stand a little inside the inner envelope and carry a recess: whether it can exist, its
// chambers' volumes over a cycle, and the figures that follow (displacement, compression, the apex
// seal's lean). Computed from the trochoid alone, not from any mesh; no GL, no toolkit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/trochoid.h"
#include "assets/engine_dimensions.h"
#include "base/result.h"

struct DesignInput {
    double generatingRadius = 0;  // rotor centre to apex
    double eccentricity = 0;      // shaft axis to rotor centre
    double width = 0;             // along the engine axis
    double flankInset = 0;        // how far each flank's middle stands inside the inner envelope's
    double recessVolume = 0;      // of the recess in each flank
};

// The built-in engine, from its mesh generator: R 27.4, e as the scene's, 15 wide; circular flanks
// through the apices reaching 18.995 from the rotor centre, 0.405 inside the envelope's middle at
// R - 2e = 19.4; a recess 0.7 deep over half the flank's arc and 10 of its 15 units of width,
// smoothed at its edges: 127.6.
constexpr DesignInput kBuiltinDesign{kGeneratingRadius, kEccentricity, kHousingWidth, 0.405, 127.6};

// Where the figures stay right: K from just above 3 (nearer, the envelope's apex ends are too
// sharp for its polygons) to 1e7 (beyond, the chamber at its smallest is too thin beside the rotor
// for a double's precision), and sizes within 1e-30 to 1e30 model units, so that every volume and
// its physical value at any scale stays a normal double.
constexpr double kMinDesignK = 3.0001;
constexpr double kMaxDesignK = 1e7;
constexpr double kMinDesignSize = 1e-30;
constexpr double kMaxDesignSize = 1e30;

// A ratio of two figures typed at a bound (1e30 over 1e23 for K = 1e7) rounds to within a few
// units in the last place of it: such a ratio counts as the bound itself.
constexpr double kBoundRounding = 1e-15;
inline bool AtMostBound(double v, double bound) { return v <= bound * (1 + kBoundRounding); }
inline bool AtLeastBound(double v, double bound) { return v >= bound * (1 - kBoundRounding); }

// The built-in rotor's flank inset and recess at a design's size: the inset scaled by R over the
// built-in R; the recess, a pocket as deep and as long round the flank as R and as long along the
// rotor as its width, by R^2 times B. A design that gives neither takes these.
inline double ScaledBuiltinFlankInset(double generatingRadius)
{
    return kBuiltinDesign.flankInset * generatingRadius / kBuiltinDesign.generatingRadius;
}
inline double ScaledBuiltinRecessVolume(double generatingRadius, double width)
{
    const double f = generatingRadius / kBuiltinDesign.generatingRadius;
    return kBuiltinDesign.recessVolume * f * f * (width / kBuiltinDesign.width);
}
// A design of these figures with the built-in rotor's flank and recess at its size.
inline DesignInput DesignWithBuiltinRotor(double generatingRadius, double eccentricity, double width)
{
    return {generatingRadius, eccentricity, width, ScaledBuiltinFlankInset(generatingRadius),
            ScaledBuiltinRecessVolume(generatingRadius, width)};
}

// Which rotor outline bounds a chamber: the inner envelope (no recess), or the design's flank
// with its recess.
enum class Profile { InnerEnvelope, Flank };

// What a design gives over its cycle. Rotor angles in degrees as the scene holds them, volumes in
// model units cubed, angles of lean in degrees.
struct DesignFigures {
    double displacement = 0;              // one chamber's largest minus smallest volume, integrated
    double formulaDisplacement = 0;       // 3 sqrt(3) e R B
    double maxVolume = 0, maxAt = 0;      // the first chamber's, the first rotor angle where it is largest
    double minVolumeEnvelope = 0;         // smallest with the inner envelope for flank
    double minVolume = 0, minAt = 0;      // smallest with the design's flank and recess
    double compressionRatioEnvelope = 0;  // the highest any rotor of this housing reaches
    double compressionRatio = 0;          // with the design's flank and recess
    double sealLeanMax = 0;               // the largest lean over a rotor turn, integrated
    double sealLeanFormula = 0;           // arcsin(3e / R)
    std::vector<double> sealLeanMaxAt;    // rotor angles (0 to 360) where apex 0 leans most
};

// Which of a design's inputs a refusal is about.
enum class DesignInputPart { Figures, FlankInset, RecessVolume };

// A refusal of a design as a command line gave it: named by the option at fault, "--flank-inset D"
// or "--recess-volume V" where given, else "--design R,E,B", and where the fault is a default the
// user did not give, saying so and which option to give instead.
std::string DesignRefusalLine(const DesignInput& input, bool flankInsetGiven, bool recessVolumeGiven,
                              const std::string& reason, DesignInputPart at);

class RotorDesign {
public:
    // The design, or the one line that says why it cannot exist: a figure not finite, a
    // size not positive, K = R / e not above 3, a flank that reaches outside the inner envelope or
    // whose middle lies at or behind the rotor centre, a negative recess, volumes out of range.
    // *at, where given, says which input the reason is about.
    static Result<RotorDesign> Make(const DesignInput& input, DesignInputPart* at = nullptr);

    const DesignInput& Input() const { return m_input; }
    const trochoid::Trochoid& Curve() const { return m_curve; }
    const DesignFigures& Figures() const { return m_figures; }

    // The running surface's semi-axes, along y and z.
    double MajorSemiAxis() const;
    double MinorSemiAxis() const;
    // Distances of the flank middles from the rotor centre.
    double EnvelopeMiddle() const;
    double FlankMiddle() const { return EnvelopeMiddle() - m_input.flankInset; }

    // Flank 0 of a profile in rotor-local coordinates, f from 0 (apex 0) to 1 (apex 1).
    trochoid::Vec2 FlankPoint(Profile profile, double f) const;

    // Volume of chamber j (0, 1, 2, as the built-in report numbers them: j is largest at rotor
    // angle 120 j with its flank facing -y) at a rotor angle in degrees.
    double Volume(int chamber, double rotorAngle, Profile profile) const;

private:
    explicit RotorDesign(const DesignInput& input);
    Result<void> FlankFits(DesignInputPart* at) const;
    double FlankArea(Profile profile) const;
    void ComputeFigures();

    DesignInput m_input;
    trochoid::Trochoid m_curve;
    // The flank's circle: centre on the middle's line, signed radius (negative: hollow flank).
    double m_flankCentre = 0, m_flankRadius = 0;
    double m_flankArea[2] = {};
    DesignFigures m_figures;
};
