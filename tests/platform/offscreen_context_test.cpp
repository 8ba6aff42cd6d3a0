#include "platform/osmesa/offscreen_context.h"

#include <GL/gl.h>

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "support/accumulation_probe.h"

namespace qv {
namespace {

// Guards against a test exe that links libGL before OSMesa: every gl call
// then goes to libGL's dispatch and the offscreen context draws nothing.
TEST(OffscreenContextTest, IsACompatibilityContextWithTheRequestedBuffers) {
  OffscreenContext ctx(64, 48);
  ASSERT_NE(glGetString(GL_VERSION), nullptr);
  GLint depth = 0, accumRed = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_ACCUM_RED_BITS, &accumRed);
  EXPECT_GE(depth, 16);
  EXPECT_GE(accumRed, 16);
  EXPECT_EQ(ctx.Width(), 64);
  EXPECT_EQ(ctx.Height(), 48);
}

TEST(OffscreenContextTest, RefusesANonPositiveSize) {
  EXPECT_THROW(OffscreenContext(0, 10), GlContextError);
  EXPECT_THROW(OffscreenContext(10, -1), GlContextError);
}

// Clears the current context white and maps one unit to one pixel of a
// side x side picture, the origin at its lower left corner.
void ClearWhiteInPixels(int side) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, side, 0, side, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// Rows come back bottom-up: a band drawn at the bottom is in row 0.
TEST(OffscreenContextTest, ReadPixelsRowsAreBottomUp) {
  OffscreenContext ctx(16, 16);
  ClearWhiteInPixels(16);
  glColor3f(1, 0, 0);
  glRectf(0, 0, 16, 4);
  const RgbaImage image = ctx.ReadPixels();
  EXPECT_EQ(image.At(3, 1)[1], 0);
  EXPECT_EQ(image.At(3, 12)[1], 255);
  EXPECT_THROW(image.At(16, 0), std::out_of_range);
}

// A translucent face blended over white leaves the buffer's alpha below 1
// (GL 1.1 blends it by the colours' factors) and the drawing leaves it so;
// the picture read back is opaque, in the colours blended.
TEST(OffscreenContextTest, ReadPixelsGivesThePictureOpaqueWhereBlendingLoweredAlpha) {
  OffscreenContext ctx(16, 16);
  ClearWhiteInPixels(16);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 0, 0.5F);
  glRectf(0, 0, 8, 16);
  glDisable(GL_BLEND);
  const RgbaImage raw = ReadGlPixels(16, 16);
  ASSERT_LT(raw.At(3, 3)[3], 200) << "the buffer keeps no alpha: nothing to show";
  const RgbaImage picture = ctx.ReadPixels();
  for (const auto& [x, y] : {std::pair{3, 3}, std::pair{12, 3}}) {
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ(picture.At(x, y)[channel], raw.At(x, y)[channel]) << x << " " << channel;
    }
    EXPECT_EQ(picture.At(x, y)[3], 255) << x;
  }
  EXPECT_NEAR(picture.At(3, 3)[0], 127, 1);
}

// The averaged edge must be linear (127 +/- 2), not sRGB-weighted (~188).
TEST(OffscreenContextTest, AccumulationAveragesTwoJitteredPassesLinearly) {
  OffscreenContext ctx(64, 64);
  const test::AccumulationProbe probe = test::DrawAccumulationProbe(64, 64);
  const RgbaImage image = ctx.ReadPixels();
  EXPECT_NEAR(image.At(probe.edgeColumn, probe.row)[0], 127, 2);
  EXPECT_EQ(image.At(probe.interiorColumn, probe.row)[0], 0);
  EXPECT_EQ(image.At(probe.backgroundColumn, probe.row)[0], 255);
}

// The debugging PNG must report a write it could not make.
TEST(WritePngTest, WritesAFileAndReportsAnUnwritablePath) {
  RgbaImage image{2, 2, std::vector<std::uint8_t>(16, 200)};
  const auto path = std::filesystem::temp_directory_path() / "qv_write_png_test.png";
  EXPECT_TRUE(WritePng(path.string(), image));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
  EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", image));
  EXPECT_FALSE(WritePng(path.string(), RgbaImage{}));
}

}  // namespace
}  // namespace qv
