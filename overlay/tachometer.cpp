// Tachometer labels and needle. The label positions are hand-placed around the needle centre
// (63, B + 7) with B = client height - 60; digit k sits near 225 + 30 k degrees.
#include "overlay/tachometer.h"

#include <cmath>
#include <cstring>

namespace {
struct Label {
    const char* text;
    int x;
    int dy;  // from B
};
constexpr Label kLabels[] = {
    {"x100rpm", 55, 37}, {"0", 27, 33},  {"1", 14, 12},  {"2", 14, -12},
    {"3", 26, -34},      {"4", 48, -46}, {"5", 72, -46}, {"6", 93, -34},
};
constexpr Label kSeven = {"7", 106, -12};
constexpr Label kEight = {"8", 106, 12};

constexpr COLORREF kLabelPlain = RGB(255, 255, 255);
constexpr COLORREF kLabelHighlight = RGB(255, 200, 100);
constexpr COLORREF kSevenColour = RGB(240, 240, 0);
constexpr COLORREF kEightColour = RGB(255, 20, 0);

constexpr int kCentreX = 63;
constexpr int kCentreDy = 7;  // from B
// Degrees to radians with pi in single precision (3.1415927): at whole-pixel edges it decides
// the truncated result, so it is kept exactly.
constexpr double kRadiansPerDegree = 0.017453293005625408;

POINT Corner(float radius, float degrees, int base)
{
    const double a = static_cast<double>(degrees) * kRadiansPerDegree;
    const double r = static_cast<double>(radius);
    return POINT{kCentreX + static_cast<int>(std::trunc(r * std::sin(a))),
                 base + kCentreDy - static_cast<int>(std::trunc(r * std::cos(a)))};
}

void Draw(CDC& dc, const Label& label, int base)
{
    dc.TextOut(label.x, base + label.dy, label.text, static_cast<int>(std::strlen(label.text)));
}
}  // namespace

std::array<POINT, 3> NeedleCorners(float speed, int clientHeight)
{
    const int base = clientHeight - 60;
    const float angle = 3.0f * speed + 225.0f;
    return {Corner(50.0f, angle, base), Corner(8.0f, angle + 195.0f, base), Corner(8.0f, angle + 165.0f, base)};
}

void DrawTachometer(const ViewState& vs, CDC& dc)
{
    const int base = vs.m_clientHeight - 60;
    dc.SetTextColor(vs.m_gaugeHighlight == 1 ? kLabelHighlight : kLabelPlain);
    for (const Label& label : kLabels)
        Draw(dc, label, base);
    dc.SetTextColor(kSevenColour);
    Draw(dc, kSeven, base);
    dc.SetTextColor(kEightColour);
    Draw(dc, kEight, base);

    const std::array<POINT, 3> needle = NeedleCorners(vs.m_speed, vs.m_clientHeight);
    if (vs.m_gaugeHighlight == 0)
        dc.SetROP2(R2_WHITE);  // outline and fill alike
    Polygon(dc.m_hDC, needle.data(), static_cast<int>(needle.size()));
}
