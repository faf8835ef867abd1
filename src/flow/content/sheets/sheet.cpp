/*
 * Reads a page from CSV or JSON into records of cells and gives access to them by column name.
 * Record 0 is the header, and every other record is brought to its width, which Row::Text relies
 * on when it indexes a cell. Rows hand out a pointer to the sheet and an index into its records,
 * so blank rows can be skipped without changing the numbers in errors. Mistakes surface as
 * SheetError, either at once or gathered in SheetProblems.
 */
#include "flow/content/sheets/sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include <csv.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8.h>

#include "engine/base/number_text.h"

namespace quorvex::flow {
namespace {

using Record = std::vector<std::string>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Index 0 is the header and is shown as row 1, so records[4] is row 5.
std::string Place(std::string_view source, std::size_t index) {
    return fmt::format("{}: row {}", source, index + 1);
}

/// What libcsv's callbacks fill.
struct Parsed {
    std::vector<Record> records;
    Record open;
    // Whether the last line end was a carriage return, which a line feed may complete.
    bool afterReturn = false;

    // The text lies in a buffer that libcsv reuses, so it is copied.
    static void OnCell(void* text, std::size_t size, void* self) {
        static_cast<Parsed*>(self)->open.emplace_back(std::string_view(static_cast<const char*>(text), size));
    }
    // Called for each line-end character. In "a\r\nb" the return closes the record and the line
    // feed, with no cell open, adds none; in "a\n\nb" the second line feed adds a blank record.
    static void OnLineEnd(int character, void* self) {
        auto& parsed = *static_cast<Parsed*>(self);
        const bool endsSameLine = character == '\n' && parsed.afterReturn && parsed.open.empty();
        parsed.afterReturn = character == '\r';
        if (!endsSameLine) parsed.records.push_back(std::exchange(parsed.open, {}));
    }
};

std::vector<Record> ParseCsv(std::string_view source, std::string_view csv) {
    csv_parser parser{};
    // Blank lines are reported too, so that row numbers stay those of the spreadsheet.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    // Frees the parser's buffer on every way out, also when a callback or the check below throws.
    // The parser itself is on the stack.
    const std::unique_ptr<csv_parser, decltype(&csv_free)> release(&parser, csv_free);

    Parsed parsed;
    // csv_parse stops early at an error and returns how far it got. csv_fini delivers a last line
    // without a line end and fails if a quotation is still open.
    if (csv_parse(&parser, csv.data(), csv.size(), Parsed::OnCell, Parsed::OnLineEnd, &parsed) != csv.size() ||
        csv_fini(&parser, Parsed::OnCell, Parsed::OnLineEnd, &parsed) != 0) {
        throw SheetError(Place(source, parsed.records.size()) + ": a quotation mark is misplaced or never closed");
    }
    return std::move(parsed.records);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a directory can be opened as a stream, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file)) throw SheetError(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A string is taken without its quotation marks; other values keep their JSON spelling, so the
// number 12 becomes "12" and Number can read it.
std::string CellText(const nlohmann::json& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool IsBlank(const Record& record) {
    return std::ranges::all_of(record, &std::string::empty);
}

}  // namespace

std::string Sheet::Row::Text(std::string_view column) const {
    const Record &header = sheet->records.front(), &record = sheet->records[index];
    // If two columns share a name, the first one counts.
    const auto found = std::ranges::find(header, column);
    return found == header.end() ? "" : record[found - header.begin()];
}

int Sheet::Row::Number(std::string_view column, int fallback) const {
    const std::string text = Text(column);
    if (text.empty()) return fallback;
    if (const auto number = engine::ToNumber<int>(text)) return *number;
    throw SheetError(fmt::format("{}: {} \"{}\" is not a whole number", Where(), column, text));
}

std::string Sheet::Row::Where() const {
    return Place(sheet->source, index);
}

Sheet::Sheet(std::string sourceName, std::string_view csv) : source(std::move(sourceName)) {
    // Left in place, the mark would become part of the first column's name, and that column would
    // not be found.
    if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());
    records = ParseCsv(source, csv);
    if (records.empty()) throw SheetError(source + ": the sheet is empty");

    const std::size_t width = records.front().size();
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        if (!std::ranges::all_of(record, [](std::string_view cell) { return utf8::is_valid(cell); })) {
            throw SheetError(Place(source, i) + ": the text is not UTF-8");
        }
        // Usually a comma in a cell without quotation marks, which has shifted every cell after it.
        if (record.size() > width) throw SheetError(Place(source, i) + ": there are more cells than columns");
        // Short rows are filled up with empty cells, blank lines included.
        record.resize(width);
    }
}

Sheet Sheet::Read(const std::filesystem::path& file) {
    return {file.string(), ReadFile(file)};
}

Sheet Sheet::ReadJson(const std::filesystem::path& file) {
    // With exceptions off, broken JSON yields a discarded value, which is no array and so ends in
    // the same error.
    const auto rows = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!rows.is_array() || rows.empty() || !std::ranges::all_of(rows, &nlohmann::json::is_object)) {
        throw SheetError(file.string() + ": is not a JSON list of rows");
    }
    // The header is the union of all rows' members in sorted order. From {"ID": 7} and {"TEXT":
    // "A"} come the columns ID and TEXT and the records "7", "" and "", "A".
    std::set<std::string> columns;
    for (const auto& row : rows) {
        for (const auto& member : row.items()) columns.insert(member.key());
    }
    // This skips the checks of the CSV constructor. They hold anyway: the JSON parser rejects
    // invalid UTF-8, and each record below gets one cell per column.
    Sheet sheet;
    sheet.source = file.string();
    sheet.records.emplace_back(columns.begin(), columns.end());
    for (const auto& row : rows) {
        Record& record = sheet.records.emplace_back();
        for (const auto& column : columns) record.push_back(CellText(row.value(column, nlohmann::json())));
    }
    return sheet;
}

void Sheet::RequireColumns(std::initializer_list<std::string_view> columns) const {
    for (const auto column : columns) {
        if (std::ranges::find(records.front(), column) == records.front().end()) {
            throw SheetError(fmt::format("{}: the column {} is missing", Place(source, 0), column));
        }
    }
}

std::vector<Sheet::Row> Sheet::Rows() const {
    std::vector<Row> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        // The index is that of the record: if records[2] is blank, the next row still reports
        // itself as row 4.
        if (!IsBlank(records[i])) rows.push_back(Row(*this, i));
    }
    return rows;
}

void SheetProblems::Add(std::string_view where, std::string_view problem) {
    lines.push_back(fmt::format("{}: {}", where, problem));
}

// Call it after the last Add; without problems it does nothing.
void SheetProblems::ThrowIfAny() const {
    if (!lines.empty()) throw SheetError(fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace quorvex::flow
