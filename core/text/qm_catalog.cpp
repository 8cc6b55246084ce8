/*
 * Parses a compiled .qm catalog held in memory. After checking the fixed header, read() walks
 * top-level sections, each a tag byte, a big-endian 32-bit length and its data. Each 8-byte
 * hash-table entry points at a message record in the messages section; readMessage() decodes that
 * record and the result is grouped by hash. For every known text name and four fixed ids, read()
 * hashes the name with qmHash(), takes the first matching message, and stores its translations
 * joined by "|" as plural forms. pluralFormOf() then picks which form trn() cuts out for a count.
 */
#include "core/text/qm_catalog.hpp"

#include <algorithm>
#include <vector>

#include "core/text/text_names.hpp"

namespace vorta {

namespace {

// The sixteen bytes a catalog must start with; read() rejects any input whose start differs.
constexpr std::uint8_t kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                     0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
// Top-level section tags. read() keeps the hashes, messages and language sections, skips the other
// three, and fails on any other tag.
enum Section : std::uint8_t {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7
};
// Field tags inside one message record. Every tag except End is followed by a 32-bit value; for
// the text-bearing tags that value is the byte length of the data that follows.
enum Tag : std::uint8_t {
    kTagEnd = 1,
    kTagSourceText16 = 2,
    kTagTranslation = 3,
    kTagContext16 = 4,
    kTagObsolete1 = 5,
    kTagSourceText = 6,
    kTagContext = 7,
    kTagComment = 8,
    kTagObsolete2 = 9
};

using Bytes = std::span<const std::uint8_t>;

// Reads a big-endian value: bytes 00 00 01 02 give 258. The size check is done first so that
// b.size() - 4 cannot wrap around. pos moves only on success.
bool readU32(Bytes b, std::size_t& pos, std::uint32_t& v) {
    if (b.size() < 4 || pos > b.size() - 4)
        return false;
    v = (std::uint32_t{b[pos]} << 24) | (std::uint32_t{b[pos + 1]} << 16) | (std::uint32_t{b[pos + 2]} << 8) |
        b[pos + 3];
    pos += 4;
    return true;
}

// Encodes by range: 1 byte below 0x80, 2 below 0x800, 3 below 0x10000, else 4. For example, U+0105
// becomes 0xC4 0x85.
void appendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Big-endian UTF-16 to UTF-8; false for an odd length or a lone surrogate.
bool utf16ToUtf8(Bytes b, std::string& out) {
    if (b.size() % 2 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < b.size(); i += 2) {
        char32_t u = (char32_t{b[i]} << 8) | b[i + 1];
        // A high surrogate must be followed by a low one inside the buffer. For example, D83D DE00
        // combines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 >= b.size())
                return false;
            const char32_t low = (char32_t{b[i + 2]} << 8) | b[i + 3];
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low unit; the loop step then moves past the pair.
            i += 2;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
        appendCodePoint(out, u);
    }
    return true;
}

// The has* flags tell an absent field from an empty one, which the lookup in read() needs: an
// absent context passes, and so does a present but empty one.
struct Message {
    std::vector<std::string> translations;
    bool hasSource = false, hasContext = false, hasComment = false;
    std::string source, context, comment;
};

// One message record at `pos` of the messages section.
bool readMessage(Bytes m, std::size_t pos, Message& msg, std::string& error) {
    // pos is a copy, so each call starts at its own offset. A record with no End tag runs into the
    // end check and fails.
    for (;;) {
        if (pos >= m.size()) {
            error = "qm: message past the end";
            return false;
        }
        const std::uint8_t tag = m[pos++];
        if (tag == kTagEnd)
            return true;
        std::uint32_t len = 0;
        if (tag == kTagObsolete1 || tag == kTagObsolete2) {
            if (!readU32(m, pos, len)) { // a value of its own, no longer used
                error = "qm: message cut";
                return false;
            }
            continue;
        }
        if (!readU32(m, pos, len)) {
            error = "qm: message cut";
            return false;
        }
        // A null translation adds nothing, so a message made only of null translations keeps an
        // empty list and the lookup passes it over.
        if (tag == kTagTranslation && len == 0xFFFFFFFFu)
            continue; // a null translation
        // After readU32 succeeds, pos is at most m.size(), so this subtraction cannot wrap.
        if (len > m.size() - pos) {
            error = "qm: text length past the end";
            return false;
        }
        const Bytes data = m.subspan(pos, len);
        pos += len;
        // Source, context and comment keep their bytes unconverted, whichever of their two tags
        // carried them.
        const std::string raw(data.begin(), data.end());
        switch (tag) {
        case kTagTranslation: {
            std::string text;
            if (!utf16ToUtf8(data, text)) {
                error = "qm: broken UTF-16 text";
                return false;
            }
            // Several translation fields stack up in record order and later become the
            // "|"-separated plural forms.
            msg.translations.push_back(std::move(text));
            break;
        }
        case kTagSourceText:
        case kTagSourceText16:
            msg.hasSource = true;
            msg.source = raw;
            break;
        case kTagContext:
        case kTagContext16:
            msg.hasContext = true;
            msg.context = raw;
            break;
        case kTagComment:
            msg.hasComment = true;
            msg.comment = raw;
            break;
        default:
            error = "qm: unknown message tag";
            return false;
        }
    }
}

} // namespace

// Shifts left by 4 and adds each byte, folds the top nibble into bits 4-7, then clears it. "a"
// (0x61) gives 0x61. A result of 0 is reported as 1, so 0 never occurs.
std::uint32_t qmHash(std::string_view text) {
    std::uint32_t h = 0;
    for (const char c : text) {
        h = (h << 4) + static_cast<unsigned char>(c);
        const std::uint32_t g = h & 0xf0000000u;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h != 0 ? h : 1;
}

// Russian: a count ending in 1 but not 11 gives 0, one ending in 2-4 but not 12-14 gives 1, and
// the rest give 2 (21 gives 0, 22 gives 1, 25 gives 2). Slovak: 1, 2-4, rest. French: 0 and 1
// share form 0. An empty code or "pl" uses Polish rules; any other code gives 0 for 1 and 1
// otherwise.
int pluralFormOf(std::string_view language, long long n) {
    if (n < 0)
        n = -n;
    const long long ones = n % 10, tens = n % 100;
    if (language == "ru")
        return ones == 1 && tens != 11 ? 0 : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
    if (language == "sk")
        return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    if (language == "fr")
        return n <= 1 ? 0 : 1;
    if (language.empty() || language == "pl")
        return polishPluralForm(n);
    return n == 1 ? 0 : 1;
}

bool QmCatalog::read(std::span<const std::uint8_t> bytes, std::string& error) {
    // The three members are cleared before any check and filled only after every check passes, so
    // any failed read leaves them all empty.
    m_texts.clear();
    m_named.clear();
    m_language.clear();
    if (bytes.size() < sizeof kMagic || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        error = "qm: not a catalog (magic)";
        return false;
    }
    Bytes hashes, messages;
    bool sawMessages = false;
    std::string language;
    std::size_t pos = sizeof kMagic;
    // A section must fit whole in the input; trailing bytes too short for a tag and a length are
    // reported as cut.
    while (pos < bytes.size()) {
        const std::uint8_t tag = bytes[pos++];
        std::uint32_t len = 0;
        if (!readU32(bytes, pos, len)) {
            error = "qm: section cut";
            return false;
        }
        if (len > bytes.size() - pos) {
            error = "qm: section length past the end";
            return false;
        }
        const Bytes data = bytes.subspan(pos, len);
        pos += len;
        switch (tag) {
        case kHashes:
            hashes = data;
            break;
        case kMessages:
            messages = data;
            sawMessages = true;
            break;
        case kLanguage:
            language.assign(data.begin(), data.end());
            break;
        case kContexts:
        case kNumerusRules:
        case kDependencies:
            break;
        default:
            error = "qm: unknown section";
            return false;
        }
    }
    if (!sawMessages) {
        error = "qm: no messages";
        return false;
    }
    // A catalog without a hashes section passes, because an empty span has length 0, but it yields
    // no texts.
    if (hashes.size() % 8 != 0) {
        error = "qm: hash table length";
        return false;
    }
    // Every message the hash table points at, by hash.
    std::unordered_multimap<std::uint32_t, Message> byHash;
    for (std::size_t i = 0; i < hashes.size(); i += 8) {
        std::size_t p = i;
        std::uint32_t hash = 0, offset = 0;
        // Unchecked reads cannot fail here: the size is a multiple of 8 and i is a multiple of 8,
        // so 8 bytes always remain.
        readU32(hashes, p, hash);
        readU32(hashes, p, offset);
        Message msg;
        // The offset is not range-checked here; readMessage() reports an offset past the end. Any
        // bad record fails the whole read.
        if (!readMessage(messages, offset, msg, error))
            return false;
        byHash.emplace(hash, std::move(msg));
    }
    // A message matches a name when its hash does and the fields it keeps agree (id-based: no context, no
    // comment), as Qt's own lookup decides.
    const auto lookup = [&](std::string_view name) -> const Message* {
        const auto [first, last] = byHash.equal_range(qmHash(name));
        for (auto it = first; it != last; ++it) {
            const Message& m = it->second;
            // A message without translations is skipped so that another message with the same hash
            // can still match.
            if ((m.hasSource && m.source != name) || (m.hasContext && !m.context.empty()) ||
                (m.hasComment && !m.comment.empty()) || m.translations.empty())
                continue;
            return &m;
        }
        return nullptr;
    };
    // Joins the translations into the form trn() splits: ["a", "b"] becomes "a|b".
    const auto joined = [](const Message& m) {
        std::string text;
        for (std::size_t i = 0; i < m.translations.size(); ++i)
            text += (i == 0 ? "" : "|") + m.translations[i];
        return text;
    };
    // Only names known to textNames() are looked up, so catalog messages with other ids are
    // ignored.
    for (const auto& n : textNames())
        if (const Message* m = lookup(n.name))
            m_texts.emplace(n.id, joined(*m));
    // These four ids have no TextId and are kept by name for findName().
    for (const char* name : {"langSKROT", "langNAZWA", "infoMSG", "codePage"})
        if (const Message* m = lookup(name))
            m_named.emplace(name, joined(*m));
    // "pl_PL" becomes "pl". Without '_', the whole string is kept, and an empty string stays
    // empty.
    m_language = language.substr(0, language.find('_'));
    return true;
}

const char* QmCatalog::find(TextId id) const {
    const auto it = m_texts.find(id);
    // An empty translation never blanks a text: Polish shows instead.
    return it == m_texts.end() || it->second.empty() ? nullptr : it->second.c_str();
}

int QmCatalog::pluralForm(long long n) const { return pluralFormOf(m_language, n); }

// Builds a temporary std::string because m_named is keyed by std::string.
const std::string* QmCatalog::findName(std::string_view name) const {
    const auto it = m_named.find(std::string(name));
    return it == m_named.end() ? nullptr : &it->second;
}

} // namespace vorta
