// The overlay's order of work: colours, the text (formatted in both modes), then either the text
// at the lower left or the tachometer.
#include "overlay/speed_overlay.h"

#include <cstring>

#include "overlay/speed_text.h"
#include "overlay/tachometer.h"

namespace {
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kBackground = RGB(25, 25, 153);  // the GL clear colour, as the text cells' ground
constexpr int kTextX = 20;
constexpr int kTextAboveBottom = 25;
}  // namespace

void DrawSpeedOverlay(ViewState& vs, CDC* pDC)
{
    if (pDC == nullptr)
        return;
    pDC->SetTextColor(kTextColour);
    pDC->SetBkColor(kBackground);
    FormatSpeedText(vs);
    if (vs.m_accelMode != 1) {
        pDC->TextOut(kTextX, vs.m_clientHeight - kTextAboveBottom, vs.m_speedText,
                     static_cast<int>(std::strlen(vs.m_speedText)));
        return;
    }
    DrawTachometer(vs, *pDC);
}
