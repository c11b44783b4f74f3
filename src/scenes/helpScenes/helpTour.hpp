// A tour of coach-mark pages that darken the screen beneath and keep every touch from it. A swipe
// turns the page; the close button, or "GOT IT!" on the last page, ends the tour.
#pragma once

#include "modules/ui.hpp"
#include "platform/display/text.hpp"

namespace quibra {

struct HelpPage {
    std::string name;
    std::function<void(Group& page)> draw; // what the page has besides the furniture
};

struct Tour {
    std::vector<HelpPage> pages;
    double carouselSep;   // between the page dots
    double carouselLevel; // this and the next are shares of the screen's height
    double gotItLevel;
    double closeInset; // of the close button's centre, as a share of its side
};

// The white handwriting of all pages.
TextStyle helpTextStyle(double wrapWidth = 0, Align align = Align::Centre, double size = 24);
// The picture of a hand that makes a gesture.
void addGesture(Group& page, std::string picture, Point centre);

// It fades in on its first page. Whoever made it removes it when it asks to be closed.
class HelpTour : public Group {
public:
    HelpTour(Stage& stage, const Ui& ui, Tour tour, std::function<void()> closeHelp);

private:
    void followSwipe(const TouchEvent& touch);
    void showPage(std::size_t index);
    void addCarousel();
    void addCloseButton();
    void addGotIt();
    bool isOnLastPage() const { return pageIndex_ + 1 == tour_.pages.size(); }

    const ScaleManager& screen_;
    Tour tour_;
    std::function<void()> closeHelp_;
    std::size_t pageIndex_ = 0;
    Displayed<Group> page_;
};

} // namespace quibra
