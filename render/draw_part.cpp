// Emitting meshes and drawing catalogue parts. Every part is drawn inside its own pushed lighting
// attribute group, so no material leaks from one part to the next.
#include "render/draw_part.h"

#include <GL/gl.h>

void DrawMesh(const MeshDesc& mesh)
{
    glBegin(GL_TRIANGLES);
    for (int32_t t = 0; t < mesh.triangleCount; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            glNormal3fv(mesh.normals[mesh.normalIndices[t][corner]]);
            glVertex3fv(mesh.positions[mesh.positionIndices[t][corner]]);
        }
    }
    glEnd();
}

namespace {
float SampledAlpha(AlphaSource source, const FrameAlphas& alphas, float stored)
{
    switch (source) {
    case AlphaSource::Housing: return alphas.housing;
    case AlphaSource::Intake: return alphas.intake;
    case AlphaSource::Exhaust: return alphas.exhaust;
    case AlphaSource::None: break;
    }
    return stored;
}
}  // namespace

void DrawPart(const MeshPart& part, const FrameAlphas& alphas)
{
    const MaterialSet& m = part.material;
    glPushAttrib(GL_LIGHTING_BIT);
    const GLfloat diffuse[4] = {m.diffuse[0], m.diffuse[1], m.diffuse[2],
                                SampledAlpha(part.alphaSource, alphas, m.diffuse[3])};
    glMaterialfv(m.face, GL_DIFFUSE, diffuse);
    glMaterialfv(m.face, GL_SPECULAR, m.specular);
    glMaterialfv(m.face, GL_AMBIENT, m.ambient);
    if (m.hasEmission)
        glMaterialfv(m.face, GL_EMISSION, m.emission);
    glMaterialf(m.face, GL_SHININESS, m.shininess);
    DrawMesh(part.mesh);
    glPopAttrib();
}
