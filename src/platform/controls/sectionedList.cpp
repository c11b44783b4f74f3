#include "platform/controls/sectionedList.hpp"

namespace quibra {

SectionedList::SectionedList(Stage& stage, Runtime& runtime, Size size, double topPadding,
                             double bottomPadding)
    : ScrollView(stage, runtime, size, Axis::Vertical), bottomPadding_(bottomPadding),
      rowsEnd_(topPadding), rowLayer_(content().add<Group>()),
      headerLayer_(content().add<Group>()) {
    offsetChanged.connect(*this, [this] { pinHeaders(); });
}

void SectionedList::addHeader(double height, const DrawRow& draw) {
    Group& header = append(headerLayer_, height, draw);
    headers_.push_back({&header, header.y(), height});
}

void SectionedList::addRow(double height, const DrawRow& draw) {
    append(rowLayer_, height, draw);
}

void SectionedList::scrollToRow(std::size_t index, Duration time) {
    scrollTo(rowTops_.at(index), time);
}

Group& SectionedList::append(Group& parent, double height, const DrawRow& draw) {
    auto& row = parent.add<Group>();
    row.setY(rowsEnd_);
    draw(row, {size().width, height});
    rowTops_.push_back(rowsEnd_);
    rowsEnd_ += height;
    setContentLength(rowsEnd_ + bottomPadding_);
    return row;
}

// A header rides along the top edge until the next one pushes it out.
void SectionedList::pinHeaders() {
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        const Header& header = headers_[i];
        const double sectionEnd = i + 1 < headers_.size() ? headers_[i + 1].top : rowsEnd_;
        header.view->setY(std::max(header.top, std::min(offset(), sectionEnd - header.height)));
    }
}

} // namespace quibra
