/*
 * Carries single values between a JSON object and the fields of a record. The reader looks a key
 * up through at, checks its type and, for numbers, the range, and reports a refused value to
 * repair. The writer offers calls of the same shape, so one list of calls can serve both
 * directions. Some readers are built on others and may report the same key twice, which is
 * harmless because repair only raises a flag.
 */
#include "DUV/quibraEngine/document/fields.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

// The type is checked first, because get<double> throws on a text or a list. Both ends of the
// range are allowed.
bool isNumberIn(const Json& value, Range range) {
    return value.is_number() && value.get<double>() >= range.least &&
           value.get<double>() <= range.most;
}

} // namespace

const Json& FieldReader::at(const char* key) const {
    // Static, so that the returned reference stays valid. It is null and fails the type checks, so
    // a missing key and a stored null look alike here; only repair tells them apart.
    static const Json absent;
    const auto found = object_.find(key);
    return found == object_.end() ? absent : *found;
}

void FieldReader::repair(const char* key) const {
    // A missing key is no repair. Once raised, the flag stays up for the life of the reader.
    repairedAny_ = repairedAny_ || object_.contains(key);
}

void FieldReader::number(const char* key, double& field, Range range) const {
    if (const Json& value = at(key); isNumberIn(value, range))
        field = value.get<double>();
    else
        repair(key);
}

void FieldReader::number(const char* key, std::optional<double>& field, Range range) const {
    if (const Json& value = at(key); isNumberIn(value, range))
        field = value.get<double>();
    else
        repair(key);
}

void FieldReader::numbers(const char* key, std::vector<double>& field, Range range) const {
    const Json& list = at(key);
    const auto fits = [range](const Json& value) { return isNumberIn(value, range); };
    // All or nothing: one bad entry leaves the whole field as it was. An empty list passes and
    // empties the field.
    if (list.is_array() && std::all_of(list.begin(), list.end(), fits))
        field = list.get<std::vector<double>>();
    else
        repair(key);
}

void FieldReader::point(const char* xKey, const char* yKey, std::optional<Point>& field,
                        Range range) const {
    // A point is taken whole or not at all. If only x is stored, the field keeps its value and x
    // counts as repaired.
    if (isNumberIn(at(xKey), range) && isNumberIn(at(yKey), range)) {
        field = Point{at(xKey).get<double>(), at(yKey).get<double>()};
    } else {
        repair(xKey);
        repair(yKey);
    }
}

void FieldReader::sign(const char* key, int& field) const {
    // Starts empty, so a refused or missing key falls back to the value that the field already
    // has.
    std::optional<int> read;
    sign(key, read);
    field = read.value_or(field);
}

void FieldReader::sign(const char* key, std::optional<int>& field) const {
    // 0 is no sign, so it stands for a value that number didn't take. A stored 0.5 is taken by
    // number but refused below.
    double value = 0;
    number(key, value);
    if (std::abs(value) == 1)
        field = static_cast<int>(value);
    else
        repair(key);
}

void FieldReader::boolean(const char* key, bool& field) const {
    std::optional<bool> given;
    boolean(key, given);
    field = given.value_or(field);
}

void FieldReader::boolean(const char* key, std::optional<bool>& field) const {
    if (const Json& value = at(key); value.is_boolean())
        field = value.get<bool>();
    else
        repair(key);
}

void FieldReader::bit(const char* key, bool& field) const {
    // Neither 0 nor 1, so a missing or refused number can't pass for a stored bit.
    double value = -1;
    number(key, value);
    if (value == 0 || value == 1)
        field = value == 1;
    else
        repair(key);
}

void FieldReader::text(const char* key, std::string& field) const {
    if (const Json& value = at(key); value.is_string())
        field = value.get<std::string>();
    else
        repair(key);
}

void FieldReader::text(const char* key, std::optional<std::string>& field) const {
    if (const Json& value = at(key); value.is_string())
        field = value.get<std::string>();
    else
        repair(key);
}

// Adds to what the field already holds instead of replacing it. Entries that are no text keep
// their place as empty titles, so the later ones don't shift, and they don't count as repairs.
void FieldReader::titles(const char* key, std::vector<std::string>& field) const {
    const Json& list = at(key);
    // A lone value counts as a list of one entry, and null or {} as an empty list.
    for (const Json& entry : list)
        field.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
}

void FieldReader::color(const char* key, Color& field, bool withAlpha) const {
    std::vector<double> channels;
    numbers(key, channels, {0, 1});
    // A refused list leaves channels empty and ends here too: [1, 2, 0] fails because 2 is out of
    // range.
    if (channels.size() != 3 && channels.size() != 4) {
        repair(key);
        return;
    }
    // This replaces the whole colour, so the field's former alpha is lost even when the list has
    // no fourth channel.
    field = {channels[0], channels[1], channels[2]};
    if (withAlpha && channels.size() == 4)
        field.alpha = channels[3];
}

void FieldWriter::number(const char* key, std::optional<double> field, Range) const {
    // JSON has no infinity or NaN. The library would write null, which the reader would then
    // refuse as a repair.
    if (field && std::isfinite(*field))
        object_[key] = *field;
}

void FieldWriter::numbers(const char* key, const std::vector<double>& field, Range) const {
    object_[key] = field;
}

void FieldWriter::point(const char* xKey, const char* yKey, std::optional<Point> field,
                        Range) const {
    if (field) {
        number(xKey, field->x);
        number(yKey, field->y);
    }
}

void FieldWriter::sign(const char* key, std::optional<int> field) const {
    if (field)
        object_[key] = *field;
}

void FieldWriter::boolean(const char* key, std::optional<bool> field) const {
    if (field)
        object_[key] = *field;
}

// False leaves the key out, and the reader leaves a field alone when its key is absent. A marked
// field must therefore start as false to be read back correctly.
void FieldWriter::mark(const char* key, bool field) const {
    if (field)
        boolean(key, true);
}

void FieldWriter::bit(const char* key, bool field) const {
    object_[key] = field ? 1 : 0;
}

void FieldWriter::text(const char* key, const std::optional<std::string>& field) const {
    if (field)
        object_[key] = *field;
}

void FieldWriter::titles(const char* key, const std::vector<std::string>& field) const {
    object_[key] = field;
}

void FieldWriter::color(const char* key, Color field, bool withAlpha) const {
    // Three numbers in braces make a JSON list. With alpha it grows to four, and the reader
    // accepts both lengths.
    Json& channels = object_[key] = {field.red, field.green, field.blue};
    if (withAlpha)
        channels.push_back(field.alpha);
}

void FieldWriter::derived(const char* key, std::pair<Point, std::optional<double>> place) const {
    // Looking the key up creates it as null, and the first value written turns it into an object.
    // The inner writer refers to that entry, so it must not outlive this call.
    const FieldWriter inner(object_[key]);
    inner.point("x", "y", place.first, {});
    inner.number("angle", place.second);
}

} // namespace quibra
