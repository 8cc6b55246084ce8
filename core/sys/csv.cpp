/*
 * Writes and reads CSV cells. csvGuard and csvUnguard add and remove a leading apostrophe in front
 * of formula-like values. csvCell guards a value and then quotes it when needed, and
 * CsvWriter::row joins the cells with the separator and adds the line end. readCsv first picks the
 * separator by counting ',' and ';' outside quotes on the first line. It then walks the text one
 * character at a time, tracking quotes, trimming outer blanks through a kept length and counting
 * file lines, including line breaks inside quotes.
 */
#include "core/sys/csv.hpp"

#include <algorithm>

namespace vorta {

namespace {

// The characters that make a cell look like a formula; csvGuard tests the first character, and
// also the second when the first is an apostrophe.
bool formulaStart(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

char otherOf(char separator) { return separator == ';' ? ',' : ';'; }

bool blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::string csvGuard(std::string_view value) {
    if (value.empty() || value == "-") // a lone "-" is no formula (the users file's "clear")
        return std::string(value);
    // Examples: "=1" becomes "'=1"; "'=1" becomes "''=1", so csvUnguard gives back "'=1"; "'t"
    // stays as it is because 't' is no formula start and no apostrophe.
    const bool guard = formulaStart(value[0]) ||
                       (value[0] == '\'' && value.size() > 1 && (formulaStart(value[1]) || value[1] == '\''));
    return guard ? "'" + std::string(value) : std::string(value);
}

std::string csvUnguard(std::string_view cell) {
    if (cell.size() > 1 && cell[0] == '\'' && (formulaStart(cell[1]) || cell[1] == '\''))
        return std::string(cell.substr(1));
    return std::string(cell);
}

std::string csvCell(std::string_view value, char separator) {
    const std::string s = csvGuard(value);
    // Edge blanks force quoting because readCsv drops unquoted blanks at a cell's edges.
    const bool edges = !s.empty() && (blank(s.front()) || blank(s.back()));
    // The other separator is quoted as well, because readCsv picks the separator from the first
    // line and flags an unquoted other separator in a record.
    const bool special =
        s.find_first_of(std::string{separator, otherOf(separator), '"', '\r', '\n'}) != std::string::npos;
    if (!edges && !special)
        return s;
    std::string out = "\"";
    // Each quote is doubled inside the quoted cell, so a"b is written as "a""b".
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

void CsvWriter::row(std::span<const std::string> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_text += m_separator;
        m_text += csvCell(cells[i], m_separator);
    }
    m_text += m_lineEnd;
}

CsvTable readCsv(std::string_view text) {
    CsvTable table;
    // The separator: the one the first line (outside quotes) holds more of.
    int commas = 0, semis = 0;
    bool quoted = false;
    // A quote toggles the quoted state wherever it stands; counting stops at the first line break
    // outside quotes.
    for (char ch : text) {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && (ch == '\n' || ch == '\r'))
            break;
        else if (!quoted && ch == ',')
            ++commas;
        else if (!quoted && ch == ';')
            ++semis;
    }
    // A tie, including a first line with neither character, gives ','.
    const char sep = semis > commas ? ';' : ',';
    const char other = otherOf(sep);
    table.separator = sep;

    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord rec;
        rec.line = line;
        std::string cell;
        std::size_t keep = 0; // the cell's length up to its last character inside quotes or not blank
        bool started = false; // a character inside quotes or not blank was seen
        bool inQuotes = false, endOfRecord = false;
        // endCell cuts the cell back to keep, so "ab  " becomes "ab". Blanks inside quotes
        // survive, because keep is moved past every quoted character.
        const auto endCell = [&] {
            cell.resize(keep);
            rec.cells.push_back(std::move(cell));
            cell.clear();
            keep = 0;
            started = false;
        };
        while (i < text.size() && !endOfRecord) {
            const char ch = text[i++];
            if (inQuotes) {
                // Inside quotes, "" stands for one quote character.
                if (ch == '"' && i < text.size() && text[i] == '"') {
                    cell += '"';
                    ++i;
                } else if (ch == '"') {
                    // The continue skips setting keep, so a closing quote adds nothing; an empty
                    // quoted cell still counts as started.
                    inQuotes = false;
                    continue;
                } else {
                    // A CR LF inside quotes is counted once, at its LF; a lone CR counts as a line
                    // break on its own.
                    if (ch == '\n' || (ch == '\r' && (i >= text.size() || text[i] != '\n')))
                        ++line;
                    cell += ch;
                }
                keep = cell.size();
                started = true;
            } else if (ch == '"') {
                inQuotes = true;
                started = true;
            } else if (ch == sep) {
                endCell();
            } else if (ch == '\n' || ch == '\r') {
                // CR LF ends the record as one break, and a lone CR ends it as well.
                if (ch == '\r' && i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
                endOfRecord = true;
            } else if (blank(ch) && !started) {
                // blanks before the cell's first character are no part of it
            } else {
                // Only an other separator outside quotes sets the flag.
                if (ch == other)
                    rec.otherSeparator = true;
                cell += ch;
                started = true;
                if (!blank(ch))
                    keep = cell.size();
            }
        }
        // The last cell is always closed, so the line "a," gives the two cells "a" and "".
        endCell();
        rec.unclosed = inQuotes;
        // A record whose cells are all empty or blank, such as "," or a lone quoted "", is left
        // out unless a quote is still open.
        const bool empty = std::all_of(rec.cells.begin(), rec.cells.end(), [](const std::string& c) {
            return std::all_of(c.begin(), c.end(), blank);
        });
        if (!empty || rec.unclosed)
            table.records.push_back(std::move(rec));
    }
    return table;
}

} // namespace vorta
