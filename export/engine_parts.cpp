// The composition walked with a matrix stack of our own, in double precision, composed as GL
// composes glTranslatef and glRotatef (each new transform applied to the model first). The stroke
// display's gas is no part and is left out; culling changes nothing in a file.
#include "export/engine_parts.h"

#include <cmath>
#include <memory>

#include "base/angles.h"
#include "export/part_names.h"
#include "render/drawn_engine.h"
#include "render/scene_composition.h"

namespace {
using Matrix = std::array<double, 16>;  // column-major, as GL's
constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Returns a times b, so b's transform reaches a point before a's does. Index c * 4 + r is column
// c, row r; m must start zeroed because the inner loop accumulates into it.
Matrix Times(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

// Parts tied to a housing, intake or exhaust setting take the view's current opacity; the rest
// keep the alpha of their own diffuse colour.
float Opacity(const MeshPart& part, const ViewState& vs)
{
    switch (part.alphaSource) {
    case AlphaSource::Housing: return vs.m_housingAlpha;
    case AlphaSource::Intake: return vs.m_intakeAlpha;
    case AlphaSource::Exhaust: return vs.m_exhaustAlpha;
    case AlphaSource::None: break;
    }
    return part.material.diffuse[3];
}

// ComposeScene drives this walk: transforms change the top of the stack, and Part bakes that top
// into the vertices. The stack starts with the identity, so the top exists as long as each Pop
// matches an earlier Push.
class ExportWalk final : public SceneWalk {
public:
    explicit ExportWalk(const ViewState& vs) : m_vs(vs) {}
    // Duplicates the top, so later transforms touch only the copy and Pop brings the old placement
    // back.
    void Push() override { m_stack.push_back(m_stack.back()); }
    void Pop() override { m_stack.pop_back(); }
    void Translate(float x, float y, float z) override
    {
        Matrix t = kIdentity;
        t[12] = x, t[13] = y, t[14] = z;
        m_stack.back() = Times(m_stack.back(), t);
    }
    void Rotate(float degrees, float x, float y, float z) override
    {
        // glRotatef's matrix: about the unit axis, counter-clockwise looking down it.
        const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
        // The axis may have any length except zero, which would divide by zero here.
        const double ux = x / n, uy = y / n, uz = z / n;
        const double a = Radians(degrees), c = std::cos(a), s = std::sin(a), k = 1 - c;
        // Each group of four is a column, not a row. A turn of 90 degrees about X has the second
        // column (0, 0, 1, 0), so +Y goes to +Z.
        const Matrix r = {ux * ux * k + c,
                          uy * ux * k + uz * s,
                          ux * uz * k - uy * s,
                          0,
                          ux * uy * k - uz * s,
                          uy * uy * k + c,
                          uy * uz * k + ux * s,
                          0,
                          ux * uz * k + uy * s,
                          uy * uz * k - ux * s,
                          uz * uz * k + c,
                          0,
                          0,
                          0,
                          0,
                          1};
        m_stack.back() = Times(m_stack.back(), r);
    }
    void Part(PartId id) override;
    void Culling(bool) override {}
    void StrokeDisplay() override {}
    std::vector<PlacedPart> Take() { return std::move(m_parts); }

private:
    // Held by reference: the state must outlive the walk.
    const ViewState& m_vs;
    std::vector<Matrix> m_stack{kIdentity};
    std::vector<PlacedPart> m_parts;
};

void ExportWalk::Part(PartId id)
{
    const MeshPart& part = GetPart(id);
    const MeshDesc& mesh = DrawnEngine().Mesh(id);  // the catalogue's material, the drawn engine's mesh
    const Matrix& m = m_stack.back();
    // The name stays empty until EngineParts fills it in; the material is pointed to, not copied.
    PlacedPart placed{{}, id, &part.material, Opacity(part, m_vs), {}, {}, {}};
    // Positions and normals share their index triples (assets/mesh.h), so the positions' serve both.
    placed.positions.reserve(static_cast<size_t>(mesh.positionCount));
    placed.normals.reserve(static_cast<size_t>(mesh.positionCount));
    for (int v = 0; v < mesh.positionCount; ++v) {
        const float* p = mesh.positions[v];
        const float* n = mesh.normals[v];
        std::array<float, 3> at{}, normal{};
        for (int r = 0; r < 3; ++r) {
            at[r] = static_cast<float>(m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r]);
            // Leaves out the translation in m[12] to m[14], since a normal is a direction.
            normal[r] = static_cast<float>(m[r] * n[0] + m[4 + r] * n[1] + m[8 + r] * n[2]);  // a rotation
        }
        placed.positions.push_back(at);
        placed.normals.push_back(normal);
    }
    placed.triangles.reserve(static_cast<size_t>(mesh.triangleCount));
    for (int t = 0; t < mesh.triangleCount; ++t)
        placed.triangles.push_back(
            {mesh.positionIndices[t][0], mesh.positionIndices[t][1], mesh.positionIndices[t][2]});
    m_parts.push_back(std::move(placed));
}
}  // namespace

std::vector<PlacedPart> EngineParts(const ViewState& vs)
{
    // The caller's state is const, so the shaft angle is derived in a copy, on the heap because
    // the state holds the 1 MiB atlas.
    const std::unique_ptr<ViewState> derived = std::make_unique<ViewState>(vs);
    // Must precede the walk and the naming, which both read this copy. A rotor angle of 130 gives
    // 390, reduced to 30.
    DeriveShaftAngle(*derived);
    ExportWalk walk(*derived);
    ComposeScene(*derived, DrawnPlacement(), walk);
    std::vector<PlacedPart> parts = walk.Take();
    const std::vector<std::string> names = DrawnPartNames(*derived);
    // Names are matched by index alone, so DrawnPartNames has to list the same parts in the same
    // order as the walk.
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i].name = names[i];
    return parts;
}
