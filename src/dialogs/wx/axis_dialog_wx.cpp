/*
 * Builds the axis properties dialog as five tabs (General, Panel, Grid, Label, Title) over one
 * AxisDialogModel. Each control is tied either directly to a model field or to getter and setter
 * lambdas, and whether a control is shown or enabled is given as a predicate over the model. The
 * lambdas hold references to the model, its panels and the dialog, so all of them must outlive the
 * dialog; ShowAxisDialog keeps them alive because the dialog runs and ends inside that call.
 */
#include <array>
#include <cmath>

#include "dialogs/wx/property_dialogs.h"
#include "property_dialog.h"

namespace qv {

namespace {

void BuildGeneral(PropertyDialog& d, AxisDialogModel& m) {
  wxPanel* page = d.AddTab("General");
  wxBoxSizer* column = PropertyDialog::Column(page);
  // " Show Axis" and the scales act on the shared state at once.
  column->Add(d.Check(
                  page, " Show Axis", [&m] { return m.ShowAxis(); },
                  [&m](bool show) { m.SetShowAxis(show); }),
              0, wxALL, 4);
  // Each Frame call returns the framed box, which is the parent for its controls, and the sizer
  // inside it; controls go into the sizer, not into column.
  const PropertyDialog::FrameArea style = d.Frame(page, column, "Style");
  wxWindow* styleBox = style.box;
  // The bool passed to Option is true only for the first option of each group: Panel Style here,
  // Square in the loop below.
  style.sizer->Add(d.Option(
      styleBox, "Panel Style", true, [&m] { return m.style == 1; }, [&m] { m.style = 1; }));
  style.sizer->Add(d.Option(
      styleBox, "Line Style", false, [&m] { return m.style == 2; }, [&m] { m.style = 2; }));
  const PropertyDialog::FrameArea scales = d.Frame(page, column, "Scales");
  wxWindow* scalesBox = scales.box;
  const std::array<const char*, 3> modes = {"Square", "Equal", "Custom"};
  // Mode runs from 1 to 3 and picks its caption with mode - 1, so mode 2 is "Equal"; the same
  // number goes to SetScaleMode and is compared with ScaleMode().
  for (Long mode = 1; mode <= 3; ++mode) {
    scales.sizer->Add(d.Option(
        scalesBox, modes[static_cast<std::size_t>(mode - 1)], mode == 1,
        [&m, mode] { return m.ScaleMode() == mode; }, [&m, mode] { m.SetScaleMode(mode); }));
  }
  auto* ratios = new wxBoxSizer(wxHORIZONTAL);
  auto* label = d.Label(scalesBox, m.RatioLabel());
  ratios->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
  std::vector<wxWindow*> parts = {label};
  // Builds the ratio row from four boxes. With Volume() true it reads "label a : b : c"; with it
  // false the second colon and box 2 hide, and "Zoom Z:" with box 3 show, giving "label a : b Zoom
  // Z: d".
  for (std::size_t k = 0; k < 4; ++k) {
    if (k == 1 || k == 2) {
      auto* colon = d.Label(scalesBox, ":");
      ratios->Add(colon, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2);
      parts.push_back(colon);
      // Only the colon before box 2 depends on Volume(); the colon before box 1 always shows.
      if (k == 2) d.ShowWhen(colon, [&m] { return m.Volume(); });
    }
    if (k == 3) {
      auto* zoom = d.Label(scalesBox, "Zoom Z:");
      ratios->Add(zoom, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
      parts.push_back(zoom);
      d.ShowWhen(zoom, [&m] { return !m.Volume(); });
    }
    wxTextCtrl* box = d.Text(scalesBox, m.ratios[k], 44);
    ratios->Add(box, 0, wxALIGN_CENTER_VERTICAL);
    parts.push_back(box);
    if (k == 2) d.ShowWhen(box, [&m] { return m.Volume(); });
    if (k == 3) d.ShowWhen(box, [&m] { return !m.Volume(); });
  }
  // Every part of the row, the leading label included, shares one enable predicate, so the whole
  // row greys out together when RatiosEnabled() is false.
  for (wxWindow* part : parts) d.EnableWhen(part, [&m] { return m.RatiosEnabled(); });
  scales.sizer->Add(ratios, 0, wxTOP, 4);
  // Unlike " Show Axis", Show Legend binds straight to the field rather than going through a
  // setter.
  column->Add(d.Check(page, "Show Legend", m.showLegend), 0, wxALL, 4);
}

void BuildPanels(PropertyDialog& d, AxisDialogModel& m) {
  wxPanel* page = d.AddTab("Panel");
  wxBoxSizer* column = PropertyDialog::Column(page);
  const std::vector<std::string> materials = MaterialNames();
  const std::array<const char*, 3> frames = {"XY Panel", "XZ Panel", "YZ Panel"};
  for (int k = 0; k < 3; ++k) {
    // The reference is captured by the enable predicates below, so they read that panel's show
    // flag as it is when they run.
    AxisDialogModel::Panel& panel = m.panels[static_cast<std::size_t>(k)];
    const PropertyDialog::FrameArea frame =
        d.Frame(page, column, frames[static_cast<std::size_t>(k)]);
    wxWindow* box = frame.box;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The Show box itself stays enabled; only the colour and material controls after it depend on
    // panel.show.
    row->Add(d.Check(box, " Show", panel.show), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    std::vector<wxWindow*> controls = {
        d.Label(box, "Color"),
        d.Swatch(box, panel.color, [&m, k](Long c) { m.ChoosePanelColor(k, c); }),
        d.Label(box, "Material"), d.List(box, materials, panel.material)};
    for (wxWindow* control : controls) {
      row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
      d.EnableWhen(control, [&panel] { return panel.show; });
    }
    frame.sizer->Add(row);
  }
}

void BuildGrids(PropertyDialog& d, AxisDialogModel& m) {
  wxPanel* page = d.AddTab("Grid");
  wxBoxSizer* column = PropertyDialog::Column(page);
  const std::array<const char*, 3> frames = {"XY", "XZ", "YZ"};
  const std::array<std::array<const char*, 2>, 3> directions = {{{"X direction", "Y direction"},
                                                                 {"X direction", "Z direction"},
                                                                 {"Y direction", "Z direction"}}};
  for (int k = 0; k < 3; ++k) {
    AxisDialogModel::Grid& grid = m.grids[static_cast<std::size_t>(k)];
    const PropertyDialog::FrameArea frame =
        d.Frame(page, column, frames[static_cast<std::size_t>(k)]);
    wxWindow* box = frame.box;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Each plane gets one check per axis it spans, for example XZ gets "X direction" bound to
    // grid.first and "Z direction" bound to grid.second.
    row->Add(d.Check(box, directions[static_cast<std::size_t>(k)][0], grid.first), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(d.Check(box, directions[static_cast<std::size_t>(k)][1], grid.second), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(d.Label(box, "Color"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(d.Swatch(box, grid.color, [&m, k](Long c) { m.ChooseGridColor(k, c); }), 0,
             wxALIGN_CENTER_VERTICAL);
    frame.sizer->Add(row);
  }
}

// A "Font..." button: a chosen font is stored; a cancelled chooser keeps the
// choice as it was.
wxButton* FontButton(PropertyDialog& d, wxWindow* page, const FontChoice& current,
                     std::function<void(const FontChoice&)> store) {
  // The click handler holds the dialog and the current font by reference, so both must outlive the
  // button.
  return d.Button(page, "Font...", [&d, &current, store] {
    if (const std::optional<FontChoice> font = d.Fonts().ChooseFont(current)) {
      FontChoice rounded = *font;
      // The size is rounded to a whole number in the current rounding mode before it is stored;
      // under the default mode 10.5 becomes 10 and 11.5 becomes 12.
      rounded.size = std::nearbyint(rounded.size);
      store(rounded);
    }
  });
}

// Serves both the Label and Title tabs: label picks text boxes 60 wide instead of 160, and whether
// the label font or the title font is shown and stored.
void BuildTexts(PropertyDialog& d, AxisDialogModel& m, const char* tab,
                const std::array<const char*, 3>& labels, std::array<std::string, 3>& texts,
                bool label) {
  wxPanel* page = d.AddTab(tab);
  wxBoxSizer* column = PropertyDialog::Column(page);
  // A two-column grid, so each Row call adds one caption and its text box side by side.
  auto* grid = new wxFlexGridSizer(2, 4, 4);
  for (std::size_t k = 0; k < 3; ++k)
    PropertyDialog::Row(grid, d.Label(page, labels[k]), d.Text(page, texts[k], label ? 60 : 160));
  column->Add(grid, 0, wxALL, 6);
  const FontChoice& current = label ? m.Fonts().label : m.Fonts().title;
  column->Add(FontButton(d, page, current,
                         [&m, label](const FontChoice& font) {
                           if (label) {
                             m.SetLabelFont(font);
                           } else {
                             m.SetTitleFont(font);
                           }
                         }),
              0, wxALL, 6);
}

}  // namespace

bool ShowAxisDialog(wxWindow* parent, AxisDialogModel& model, const DialogChoosers& choosers) {
  // Tabs appear in the order the Build calls add them.
  PropertyDialog dialog(parent, model.Caption(), choosers);
  BuildGeneral(dialog, model);
  BuildPanels(dialog, model);
  BuildGrids(dialog, model);
  BuildTexts(dialog, model, "Label", {"X Axis Intervals", "Y Axis Intervals", "Z Axis Intervals"},
             model.intervals, true);
  BuildTexts(dialog, model, "Title", {"X Axis Title", "Y Axis Title", "Z Axis Title"}, model.titles,
             false);
  // The model's Ok() is handed to Run, and the boolean Run returns is passed back to the caller.
  return dialog.Run([&model] { return model.Ok(); });
}

}  // namespace qv
