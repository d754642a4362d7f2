// The bounded-step rule of every stepped setting: apply the step and store the result, then
// replace a result beyond the bound by the bound itself.
#pragma once

inline void StepUpCapped(float& value, float step, float cap)
{
    value += step;
    if (value > cap)
        value = cap;
}

inline void StepDownFloored(float& value, float step, float floor)
{
    value -= step;
    if (value < floor)
        value = floor;
}
