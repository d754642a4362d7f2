# Reads a DXF file with ezdxf, audits it, and prints one JSON object on stdout: the audit's errors
# and fixes, the header's units, each polyline's layer, closedness and vertex count, and how far the
# running surface's vertices lie from the epitrochoid R (cos a, sin a) + E (cos 3a, sin 3a) scaled
# by MM, as a fraction of R. Usage: python3 check_dxf.py FILE R E MM
import json
import math
import sys

import ezdxf

file, R, E, MM = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
doc = ezdxf.readfile(file)
auditor = doc.audit()


def point(a):
    return (MM * (R * math.cos(a) + E * math.cos(3 * a)), MM * (R * math.sin(a) + E * math.sin(3 * a)))


def distance(p):
    # The nearest of a coarse sampling, then golden-section steps between its neighbours.
    n = 4096
    best = min(range(n), key=lambda i: math.dist(point(2 * math.pi * i / n), p))
    lo, hi = 2 * math.pi * (best - 1) / n, 2 * math.pi * (best + 1) / n
    g = (math.sqrt(5) - 1) / 2
    for _ in range(60):
        a, b = hi - g * (hi - lo), lo + g * (hi - lo)
        if math.dist(point(a), p) < math.dist(point(b), p):
            hi = b
        else:
            lo = a
    return math.dist(point((lo + hi) / 2), p)


polylines = []
deviation = None
for entity in doc.modelspace():
    if entity.dxftype() != "POLYLINE":
        polylines.append({"type": entity.dxftype()})
        continue
    vertices = [(v.dxf.location.x, v.dxf.location.y) for v in entity.vertices]
    polylines.append({"layer": entity.dxf.layer, "closed": entity.is_closed, "vertices": len(vertices)})
    if entity.dxf.layer == "RUNNING_SURFACE":
        deviation = max(distance(p) for p in vertices[::7]) / (MM * R)
print(json.dumps({
    "version": doc.dxfversion,
    "errors": len(auditor.errors),
    "fixes": len(auditor.fixes),
    "insunits": doc.header.get("$INSUNITS"),
    "layers": sorted(layer.dxf.name for layer in doc.layers),
    "polylines": polylines,
    "surface_deviation": deviation,
}))
