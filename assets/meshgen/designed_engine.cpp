// A designed engine: the generator's parts stored in single precision, the stroke display's
// dimensions moved with the shape from the built-in engine's, and the port tubes' rings moved
// with the ports and the banks.
#include "assets/meshgen/designed_engine.h"

#include <cmath>

#include "assets/engine_dimensions.h"
#include "assets/meshgen/design_shape.h"
#include "assets/meshgen/engine_parts.h"
#include "assets/meshgen/rotor_outline.h"

namespace meshgen {
namespace {

constexpr double kHousingTop = 32.0;  // the top face the manifolds stand on

// A built-in ring moved onto the shape: along X with its bank's port (as the runners and pipes it
// runs in move), and where it lies inside the housing wall (below its top face) towards the
// port's new place in the running surface, in full at the port ring and less the nearer it is to
// the top face.
FlowRing MovedRing(const FlowRing& ring, double shiftX, double portZ, Vec2 portShift)
{
    FlowRing moved = ring;
    moved.centre[0] = static_cast<float>(ring.centre[0] + shiftX);
    const double z = ring.centre[2];
    if (z < kHousingTop) {
        const double share = std::fmin(1.0, (kHousingTop - z) / (kHousingTop - portZ));
        moved.centre[1] = static_cast<float>(ring.centre[1] + portShift.x * share);
        moved.centre[2] = static_cast<float>(z + portShift.y * share);
    }
    return moved;
}

FlowTube MovedTube(const FlowPath& path, double shiftX, Vec2 portShift)
{
    FlowRing rings[kFlowMaxRings];
    double portZ = kHousingTop;
    for (int r = 0; r < path.count; ++r)
        if (path.rings[r].plane == FlowRingPlane::PortFace)
            portZ = path.rings[r].centre[2];
    for (int r = 0; r < path.count; ++r)
        rings[r] = MovedRing(path.rings[r], shiftX, portZ, portShift);
    return BuildFlowTube({rings, path.count, path.winding});
}

}  // namespace

StrokeDimensions StrokeDimensionsOf(const EngineShape& shape)
{
    const EngineShape builtin = BuiltinShape();
    const OutlineDimensions& b = BuiltinEngine().strokes.outline;
    StrokeDimensions d{};
    // The outline's flank arc is the rotor flank's circle drawn as much inside it as the built-in
    // one is, its 13 points spanning the same share of the flank's arc about the same middle.
    const Flank flank = RotorFlank(shape, 0), builtinFlank = RotorFlank(builtin, 0);
    const double centre = -Dot(flank.centre, Dir(flank.middleDeg)),
                 builtinCentre = -Dot(builtinFlank.centre, Dir(builtinFlank.middleDeg));
    const double step = b.flankStep * (flank.halfDeg / builtinFlank.halfDeg);
    const double middle = b.flankStart + 6.0 * b.flankStep;
    d.outline.outlineRadius = static_cast<float>(b.outlineRadius + (shape.generatingRadius - builtin.generatingRadius));
    d.outline.flankRadius = static_cast<float>(b.flankRadius + (flank.radius - builtinFlank.radius));
    d.outline.flankCentreOffset = static_cast<float>(b.flankCentreOffset + (centre - builtinCentre));
    d.outline.flankStep = static_cast<float>(step);
    d.outline.flankStart = static_cast<float>(middle - 6.0 * step);

    // The gas's side faces stand as far inside the bank's walls as the built-in ones (about 0.1).
    const GasDimensions& g = BuiltinEngine().strokes.gas;
    d.gas.bankOuterX = static_cast<float>(shape.bankFar);
    d.gas.bankInnerX = static_cast<float>(shape.bankNear);
    d.gas.bankMiddleX = static_cast<float>(shape.BankMiddle());
    d.gas.faceX[0] = static_cast<float>(g.faceX[0] + (shape.bankFar - builtin.bankFar));
    d.gas.faceX[1] = static_cast<float>(g.faceX[1] + (shape.bankNear - builtin.bankNear));

    const SparkDimensions& s = BuiltinEngine().strokes.spark;
    const double x = shape.BankMiddle(), dz = shape.plugShift[0].y;
    d.spark = s;
    d.spark.plugX = static_cast<float>(x);
    d.spark.leftX = static_cast<float>(x + (s.leftX - s.plugX));
    d.spark.leftDiagX = static_cast<float>(x + (s.leftDiagX - s.plugX));
    d.spark.rightDiagX = static_cast<float>(x + (s.rightDiagX - s.plugX));
    d.spark.rightX = static_cast<float>(x + (s.rightX - s.plugX));
    d.spark.tipZ = static_cast<float>(s.tipZ + dz);
    d.spark.rimZ = static_cast<float>(s.rimZ + dz);
    for (int k = 0; k < 2; ++k) {
        SparkRows& rows = k == 0 ? d.spark.upper : d.spark.lower;
        const float dy = static_cast<float>(shape.plugShift[k].x);
        rows.centre += dy;
        rows.up += dy;
        rows.upDiag += dy;
        rows.downDiag += dy;
        rows.down += dy;
    }
    return d;
}

Result<std::unique_ptr<DesignedEngine>> DesignedEngine::Make(const DesignInput& design)
{
    Result<EngineShape> shape = ShapeOfDesign(design);
    if (!shape)
        return shape.Failed();
    return OfShape(*shape);
}

Result<std::unique_ptr<DesignedEngine>> DesignedEngine::OfShape(const EngineShape& shape)
{
    std::string reason;
    const std::vector<NamedMesh> parts = BuildEngineParts(shape, &reason);
    if (parts.empty())
        return Fail("the engine's meshes cannot be built: " + reason);
    std::unique_ptr<DesignedEngine> engine(new DesignedEngine());
    engine->m_shape = shape;
    for (int p = 0; p < kPartCount; ++p) {
        const Mesh& m = parts[p].mesh;
        StoredMesh& s = engine->m_stored[p];
        for (const Vec3& v : m.positions)
            s.positions.push_back({static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});
        for (const Vec3& n : m.normals)
            s.normals.push_back({static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
        for (const auto& t : m.triangles)
            s.indices.push_back({t[0], t[1], t[2]});
        const auto positions = reinterpret_cast<const float(*)[3]>(s.positions.data());
        const auto normals = reinterpret_cast<const float(*)[3]>(s.normals.data());
        const auto indices = reinterpret_cast<const int32_t(*)[3]>(s.indices.data());
        engine->m_meshes[p] = {positions,
                               indices,
                               normals,
                               indices,
                               static_cast<int32_t>(s.indices.size()),
                               static_cast<int32_t>(s.positions.size())};
    }
    // The intake tubes are the front bank's (the rear one's are drawn moved); the exhaust tubes
    // are each at its own bank.
    const double front = shape.BankMiddle() - EngineShape::kBuiltinBankMiddle;
    engine->m_tubes[0] = MovedTube(IntakeSprayPath(), front, shape.portShift[0]);
    engine->m_tubes[1] = MovedTube(IntakeFlowPath(), front, shape.portShift[0]);
    engine->m_tubes[2] = MovedTube(ExhaustFrontPath(), front, shape.portShift[1]);
    engine->m_tubes[3] = MovedTube(ExhaustRearPath(), -front, shape.portShift[1]);
    EngineDescription& d = engine->m_description;
    d.meshes = engine->m_meshes.data();
    d.eccentricity = static_cast<float>(shape.eccentricity);
    d.rearBankOffset = static_cast<float>(-(shape.bankNear + shape.bankFar));
    d.strokes = StrokeDimensionsOf(shape);
    d.strokes.intakeSpray = &engine->m_tubes[0];
    d.strokes.intakeFlow = &engine->m_tubes[1];
    d.strokes.exhaustFront = &engine->m_tubes[2];
    d.strokes.exhaustRear = &engine->m_tubes[3];
    return engine;
}

}  // namespace meshgen
