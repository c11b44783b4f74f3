// The two ways through a record's fields: from JSON and to JSON. The layout of a record is written
// once, as a list of calls that either of them can take.
#pragma once

#include "DUV/quibraEngine/document/records.hpp"
#include "platform/core/json.hpp"

#include <initializer_list>

namespace quibra {

// The numbers that a field believes.
struct Range {
    double least = std::numeric_limits<double>::lowest();
    double most = std::numeric_limits<double>::max();
};

// A field keeps the value it has when its key is absent, or holds the wrong type or a number out
// of range. A key that is there and not taken is repaired, and the reader remembers it.
class FieldReader {
public:
    explicit FieldReader(const Json& object) : object_(object) {}

    // Tells whether a key held a value that its field didn't take.
    bool repairedAny() const { return repairedAny_; }
    // The key's value, if it has one, is not taken after all.
    void repair(const char* key) const;

    void number(const char* key, double& field, Range range = {}) const;
    void number(const char* key, std::optional<double>& field, Range range = {}) const;
    void numbers(const char* key, std::vector<double>& field, Range range) const;
    void point(const char* xKey, const char* yKey, std::optional<Point>& field, Range range) const;
    // 1 or -1.
    void sign(const char* key, int& field) const;
    void sign(const char* key, std::optional<int>& field) const;
    // Stored as true or false; as true or nothing; and as 1 or 0.
    void boolean(const char* key, bool& field) const;
    void boolean(const char* key, std::optional<bool>& field) const;
    void mark(const char* key, bool& field) const { boolean(key, field); }
    void bit(const char* key, bool& field) const;
    void text(const char* key, std::string& field) const;
    void text(const char* key, std::optional<std::string>& field) const;
    // An entry that is no text becomes an empty title, which no element bears.
    void titles(const char* key, std::vector<std::string>& field) const;
    void color(const char* key, Color& field, bool withAlpha = true) const;

    // Stored as the name at the enumerator's place.
    template <class Enum>
    void choice(const char* key, Enum& field, std::initializer_list<const char*> names) const {
        std::string name;
        text(key, name);
        if (const auto found = std::ranges::find(names, name); found != names.end())
            field = static_cast<Enum>(found - names.begin());
        else
            repair(key);
    }

    // A key that is written but never read.
    template <class Value>
    void derived(const char*, const Value&) const {}

private:
    const Json& at(const char* key) const;

    const Json& object_;
    mutable bool repairedAny_ = false;
};

// A field without a value leaves its key out.
class FieldWriter {
public:
    explicit FieldWriter(Json& object) : object_(object) {}

    void number(const char* key, std::optional<double> field, Range = {}) const;
    void numbers(const char* key, const std::vector<double>& field, Range) const;
    void point(const char* xKey, const char* yKey, std::optional<Point> field, Range) const;
    void sign(const char* key, std::optional<int> field) const;
    void boolean(const char* key, std::optional<bool> field) const;
    void mark(const char* key, bool field) const;
    void bit(const char* key, bool field) const;
    void text(const char* key, const std::optional<std::string>& field) const;
    void titles(const char* key, const std::vector<std::string>& field) const;
    void color(const char* key, Color field, bool withAlpha = true) const;

    template <class Enum>
    void choice(const char* key, Enum field, std::initializer_list<const char*> names) const {
        text(key, names.begin()[static_cast<std::size_t>(field)]);
    }

    void repair(const char*) const {}

    void derived(const char* key, double value) const { number(key, value); }
    void derived(const char* key, bool value) const { boolean(key, value); }
    void derived(const char* key, std::string_view value) const { text(key, std::string(value)); }
    // As an object with x, y and, if given, angle.
    void derived(const char* key, std::pair<Point, std::optional<double>> place) const;

private:
    Json& object_;
};

} // namespace quibra
