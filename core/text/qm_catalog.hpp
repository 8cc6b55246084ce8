#pragma once
// A compiled Qt Linguist catalog (.qm, as `lrelease -idbased` writes it) read without Qt: the texts of a
// language module. The texts are keyed by the identifier's name, so a renumbered identifier keeps its text;
// a text the catalog lacks falls back to Polish through tr() (never an empty text).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/text.hpp"

namespace vorta {

class QmCatalog final : public TextSource {
public:
    /// Reads the bytes of a .qm file. Every section and record length is checked against the size; on a
    /// fault the catalog stays empty, `error` names it (a fixed text) and false is returned.
    bool read(std::span<const std::uint8_t> bytes, std::string& error);

    const char* find(TextId id) const override;
    int pluralForm(long long n) const override;

    /// The translation of a message by its id ("langSKROT", "kModuleOfAddress"), nullptr when absent.
    const std::string* findName(std::string_view name) const;
    /// The catalog's language ("en", "ru"...; empty when it names none).
    const std::string& language() const { return m_language; }
    /// How many program texts the catalog holds.
    std::size_t textCount() const { return m_texts.size(); }

private:
    std::unordered_map<TextId, std::string> m_texts;
    std::unordered_map<std::string, std::string> m_named;
    std::string m_language;
};

/// The hash Qt's catalogs index a message by (of its source text followed by its comment).
std::uint32_t qmHash(std::string_view text);

/// The plural form of a count in a language ("ru", "fr"...); Polish rules for "pl" and an unknown one
/// that has three forms, else one form for 1 and another for the rest.
int pluralFormOf(std::string_view language, long long n);

} // namespace vorta
