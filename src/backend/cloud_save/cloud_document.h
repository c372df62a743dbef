#pragma once

#include <nlohmann/json.hpp>

#include "backend/brain_cloud_json_helper.h"
#include "platform/core/enum_names.h"

// A cloud-save entry lists its members once, in a `fields(io, entry)` function that serves both the writer of its
// document and the reader of what the backend sends back, so that the two cannot drift apart:
//
//     static void fields(auto& io, auto& item) {
//         io.member(CloudStuffKeys::number, item.number);
//         io.kind(CloudStuffKeys::type, item.type);
//     }
namespace qm {

/// Builds one entry's object of a document, in the order of its fields.
class CloudDocumentWriter {
public:
    using Document = nlohmann::ordered_json;

    template <class Entry, class Record = Entry>
    static Document write(const Record& entry) {
        CloudDocumentWriter writer;
        Entry::fields(writer, entry);
        return std::move(writer.document);
    }

    void member(std::string_view name, const auto& value) { document[name] = value; }
    /// A switch that the reader takes strictly.
    void flag(std::string_view name, bool value) { document[name] = value; }
    /// An enumeration, by the name of its value.
    template <class Enum>
    void kind(std::string_view name, Enum value) {
        document[name] = enumName(value);
    }
    /// A member that the document carries empty, and that no reader takes.
    void blank(std::string_view name) { document[name] = nullptr; }
    /// A value that lives in the stored state rather than in a record.
    void stored(std::string_view name, const auto& get, const auto&) { document[name] = get(); }

private:
    CloudDocumentWriter() : document(Document::object()) {}

    Document document;
};

/// Takes one entry's object of a document from the backend into a fresh record. An absent member leaves the record's
/// field as it is, and so does a null text; any other value that does not parse sets it to 0 or false.
class CloudDocumentReader {
public:
    /// Nothing when a switch is there but is neither true nor false.
    template <class Entry, class Record = Entry>
    static std::optional<Record> read(const Json& object) {
        CloudDocumentReader reader(object);
        Record entry;
        Entry::fields(reader, entry);
        if (reader.failed) return std::nullopt;
        return entry;
    }

    template <class T>
    void member(std::string_view name, T& field) {
        if (const std::optional<T> value = readMember<T>(object, name)) {
            field = *value;
        } else if (!std::same_as<T, std::string> && object.contains(name)) {
            field = T{};
        }
    }
    void flag(std::string_view name, bool& field) {
        member(name, field);
        if (object.contains(name) && !readMember<bool>(object, name)) failed = true;
    }
    /// A name that is not one of the enumeration's gives its first value.
    template <class Enum>
    void kind(std::string_view name, Enum& field) {
        field = parseEnum<Enum>(readMember<std::string>(object, name).value_or("")).value_or(Enum{});
    }
    void blank(std::string_view) {}
    /// Only a value that is there and parses is stored.
    template <class Get, class Set>
    void stored(std::string_view name, const Get&, const Set& set) {
        using T = std::remove_cvref_t<std::invoke_result_t<const Get&>>;
        if (const std::optional<T> value = readMember<T>(object, name)) set(*value);
    }

private:
    explicit CloudDocumentReader(const Json& object) : object(object) {}

    const Json& object;
    bool failed = false;
};

}  // namespace qm
