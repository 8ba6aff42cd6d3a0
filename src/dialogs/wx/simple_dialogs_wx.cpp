// The light, view settings, point and grid size dialogs.
#include <array>

#include "dialogs/wx/property_dialogs.h"
#include "property_dialog.h"

namespace qv {

// The four frames take four values each, laid out frame by frame in model.values: frame f's c-th
// box is values[f * 4 + c], so frame 2, value 1 is values[9].
bool ShowLightDialog(wxWindow* parent, LightDialogModel& model) {
  PropertyDialog d(parent, model.Caption(), {});
  wxPanel* body = d.Body();
  wxBoxSizer* column = PropertyDialog::Column(body);
  const std::array<std::array<const char*, 4>, 4> labels = {
      {{"X", "Y", "Z", "W"}, {"R", "G", "B", "A"}, {"R", "G", "B", "A"}, {"R", "G", "B", "A"}}};
  // Two columns with 4-pixel gaps put the four frames in a 2 by 2 block.
  auto* frames = new wxGridSizer(2, 4, 4);
  column->Add(frames);
  for (std::size_t f = 0; f < 4; ++f) {
    const PropertyDialog::FrameArea frame = d.Frame(body, frames, LightDialogModel::kFrames[f]);
    wxWindow* box = frame.box;
    // Four columns hold two label-and-box pairs per row, so each frame's four values take two
    // rows.
    auto* grid = new wxFlexGridSizer(4, 4, 4);
    for (std::size_t c = 0; c < 4; ++c) {
      PropertyDialog::Row(grid, d.Label(box, labels[f][c]),
                          d.Text(box, model.values[f * 4 + c], 70));
    }
    frame.sizer->Add(grid);
  }
  auto* checks = new wxBoxSizer(wxHORIZONTAL);
  checks->Add(d.Check(body, " Lighting", model.lighting), 0, wxALL, 4);
  checks->Add(d.Check(body, " Two sides", model.twoSides), 0, wxALL, 4);
  checks->Add(d.Check(body, "Global ambient light", model.globalAmbient), 0, wxALL, 4);
  column->Add(checks);
  // The fields were written as they were typed; model.Ok decides whether OK closes the dialog.
  return d.Run([&model] { return model.Ok(); });
}

bool ShowViewDialog(wxWindow* parent, ViewDialogModel& model) {
  PropertyDialog d(parent, model.Caption(), {});
  wxPanel* body = d.Body();
  wxBoxSizer* column = PropertyDialog::Column(body);
  const PropertyDialog::FrameArea projection = d.Frame(body, column, "Projection Type");
  // Both options read and write the one flag, Ortho being selected while it is false; Ortho starts
  // the group.
  projection.sizer->Add(d.Option(
      projection.box, "Ortho", true, [&model] { return !model.perspective; },
      [&model] { model.perspective = false; }));
  projection.sizer->Add(d.Option(
      projection.box, "Perspective", false, [&model] { return model.perspective; },
      [&model] { model.perspective = true; }));
  const PropertyDialog::FrameArea intervals = d.Frame(body, column, "View Intervals");
  // Four columns give two labelled boxes per row, with 8 pixels between columns.
  auto* grid = new wxFlexGridSizer(4, 4, 8);
  // kLabels is indexed by the same k, so it must hold a label for every text.
  for (std::size_t k = 0; k < model.texts.size(); ++k)
    PropertyDialog::Row(grid, d.Label(intervals.box, ViewDialogModel::kLabels[k]),
                        d.Text(intervals.box, model.texts[k]));
  intervals.sizer->Add(grid);
  return d.Run([&model] { return model.Ok(); });
}

bool ShowPointDialog(wxWindow* parent, PointDialogModel& model, const DialogChoosers& choosers) {
  PropertyDialog d(parent, model.Caption(), choosers);
  // This dialog uses tabs only, Point and Properties, and makes no body.
  wxPanel* point = d.AddTab("Point");
  const PropertyDialog::FrameArea frame =
      d.Frame(point, PropertyDialog::Column(point), "Coordinate");
  wxWindow* box = frame.box;
  auto* grid = new wxFlexGridSizer(2, 4, 4);
  PropertyDialog::Row(grid, d.Label(box, "X"), d.Text(box, model.x));
  PropertyDialog::Row(grid, d.Label(box, "Y"), d.Text(box, model.y));
  wxStaticText* zLabel = d.Label(box, "Z");
  wxTextCtrl* zBox = d.Text(box, model.z);
  PropertyDialog::Row(grid, zLabel, zBox);
  // A 2D document has no z.
  zLabel->Show(model.ZShown());
  zBox->Show(model.ZShown());
  frame.sizer->Add(grid);
  wxPanel* properties = d.AddTab("Properties");
  auto* rows = new wxFlexGridSizer(2, 4, 4);
  PropertyDialog::Row(rows, d.Label(properties, "Color"), d.Swatch(properties, model.color));
  PropertyDialog::Row(rows, d.Label(properties, "Size"),
                      d.List(properties, CountList(8), model.size));
  PropertyDialog::Column(properties)->Add(rows, 0, wxALL, 6);
  return d.Run([&model] { return model.Ok(); });
}

bool ShowGridSizeDialog(wxWindow* parent, GridSizeDialogModel& model) {
  PropertyDialog d(parent, model.Caption(), {});
  wxPanel* body = d.Body();
  auto* grid = new wxFlexGridSizer(2, 4, 4);
  // Both counts are entered as text and checked only by model.Ok when OK is pressed.
  PropertyDialog::Row(grid, d.Label(body, "Number of rows:"), d.Text(body, model.rows));
  PropertyDialog::Row(grid, d.Label(body, "Number of columns:"), d.Text(body, model.columns));
  PropertyDialog::Column(body)->Add(grid, 0, wxALL, 6);
  return d.Run([&model] { return model.Ok(); });
}

}  // namespace qv
