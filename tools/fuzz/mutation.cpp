/*
 * Spoils a valid model text in two stages. mutated() parses it and lets a Mutator make random
 * changes to the tree; then it writes the tree out and sometimes changes the bytes too, after
 * which the text may no longer be JSON. Every choice is drawn from the caller's Random, so the
 * same text and seed give the same result, and an added draw or table entry changes the file of
 * existing cases. Changes build on each other, so each must cope with whatever shape the earlier
 * ones left.
 */
#include "fuzz/mutation.hpp"

#include "DUV/quibraEngine/kind.hpp"
#include "platform/core/random.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

using nlohmann::json;

// The limits of the file's ranges, of int and of double, from both sides.
constexpr std::array oddNumbers{0.0,    -0.0,  1.0,    2.0,     0.5,
                                1e-320, 1e-30, 1e-4,   1.01e-4, 0.001,
                                0.01,   100.0, 720.0,  1000.0,  9999.0,
                                1e4,    6e4,   0x1p31, 1e15,    0x1p53,
                                0x1p63, 1e30,  1e154,  1e300,   1.7976931348623157e308};
// Each must parse as JSON by itself, or changeType() would throw.
constexpr std::array oddValues{"null",
                               "true",
                               "false",
                               "[]",
                               "{}",
                               "[[]]",
                               "\"\"",
                               "[0]",
                               "[1, 1, 1]",
                               "[null, 1]",
                               "{\"x\": 1}",
                               "\"1\"",
                               "\"missing\"",
                               "[\"missing\", \"missing\"]",
                               "\"../\\u0000\\n🌊خزان\"",
                               "18446744073709551615"};
// These go into the finished text, as some are not valid UTF-8, on which dump() would throw.
constexpr std::array oddBytes{"\"",  "\\",      "{",        "}",           "[",     "]",
                              ",",   ":",       "-",        "e9",          "e-999", "e999",
                              "NaN", "\\ud800", "\xff\xc0", "\xef\xbb\xbf"};
// Keys that a record has only sometimes.
constexpr std::array rareKeys{"hasLid",      "canGoNegative", "source",     "sink",
                              "sourceXF",    "sourceYF",      "handleXDir", "straightLine",
                              "description", "fileVersion"};

// Any value within the document, but never the whole of it.
json& anyPart(json& whole, Random& random) {
    // The whole must not be empty, as there would be no part to pick. From a part that has parts
    // of its own, it goes deeper half of the time.
    json& part = *std::next(whole.begin(), static_cast<long>(random.index(whole.size())));
    return part.is_structured() && !part.empty() && random.chance(0.5) ? anyPart(part, random)
                                                                       : part;
}

class Mutator {
public:
    Mutator(json& document, Random& random) : document_(document), random_(random) {}

    void changeNumber() {
        json& value = fieldThat(&json::is_number);
        const double sign = random_.chance(0.7) ? 1 : -1;
        // The type is checked again because fieldThat() may have given up. The factor lies between
        // a thousandth and a thousand; a product too large for a double becomes infinite, which
        // dump() writes as null.
        if (value.is_number() && random_.chance(0.4))
            value = value.get<double>() * sign * std::pow(10, random_.between(-3, 3));
        else
            value = sign * random_.pick(oddNumbers);
    }

    // When record() gives the document, this can replace the list of elements itself, which is why
    // other methods ask whether it is still an array.
    void changeType() { anyPart(record(), random_) = json::parse(random_.pick(oddValues)); }

    void changeText() {
        json& value = fieldThat(&json::is_string);
        // One time in ten a run of up to 4999 letters; otherwise some record's title, so that
        // references lead to the wrong element and names occur twice.
        value = random_.chance(0.1) ? json(std::string(random_.index(5000), 'W')) : anyTitle();
    }

    void copyValue() {
        // A copy, since the part written to may contain the part read, or lie within it.
        const json value = anyPart(record(), random_);
        anyPart(record(), random_) = value;
    }

    void addKey() {
        const json value = random_.chance(0.5) ? json(true) : anyPart(record(), random_);
        record()[random_.pick(rareKeys)] = value;
    }

    void removeKey() {
        // The last key stays, because anyPart() needs something to pick from.
        if (json& object = record(); object.size() > 1)
            object.erase(
                std::next(object.begin(), static_cast<long>(random_.index(object.size()))));
    }

    // The other keys stay, so the record carries the fields of its former kind.
    void changeKind() { record()["elementClass"] = random_.pick(kinds).name; }

    void changeList() {
        const json title = anyTitle();
        // This can be the list of elements too, which then gets a bare title among its records;
        // record() allows for that.
        json& list = fieldThat(&json::is_array);
        if (!list.is_array())
            return;
        if (list.empty() || random_.chance(0.5))
            list.push_back(title);
        else
            list.erase(random_.index(list.size()));
    }

    void addConnector() {
        add({{"elementClass", "connector"},
             {"originObject", anyTitle()},
             {"terminalObject", anyTitle()}});
    }

    void repeatRecord() {
        json copy = record();
        // When the record is the document's own, the copy would otherwise hold the whole model.
        copy.erase("_elements");
        if (random_.chance(0.7))
            copy["title"] = "";
        // Thirty copies one time in twenty, otherwise one.
        for (std::size_t count = random_.chance(0.05) ? 30 : 1; count > 0; --count)
            add(copy);
    }

    void removeRecord() {
        if (json& records = document_["_elements"]; records.is_array() && !records.empty())
            records.erase(random_.index(records.size()));
    }

private:
    // An element's record, or now and then the document's own.
    json& record() {
        // If the key has been removed, this puts it back as null. The document is thus not empty
        // when it is returned in place of a record.
        json& records = document_["_elements"];
        if (!records.is_array() || records.empty() || random_.chance(0.1))
            return document_;
        json& chosen = records[random_.index(records.size())];
        // An earlier change may have left something other than an object here, or an empty one.
        return chosen.is_object() && !chosen.empty() ? chosen : document_;
    }

    // Or any other, when there is hardly one of that type.
    json& fieldThat(bool (json::*hasType)() const noexcept) {
        // Gives up at the 51st draw and returns that field whatever its type, so callers that
        // depend on the type must check it.
        for (int attempt = 0;; ++attempt) {
            if (json& field = anyPart(record(), random_); (field.*hasType)() || attempt == 50)
                return field;
        }
    }

    // The title is returned as JSON, since a change may have made it something other than text.
    json anyTitle() { return record().value("title", json("missing")); }

    void add(const json& newRecord) {
        if (json& records = document_["_elements"]; records.is_array()) {
            // One more than the size, so that the new record can also go last. Inserting may move
            // the records, so references to them do not outlast this call.
            const auto place = static_cast<long>(random_.index(records.size() + 1));
            records.insert(records.begin() + place, newRecord);
        }
    }

    json& document_;
    Random& random_;
};

// Numbers most of all, since an odd number gets furthest into the app.
constexpr std::array structuralChanges{
    &Mutator::changeNumber, &Mutator::changeNumber, &Mutator::changeNumber, &Mutator::changeNumber,
    &Mutator::changeNumber, &Mutator::changeNumber, &Mutator::changeType,   &Mutator::changeText,
    &Mutator::copyValue,    &Mutator::addKey,       &Mutator::removeKey,    &Mutator::changeKind,
    &Mutator::changeList,   &Mutator::addConnector, &Mutator::repeatRecord, &Mutator::removeRecord};

void changeBytes(std::string& text, Random& random) {
    // The position may be the very end, where replacing appends a byte and erasing does nothing.
    const std::size_t at = random.index(text.size() + 1);
    const std::size_t span = random.index(200);
    const double chance = random.unit();
    // Half of the changes replace a byte and a quarter insert an odd piece; a tenth each erase or
    // repeat a stretch, 3 in 100 cut the text off, and the last 2 nest brackets, up to 199 * 199 =
    // 39601 deep.
    if (chance < 0.5)
        text.replace(at, 1, 1, static_cast<char>(random.index(256)));
    else if (chance < 0.75)
        text.insert(at, random.pick(oddBytes));
    else if (chance < 0.85)
        text.erase(at, span);
    else if (chance < 0.95)
        text.insert(at, text.substr(random.index(text.size() + 1), span));
    else if (chance < 0.98)
        text.resize(at);
    else
        text.insert(at, std::string(span * span, '[') + std::string(span * span, ']'));
}

} // namespace

std::string mutated(const std::string& modelText, Random& random) {
    json document = json::parse(modelText);
    Mutator mutator(document, random);
    // One text in ten gets no structural change. Of the others, seven in ten get 1 to 5 and the
    // rest 1 to 40. Six of the sixteen entries drawn from are changeNumber.
    const std::size_t changes =
        random.chance(0.1) ? 0 : 1 + random.index(random.chance(0.3) ? 40 : 5);
    for (std::size_t i = 0; i < changes; ++i)
        (mutator.*random.pick(structuralChanges))();
    std::string text = document.dump();
    // A text without structural changes goes through here in any case, so that it does not come
    // back untried; of the others, one in twenty does.
    if (changes == 0 || random.chance(0.05)) {
        do {
            changeBytes(text, random);
        } while (random.chance(0.3));
    }
    return text;
}

} // namespace quibra
