// The application icon's design as a drawing: the rotor of icon 128 (a grey rounded triangle, lit
// from the upper left, with a dark ring and a black ring around its open centre) in paths, for the
// desktop's larger icons and its scalable one. A build tool's; the program never draws it.
#pragma once

class QPainter;

// Draws the design into a square of `size` pixels (units) from the painter's origin; outside the
// rotor and inside its centre nothing is painted.
void PaintIconDesign(QPainter& painter, double size);
