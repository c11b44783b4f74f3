// A scrolling list of rows under section headers. A header stays at the top edge while its section
// passes beneath it.
#pragma once

#include "platform/controls/scrollView.hpp"

namespace quibra {

class SectionedList : public ScrollView {
public:
    // Fills a row's group, whose origin is the row's top-left corner.
    using DrawRow = std::function<void(Group& row, Size size)>;

    SectionedList(Stage& stage, Runtime& runtime, Size size, double topPadding,
                  double bottomPadding);

    void addHeader(double height, const DrawRow& draw);
    void addRow(double height, const DrawRow& draw);

    // Headers count as rows.
    std::size_t rowCount() const { return rowTops_.size(); }
    // Brings the row to the top edge, or as near to it as the list can scroll.
    void scrollToRow(std::size_t index, Duration time);

private:
    struct Header {
        Group* view;
        double top;
        double height;
    };

    Group& append(Group& parent, double height, const DrawRow& draw);
    void pinHeaders();

    double bottomPadding_;
    double rowsEnd_;
    Group& rowLayer_;
    Group& headerLayer_;
    std::vector<double> rowTops_;
    std::vector<Header> headers_;
};

} // namespace quibra
