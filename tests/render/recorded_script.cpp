// Scene scripts from the recorder's log. A part is named by the catalogue material bound before
// its triangles; numbers are rounded to 4 decimals so that -0 and 1e-7 read as 0.
#include "tests/render/recorded_script.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>

#include "assets/catalogue.h"
#include "tests/support/gl_recorder.h"

namespace {
// Walks the recorded calls once and writes a line for each that matters to the drawing order,
// skipping the rest. Transforms become lines directly, while a part takes several calls: its
// diffuse and specular are remembered, and the shininess call that follows completes the material,
// which is then looked up in the catalogue.
std::string Num(double v)
{
    double r = std::round(v * 10000.0) / 10000.0;
    if (r == 0)
        r = 0;  // no "-0"
    char buf[32];
    // At most six significant digits are printed, without trailing zeros, so -90.0 reads as "-90".
    std::snprintf(buf, sizeof buf, "%g", r);
    return buf;
}

std::string Args(const GLCall& c)
{
    std::string s;
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (i)
            s += ' ';
        s += Num(c.args[i]);
    }
    return s;
}

// The part whose catalogue material matches diffuse RGB, specular and shininess.
std::string PartOf(const std::vector<double>& diffuse, const std::vector<double>& specular, double shininess)
{
    // The diffuse alpha is left out of the match, so a part drawn translucent is still recognised.
    // If two parts shared a material, the one with the lower PartId would be named.
    for (int i = 0; i < kPartCount; ++i) {
        const MaterialSet& m = GetPart(static_cast<PartId>(i)).material;
        bool same = std::fabs(m.shininess - shininess) < 1e-6;
        for (int k = 0; k < 3 && same; ++k)
            same = std::fabs(m.diffuse[k] - diffuse[k]) < 1e-6 && std::fabs(m.specular[k] - specular[k]) < 1e-6;
        if (same)
            return PartName(static_cast<PartId>(i));
    }
    return "?";
}
}  // namespace

std::vector<std::string> SceneScript()
{
    std::vector<std::string> out;
    // Both keep their values from call to call and start empty; the size checks below stop a
    // shininess call from reading them before they are filled.
    std::vector<double> diffuse, specular;
    for (const GLCall& c : gl_recorder::Calls()) {
        if (c.name == "glPushMatrix")
            out.push_back("push");
        else if (c.name == "glPopMatrix")
            out.push_back("pop");
        else if (c.name == "glTranslatef")
            out.push_back("translate " + Args(c));
        else if (c.name == "glRotatef")
            out.push_back("rotate " + Args(c));
        else if ((c.name == "glEnable" || c.name == "glDisable") && c.args[0] == GL_CULL_FACE)
            out.push_back(c.name == "glEnable" ? "cull on" : "cull off");
        else if (c.name == "glMaterialfv" && c.args[1] == GL_DIFFUSE)
            diffuse.assign(c.args.begin() + 2, c.args.end());
        else if (c.name == "glMaterialfv" && c.args[1] == GL_SPECULAR)
            specular.assign(c.args.begin() + 2, c.args.end());
        else if (c.name == "glMaterialf" && c.args[1] == GL_SHININESS && diffuse.size() == 4 && specular.size() == 4)
            out.push_back("part " + PartOf(diffuse, specular, c.args[2]));
    }
    return out;
}
