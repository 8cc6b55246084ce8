/*
 * Turns values into CSV cells and lines. guarded() decides whether a value needs a leading
 * apostrophe, and appendCsvValue() adds quoting and that apostrophe. csvUnguard() takes the
 * apostrophe away again. CsvWriter::line() joins the cells with its separator, ends the line with
 * CR LF and writes it, converting from UTF-8 to its code page only when a byte at or above 0x80
 * appears.
 */
#include "core/reports/csv_writer.hpp"

namespace vorta {

namespace {

// True when the first character is one a spreadsheet could read as a formula, or is an apostrophe,
// so csvUnguard can strip exactly one added apostrophe; an empty value is never guarded.
bool guarded(std::string_view v) {
    if (v.empty())
        return false;
    switch (v.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
    case '\'':
        return true;
    default:
        return false;
    }
}

} // namespace

void appendCsvValue(std::string& line, std::string_view value, char separator) {
    const bool guard = guarded(value);
    bool quote = false;
    for (char c : value)
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    if (!quote && !guard) {
        line.append(value);
        return;
    }
    // The opening quote comes before the apostrophe: with ';' the value =a;b becomes quote,
    // apostrophe, =a;b, quote.
    if (quote)
        line.push_back('"');
    if (guard)
        line.push_back('\'');
    for (char c : value) {
        if (c == '"' && quote)
            line.push_back('"');
        line.push_back(c);
    }
    if (quote)
        line.push_back('"');
}

std::string csvValue(std::string_view value, char separator) {
    std::string s;
    appendCsvValue(s, value, separator);
    return s;
}

// At least two characters are needed, so a lone apostrophe is kept. "''x" gives "'x" and "'=1"
// gives "=1", but "'x" stays whole because x is not guarded.
std::string csvUnguard(std::string_view cell) {
    if (cell.size() >= 2 && cell.front() == '\'' && guarded(cell.substr(1)))
        return std::string(cell.substr(1));
    return std::string(cell);
}

bool CsvWriter::line(std::span<const std::string> values) {
    // m_line is reused across calls to keep its buffer, so clearing it drops the previous row.
    m_line.clear();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_line.push_back(m_separator);
        appendCsvValue(m_line, values[i], m_separator);
    }
    m_line.append("\r\n");
    // ASCII needs no conversion (the usual line of numbers and dates).
    for (char c : m_line)
        if (static_cast<unsigned char>(c) >= 0x80)
            return m_file.write(fromUtf8(m_line, m_codePage));
    return m_file.write(m_line);
}

} // namespace vorta
