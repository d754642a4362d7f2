// The frame: clear, camera, the engine's composition (render/scene_composition) walked with GL,
// glFinish. Each part is drawn with its material and the frame's alphas; the stroke display runs
// where the composition places it.
#include "render/scene.h"

#include <GL/gl.h>

#include "render/drawn_engine.h"
#include "render/gl_state.h"
#include "render/port_flow.h"
#include "render/scene_composition.h"
#include "render/stroke_display.h"

namespace {
// The composition as GL calls, for one frame's alphas.
class GLSceneWalk final : public SceneWalk {
public:
    // vs: the view the stroke display draws, or null where the walk places no stroke display.
    GLSceneWalk(ViewState* vs, const FrameAlphas& alphas) : m_vs(vs), m_alphas(alphas) {}
    void Push() override { glPushMatrix(); }
    void Pop() override { glPopMatrix(); }
    void Translate(float x, float y, float z) override { glTranslatef(x, y, z); }
    void Rotate(float degrees, float x, float y, float z) override { glRotatef(degrees, x, y, z); }
    // The catalogue part's material with the drawn engine's mesh.
    void Part(PartId id) override
    {
        const MeshPart& part = GetPart(id);
        DrawPart({DrawnEngine().Mesh(id), part.material, part.alphaSource}, m_alphas);
    }
    void Culling(bool on) override { on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE); }
    void StrokeDisplay() override { DrawStrokeDisplay(*m_vs); }

private:
    ViewState* m_vs;
    const FrameAlphas& m_alphas;
};
}  // namespace

DrawingMemory CurrentDrawingMemory() { return {IntakeSprayMaterial.diffuse[3]}; }

void RestoreDrawingMemory(const DrawingMemory& memory) { IntakeSprayMaterial.diffuse[3] = memory.sprayAlpha; }

void RenderFrame(ViewState& vs)
{
    DrawFrame(vs);
    AdvanceFrame(vs);
}

void DrawFrame(ViewState& vs)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    ApplyCamera(vs);
    DrawScene(vs);
    glPopMatrix();
    glFinish();
}

void DrawScene(ViewState& vs)
{
    const FrameAlphas alphas{vs.m_housingAlpha, vs.m_intakeAlpha, vs.m_exhaustAlpha};
    DeriveShaftAngle(vs);
    GLSceneWalk walk(&vs, alphas);
    ComposeScene(vs, DrawnPlacement(), walk);
}

void DrawRotors(float rho, const FrameAlphas& alphas)
{
    GLSceneWalk walk(nullptr, alphas);
    ComposeRotors(rho, DrawnPlacement(), walk);
}
