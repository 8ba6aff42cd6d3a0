#include "contour_drawing.h"

#include <GL/gl.h>

#include <cmath>

#include "draw_helpers.h"

namespace qv {

namespace {

// The two nodes of edge in a grid of ny nodes along the second index.
struct EdgeNodes {
  std::size_t a, b;
};

EdgeNodes NodesOf(const ContourEdge& e, Long ny) {
  const std::size_t a =
      static_cast<std::size_t>(e.i) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(e.j);
  return {a, e.alongFirst ? a + static_cast<std::size_t>(ny) : a + 1};
}

// A point given in data axes, drawn in scene axes with the centre subtracted.
ScenePoint SceneOf(double x, double y, double z, const SharedSettings& s) {
  return {y - s.CenterY, z - s.CenterZ, x - s.CenterX};
}

// The point at fraction f of the way from node a to node b.
template <std::size_t N>
std::array<double, N> Lerp(std::span<const std::array<double, N>> nodes, const EdgeNodes& n,
                           double f) {
  const std::array<double, N>& a = nodes[n.a];
  const std::array<double, N>& b = nodes[n.b];
  std::array<double, N> p;
  for (std::size_t c = 0; c < N; ++c) p[c] = a[c] + f * (b[c] - a[c]);
  return p;
}

}  // namespace

ContourWork& KeptContourWork() {
  thread_local ContourWork work;
  return work;
}

PlanePlacer::PlanePlacer(Long ny, std::span<const std::array<double, 2>> inPlane, double third,
                         bool flat2D, ContourPlane plane, const SharedSettings& settings)
    : ny_(ny),
      inPlane_(inPlane),
      third_(third),
      flat2D_(flat2D),
      plane_(plane),
      settings_(settings) {}

ScenePoint PlanePlacer::Place(const ContourEdge& edge, double f) const {
  const auto [u, v] = Lerp(inPlane_, NodesOf(edge, ny_), f);
  const SharedSettings& s = settings_;
  if (flat2D_) return {u - s.CenterX, v - s.CenterY, third_ - s.CenterZ};
  switch (plane_) {
    case ContourPlane::kConstantX: return SceneOf(third_, u, v, s);
    case ContourPlane::kConstantY: return SceneOf(u, third_, v, s);
    case ContourPlane::kConstantZ: break;
  }
  return SceneOf(u, v, third_, s);
}

SurfacePlacer::SurfacePlacer(Long ny, std::span<const std::array<double, 3>> parameters,
                             SurfaceCoordinates coordinates, const SharedSettings& settings)
    : ny_(ny), parameters_(parameters), coordinates_(coordinates), settings_(settings) {}

ScenePoint SurfacePlacer::Place(const ContourEdge& edge, double f) const {
  const auto [a, b, c] = Lerp(parameters_, NodesOf(edge, ny_), f);
  const SharedSettings& s = settings_;
  switch (coordinates_) {
    case SurfaceCoordinates::kCylindrical:
      // a = angle, b = height, c = radius.
      return SceneOf(c * std::cos(a) / s.DataScaleX, c * std::sin(a) / s.DataScaleY,
                     b / s.DataScaleZ, s);
    case SurfaceCoordinates::kSpherical:
      // a = azimuth, b = polar angle, c = radius.
      return SceneOf(std::sin(b) * c * std::cos(a) / s.DataScaleX,
                     std::sin(b) * c * std::sin(a) / s.DataScaleY, std::cos(b) * c / s.DataScaleZ,
                     s);
    case SurfaceCoordinates::kCartesian: break;
  }
  return SceneOf(a, b, c, s);
}

ContourColoring ContourColoringOf(Graph& graph, Long mode, Long color1, Long color2) {
  ContourColoring coloring;
  coloring.mode = mode;
  coloring.color1 = color1;
  coloring.color2 = color2;
  if (mode == kContourMap) {
    coloring.map = graph.LoadedColorPoints();
  }
  return coloring;
}

void GlContourSink::BeginLevel(double, const std::optional<Rgb>& colour) {
  if (colour) glColor3d(colour->r, colour->g, colour->b);
}

void GlContourSink::BeginLine() { glBegin(GL_LINE_STRIP); }

void GlContourSink::Vertex(const ScenePoint& p) { glVertex3d(p.x, p.y, p.z); }

void GlContourSink::EndLine() { glEnd(); }

void BeginContourLines(Long width) {
  // The scene's jittered passes anti-alias the lines. Smoothed as well,
  // every segment would be blended over its neighbours' ends with the share
  // of the pixel it covers, so each joint inside a pixel shows lighter than
  // the line around it: with segments a grid cell long, the line looks
  // dashed, the more so the wider and the more curved it is.
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_BLEND);
  glLineWidth(WidthOf(width));
}

void EndContourLines() { EndLineState(); }

}  // namespace qv
