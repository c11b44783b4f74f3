/*
 * Keeps a list that owns the elements beside an index of plain pointers by title. Adding and
 * removing change both, while retitling only moves an index entry. A removed element is handed to
 * the graveyard, not destroyed on the spot.
 */
#include "DUV/quibraEngine/model.hpp"

#include "platform/core/graveyard.hpp"
#include "platform/core/strings.hpp"

namespace quibra {

Model::Model(ModelSettings modelSettings, Graveyard& graveyard)
    : settings(std::move(modelSettings)), graveyard_(graveyard) {}

QuibraElement* Model::find(const std::string& title) const {
    const auto found = byTitle_.find(title);
    return found == byTitle_.end() ? nullptr : found->second;
}

bool Model::checkElementNameConflict(const std::string& title) const {
    return title == missingInput || byTitle_.contains(title);
}

std::string Model::freeTitle(Kind kind) const {
    return firstFreeName(
        [kind](int number) { return numberedTitle(kind, number); },
        [this](const std::string& title) { return checkElementNameConflict(title); });
}

// The index takes its pointer before the move empties the argument. On a duplicate title, emplace
// would keep the earlier entry.
QuibraElement& Model::add(std::unique_ptr<QuibraElement> element) {
    byTitle_.emplace(element->title(), element.get());
    return *elements_.emplace_back(std::move(element));
}

void Model::end() {
    std::for_each(elements_.rbegin(), elements_.rend(), std::mem_fn(&QuibraElement::end));
    endLife();
}

void Model::remove(QuibraElement& element) {
    byTitle_.erase(element.title());
    const auto place = std::ranges::find(elements_, &element, &std::unique_ptr<QuibraElement>::get);
    graveyard_.bury(std::move(*place));
    elements_.erase(place);
}

void Model::retitle(const std::string& from, const std::string& to) {
    // Extracting the node lets its key change while the element pointer stays; `from` must be in
    // the index.
    auto entry = byTitle_.extract(from);
    entry.key() = to;
    byTitle_.insert(std::move(entry));
}

} // namespace quibra
