/*
 * Turns a folder into a list of models sorted by name, reading each candidate file in full but
 * parsing only the texts that the last listing did not meet. A text first goes through a streaming
 * parser that builds no document; if that stops early, the full decoder has the last word. Results
 * are kept by text hash from one listing to the next, so a ModelListing must outlive a call to
 * save any work.
 */
#include "modules/modelListing.hpp"

#include "modules/jsonFile.hpp"
#include "modules/modelNames.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

// Hears a JSON text go by and keeps only "_lastSaved" of the outermost record. It stops the parser
// where the text is no record, or is nested too deep to be decoded.
class Skimmer final : public nlohmann::json_sax<Json> {
public:
    std::optional<double> lastSaved() const { return lastSaved_; }

    bool start_object(std::size_t) override { return enter(); }
    bool start_array(std::size_t) override { return isInside() && enter(); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }
    bool key(string_t& key) override {
        // Depth 1 is inside the outermost record. In {"a": {"_lastSaved": 5}, "_lastSaved": 7} the
        // 5 belongs to a key at depth 2 and is passed over; the 7 is kept.
        isAtLastSaved_ = depth_ == 1 && key == "_lastSaved";
        return true;
    }

    bool number_integer(number_integer_t value) override { return number(double(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(double(value)); }
    bool number_float(number_float_t value, const string_t&) override { return number(value); }
    bool null() override { return isInside(); }
    bool boolean(bool) override { return isInside(); }
    bool string(string_t&) override { return isInside(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

private:
    bool isInside() const { return depth_ > 0; }
    bool enter() { return ++depth_ <= deepestJSON; }
    bool leave() { return depth_-- > 0; }
    bool number(double value) {
        // The depth is tested again because the flag outlives its key: in "_lastSaved": [5] the 5
        // comes at depth 2 and does not count.
        if (isAtLastSaved_ && depth_ == 1)
            lastSaved_ = value;
        return isInside();
    }

    int depth_ = 0;
    bool isAtLastSaved_ = false;
    std::optional<double> lastSaved_;
};

} // namespace

std::optional<double> lastSavedOf(const Json& document) {
    return numberAt(document, "_lastSaved");
}

std::vector<ListedModel> ModelListing::list(const FileSystem& files, const Path& folder) {
    // The old cache is taken out and only what this listing meets goes back in, so entries for
    // vanished or changed texts do not pile up.
    const auto known = std::exchange(summaries_, {});
    std::vector<ListedModel> models;
    for (const FileSystem::Entry& entry : files.list(folder)) {
        const auto name = modelNameOf(entry.name);
        if (!entry.isFile || !name || !isValidModelName(*name))
            continue;
        const auto text = files.read(folder / entry.name);
        if (!text)
            continue;
        const std::size_t hash = std::hash<std::string>{}(*text);
        const auto found = known.find(hash);
        const Summary summary = found != known.end() ? found->second : summarise(*text);
        summaries_.emplace(hash, summary);
        // The file's time is filled in here and not stored in the summary, since files with the
        // same text share one summary.
        if (summary.isDocument)
            models.push_back({*name, summary.lastSaved.value_or(double(entry.modified))});
    }
    std::ranges::sort(models, {}, &ListedModel::name);
    return models;
}

ModelListing::Summary ModelListing::summarise(std::string_view text) {
    if (Skimmer skimmer; Json::sax_parse(text, &skimmer))
        return {true, skimmer.lastSaved()};
    // The full decoder forgives more, such as bad UTF-8.
    const auto document = decodeJSON(text);
    return document && document->is_object() ? Summary{true, lastSavedOf(*document)} : Summary{};
}

} // namespace quibra
