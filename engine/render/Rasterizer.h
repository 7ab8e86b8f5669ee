#pragma once
// Triangles into a FrameBuffer: depth-tested, lit or tinted, optionally
// textured (perspective-correct) and blended. Pixels whose centre lies inside
// the triangle are drawn, so triangles that share an edge neither overlap nor
// leave gaps.
#include "engine/render/FrameBuffer.h"

namespace engine {

struct RenderSettings;

// One corner of a triangle, already projected to the surface's pixels.
struct RasterVertex {
    float x = 0, y = 0;   // pixels, rows from the top
    float depth = 0;      // larger is nearer
    float q = 1;          // perspective weight: 1 / distance (1 for orthographic views)
    float u = 0, v = 0;   // texture coordinates, 0 to 1 (v from the top of the picture)
    float light = 1;      // brightness that multiplies the colour, 0 to 1
    Color color = Color::white();  // multiplies the style's colour (lines shade along their length)
};

// How a triangle is filled.
struct RasterStyle {
    Color color = Color::white();       // multiplied with the texture and the corners' colours
    const Image* texture = nullptr;
    bool clampTexture = false;          // outside 0 to 1 the edge texels repeat; otherwise the picture does
    bool depthTest = true;              // drawn only where nearer than what is there
    bool depthWrite = true;
    bool blend = false;                 // alpha blending; otherwise opaque
    bool vertexColors = false;          // use the corners' colours
    PixelRect clip;                     // never draws outside
    const RenderSettings* fog = nullptr;  // fades far pixels into the fog colour when set
    bool orthographic = false;          // how the distance ahead is read back for the fog
};

// Draws one triangle, whichever way round its corners go.
void DrawTriangle(FrameBuffer& target, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                  const RasterStyle& style);

}  // namespace engine
