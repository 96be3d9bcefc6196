/*
 * Turns parsed TOML into a tree of values and gives typed access to it. Each value carries its
 * file, line and key, so an accessor that meets the wrong kind can throw an ArtError pointing at
 * the spot. Looking a key up marks its entry as read, and rejectUnread fails at the first entry
 * without that mark, so a reader must ask for all the keys it knows before calling it.
 */
#include "runtime/art/Toml.h"

#include "runtime/art/ArtError.h"

#include <toml++/toml.h>

#include <algorithm>

namespace tovarin {

/// Copies toml++'s tree into ours, which keeps that large header out of every other file.
struct TomlConverter {
    std::shared_ptr<const std::string> file;

    Toml convert(const toml::node& node, std::string_view key) const {
        Toml value;
        value._file = file;
        value._line = static_cast<int>(node.source().begin.line);
        value._key = key;
        if (const toml::table* table = node.as_table()) {
            std::vector<std::pair<const toml::key*, const toml::node*>> entries;
            for (const auto& [name, entry] : *table)
                entries.emplace_back(&name, &entry);
            // toml++ iterates its tables sorted by key, so the order of the file is restored from
            // the keys' positions. The numbering of poses depends on it.
            std::ranges::sort(entries, [](const auto& a, const auto& b) {
                return a.first->source().begin < b.first->source().begin;
            });
            for (const auto& [name, entry] : entries)
                value._items.push_back(convert(*entry, name->str()));
        } else if (const toml::array* array = node.as_array()) {
            value._value = Toml::Array();
            // Elements take the key of their array, so that a fault in one can still name it.
            for (const toml::node& element : *array)
                value._items.push_back(convert(element, key));
        } else if (node.is_boolean()) {
            value._value = *node.value<bool>();
        } else if (const auto number = node.value<double>(); number && std::isfinite(*number)) {
            // TOML integers arrive here as well, so 3 and 3.0 become the same kind. Infinity and
            // NaN do not pass the test and end in the failure below.
            value._value = *number;
        } else if (node.is_string()) {
            value._value = *node.value<std::string>();
        } else {
            value.fail("\"" + value._key + "\" is of a kind that art has no use for");
        }
        return value;
    }
};

Toml Toml::parse(const std::string& file, std::string_view source) {
    try {
        return TomlConverter{std::make_shared<std::string>(file)}.convert(toml::parse(source), {});
    } catch (const toml::parse_error& error) {
        throw ArtError(file, static_cast<int>(error.source().begin.line), std::string(error.description()));
    }
}

template <class T>
const T& Toml::as(const char* kind) const {
    const T* value = std::get_if<T>(&_value);
    if (!value)
        fail("\"" + _key + "\" must be " + kind);
    return *value;
}

bool Toml::flag() const {
    return as<bool>("true or false");
}

double Toml::number() const {
    return as<double>("a number");
}

int Toml::integer() const {
    // The bound also keeps the cast within the range of int. Both 2.5 and 2000000 fail.
    if (number() != std::trunc(number()) || std::abs(number()) > 1e6)
        fail("\"" + _key + "\" must be a whole number");
    return static_cast<int>(number());
}

const std::string& Toml::text() const {
    return as<std::string>("a text");
}

std::span<const Toml> Toml::list() const {
    // The list of one points at this very value, so the span must not outlive it.
    return std::holds_alternative<Array>(_value) ? std::span(_items) : std::span(this, 1);
}

std::span<const Toml> Toml::entries() const {
    // Called only for its check. Through it, find, operator[] and rejectUnread also fail on
    // anything but a table.
    as<Table>("a table");
    return _items;
}

const Toml* Toml::find(std::string_view key) const {
    for (const Toml& entry : entries())
        if (entry._key == key) {
            entry.markRead();
            return &entry;
        }
    return nullptr;
}

const Toml& Toml::operator[](std::string_view key) const {
    const Toml* entry = find(key);
    if (!entry)
        fail("\"" + _key + "\" needs a \"" + std::string(key) + "\"");
    return *entry;
}

void Toml::rejectUnread() const {
    // Looks one level down only, so whoever reads a nested table has to check that one too.
    for (const Toml& entry : entries())
        if (!entry._read)
            entry.fail("\"" + entry._key + "\" means nothing here");
}

void Toml::fail(const std::string& problem) const {
    throw ArtError(_file ? *_file : "", _line, problem);
}

} // namespace tovarin
