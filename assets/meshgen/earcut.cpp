// Ear clipping over a doubly linked vertex ring: holes are bridged into the outline from their
// leftmost point, then ears are cut; a ring that stops giving ears is cleaned of collinear
// points, then of local self-crossings, then split along a valid diagonal. Lawson's edge flips
// then turn the ears into the constrained Delaunay triangulation.
#include "assets/meshgen/earcut.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace meshgen {
namespace {

// One corner in a circular ring. `i` is the point's index when all the loops are laid end to end.
// Bridges and diagonals duplicate corners, so several nodes can carry the same `i`; tests that
// must treat such twins as one point compare `i`, not addresses.
struct Node {
    int i;
    double x, y;
    Node* prev = nullptr;
    Node* next = nullptr;
};

// Meant for one Run per object, since nodes_ and out_ are appended to and not cleared. The rings
// are consumed as triangles are emitted: a corner leaves its ring once it is cut off.
class Earcut {
public:
    std::vector<std::array<int, 3>> Run(const std::vector<std::vector<Vec2>>& loops);

private:
    Node* Insert(int i, Vec2 p, Node* last);
    // Unlinks p but leaves p's own prev and next untouched; Filter and CureLocalIntersections step
    // on from a removed node through them.
    static void Remove(Node* p)
    {
        p->next->prev = p->prev;
        p->prev->next = p->next;
    }
    Node* Ring(const std::vector<Vec2>& loop, int base, bool outline);
    // Twice the signed area with the sign reversed: the counter-clockwise (0,0), (1,0), (0,1)
    // gives -1. Along the rings as linked here, negative means a convex corner, positive a reflex
    // one and zero a straight one. Turn, further down, has the opposite sign.
    static double Area(const Node* p, const Node* q, const Node* r)
    {
        return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
    }
    static bool Equals(const Node* a, const Node* b) { return a->x == b->x && a->y == b->y; }
    // Needs a, b, c counter-clockwise; a point on the border counts as inside.
    static bool InTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py)
    {
        return (cx - px) * (ay - py) >= (ax - px) * (cy - py) && (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
               (bx - px) * (cy - py) >= (cx - px) * (by - py);
    }
    Node* Filter(Node* start, Node* end = nullptr);
    void Clip(Node* ear, int pass);
    bool IsEar(const Node* ear) const;
    Node* EliminateHole(Node* hole, Node* outer);
    Node* Bridge(Node* hole, Node* outer);
    Node* Split(Node* a, Node* b);
    static bool LocallyInside(const Node* a, const Node* b);
    // Used by Bridge to choose between two nodes at the same place, twins left by an earlier
    // bridge: it tells whether p's corner opens within m's.
    static bool SectorContainsSector(const Node* m, const Node* p)
    {
        return Area(m->prev, m, p->prev) < 0 && Area(p->next, m, m->next) < 0;
    }
    static int Sign(double v) { return (v > 0) - (v < 0); }
    // Only a bounding-box test, so it is meaningful only once q is known to be collinear with p
    // and r.
    static bool OnSegment(const Node* p, const Node* q, const Node* r)
    {
        return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x) && q->y <= std::max(p->y, r->y) &&
               q->y >= std::min(p->y, r->y);
    }
    static bool Intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2);
    static bool IntersectsPolygon(const Node* a, const Node* b);
    static bool MiddleInside(const Node* a, const Node* b);
    static bool ValidDiagonal(const Node* a, const Node* b);
    Node* CureLocalIntersections(Node* start);
    void SplitClip(Node* start);
    void Emit(const Node* a, const Node* b, const Node* c) { out_.push_back({a->i, b->i, c->i}); }

    // A deque because push_back leaves pointers to its existing elements valid, and the rings are
    // made of such pointers. Unlinked nodes stay here until the object goes.
    std::deque<Node> nodes_;
    std::vector<std::array<int, 3>> out_;
};

Node* Earcut::Insert(int i, Vec2 p, Node* last)
{
    nodes_.push_back(Node{i, p.x, p.y});
    Node* n = &nodes_.back();
    if (!last) {
        n->prev = n->next = n;
    } else {
        n->next = last->next;
        n->prev = last;
        last->next->prev = n;
        last->next = n;
    }
    return n;
}

// The outline is linked counter-clockwise (positive area), holes clockwise.
Node* Earcut::Ring(const std::vector<Vec2>& loop, int base, bool outline)
{
    double sum = 0;
    // Shoelace sum, twice the loop's area and positive when counter-clockwise. j trails i and
    // starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
        sum += (loop[j].x - loop[i].x) * (loop[i].y + loop[j].y);
    Node* last = nullptr;
    const int n = static_cast<int>(loop.size());
    if (outline == (sum > 0)) {
        for (int i = 0; i < n; ++i)
            last = Insert(base + i, loop[i], last);
    } else {
        for (int i = n - 1; i >= 0; --i)
            last = Insert(base + i, loop[i], last);
    }
    // A loop that repeats its first point at the end would leave a zero-length edge. Only the node
    // is dropped; the other indices keep their values.
    if (last && Equals(last, last->next)) {
        Node* next = last->next;
        Remove(last);
        last = next;
    }
    return last;
}

// Drops repeated and collinear points from start up to end, or round the whole ring when end is
// null. After a removal it steps back and moves end there, because the previous corner may have
// become straight in turn. Callers must go on from the returned node, as the one they passed in
// may be unlinked.
Node* Earcut::Filter(Node* start, Node* end)
{
    if (!start)
        return start;
    if (!end)
        end = start;
    Node* p = start;
    bool again;
    do {
        again = false;
        if (Equals(p, p->next) || Area(p->prev, p, p->next) == 0) {
            Remove(p);
            p = end = p->prev;
            if (p == p->next)
                break;
            again = true;
        } else {
            p = p->next;
        }
    } while (again || p != end);
    return end;
}

// An ear is a convex corner whose triangle holds no other corner of the ring. Only reflex or
// straight corners are tested as blockers, after a cheap bounding-box check. Points lying exactly
// on a are passed over, since a bridge leaves twins at the same place that would otherwise block
// the cut.
bool Earcut::IsEar(const Node* ear) const
{
    const Node* a = ear->prev;
    const Node* b = ear;
    const Node* c = ear->next;
    if (Area(a, b, c) >= 0)
        return false;
    const double x0 = std::min({a->x, b->x, c->x}), x1 = std::max({a->x, b->x, c->x});
    const double y0 = std::min({a->y, b->y, c->y}), y1 = std::max({a->y, b->y, c->y});
    for (const Node* p = c->next; p != a; p = p->next) {
        if (p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 && !(p->x == a->x && p->y == a->y) &&
            InTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && Area(p->prev, p, p->next) >= 0)
            return false;
    }
    return true;
}

// Cuts ears until two nodes remain. A full turn without an ear moves on to the next remedy: pass 0
// filters, pass 1 also cures crossings, pass 2 splits the ring. The nested call takes over the
// whole ring, hence the break after it.
void Earcut::Clip(Node* ear, int pass)
{
    if (!ear)
        return;
    Node* stop = ear;
    while (ear->prev != ear->next) {
        Node* prev = ear->prev;
        Node* next = ear->next;
        if (IsEar(ear)) {
            Emit(prev, ear, next);
            Remove(ear);
            // Skips a corner after each cut, so the cuts spread round the ring. In a hexagon 0 to
            // 5 entered at 1, this gives 0-1-2, 2-3-4, 4-5-0 and then 0-2-4.
            ear = next->next;
            stop = next->next;
            continue;
        }
        ear = next;
        if (ear == stop) {
            if (pass == 0) {
                Clip(Filter(ear), 1);
            } else if (pass == 1) {
                Clip(CureLocalIntersections(Filter(ear)), 2);
            } else {
                SplitClip(ear);
            }
            break;
        }
    }
}

// Whether the line from a towards b starts out inside the ring at a. At a convex corner b must lie
// between both edges; at a reflex one it need only lie outside the wedge they cut away.
bool Earcut::LocallyInside(const Node* a, const Node* b)
{
    return Area(a->prev, a, a->next) < 0 ? Area(a, b, a->next) >= 0 && Area(a, a->prev, b) >= 0
                                         : Area(a, b, a->prev) < 0 || Area(a, a->next, b) < 0;
}

// Finds the outer corner to join to the hole's leftmost point. A ray towards -x finds the nearest
// edge running downwards, which has the interior on its right-hand side in x, and m is that edge's
// end with the smaller x. Null means no edge lies to the left.
Node* Earcut::Bridge(Node* hole, Node* outer)
{
    Node* p = outer;
    const double hx = hole->x, hy = hole->y;
    double qx = -1e300;
    Node* m = nullptr;
    do {
        if (hy <= p->y && hy >= p->next->y && p->next->y != p->y) {
            const double x = p->x + (hy - p->y) * (p->next->x - p->x) / (p->next->y - p->y);
            if (x <= hx && x > qx) {
                qx = x;
                m = p->x < p->next->x ? p : p->next;
                // The hole's point lies on the edge itself, so there is no triangle to search for
                // obstructions.
                if (x == hx)
                    return m;
            }
        }
        p = p->next;
    } while (p != outer);
    if (!m)
        return nullptr;
    Node* stop = m;
    const double mx = m->x, my = m->y;
    double tanMin = 1e300;
    p = m;
    do {
        // Corners inside the triangle of hole point, ray hit and m could block the view of m, so
        // the one at the smallest angle to the ray wins. The ends swap with hy < my to keep the
        // triangle counter-clockwise, and hx != p->x keeps the division below from dividing by
        // zero.
        if (hx >= p->x && p->x >= mx && hx != p->x &&
            InTriangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, p->x, p->y)) {
            const double tan = std::fabs(hy - p->y) / (hx - p->x);
            if (LocallyInside(p, hole) &&
                (tan < tanMin || (tan == tanMin && (p->x > m->x || (p->x == m->x && SectorContainsSector(m, p)))))) {
                m = p;
                tanMin = tan;
            }
        }
        p = p->next;
    } while (p != stop);
    return m;
}

// Joins a and b by a diagonal walked once each way, with twins a2 and b2 for the way back. Within
// one ring this makes two rings, a to b and b2 to a2; between two rings it merges them, which is
// how a hole enters the outline. The result is b2.
Node* Earcut::Split(Node* a, Node* b)
{
    nodes_.push_back(Node{a->i, a->x, a->y});
    Node* a2 = &nodes_.back();
    nodes_.push_back(Node{b->i, b->x, b->y});
    Node* b2 = &nodes_.back();
    Node* an = a->next;
    Node* bp = b->prev;
    a->next = b;
    b->prev = a;
    a2->next = an;
    an->prev = a2;
    b2->next = a2;
    a2->prev = b2;
    bp->next = b2;
    b2->prev = bp;
    return b2;
}

// Merges the hole's ring into the outer one and tidies both ends of the bridge, where straight or
// repeated corners may have arisen. Without a bridge, the outer ring is returned unchanged and the
// hole is left out.
Node* Earcut::EliminateHole(Node* hole, Node* outer)
{
    Node* bridge = Bridge(hole, outer);
    if (!bridge)
        return outer;
    Node* reverse = Split(bridge, hole);
    Filter(reverse, reverse->next);
    return Filter(bridge, bridge->next);
}

// Touching and collinear overlap count as crossing, so segments that share an end also intersect.
// IntersectsPolygon therefore skips edges that have a or b as an end.
bool Earcut::Intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2)
{
    const int o1 = Sign(Area(p1, q1, p2)), o2 = Sign(Area(p1, q1, q2));
    const int o3 = Sign(Area(p2, q2, p1)), o4 = Sign(Area(p2, q2, q1));
    if (o1 != o2 && o3 != o4)
        return true;
    if (o1 == 0 && OnSegment(p1, p2, q1))
        return true;
    if (o2 == 0 && OnSegment(p1, q2, q1))
        return true;
    if (o3 == 0 && OnSegment(p2, p1, q2))
        return true;
    if (o4 == 0 && OnSegment(p2, q1, q2))
        return true;
    return false;
}

bool Earcut::IntersectsPolygon(const Node* a, const Node* b)
{
    const Node* p = a;
    do {
        if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i && Intersects(p, p->next, a, b))
            return true;
        p = p->next;
    } while (p != a);
    return false;
}

// Even-odd test on the diagonal's midpoint, counting the edges crossed to its right.
bool Earcut::MiddleInside(const Node* a, const Node* b)
{
    const Node* p = a;
    bool inside = false;
    const double px = (a->x + b->x) / 2, py = (a->y + b->y) / 2;
    do {
        if (((p->y > py) != (p->next->y > py)) && p->next->y != p->y &&
            (px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x))
            inside = !inside;
        p = p->next;
    } while (p != a);
    return inside;
}

// Neighbours are refused, as are diagonals that meet another edge, leave the ring at either end or
// have their middle outside it. The last alternative admits a zero-length diagonal between two
// reflex corners at the same place, which parts a ring where it touches itself.
bool Earcut::ValidDiagonal(const Node* a, const Node* b)
{
    return a->next->i != b->i && a->prev->i != b->i && !IntersectsPolygon(a, b) &&
           ((LocallyInside(a, b) && LocallyInside(b, a) && MiddleInside(a, b) &&
             (Area(a->prev, a, b->prev) != 0 || Area(a, b->prev, b) != 0)) ||
            (Equals(a, b) && Area(a->prev, a, a->next) > 0 && Area(b->prev, b, b->next) > 0));
}

// Where the edge into p crosses the edge out of p->next, emits the triangle a, p, b and drops both
// middle corners. The walk then restarts its full turn from b, since the old start may be one of
// those dropped.
Node* Earcut::CureLocalIntersections(Node* start)
{
    Node* p = start;
    do {
        Node* a = p->prev;
        Node* b = p->next->next;
        if (!Equals(a, b) && Intersects(a, p, p->next, b) && LocallyInside(a, b) && LocallyInside(b, a)) {
            Emit(a, p, b);
            Remove(p);
            Remove(p->next);
            p = start = b;
        }
        p = p->next;
    } while (p != start);
    return Filter(p);
}

// Tries corner pairs until one gives a valid diagonal, then clips each half afresh from pass 0. If
// no pair qualifies, nothing is emitted for what is left of the ring.
void Earcut::SplitClip(Node* start)
{
    Node* a = start;
    do {
        Node* b = a->next->next;
        while (b != a->prev) {
            if (a->i != b->i && ValidDiagonal(a, b)) {
                Node* c = Split(a, b);
                a = Filter(a, a->next);
                c = Filter(c, c->next);
                Clip(a, 0);
                Clip(c, 0);
                return;
            }
            b = b->next;
        }
        a = a->next;
    } while (a != start);
}

std::vector<std::array<int, 3>> Earcut::Run(const std::vector<std::vector<Vec2>>& loops)
{
    if (loops.empty() || loops[0].size() < 3)
        return {};
    int base = 0;
    Node* outer = Ring(loops[0], base, true);
    // Advances by the loop's full size even if Ring dropped a repeated point, so indices stay in
    // step with the points Triangulate gathers.
    base += static_cast<int>(loops[0].size());
    std::vector<Node*> holes;
    for (size_t h = 1; h < loops.size(); ++h) {
        Node* ring = Ring(loops[h], base, false);
        base += static_cast<int>(loops[h].size());
        Node* left = ring;
        Node* p = ring;
        do {
            if (p->x < left->x || (p->x == left->x && p->y < left->y))
                left = p;
            p = p->next;
        } while (p != ring);
        holes.push_back(left);
    }
    // Holes are merged from left to right: anything a hole's leftward ray can meet, outline or
    // another hole, is then already part of the outer ring.
    std::sort(holes.begin(), holes.end(), [](const Node* a, const Node* b) { return a->x < b->x; });
    for (Node* h : holes)
        outer = EliminateHole(h, outer);
    Clip(outer, 0);
    return out_;
}

// Twice the signed area of a, b, c: positive when they run counter-clockwise.
double Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }

// Whether d lies inside the circle through the counter-clockwise a, b, c, by a margin that keeps
// points on one circle (a regular polygon's corners) from being flipped back and forth.
bool InCircle(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const Vec2 p = a - d, q = b - d, r = c - d;
    const double pp = Dot(p, p), qq = Dot(q, q), rr = Dot(r, r);
    const double det = pp * Cross(q, r) - qq * Cross(p, r) + rr * Cross(p, q);
    // The determinant grows with the fourth power of length, and so does the margin, so the test
    // does not depend on scale. For a, b, c at (1,0), (0,1), (-1,0), d at (0,-1) gives 0 and is
    // not inside, while d at (0,0) gives 2 and is.
    return det > 1e-9 * std::max({pp, qq, rr}) * std::max({pp, qq, rr});
}

// Lawson's flips: an inner edge whose two triangles form a convex quad is swapped for the quad's
// other diagonal while the far corner lies inside the circle of the near triangle. The loops'
// own edges belong to one triangle each and stay; what results is the constrained Delaunay
// triangulation, whose triangles are as compact as the loops allow.
void FlipToDelaunay(std::vector<std::array<int, 3>>& tris, const std::vector<Vec2>& pts)
{
    // Each pass rebuilds the edge map from the current triangles; the cap bounds the work should
    // flips not settle.
    for (int pass = 0; pass < 1000; ++pass) {
        std::map<std::pair<int, int>, std::vector<int>> edges;  // undirected edge -> triangles
        for (int t = 0; t < static_cast<int>(tris.size()); ++t)
            for (int k = 0; k < 3; ++k) {
                const int a = tris[t][k], b = tris[t][(k + 1) % 3];
                edges[{std::min(a, b), std::max(a, b)}].push_back(t);
            }
        std::vector<bool> touched(tris.size(), false);
        bool flipped = false;
        for (const auto& [edge, owners] : edges) {
            // A triangle already flipped in this pass no longer matches the edge map, so its other
            // edges wait for the next pass.
            if (owners.size() != 2 || touched[owners[0]] || touched[owners[1]])
                continue;
            // Triangle 1 runs a, b, c; triangle 2 runs b, a, d (both counter-clockwise).
            const auto& t1 = tris[owners[0]];
            const auto& t2 = tris[owners[1]];
            // For the triangle 4, 7, 9 and the edge 4-9, k1 stops at 2, giving a = 9, b = 4 and c
            // = 7: the edge in the triangle's own direction, then the corner off it.
            int k1 = 0;  // the corner after which the shared edge runs: the third is off it
            while (t1[(k1 + 2) % 3] == edge.first || t1[(k1 + 2) % 3] == edge.second)
                ++k1;
            const int a = t1[k1], b = t1[(k1 + 1) % 3], c = t1[(k1 + 2) % 3];
            int d = -1;
            for (int v : t2)
                if (v != a && v != b)
                    d = v;
            if (d < 0 || !InCircle(pts[a], pts[b], pts[c], pts[d]))
                continue;
            // The quad a, d, b, c must be strictly convex for the new triangles to run the same way.
            if (Turn(pts[a], pts[d], pts[c]) <= 0 || Turn(pts[d], pts[b], pts[c]) <= 0)
                continue;
            // t1 and t2 refer to the entries overwritten here, which is why the corners were
            // copied out first. The new pair shares the edge c-d.
            tris[owners[0]] = {a, d, c};
            tris[owners[1]] = {d, b, c};
            touched[owners[0]] = touched[owners[1]] = true;
            flipped = true;
        }
        if (!flipped)
            return;
    }
}

}  // namespace

// The first loop is the outline and the rest are holes, each in either direction. Results index
// the points of all loops end to end: after a four-point outline, the first hole starts at 4. An
// outline of fewer than three points gives no triangles.
std::vector<std::array<int, 3>> Triangulate(const std::vector<std::vector<Vec2>>& loops)
{
    std::vector<std::array<int, 3>> tris = Earcut().Run(loops);
    std::vector<Vec2> pts;
    for (const auto& loop : loops)
        pts.insert(pts.end(), loop.begin(), loop.end());
    FlipToDelaunay(tris, pts);
    return tris;
}

}  // namespace meshgen
