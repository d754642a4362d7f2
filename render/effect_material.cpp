// The textured-effect bracket. Texturing is enabled before the push so that the pop restores it
// enabled; the explicit disable afterwards is what turns it off again.
#include "render/effect_material.h"

#include <GL/gl.h>

void ApplyEffectMaterial(const MaterialSet& m)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, m.emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
}

void BeginTexturedEffect(const MaterialSet& m)
{
    glEnable(GL_TEXTURE_2D);
    glPushAttrib(GL_LIGHTING_BIT | GL_TEXTURE_BIT);
    ApplyEffectMaterial(m);
}

void EndTexturedEffect()
{
    glPopAttrib();
    glDisable(GL_TEXTURE_2D);
}
