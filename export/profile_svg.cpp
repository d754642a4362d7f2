// One user unit of the drawing is one millimetre (the viewBox spans the width and height given in
// mm), the major axis runs to the right and the minor axis up, as the design sheet draws them, so
// the picture's y is the negated z. Lines are thin beside the drawing (a 400th of its width, at
// most 0.25 mm), so that the outline a printer draws is the curve's.
#include "export/profile_svg.h"

#include <algorithm>
#include <limits>

#include "export/number_text.h"

namespace {
constexpr const char* kColours[] = {"#000000", "#c0392b", "#1f5fbf", "#2e8b57"};
}  // namespace

const char* ProfileSvgColour(size_t curve) { return kColours[curve % std::size(kColours)]; }

std::string ProfileSvg(std::span<const ProfileCurve> curves)
{
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = minX, maxY = maxX;
    for (const ProfileCurve& c : curves)
        for (const trochoid::Vec2& p : c.points) {
            minX = std::min(minX, p.y), maxX = std::max(maxX, p.y);
            minY = std::min(minY, -p.z), maxY = std::max(maxY, -p.z);
        }
    const double margin = 0.05 * std::max(maxX - minX, maxY - minY);
    minX -= margin, minY -= margin, maxX += margin, maxY += margin;
    const double width = maxX - minX, height = maxY - minY;
    const double line = std::min(0.25, width / 400);

    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    AppendNumber(s, width);
    s += "mm\" height=\"";
    AppendNumber(s, height);
    s += "mm\" viewBox=\"";
    const double box[] = {minX, minY, width, height};
    for (int i = 0; i < 4; ++i) {
        AppendNumber(s, box[i]);
        s += i == 3 ? "\">\n" : " ";
    }
    // Last to first, so that the housing's outline is drawn over the apex's path that runs on it.
    for (size_t i = curves.size(); i-- > 0;) {
        s += "<path id=\"";
        s += curves[i].name;
        s += "\" fill=\"none\" stroke=\"";
        s += ProfileSvgColour(i);
        s += "\" stroke-width=\"";
        AppendNumber(s, line);
        s += "\" stroke-linejoin=\"round\" d=\"";
        char command = 'M';
        for (const trochoid::Vec2& p : curves[i].points) {
            s += command;
            AppendNumber(s, p.y);
            s += ',';
            AppendNumber(s, p.z == 0 ? 0.0 : -p.z);
            s += ' ';
            command = 'L';
        }
        s += "Z\"/>\n";
    }
    s += "</svg>\n";
    return s;
}
