// Twips, the unit in which window and control geometry is kept (1440 to the inch). The program
// counts 15 twips to a pixel, as a 96-dot-per-inch display does, whatever the screen, so that
// stored positions and sizes mean the same on every workstation.
#pragma once

namespace twips {

constexpr int PorPixel = 15;

constexpr int aPixeles(int t) { return t >= 0 ? (t + PorPixel / 2) / PorPixel : -((-t + PorPixel / 2) / PorPixel); }
constexpr int desdePixeles(int px) { return px * PorPixel; }

} // namespace twips
