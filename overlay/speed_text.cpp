// Speed text formatting. The shown speed is 10 x the rotor degrees per frame, in single precision:
// at 20 frames a second that is the shaft's rpm.
#include "overlay/speed_text.h"

#include <cstdio>

void FormatSpeedText(ViewState& vs)
{
    const float rpm = 10.0f * vs.m_speed;
    // The longest text the ranges allow is 37 characters; snprintf keeps even a value outside
    // them inside the buffer.
    if (vs.m_accelMode == 0 && vs.m_showAngles == 1)
        std::snprintf(vs.m_speedText, sizeof vs.m_speedText, "%5.1f rpm   roter=%3.1f   shaft=%3.1f",
                      static_cast<double>(rpm), static_cast<double>(vs.m_rotorAngle),
                      static_cast<double>(vs.m_shaftAngle));
    else
        std::snprintf(vs.m_speedText, sizeof vs.m_speedText, "%5.f rpm", static_cast<double>(rpm));
}
