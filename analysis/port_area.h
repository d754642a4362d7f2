// How far each port is open to a chamber: the part of the port's outline on the running surface
// that lies between the chamber's two apices, as an area, at every shaft angle of its cycle; its
// integral over the cycle (the time-area), and the overlap's, while both ports are open at once.
// Geometry only: no GL, no toolkit. Areas in model units squared, angles in shaft degrees.
#pragma once

#include <vector>

#include "analysis/chamber_volumes.h"
#include "analysis/port_timing.h"

// A port's outline unrolled off the running surface: the surface's length s from housing parameter 0
// along it, against X along the engine axis. The apex seals run the whole width, so a chamber's
// apices cut the outline along lines s = const.
class PortFootprint {
public:
    // The opening's outline, its angles taken to housing parameters of the epitrochoid of R and e.
    PortFootprint(const ChamberVolumes& chambers, const PortOpening& opening);
    // An outline given directly as (s, x) corners, in order round it.
    explicit PortFootprint(std::vector<std::pair<double, double>> corners) : m_corners(std::move(corners)) {}

    // The area of the outline between s = from and s = to (0 where they do not meet it).
    double AreaBetween(double from, double to) const;
    double Area() const;
    // The outline's extent in s.
    double From() const;
    double To() const;

private:
    std::vector<std::pair<double, double>> m_corners;
};

// Where front-rotor chamber j lies on the running surface at a shaft angle of its cycle: from its
// leading apex's s to its trailing apex's, where the meshes' apices stand.
struct ChamberWindow {
    double from, to;
    double turn;  // the running surface's whole length
};
ChamberWindow ChamberWindowAt(const ChamberVolumes& chambers, int chamber, double shaftAngle);

// A port's open area to a chamber: its footprint inside the chamber's window (of the window's
// copies a turn apart, the port meets one at most).
double OpenArea(const PortFootprint& port, const ChamberWindow& window);

// Both ports' open areas to a chamber over its cycle and what follows from them.
struct PortAreas {
    std::vector<double> intake, exhaust;     // at every shaft degree, 0 to 1080 (1,081 values)
    double intakeArea, exhaustArea;          // each port's whole outline
    double intakePeak, exhaustPeak;          // the largest open area over the cycle
    double intakeTimeArea, exhaustTimeArea;  // the integral of the open area over the cycle (area x shaft degrees)
    // The overlap's: the integral over the cycle of the smaller of the two open areas, which is
    // the way through the chamber from one port to the other (area x shaft degrees), and its peak.
    double overlapTimeArea, overlapPeak;
};
PortAreas MeasurePortAreas(const ChamberVolumes& chambers, const PortTiming& ports, int chamber);
