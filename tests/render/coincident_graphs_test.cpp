// A graph and its pasted copy lie at the same place: the picture must be the
// one the graph alone draws, in the build, on every repaint, and after the
// document is saved and opened again.
//
// Regression: the scene is compiled into display lists, and Mesa's list
// compiler leaves out a material or shading call that repeats the last one
// recorded in the list, though the graph before had put the earlier state
// back with glPopAttrib. The copy was then drawn, in every pass but the
// first, without its material's ambient and specular colour and with its
// ambient taken from the current colour: offscreen the surfaces turned
// darker, in the window pale pink and blue, a flat-shaded copy smooth.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/surface_dialog.h"
#include "support/picture_baseline.h"
#include "support/scripted_clipboard.h"
#include "support/temp_folder.h"
#include "typed_document.h"
#include "window/document_program.h"
#include "window/scripted_dialogs.h"

namespace qv {
namespace {

constexpr int kSize = 256;

// One surface: the Regular Data 3D Surface sample's own, or (with edit) the
// sample's graph replaced by a Draw > 3D Surface Model surface of its data,
// the dialog edited by edit before OK.
struct CoincidentCase {
  const char* name;
  std::function<void(SurfaceDialogModel&)> edit;
};

void PrintTo(const CoincidentCase& c, std::ostream* out) { *out << c.name; }

const CoincidentCase kCases[] = {
    {"RegularDataSample", nullptr},
    {"DrawnWithTheDefaults", [](SurfaceDialogModel&) {}},
    {"SingleRed",
     [](SurfaceDialogModel& m) {
       m.fillStyle = 3;
       m.single = kRed;
     }},
    {"FlatShaded", [](SurfaceDialogModel& m) { m.smoothness = 1; }},
};

class CoincidentGraphsTest : public testing::TestWithParam<CoincidentCase> {
 protected:
  static void SetUpTestSuite() { fontProblem_ = test::UseOnlyThePictureFont(); }
  void SetUp() override { ASSERT_EQ(fontProblem_, ""); }

  // A window with a 256 x 256 picture under the fixed light, the legend on.
  struct Window {
    explicit Window(const std::string& folder)
        : program(folder, std::string(QV_SOURCE_DIR) + "/resources") {
      program.core.SetClipboard(&clipboard);
      program.core.SetDialogService(&dialogs);
      program.view.MakeContext(kSize, kSize);
      program.core.SetDrawingSize(kSize, kSize);
      test::FixLight(program.core.Shared().sceneLight);
      program.core.Shared().settings.ShowLegend = true;
    }
    RgbaImage Picture() {
      program.core.Display();
      return program.view.context->ReadPixels();
    }
    void SaveAs(const std::string& path) {
      program.dialogs.Choose(path);
      program.files.SaveAs();
    }

    test::Program program;
    test::ScriptedClipboard clipboard;
    test::ScriptedDialogs dialogs;
  };

  // The picture of the document at path, opened in a window of its own.
  RgbaImage Reopened(const std::string& path) {
    Window window(temp_.Path());
    window.program.core.OpenDocumentPath(path);
    EXPECT_TRUE(window.program.messages.Shown().empty()) << window.program.messages.Texts()[0];
    return window.Picture();
  }

  test::TempFolder temp_;
  static inline std::string fontProblem_;
};

testing::AssertionResult SamePicture(const RgbaImage& expected, const RgbaImage& actual) {
  const test::PictureDifference d = test::ComparePictures(expected, actual, 0);
  if (d.sameSize && d.differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << d.differing << " pixels differ, by up to " << d.largest;
}

// The pictures of a build, of the repaint after it (from the accumulation)
// and of a full replay of the passes (as after a resize). The first pass of
// a build is drawn as it is compiled, the others from the list, and Mesa
// may split a list's quads along the other diagonal: each is compared with
// its own kind.
struct Frames {
  RgbaImage built;
  RgbaImage repainted;
  RgbaImage replayed;
};

TEST_P(CoincidentGraphsTest, APastedCopyDrawsThePictureOfTheGraphAlone) {
  const CoincidentCase& c = GetParam();
  Window window(temp_.Path());
  MainWindowCore& core = window.program.core;
  const auto frames = [&] {
    Frames f;
    core.BuildScene();
    f.built = window.program.view.context->ReadPixels();
    f.repainted = window.Picture();
    core.SetDrawingSize(kSize, kSize);  // the next frame replays every pass
    f.replayed = window.Picture();
    return f;
  };
  ASSERT_TRUE(core.RunDemoCommand(MenuItem::mnuDemoR3));
  if (c.edit) {
    core.List().SetListIndex(0);
    core.DeleteSelectedGraph();
    window.dialogs.editGraph = [&](GraphDialogModel& model) {
      c.edit(dynamic_cast<SurfaceDialogModel&>(model));
    };
    ASSERT_TRUE(core.RunDialogCommand(MenuItem::mnuDrawTab3D));
  }
  ASSERT_EQ(core.Shared().shownGraphs.Items.Count(), 1);
  const Frames alone = frames();
  window.SaveAs(temp_.File("one.qrv"));

  core.List().SetListIndex(0);
  ASSERT_TRUE(core.CopyGraph());
  core.PasteGraph();
  ASSERT_TRUE(window.program.messages.Shown().empty()) << window.program.messages.Texts()[0];
  ASSERT_EQ(core.Shared().shownGraphs.Items.Count(), 2);
  const Frames both = frames();
  EXPECT_TRUE(SamePicture(alone.built, both.built)) << "built";
  EXPECT_TRUE(SamePicture(alone.repainted, both.repainted)) << "repainted";
  EXPECT_TRUE(SamePicture(alone.replayed, both.replayed)) << "replayed";

  window.SaveAs(temp_.File("two.qrv"));
  EXPECT_TRUE(SamePicture(Reopened(temp_.File("one.qrv")), Reopened(temp_.File("two.qrv"))))
      << "reopened";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, CoincidentGraphsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CoincidentCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace qv
