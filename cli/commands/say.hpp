#pragma once
// The one way the tool's text reaches a person. Every text given to a Say is shown through terminalText:
// a control character in a module's name, a user's name, a saved filter or a module's answer is shown
// escaped, never sent to the terminal (where it could move the cursor, recolour, clear or retitle it).
// Line breaks are the tool's own: '\n' given as a character, or the breaks of the tool's own multi-line
// sentences through lines(). Data meant for files and programs (CSV, JSON) goes through raw().
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/commands/terminal_text.hpp"

namespace vorta::cli {

/// Whether the stream is the process's standard output or error and that is a terminal (a progress line
/// is drawn only there, never into a pipe or a file).
bool isTerminal(const std::ostream& os);

class Say {
public:
    explicit Say(std::ostream& os) : m_os(os) {}

    /// A text, escaped whole (a line break inside it too).
    Say& operator<<(std::string_view text) {
        m_os << terminalText(text);
        return *this;
    }
    Say& operator<<(const std::string& text) { return *this << std::string_view(text); }
    Say& operator<<(const char* text) { return *this << std::string_view(text != nullptr ? text : ""); }
    /// '\n' ends a line and '\t' separates columns (the tool's own, given as characters); any other
    /// control character is escaped like a text's.
    Say& operator<<(char c) {
        if (c == '\n' || c == '\t')
            m_os << c;
        else
            m_os << terminalText(std::string_view(&c, 1));
        return *this;
    }
    template <class N>
    requires(std::integral<N> && !std::same_as<N, char> && !std::same_as<N, bool>) Say& operator<<(N n) {
        m_os << n;
        return *this;
    }

    /// A whole line: the text escaped, then '\n'.
    Say& line(std::string_view text) { return *this << text << '\n'; }
    /// The tool's own sentence over several lines ('\n' or '\r' between them): each line escaped, the
    /// breaks kept, then '\n'.
    Say& lines(std::string_view text);
    void flush() { m_os.flush(); }
    /// The stream itself, for data written for programs (JSON, CSV) and for a terminal's progress line.
    std::ostream& raw() { return m_os; }

private:
    std::ostream& m_os;
};

} // namespace vorta::cli
