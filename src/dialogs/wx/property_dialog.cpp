/*
 * Builds property dialogs from wx controls, most of them tied to a model field by reference or
 * through a getter and setter. The factories for checks, options, texts, lists and sliders bind
 * the control's change event to write the field and call Changed, and push a reader that copies
 * the field back into the control. EnableWhen and ShowWhen push rules. Changed runs the OnChange
 * updates and then Reread, which runs every reader and then every rule, with refreshing_ keeping
 * either from being entered again while they run. Run must come after every tab, body and control
 * is made: it lays them out above OK and Cancel, rereads once and shows the dialog modally.
 */
#include "property_dialog.h"

#include <algorithm>
#include <optional>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "platform/text_encoding.h"
#include "platform/wx/wx_caption.h"
#include "platform/wx/wx_choosers.h"
#include "platform/wx/wx_file_dialog.h"
#include "scene/material_preset.h"

namespace qv {

namespace {

// Unpacks a colour kept with red in the low byte, green in the next and blue in the third,
// ignoring the top byte; for example 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
wxColour ColourOf(Long packed) {
  return wxColour(static_cast<unsigned char>(packed & 0xFF),
                  static_cast<unsigned char>((packed >> 8) & 0xFF),
                  static_cast<unsigned char>((packed >> 16) & 0xFF));
}

// Space in pixels between neighbouring items of the dialog's sizers and around its pages, body and
// buttons.
constexpr int kGap = 4;
// Room between a frame's line and its controls.
constexpr int kFramePadding = 4;
// Room around a tab's caption in the notebook's row of tabs.
constexpr int kTabPadding = 36;

}  // namespace

// Swatches

ColourSwatch::ColourSwatch(wxWindow* parent, Long& colour, ColourChooserService& chooser,
                           std::function<void(Long)> chosen)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(40, 20), wxBORDER_SUNKEN),
      colour_(colour),
      chooser_(chooser),
      chosen_(std::move(chosen)) {
  // The swatch shows the bound colour from the start, before any click.
  ShowColour();
  // A click anywhere on the panel goes to Choose, which ignores it while the swatch is disabled.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Choose(); });
}

void ColourSwatch::Choose() {
  // A disabled swatch opens no chooser.
  if (!IsEnabled()) return;
  // A cancelled chooser changes nothing.
  const std::optional<Long> colour = chooser_.ChooseColour(colour_);
  if (!colour) return;
  // The field is written through the reference before the callback runs, so the callback and the
  // dialog's rules read the new colour.
  colour_ = *colour;
  ShowColour();
  if (chosen_) chosen_(*colour);
}

void ColourSwatch::ShowColour() {
  // Refresh repaints the panel so the new background shows at once.
  SetBackgroundColour(ColourOf(colour_));
  Refresh();
}

// The frame

PropertyDialog::PropertyDialog(wxWindow* parent, const char* caption,
                               const DialogChoosers& choosers)
    : wxDialog(parent, wxID_ANY, ToWx(caption)), choosers_(choosers) {}

PropertyDialog::~PropertyDialog() = default;

wxPanel* PropertyDialog::AddTab(const char* caption) {
  // The notebook is made with the first tab; Run adds it to the layout only when it exists, above
  // the body if one was made too.
  if (notebook_ == nullptr) notebook_ = new wxNotebook(this, wxID_ANY);
  auto* page = new wxPanel(notebook_, wxID_ANY);
  // Every page gets a vertical box sizer, which Column later casts back to.
  page->SetSizer(new wxBoxSizer(wxVERTICAL));
  notebook_->AddPage(page, ToWx(caption));
  return page;
}

wxPanel* PropertyDialog::Body() {
  if (body_ == nullptr) {
    body_ = new wxPanel(this, wxID_ANY);
    body_->SetSizer(new wxBoxSizer(wxVERTICAL));
  }
  return body_;
}

wxBoxSizer* PropertyDialog::Column(wxPanel* page) {
  // The cast holds only for panels made by AddTab or Body, whose sizer is a wxBoxSizer.
  return static_cast<wxBoxSizer*>(page->GetSizer());
}

PropertyDialog::FrameArea PropertyDialog::Frame(wxWindow* parent, wxSizer* into,
                                                const char* caption) {
  auto* frame = new wxStaticBoxSizer(wxVERTICAL, parent, ToWx(caption));
  // Proportion 0 keeps the frame at its natural size along the sizer it joins, while wxEXPAND lets
  // it fill the other way.
  into->Add(frame, 0, wxEXPAND | wxALL, kGap);
  // Under GTK the box's figure of its borders leaves out the frame's line,
  // so the area its controls are placed in is smaller than the sizer
  // thinks by the line's width on each side: the room around the controls
  // keeps them clear of it.
  auto* inside = new wxBoxSizer(wxVERTICAL);
  frame->Add(inside, 1, wxEXPAND | wxALL, kFramePadding);
  return {frame->GetStaticBox(), inside};
}

wxStaticText* PropertyDialog::Label(wxWindow* parent, const char* text) {
  return new wxStaticText(parent, wxID_ANY, ToWx(text));
}

wxCheckBox* PropertyDialog::Check(wxWindow* parent, const char* label, bool& value) {
  // The bool is captured by reference in both the handler and the reader, so it must outlive the
  // dialog.
  return Check(
      parent, label, [&value] { return value; }, [&value](bool checked) { value = checked; });
}

wxCheckBox* PropertyDialog::Check(wxWindow* parent, const char* label, std::function<bool()> get,
                                  std::function<void(bool)> set) {
  auto* box = new wxCheckBox(parent, wxID_ANY, ToWx(label));
  // The box starts from the getter; later model changes reach it only through the reader pushed
  // below.
  box->SetValue(get());
  // A click writes the new state through set and then runs Changed, which rereads every control
  // and reruns the rules.
  box->Bind(wxEVT_CHECKBOX, [this, box, set](wxCommandEvent&) {
    set(box->GetValue());
    Changed();
  });
  readers_.push_back([box, get] {
    // Only a differing value is written back, so a box that already agrees is left untouched.
    if (box->GetValue() != get()) box->SetValue(get());
  });
  return box;
}

wxRadioButton* PropertyDialog::Option(wxWindow* parent, const char* label, bool firstOfGroup,
                                      std::function<bool()> isSelected,
                                      std::function<void()> select) {
  // wxRB_GROUP on the first option starts a new group; the options made after it, up to the next
  // first of a group, exclude each other.
  auto* button = new wxRadioButton(parent, wxID_ANY, ToWx(label), wxDefaultPosition, wxDefaultSize,
                                   firstOfGroup ? wxRB_GROUP : 0);
  button->Bind(wxEVT_RADIOBUTTON, [this, select](wxCommandEvent&) {
    select();
    Changed();
  });
  // A radio button cannot be cleared by itself: the selected one is set.
  readers_.push_back([button, isSelected] {
    // If isSelected holds for no option, no button is set and the group keeps showing its previous
    // selection.
    if (isSelected() && !button->GetValue()) button->SetValue(true);
  });
  return button;
}

wxTextCtrl* PropertyDialog::Text(wxWindow* parent, std::string& value, int width) {
  auto* box = new wxTextCtrl(parent, wxID_ANY, ToWx(value), wxDefaultPosition, wxSize(width, -1));
  box->Bind(wxEVT_TEXT, [this, box, &value](wxCommandEvent&) {
    // Texts are kept in Windows-1252: a character it cannot hold is refused
    // where it is typed.
    const std::optional<std::string> text = Utf8ToCp1252(box->GetValue().utf8_string());
    if (!text) {
      // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so restoring the last accepted text
      // does not run this handler again.
      box->ChangeValue(ToWx(value));
      wxBell();
      return;
    }
    // Only converted text reaches the field, so it holds nothing Windows-1252 cannot store.
    value = *text;
    Changed();
  });
  readers_.push_back([box, &value] {
    // The shown text is compared with the field as converted, so a box that agrees is not
    // rewritten.
    if (box->GetValue() != ToWx(value)) box->ChangeValue(ToWx(value));
  });
  return box;
}

wxTextCtrl* PropertyDialog::PathText(wxWindow* parent, std::string& value, int width) {
  // A path box skips the Windows-1252 conversion: the field holds UTF-8 and any character is
  // accepted.
  auto* box = new wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(value), wxDefaultPosition,
                             wxSize(width, -1));
  box->Bind(wxEVT_TEXT, [this, box, &value](wxCommandEvent&) {
    value = box->GetValue().utf8_string();
    Changed();
  });
  readers_.push_back([box, &value] {
    if (box->GetValue() != wxString::FromUTF8(value)) box->ChangeValue(wxString::FromUTF8(value));
  });
  return box;
}

template <typename ListControl>
void PropertyDialog::BindSelection(ListControl* list, const wxEventTypeTag<wxCommandEvent>& chosen,
                                   int& index) {
  list->Bind(chosen, [this, list, &index](wxCommandEvent&) {
    // GetSelection gives wxNOT_FOUND, -1, when nothing is chosen, matching the field's -1 for no
    // selection.
    index = list->GetSelection();
    Changed();
  });
  readers_.push_back([list, &index] {
    // An index outside the items shows no selection instead: index 5 with 3 items shows
    // wxNOT_FOUND, while the field stays 5.
    const int shown =
        index >= 0 && index < static_cast<int>(list->GetCount()) ? index : wxNOT_FOUND;
    if (list->GetSelection() != shown) list->SetSelection(shown);
  });
}

wxChoice* PropertyDialog::List(wxWindow* parent, const std::vector<std::string>& items,
                               int& index) {
  wxArrayString texts;
  for (const std::string& item : items) texts.Add(ToWx(item));
  auto* list = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, texts);
  BindSelection(list, wxEVT_CHOICE, index);
  return list;
}

wxListBox* PropertyDialog::ListBox(wxWindow* parent, const std::vector<std::string>& items,
                                   int& index) {
  wxArrayString texts;
  for (const std::string& item : items) texts.Add(ToWx(item));
  auto* list = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(160, 180), texts);
  BindSelection(list, wxEVT_LISTBOX, index);
  return list;
}

ColourSwatch* PropertyDialog::Swatch(wxWindow* parent, Long& colour,
                                     std::function<void(Long)> chosen) {
  // The callback runs the caller's chosen first and then Changed; no reader is kept, so the swatch
  // repaints only when it is created or a colour is chosen on it.
  auto* swatch = new ColourSwatch(parent, colour, Colours(), [this, chosen](Long c) {
    if (chosen) chosen(c);
    Changed();
  });
  swatch->SetName("swatch");
  return swatch;
}

wxSlider* PropertyDialog::Slider(wxWindow* parent, int& value, int low, int high) {
  auto* slider =
      new wxSlider(parent, wxID_ANY, value, low, high, wxDefaultPosition, wxSize(200, -1));
  slider->Bind(wxEVT_SLIDER, [this, slider, &value](wxCommandEvent&) {
    value = slider->GetValue();
    Changed();
  });
  readers_.push_back([slider, &value] {
    if (slider->GetValue() != value) slider->SetValue(value);
  });
  return slider;
}

wxButton* PropertyDialog::Button(wxWindow* parent, const char* label,
                                 std::function<void()> clicked) {
  auto* button =
      new wxButton(parent, wxID_ANY, ToWx(label), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  button->Bind(wxEVT_BUTTON, [this, clicked](wxCommandEvent&) {
    // Changed follows every click, so whatever clicked altered in the model is read back into the
    // controls.
    clicked();
    Changed();
  });
  return button;
}

void PropertyDialog::Row(wxFlexGridSizer* grid, wxWindow* label, wxWindow* control) {
  // The label keeps kGap pixels to its right, and both items are centred vertically in their row.
  grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
  grid->Add(control, 0, wxALIGN_CENTER_VERTICAL);
}

void PropertyDialog::EnableWhen(wxWindow* control, std::function<bool()> rule) {
  // The rule is only stored here; it first runs in Run's Reread and then after each change.
  rules_.push_back([control, rule] { control->Enable(rule()); });
}

void PropertyDialog::ShowWhen(wxWindow* control, std::function<bool()> rule) {
  rules_.push_back([this, control, rule] {
    const bool shown = rule();
    // Acting only when the state differs avoids a layout on every change.
    if (control->IsShown() == shown) return;
    control->Show(shown);
    // Before Run sets the dialog's sizer there is nothing to lay out.
    if (GetSizer() != nullptr) Layout();
  });
}

void PropertyDialog::Reread() {
  if (refreshing_) return;
  refreshing_ = true;
  // Controls are brought in line with the model first; the rules then enable, show or hide them.
  for (const auto& read : readers_) read();
  for (const auto& rule : rules_) rule();
  refreshing_ = false;
}

void PropertyDialog::OnCharHook(wxKeyEvent& event) {
  // Return presses OK wherever the focus is, but on a button, which Return
  // presses itself: the toolkit would open a focused drop-down list instead.
  const int key = event.GetKeyCode();
  // EmulateButtonClickIfPresent returns false when there is no OK button, and the key then goes on
  // as usual.
  if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() &&
      dynamic_cast<wxButton*>(FindFocus()) == nullptr && EmulateButtonClickIfPresent(wxID_OK))
    return;
  // Escape goes on to the dialog's own handling, which presses Cancel.
  event.Skip();
}

void PropertyDialog::Changed() {
  if (refreshing_) return;
  // Updates run before the reread, so lists the model refills are current when their readers set
  // the selections.
  for (const auto& update : updates_) update();
  Reread();
}

ColourChooserService& PropertyDialog::Colours() {
  // A chooser from the caller is used; otherwise one wx chooser is made on this dialog at the
  // first call and kept for later ones, as Fonts and Files do too.
  if (choosers_.colours != nullptr) return *choosers_.colours;
  if (!ownColours_) ownColours_ = std::make_unique<WxColourChooser>(this);
  return *ownColours_;
}

FontChooserService& PropertyDialog::Fonts() {
  if (choosers_.fonts != nullptr) return *choosers_.fonts;
  if (!ownFonts_) ownFonts_ = std::make_unique<WxFontChooser>(this);
  return *ownFonts_;
}

FileDialogService& PropertyDialog::Files() {
  if (choosers_.files != nullptr) return *choosers_.files;
  if (!ownFiles_) ownFiles_ = std::make_unique<WxFileDialogService>(this);
  return *ownFiles_;
}

bool PropertyDialog::Run(std::function<bool()> ok) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Wide enough for the caption and for every tab to show without
  // scrolling. The room is asked of the dialog's sizer, not of the notebook:
  // a minimum width of the notebook would override its pages' own and
  // squeeze their rows, leaving the last controls at no width.
  int least = CaptionWidth(*this);
  if (notebook_ != nullptr) {
    int tabs = 0;
    for (size_t page = 0; page < notebook_->GetPageCount(); ++page)
      tabs += notebook_->GetTextExtent(notebook_->GetPageText(page)).x + kTabPadding;
    least = std::max(least, tabs + 2 * kGap);
    top->Add(notebook_, 1, wxEXPAND | wxALL, kGap);
  }
  if (body_ != nullptr) top->Add(body_, 1, wxEXPAND | wxALL, kGap);
  auto* buttons = new wxStdDialogButtonSizer;
  auto* okButton = new wxButton(this, wxID_OK, "OK");
  auto* cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
  buttons->AddButton(okButton);
  buttons->AddButton(cancelButton);
  // Realize places OK and Cancel in the order the platform uses.
  buttons->Realize();
  top->Add(buttons, 0, wxEXPAND | wxALL, kGap);
  top->SetMinSize(wxSize(least, -1));
  // This handler takes the OK click, so the dialog closes only when ok accepts the entries.
  okButton->Bind(wxEVT_BUTTON, [this, ok](wxCommandEvent&) {
    // A refused entry has shown its message: the dialog stays open.
    if (ok()) EndModal(wxID_OK);
  });
  cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
  okButton->SetDefault();
  SetAffirmativeId(wxID_OK);
  // Escape is routed to Cancel through the escape id.
  SetEscapeId(wxID_CANCEL);
  Bind(wxEVT_CHAR_HOOK, &PropertyDialog::OnCharHook, this);
  SetSizerAndFit(top);
  // Reread brings every control and rule in line with the model before showing; rules that show or
  // hide controls change the size, hence the second Layout and Fit.
  Reread();
  Layout();
  Fit();
  CentreOnParent();
  // True only when the OK handler ended the dialog with wxID_OK.
  return ShowModal() == wxID_OK;
}

std::vector<std::string> CountList(int count) {
  std::vector<std::string> items;
  // For count 3 the items are "1", "2", "3"; a count below 1 gives no items.
  for (int k = 1; k <= count; ++k) items.push_back(CStr(k));
  return items;
}

std::vector<std::string> MaterialNames() {
  std::vector<std::string> names;
  // Presets are numbered from 1, so list index 0 holds preset 1.
  for (Long kind = 1; kind <= MaterialPreset::kPresetCount; ++kind)
    names.push_back(MaterialPreset::PresetName(kind));
  return names;
}

}  // namespace qv
