/*
 * Carries out the data sheet's block edits: copying a block as tab-separated text, clearing it,
 * pasting text at its corner, and inserting or deleting rows and columns. Each command first clips
 * the selection with DataPart, which orders the corners and keeps rows 1..LastRow and columns
 * 1..LastColumn, so the block never includes row 0 or column 0. A block with no data part does
 * nothing and returns an empty SheetEdit. Otherwise the result carries a success flag and a
 * message, which paste and row insertion use to refuse input that would not fit.
 */
#include "window/sheet_commands.h"

#include <algorithm>
#include <vector>

#include "data/data_panel.h"

namespace qv {

namespace {

// The longest cell text PasteCells accepts; one longer cell refuses the whole paste.
constexpr std::size_t kMaxCellChars = 1000;

// The last data row and column the sheet shows.
Long LastRow(const SheetModel& sheet) { return std::min(sheet.Rows() - 1, SheetText::kMaxRow); }
// The cap kSheetDataColumns is also the count of columns the row edits move.
Long LastColumn(const SheetModel& sheet) {
  return std::min<Long>(sheet.Cols() - 1, static_cast<Long>(kSheetDataColumns));
}

// A writable reference into the sheet's text, so edits change cells in place.
std::string& Cell(SheetModel& sheet, Long row, Long column) { return sheet.Text()(row, column); }

// Splits at CR, LF or CR LF, each counting as one line end: a, CR LF, b, LF, LF, c gives the lines
// a, b, an empty line and c.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\r' || c == '\n') {
      // A CR directly followed by LF is one line end, not two, which would add an empty row.
      if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      lines.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // A text that ends with a line end has no further (empty) row.
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

// Splits at each tab and keeps empty cells: 1, tab, tab, 3 gives 1, an empty cell and 3. A line
// with no tab is one cell, and an empty line is one empty cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

std::optional<SheetBlock> DataPart(const SheetModel& sheet, SheetBlock block) {
  // A block selected upward or leftward arrives with its corners reversed; the swaps order them
  // before clipping.
  if (block.top > block.bottom) std::swap(block.top, block.bottom);
  if (block.left > block.right) std::swap(block.left, block.right);
  block.top = std::max<Long>(block.top, 1);
  block.left = std::max<Long>(block.left, 1);
  // With Rows() 10 and kMaxRow larger, LastRow is 9, so a block over rows 0..12 becomes rows 1..9.
  block.bottom = std::min(block.bottom, LastRow(sheet));
  block.right = std::min(block.right, LastColumn(sheet));
  if (block.top > block.bottom || block.left > block.right) return std::nullopt;
  return block;
}

// Each row ends with a line feed, the last included, and Lines reads that back without an extra
// empty row.
std::string CopyCells(const SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return "";
  std::string text;
  for (Long row = part->top; row <= part->bottom; ++row) {
    for (Long column = part->left; column <= part->right; ++column) {
      if (column > part->left) text += '\t';
      text += sheet.Text()(row, column);
    }
    text += '\n';
  }
  return text;
}

SheetEdit ClearCells(SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return {};
  for (Long row = part->top; row <= part->bottom; ++row) {
    for (Long column = part->left; column <= part->right; ++column)
      Cell(sheet, row, column).clear();
  }
  return {true, ""};
}

SheetEdit PasteCells(SheetModel& sheet, SheetBlock at, std::string_view text) {
  const std::optional<SheetBlock> start = DataPart(sheet, at);
  if (!start) return {};
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(text)) rows.push_back(Cells(line));
  // Empty text pastes nothing and reports nothing.
  if (rows.empty()) return {};
  // Every row is checked before any cell is written, so a paste that does not fit or has a cell
  // over kMaxCellChars leaves the sheet unchanged. Rows may differ in length, and each is checked
  // on its own: four cells starting at column 3 end at column 6.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const long long row = start->top + static_cast<long long>(r);
    const long long lastColumn = start->left + static_cast<long long>(rows[r].size()) - 1;
    if (row > LastRow(sheet) || lastColumn > LastColumn(sheet))
      return {false, kPasteTooLargeMessage};
    for (const std::string& cell : rows[r]) {
      if (cell.size() > kMaxCellChars) return {false, kCellTooLongMessage};
    }
  }
  // Cells past a shorter row's end keep their text.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      Cell(sheet, start->top + static_cast<Long>(r), start->left + static_cast<Long>(c)) =
          rows[r][c];
    }
  }
  return {true, ""};
}

SheetEdit InsertRows(SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return {};
  // A block over rows 4..6 gives count 3, so three empty rows go in before row 4.
  const Long count = part->bottom - part->top + 1;
  const Long last = LastRow(sheet);
  // The sheet cannot grow past kMaxRow; the sum is taken in long long so it cannot overflow Long.
  if (static_cast<long long>(last) + count > SheetText::kMaxRow)
    return {false, kSheetTooLargeMessage};
  // Moving from the last row upward copies each row before its own place is overwritten.
  for (Long row = last; row >= part->top; --row) {
    for (Long column = 1; column <= kSheetDataColumns; ++column)
      Cell(sheet, row + count, column) = std::move(Cell(sheet, row, column));
  }
  for (Long row = part->top; row < part->top + count; ++row) {
    for (Long column = 1; column <= kSheetDataColumns; ++column) Cell(sheet, row, column).clear();
  }
  // Rows() counts row 0 as well: with last 9 and count 3 the sheet gets 13 rows and a new last row
  // of 12.
  sheet.SetRows(last + count + 1);
  // The index column moves with its rows, as the control's own rows do: a
  // node's "i,j" stays beside its values, and the new rows have none.
  for (Long row = last; row >= part->top; --row)
    sheet.SetCellText(row + count, 0, sheet.CellText(row, 0));
  for (Long row = part->top; row < part->top + count; ++row) sheet.SetCellText(row, 0, "");
  return {true, ""};
}

SheetEdit DeleteRows(SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return {};
  const Long count = part->bottom - part->top + 1;
  const Long last = LastRow(sheet);
  // Rows after the block move up by count, top down, so each source row is read before it is
  // overwritten.
  for (Long row = part->top; row <= last; ++row) {
    for (Long column = 1; column <= kSheetDataColumns; ++column) {
      // The rows that leave at the end come back empty should the sheet
      // grow again.
      Cell(sheet, row, column) =
          row + count <= last ? std::move(Cell(sheet, row + count, column)) : std::string();
    }
    if (row + count <= last) sheet.SetCellText(row, 0, sheet.CellText(row + count, 0));
  }
  // With last 9 and count 3 the sheet keeps 7 rows, rows 0..6.
  sheet.SetRows(last - count + 1);
  return {true, ""};
}

// Refuses unless the last count columns are empty in every data row, since the shift would
// overwrite them; the sheet keeps its column count and the index column is left alone.
SheetEdit InsertColumns(SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return {};
  const Long count = part->right - part->left + 1;
  const Long lastColumn = LastColumn(sheet);
  const Long lastRow = LastRow(sheet);
  for (Long row = 1; row <= lastRow; ++row) {
    for (Long column = lastColumn - count + 1; column <= lastColumn; ++column) {
      if (!sheet.Text()(row, column).empty()) return {false, kNoRoomForColumnsMessage};
    }
  }
  for (Long row = 1; row <= lastRow; ++row) {
    // Right to left, so each column moves before it is overwritten.
    for (Long column = lastColumn; column >= part->left + count; --column)
      Cell(sheet, row, column) = std::move(Cell(sheet, row, column - count));
    for (Long column = part->left; column < part->left + count; ++column)
      Cell(sheet, row, column).clear();
  }
  return {true, ""};
}

// Columns past the block move left by count, and the last count columns come back empty; the
// column count is unchanged.
SheetEdit DeleteColumns(SheetModel& sheet, SheetBlock block) {
  const std::optional<SheetBlock> part = DataPart(sheet, block);
  if (!part) return {};
  const Long count = part->right - part->left + 1;
  const Long lastColumn = LastColumn(sheet);
  for (Long row = 1; row <= LastRow(sheet); ++row) {
    for (Long column = part->left; column <= lastColumn; ++column) {
      Cell(sheet, row, column) = column + count <= lastColumn
                                     ? std::move(Cell(sheet, row, column + count))
                                     : std::string();
    }
  }
  return {true, ""};
}

}  // namespace qv
