// DXF of release 12 (AC1009), the plainest form every CAD program reads: a header with the units
// and extents, the layer table (with the one line type it refers to), and POLYLINE entities with
// their VERTEX records. Release 12 needs no handles or object dictionaries, so the file holds
// nothing a reader could find inconsistent.
#include "export/profile_dxf.h"

#include <algorithm>
#include <limits>

#include "export/number_text.h"

namespace {
// AutoCAD colour indices for the layers, in the order of DesignProfiles: black or white, red, blue,
// green.
constexpr int kLayerColours[] = {7, 1, 5, 3};

class Dxf {
public:
    void Group(int code, const char* text)
    {
        Code(code);
        m_text += text;
        m_text += '\n';
    }
    void Group(int code, double value)
    {
        Code(code);
        AppendNumber(m_text, value);
        m_text += '\n';
    }
    void Group(int code, int value) { Group(code, std::to_string(value).c_str()); }
    std::string Take() { return std::move(m_text); }

private:
    void Code(int code)
    {
        // Group codes are right-aligned in three columns, as AutoCAD writes them.
        const std::string digits = std::to_string(code);
        m_text.append(digits.size() < 3 ? 3 - digits.size() : 0, ' ');
        m_text += digits;
        m_text += '\n';
    }
    std::string m_text;
};
}  // namespace

std::string ProfileDxf(std::span<const ProfileCurve> curves)
{
    double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const ProfileCurve& c : curves)
        for (const trochoid::Vec2& p : c.points) {
            low[0] = std::min(low[0], p.y), low[1] = std::min(low[1], p.z);
            high[0] = std::max(high[0], p.y), high[1] = std::max(high[1], p.z);
        }

    Dxf d;
    d.Group(0, "SECTION");
    d.Group(2, "HEADER");
    d.Group(9, "$ACADVER");
    d.Group(1, "AC1009");
    d.Group(9, "$INSUNITS");  // drawing units: millimetres
    d.Group(70, 4);
    d.Group(9, "$MEASUREMENT");  // metric
    d.Group(70, 1);
    d.Group(9, "$EXTMIN");
    d.Group(10, low[0]);
    d.Group(20, low[1]);
    d.Group(30, 0.0);
    d.Group(9, "$EXTMAX");
    d.Group(10, high[0]);
    d.Group(20, high[1]);
    d.Group(30, 0.0);
    d.Group(0, "ENDSEC");

    d.Group(0, "SECTION");
    d.Group(2, "TABLES");
    d.Group(0, "TABLE");
    d.Group(2, "LTYPE");
    d.Group(70, 1);
    d.Group(0, "LTYPE");
    d.Group(2, "CONTINUOUS");
    d.Group(70, 0);
    d.Group(3, "Solid line");
    d.Group(72, 65);
    d.Group(73, 0);
    d.Group(40, 0.0);
    d.Group(0, "ENDTAB");
    d.Group(0, "TABLE");
    d.Group(2, "LAYER");
    d.Group(70, static_cast<int>(curves.size()) + 1);
    d.Group(0, "LAYER");
    d.Group(2, "0");
    d.Group(70, 0);
    d.Group(62, 7);
    d.Group(6, "CONTINUOUS");
    for (size_t i = 0; i < curves.size(); ++i) {
        d.Group(0, "LAYER");
        d.Group(2, curves[i].name);
        d.Group(70, 0);
        d.Group(62, kLayerColours[i % std::size(kLayerColours)]);
        d.Group(6, "CONTINUOUS");
    }
    d.Group(0, "ENDTAB");
    d.Group(0, "ENDSEC");

    d.Group(0, "SECTION");
    d.Group(2, "ENTITIES");
    for (const ProfileCurve& c : curves) {
        d.Group(0, "POLYLINE");
        d.Group(8, c.name);
        d.Group(66, 1);  // vertices follow
        d.Group(10, 0.0);
        d.Group(20, 0.0);
        d.Group(30, 0.0);
        d.Group(70, 1);  // closed
        for (const trochoid::Vec2& p : c.points) {
            d.Group(0, "VERTEX");
            d.Group(8, c.name);
            d.Group(10, p.y);
            d.Group(20, p.z);
            d.Group(30, 0.0);
        }
        d.Group(0, "SEQEND");
        d.Group(8, c.name);
    }
    d.Group(0, "ENDSEC");
    d.Group(0, "EOF");
    return d.Take();
}
