#pragma once
// A small JSON value with a reader and a writer, enough for the configuration's text form: null, true,
// false, whole numbers (64-bit), strings (UTF-8), arrays and objects (member order kept). The reader
// refuses fractions, exponents, invalid escapes, nesting deeper than 64 levels and trailing text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vorta {

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : m_v(v) {}
    Json(int v) : m_v(static_cast<std::int64_t>(v)) {}
    Json(std::int64_t v) : m_v(v) {}
    Json(std::string v) : m_v(std::move(v)) {}
    Json(const char* v) : m_v(std::string(v)) {}
    static Json array() { return Json(Array{}); }
    static Json object() { return Json(Object{}); }

    bool isNull() const { return m_v.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(m_v); }
    bool isString() const { return std::holds_alternative<std::string>(m_v); }
    bool isArray() const { return std::holds_alternative<Array>(m_v); }
    bool isObject() const { return std::holds_alternative<Object>(m_v); }

    bool boolean() const { return isBool() && std::get<bool>(m_v); }
    std::int64_t number() const { return isNumber() ? std::get<std::int64_t>(m_v) : 0; }
    const std::string& string() const;
    const Array& items() const;
    Array& items();
    const Object& members() const;

    /// The member of an object (nullptr when missing or not an object).
    const Json* find(std::string_view key) const;
    /// Sets (or adds) a member; the value becomes an object first when it is not one.
    Json& set(std::string key, Json value);
    /// Appends to an array (the value becomes an array first when it is not one).
    Json& push(Json value);

    /// Compact text when indent < 0, else one member or item per line.
    std::string dump(int indent = 2) const;
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

private:
    explicit Json(Array a) : m_v(std::move(a)) {}
    explicit Json(Object o) : m_v(std::move(o)) {}
    void dumpTo(std::string& out, int indent, int level) const;

    std::variant<std::monostate, bool, std::int64_t, std::string, Array, Object> m_v;
};

} // namespace vorta
