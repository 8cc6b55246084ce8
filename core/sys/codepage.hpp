#pragma once
// Windows-1250/1251/1252/1254 <-> UTF-8, and the length-prefixed string[n] fields of records and files
// (a length byte and n bytes of 8-bit text; limits count code-page bytes, not UTF-8 bytes).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

enum class CodePage { Cp1250, Cp1251, Cp1252, Cp1254 };

/// The code page of a Windows code-page number (1250, 1251, 1252, 1254); false for any other number.
bool codePageOfNumber(unsigned number, CodePage& out);
/// The Windows number of a code page (1250...).
unsigned codePageNumber(CodePage cp);

/// Code-page bytes to UTF-8.
std::string toUtf8(std::string_view bytes, CodePage cp = CodePage::Cp1250);
/// UTF-8 to code-page bytes; a character the code page lacks becomes '?', invalid UTF-8 bytes too.
std::string fromUtf8(std::string_view utf8, CodePage cp = CodePage::Cp1250);
/// A piece of text in one code page's bytes (see splitByCodePage).
struct CodePageRun {
    bool fallback = false; ///< the bytes are in the fallback code page
    std::string bytes;
};
/// UTF-8 to code-page bytes in runs: a character the main code page lacks is taken from the fallback code
/// page when that has it (a run of its own), otherwise it becomes '?' in the main one. Neighbouring
/// characters of one page share a run; an empty text gives no run.
std::vector<CodePageRun> splitByCodePage(std::string_view utf8, CodePage main, CodePage fallback);

/// Number of code-page bytes the UTF-8 text takes.
std::size_t codePageLength(std::string_view utf8, CodePage cp = CodePage::Cp1250);
/// The longest prefix of the UTF-8 text that fits in n code-page bytes (never splits a character).
std::string truncateToCodePage(std::string_view utf8, std::size_t n, CodePage cp = CodePage::Cp1250);

/// The first character of UTF-8 text that a string field cannot keep: one the code page lacks, a byte
/// that is no UTF-8 (as "0xNN") or NUL (as "U+0000"); "" when every character fits.
std::string firstUnfitCharacter(std::string_view utf8, CodePage cp = CodePage::Cp1250);
/// Reads a string[n] field (field.size() == n + 1) as UTF-8; a length byte above n is clamped to n.
std::string readPString(std::span<const std::uint8_t> field, CodePage cp = CodePage::Cp1250);
/// Writes UTF-8 text into a string[n] field, cut to n code-page bytes; the bytes after the text are zeroed.
void writePString(std::span<std::uint8_t> field, std::string_view utf8, CodePage cp = CodePage::Cp1250);

} // namespace vorta
