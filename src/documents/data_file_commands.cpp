/*
 * Carries out Import Data, Output Data and Output Gridded Data between text data files and the
 * host's data panel and sheet. Import reads and checks the whole file before touching the panel,
 * then sets the kind, the boxes and every cell. The two output commands build the file's text and
 * hand it to Write, which asks for a path and replaces the file. Every failure is reported through
 * the host's message box.
 */
#include "documents/data_file_commands.h"

#include "data/data_panel.h"
#include "data/data_set.h"
#include "data/grid_input_validation.h"
#include "data/panel_layout.h"
#include "documents/document_host.h"
#include "documents/text_data.h"
#include "graphs/workspace.h"
#include "path_text.h"
#include "platform/file_dialog.h"
#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "save_choice.h"

namespace qv {

namespace {

// Every file dialog of these commands filters for text data files under the given title.
FileDialogRequest Request(const char* title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = kTextDataFilter;
  return request;
}

}  // namespace

DataFileCommands::DataFileCommands(Workspace& workspace, DocumentHost& host)
    : workspace_(workspace), host_(host) {}

void DataFileCommands::ShowError(const std::string& text) {
  host_.Messages().Show(text, "Error", MsgIcon::Exclamation, MsgButtons::OK);
}

void DataFileCommands::Import() {
  const FileDialogResult chosen = host_.FileDialogs().ShowOpen(Request("Open"));
  if (chosen.Cancelled()) return;
  ImportFile(chosen.fileName);
}

bool DataFileCommands::ImportFile(const std::string& path) {
  const TextDataRead read = ReadTextDataFile(path);
  if (!read.ok) {
    ShowError(ImportRefusedText(path, read.reason));
    return false;
  }
  const TextDataFile& data = read.data;
  DataPanel& panel = host_.Panel();
  panel.SetKindIndex(data.kind);
  for (const auto& [box, text] : data.boxes) panel.SetText(box, text);
  // One sheet row more than the data rows: 100 data rows ask for 101 sheet rows.
  host_.SetSheetRows(static_cast<Long>(data.cells.size()) + 1);
  // Redraw is off while the cells are filled and turned back on after the last one.
  host_.SetSheetRedraw(false);
  for (std::size_t row = 1; row <= data.cells.size(); ++row) {
    for (Long column = 1; column <= kSheetDataColumns; ++column) {
      panel.SetCell(static_cast<Long>(row), column,
                    data.cells[row - 1][static_cast<std::size_t>(column - 1)]);
    }
  }
  host_.SetSheetRedraw(true);
  return true;
}

bool DataFileCommands::Write(const std::string& text) {
  const FileDialogResult chosen =
      ChooseFileToSave(host_.FileDialogs(), host_.Messages(), Request("Output"));
  if (chosen.Cancelled()) return false;
  // ReplaceFile gives an empty text on success and the reason otherwise.
  const std::string failure = ReplaceFile(chosen.fileName, text);
  if (failure.empty()) return true;
  ShowError("The data file " + QuotedPath(chosen.fileName) + " could not be written: " + failure +
            ".");
  return false;
}

void DataFileCommands::Output() {
  DataPanel& panel = host_.Panel();
  std::string message;
  // When the panel's input fails its check, nothing is written and no file dialog opens.
  if (!ValidateGridInput(panel, message)) {
    ShowError(message);
    return;
  }
  Write(OutputDataText(panel));
}

void DataFileCommands::OutputGridded() {
  DataPanel& panel = host_.Panel();
  const Long kind = panel.KindIndex();
  const std::optional<PanelLayout> layout = LayoutOfKind(kind);
  // Only irregular kinds are gridded; for any other kind the command does nothing.
  if (!layout || !layout->irregular) return;
  // A data set of its own, gridded by the document's methods: the one the
  // graphs are drawn from keeps its data whatever happens here.
  DataSet grid;
  SharedSettings settings = workspace_.settings;
  DataContext context{panel, settings, host_.Messages(), host_.Work()};
  // A failed gridding writes nothing.
  if (!grid.LoadGridded(context)) return;
  Write(GriddedDataText(grid, kind));
}

}  // namespace qv
