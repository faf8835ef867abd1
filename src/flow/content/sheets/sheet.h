#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::flow {

/// Mistakes in a designer's sheet, one to a line, each with its file and row.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One page of a spreadsheet, read from CSV. Its first row names the columns.
class Sheet {
public:
    /// A row below the header. It must not outlive its sheet.
    class Row {
    public:
        /// Empty for a column that the sheet lacks.
        std::string Text(std::string_view column) const;
        /// The fallback answers for an empty cell. Throws SheetError for one that holds no whole number.
        int Number(std::string_view column, int fallback) const;
        /// "file: row N", counted as a spreadsheet shows it.
        std::string Where() const;

    private:
        friend class Sheet;
        Row(const Sheet& owner, std::size_t position) : sheet(&owner), index(position) {}

        const Sheet* sheet;
        std::size_t index;
    };

    /// `source` names the sheet in errors. Throws SheetError when the text is no CSV in UTF-8.
    Sheet(std::string source, std::string_view csv);
    static Sheet Read(const std::filesystem::path& file);
    /// From a JSON list of objects, whose members are the columns. Rows count as if a header came first.
    static Sheet ReadJson(const std::filesystem::path& file);

    const std::string& Source() const { return source; }
    /// Throws SheetError, naming the first one that is missing.
    void RequireColumns(std::initializer_list<std::string_view> columns) const;
    /// Without the blank ones.
    std::vector<Row> Rows() const;

private:
    Sheet() = default;

    std::string source;
    std::vector<std::vector<std::string>> records;
};

/// Gathers mistakes, so that one run shows the designer all of them.
class SheetProblems {
public:
    void Add(std::string_view where, std::string_view problem);
    /// Throws SheetError.
    void ThrowIfAny() const;

private:
    std::vector<std::string> lines;
};

}  // namespace quorvex::flow
