// Speed text formatting. The shown speed is 10 x the rotor degrees per frame, in single precision:
// at 20 frames a second that is the shaft's rpm. The numbers are C numbers whatever the process
// locale (the toolkit sets the user's): a point, never a comma, before the decimals.
#include "overlay/speed_text.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace {
// The C locale, made once; it always exists, so only a failed allocation leaves it null.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The calling thread formats in the C locale while this lives.
class CNumbers {
public:
    CNumbers() : m_previous(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}
    ~CNumbers()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t m_previous;
};
}  // namespace

void FormatSpeedText(ViewState& vs)
{
    const CNumbers cNumbers;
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
