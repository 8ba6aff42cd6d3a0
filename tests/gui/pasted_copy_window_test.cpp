// A graph and its pasted copy in the real window: the drawing area shows
// the picture of the graph alone.
#include <chrono>

#include <gtest/gtest.h>

#include "running_window.h"
#include "support/scripted_clipboard.h"
#include "window/wx/main_frame.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::PumpFor;

class PastedCopyWindowTest : public test::RunningWindowTest {
 protected:
  void Configure(MainFrameOptions& options) override { options.clipboard = &clipboard_; }

  test::ScriptedClipboard clipboard_;
};

// Regression: Demo > Regular Data 3D Surface, its entry copied and pasted,
// turned both surfaces pale pink and blue in the window: the copy was
// compiled into the scene's list without the material calls that repeated
// the first surface's, and took its ambient colour from the current colour
// (see the offscreen CoincidentGraphsTest).
TEST_F(PastedCopyWindowTest, TheRegularDataSurfaceAndItsCopyLookLikeTheSurfaceAlone) {
  Menu(MenuItem::mnuDemoR3);
  PumpFor(30ms);
  ASSERT_EQ(Core().Shared().shownGraphs.Items.Count(), 1);
  const RgbImage alone = Core().CaptureDrawingArea();
  ASSERT_FALSE(test::AllWhite(alone));

  Select(0);
  Menu(MenuItem::mnuEditCopy);
  Menu(MenuItem::mnuEditPaste);
  PumpFor(30ms);
  ASSERT_TRUE(messages_.Shown().empty()) << messages_.Texts().front();
  ASSERT_EQ(Core().Shared().shownGraphs.Items.Count(), 2);
  const RgbImage both = Core().CaptureDrawingArea();
  ASSERT_EQ(both.rgb.size(), alone.rgb.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < alone.rgb.size(); ++i) differing += alone.rgb[i] != both.rgb[i];
  EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace qv
