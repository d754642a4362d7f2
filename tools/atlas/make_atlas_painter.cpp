// Painting the default atlas. Every band is built from periodic value noise, so the flow bands
// repeat seamlessly in t (rows wrap) and around their tubes in s. Band limits follow the columns
// the effects sample: fresh charge 0..127, burning 128..255 (expansion rows 0..255, combustion
// rows 256..511), overlap 256..319, spray 320..383 (blue = alpha), exhaust 384..511.
#include "tools/atlas/make_atlas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int N = kPaintedAtlasSize;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float k) { return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k}; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// A colour ramp: stops at increasing positions.
struct Stop {
    float at;
    Rgb colour;
};
template <int K>
Rgb Ramp(const Stop (&stops)[K], float x)
{
    if (x <= stops[0].at)
        return stops[0].colour;
    for (int i = 1; i < K; ++i)
        if (x <= stops[i].at)
            return Mix(stops[i - 1].colour, stops[i].colour, (x - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops[K - 1].colour;
}

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}
float Hash01(uint32_t x, uint32_t y, uint32_t seed) { return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f; }

int Wrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise on a lattice of cellsX x cellsY cells over the unit square, periodic in both.
float ValueNoise(float u, float v, int cellsX, int cellsY, uint32_t seed)
{
    const float x = u * static_cast<float>(cellsX);
    const float y = v * static_cast<float>(cellsY);
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = Smooth(0.0f, 1.0f, x - static_cast<float>(ix));
    const float fy = Smooth(0.0f, 1.0f, y - static_cast<float>(iy));
    auto at = [&](int dx, int dy) {
        return Hash01(static_cast<uint32_t>(Wrap(ix + dx, cellsX)), static_cast<uint32_t>(Wrap(iy + dy, cellsY)), seed);
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

// Fractal sum of octaves, each twice as fine; stays periodic. Result roughly in [0, 1].
float Fbm(float u, float v, int cellsX, int cellsY, int octaves, uint32_t seed)
{
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * ValueNoise(u, v, cellsX << o, cellsY << o, seed + 101u * static_cast<uint32_t>(o));
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Fbm with its coordinates pushed about by two more fields: swirling, still periodic.
float Swirl(float u, float v, int cellsX, int cellsY, float strength, uint32_t seed)
{
    const float wu = Fbm(u, v, cellsX, cellsY, 3, seed + 7u) - 0.5f;
    const float wv = Fbm(u, v, cellsX, cellsY, 3, seed + 13u) - 0.5f;
    return Fbm(u + strength * wu, v + strength * wv, cellsX, cellsY, 4, seed);
}

float RowV(int row) { return (static_cast<float>(row) + 0.5f) / static_cast<float>(N); }

// Fresh charge, columns 0..127: a cool blue-white mixture with brighter wisps. Period 127 columns
// in s, the intake flow's 8 x 0.031 round its tube.
Rgb FreshCharge(int col, int row)
{
    const float u = (static_cast<float>(col) + 0.5f) / 127.0f;
    const float n = Swirl(u, RowV(row), 3, 6, 0.6f, 11u);
    const float wisps = Smooth(0.55f, 0.8f, Fbm(u, RowV(row), 6, 12, 3, 17u));
    static const Stop stops[] = {{0.2f, {95, 135, 210}}, {0.5f, {150, 185, 240}}, {0.8f, {215, 230, 255}}};
    return Mix(Ramp(stops, n), {245, 250, 255}, 0.6f * wisps);
}

// Spent gas, the exhaust and the spent part of the overlap: grey-brown smoke with soot.
Rgb Smoke(float u, float v, int cellsX, uint32_t seed)
{
    const float n = Swirl(u, v, cellsX, 6, 0.7f, seed);
    const float soot = Smooth(0.6f, 0.85f, Fbm(u, v, cellsX * 2, 12, 3, seed + 5u));
    static const Stop stops[] = {{0.25f, {58, 50, 44}},
                                 {0.5f, {108, 94, 80}},
                                 {0.75f, {160, 146, 126}},
                                 {0.9f, {190, 178, 160}}};
    return Mix(Ramp(stops, n), {40, 34, 30}, 0.5f * soot);
}

// The burning band, columns 128..255, mirrored about s = 0.375 (its middle) so the edge-middle-edge
// mapping reads alike from both sides. Upper rows: combustion, a white-yellow flame front at the
// middle through orange to red; lower rows: expansion, an orange glow fading to dull red.
Rgb Burning(int col, int row)
{
    const float s = (static_cast<float>(col) + 0.5f) / static_cast<float>(N);
    const float d = std::min(std::fabs(s - 0.375f) / 0.115f, 1.2f);  // 0 at the middle, 1 at the band's edges
    const float u = d * 0.25f;                                       // noise mirrored with the picture; never wraps
    const float v = RowV(row);
    if (row >= N / 2) {
        const float tongues = Swirl(u, v, 16, 8, 0.5f, 23u);
        const float heat = 1.05f * (1.0f - d * d) + 0.55f * (tongues - 0.5f);
        static const Stop stops[] = {{0.0f, {95, 18, 6}},     {0.3f, {195, 55, 12}},   {0.55f, {245, 135, 28}},
                                     {0.75f, {255, 200, 70}}, {0.9f, {255, 228, 125}}, {1.0f, {255, 246, 190}}};
        return Ramp(stops, heat);
    }
    const float glow = Swirl(u, v, 16, 8, 0.6f, 29u);
    const float heat = 0.75f * (1.0f - d * d) + 0.4f * (glow - 0.5f);
    static const Stop stops[] = {{0.0f, {62, 12, 8}},
                                 {0.3f, {118, 26, 12}},
                                 {0.55f, {185, 60, 18}},
                                 {0.8f, {235, 118, 34}}};
    return Ramp(stops, heat);
}

// Overlap, columns 256..319: fresh charge and spent gas folded into each other.
Rgb Overlap(int col, int row)
{
    const float u = (static_cast<float>(col - 256) + 0.5f) / 64.0f;
    const float v = RowV(row);
    const float mask = Smooth(0.42f, 0.58f, Swirl(u, v, 2, 8, 0.9f, 31u));
    const Rgb fresh = Mix({135, 170, 230}, {215, 228, 250}, Fbm(u, v, 4, 16, 3, 37u));
    const Rgb spent = Smoke(u, v, 2, 41u);
    return Mix(fresh, spent, mask);
}

// Spray, columns 320..383 (period 64 in s: the spray's 8 x 0.0156 round its tube): a faint fuel
// mist with droplets streaked along the flow, and their opacity.
struct Spray {
    Rgb colour;
    float alpha;
};
Spray SprayTexel(int col, int row)
{
    constexpr int kPeriod = 64, kCellW = 8, kCellH = 16;
    const int x = Wrap(col - 320, kPeriod);
    float drop = 0.0f;
    const int cx = x / kCellW, cy = row / kCellH;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const uint32_t hx = static_cast<uint32_t>(Wrap(cx + dx, kPeriod / kCellW));
            const uint32_t hy = static_cast<uint32_t>(Wrap(cy + dy, N / kCellH));
            if (Hash01(hx, hy, 53u) > 0.85f)
                continue;  // some cells hold no droplet
            const float px = (static_cast<float>(cx + dx) + 0.2f + 0.6f * Hash01(hx, hy, 59u)) * kCellW;
            const float py = (static_cast<float>(cy + dy) + 0.2f + 0.6f * Hash01(hx, hy, 61u)) * kCellH;
            const float radius = 1.3f + 2.0f * Hash01(hx, hy, 67u);
            const float ex = (static_cast<float>(x) + 0.5f - px) / radius;
            const float ey = (static_cast<float>(row) + 0.5f - py) / (1.8f * radius);  // streaked along t
            drop = std::max(drop, 1.0f - Smooth(0.55f, 1.0f, std::sqrt(ex * ex + ey * ey)));
        }
    }
    const float u = (static_cast<float>(x) + 0.5f) / kPeriod;
    const float mist = 0.12f + 0.22f * Fbm(u, RowV(row), 2, 16, 3, 71u);
    const Rgb colour = Mix({205, 208, 190}, {240, 244, 250}, drop);
    return {colour, std::max(mist, drop)};
}

// Exhaust, columns 384..511: smoke, periodic over the 125 columns the exhaust tubes' 8 x 0.0305
// cover from s = 0.751.
Rgb Exhaust(int col, int row)
{
    const float u = (static_cast<float>(col) + 0.5f - 384.5f) / 125.0f;
    return Smoke(u, RowV(row), 3, 43u);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
}  // namespace

std::vector<uint8_t> PaintAtlasTexels()
{
    std::vector<uint8_t> texels(static_cast<size_t>(N) * N * 4);
    for (int row = 0; row < N; ++row) {
        for (int col = 0; col < N; ++col) {
            Rgb c{};
            float alpha = 1.0f;
            if (col < 128)
                c = FreshCharge(col, row);
            else if (col < 256)
                c = Burning(col, row);
            else if (col < 320)
                c = Overlap(col, row);
            else if (col < 384) {
                const Spray spray = SprayTexel(col, row);
                c = spray.colour;
                alpha = spray.alpha;
            } else
                c = Exhaust(col, row);
            uint8_t* t = &texels[(static_cast<size_t>(row) * N + col) * 4];
            t[0] = Byte(c.r);
            t[1] = Byte(c.g);
            t[2] = Byte(c.b);
            t[3] = Byte(alpha * 255.0f);
            if (col == 384)
                t[3] = t[2];  // the band's last column is smoke: its blue byte serves as alpha
            else if (col >= 320 && col < 384)
                t[2] = t[3];  // the file's blue byte is the alpha here
        }
    }
    return texels;
}

std::vector<uint8_t> EncodeAtlasFile(const std::vector<uint8_t>& texels)
{
    std::vector<uint8_t> bytes(kAtlasHeaderBytes, 0);
    static const char kTag[] = "Velkor texture atlas 512x512, texels red blue green";
    std::memcpy(bytes.data(), kTag, sizeof kTag - 1);
    bytes.reserve(kAtlasFileBytes);
    for (size_t i = 0; i + 3 < texels.size(); i += 4) {
        bytes.push_back(texels[i]);
        bytes.push_back(texels[i + 2]);
        bytes.push_back(texels[i + 1]);
    }
    return bytes;
}
