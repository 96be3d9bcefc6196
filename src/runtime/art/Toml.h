#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovarin {

/// A value of a TOML file that knows where it was written. Tables keep the file's order and remember which
/// keys were asked for, so that a misspelt key is an error rather than a surprise. Every fault throws
/// `ArtError`.
class Toml {
public:
    /// An empty table.
    Toml() = default;
    static Toml parse(const std::string& file, std::string_view source);

    /// The key under which its table holds it.
    const std::string& key() const { return _key; }

    bool isTable() const { return std::holds_alternative<Table>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }

    bool flag() const;
    double number() const;
    int integer() const;
    const std::string& text() const;
    /// The elements of an array. Any other value is a list of one.
    std::span<const Toml> list() const;
    /// The values of a table. Walking over them does not count as asking for them.
    std::span<const Toml> entries() const;

    /// Null if the table has no such key.
    const Toml* find(std::string_view key) const;
    const Toml& operator[](std::string_view key) const;

    bool wasRead() const { return _read; }
    void markRead() const { _read = true; }
    /// Fails at the table's first key that nobody asked for.
    void rejectUnread() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    struct Table {};
    struct Array {};
    friend struct TomlConverter;

    template <class T>
    const T& as(const char* kind) const;

    std::shared_ptr<const std::string> _file;
    int _line = 0;
    std::string _key;
    std::variant<Table, Array, bool, double, std::string> _value;
    std::vector<Toml> _items;
    mutable bool _read = false;
};

} // namespace tovarin
