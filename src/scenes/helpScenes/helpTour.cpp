/*
 * Runs a row of help pages over a touch sensor that stays in place while they change. The
 * constructor shows the first page and fades it in; after that followSwipe() moves the index by
 * one page at a time. showPage() builds a page anew on each visit, and sets the index first
 * because the dots and the last-page test read it. Closing is left to one callback, which the
 * close button and the closing text share.
 */
#include "scenes/helpScenes/helpTour.hpp"

#include "modules/effects.hpp"
#include "modules/palette.hpp"
#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr auto openingFade = 400ms;
constexpr double swipeThreshold = 0.1; // of the screen's width

} // namespace

TextStyle helpTextStyle(double wrapWidth, Align align, double size) {
    return {Font::IndieFlower, size, colors::white, align, wrapWidth};
}

void addGesture(Group& page, std::string picture, Point centre) {
    auto& hand = page.add<Image>(std::move(picture));
    hand.fitWidth(50);
    hand.setPosition(centre);
}

HelpTour::HelpTour(Stage& stage, const Ui& ui, Tour tour, std::function<void()> closeHelp)
    : Group(stage), screen_(ui.screen), tour_(std::move(tour)), closeHelp_(std::move(closeHelp)) {
    // Apart from the pages, so that it shields the screen from the first moment of the fade.
    Rect& sensor = addBackdrop(*this, colors::transparent);
    sensor.swallowInput(*this);
    sensor.onTouch(*this, [this, &sensor, &input = ui.runtime.input](const TouchEvent& touch) {
        if (touch.phase == Phase::Began)
            input.setFocus(sensor);
        followSwipe(touch);
        return true;
    });

    showPage(0);
    // Only the opening fades; pages reached by a swipe get no transition.
    page_->setAlpha(0);
    ui.runtime.transitions.to(*page_, openingFade, {.alpha = 1});
}

void HelpTour::followSwipe(const TouchEvent& touch) {
    const double delta = touch.travel().x;
    // Only a lifted finger turns a page, and only after more than a tenth of the screen's width:
    // at 800 wide, 70 does nothing and 90 turns it.
    if (touch.phase != Phase::Ended || std::abs(delta) <= swipeThreshold * screen_.sW)
        return;
    if (delta < 0 && !isOnLastPage())
        showPage(pageIndex_ + 1);
    else if (delta > 0 && pageIndex_ > 0)
        showPage(pageIndex_ - 1);
}

void HelpTour::showPage(std::size_t index) {
    pageIndex_ = index;
    page_ = add<Group>();
    page_->setName(tour_.pages[index].name);
    addBackdrop(*page_, palette::curtain);
    addCarousel();
    addCloseButton();
    tour_.pages[index].draw(*page_);
    if (isOnLastPage())
        addGotIt();
}

void HelpTour::addCarousel() {
    auto& carousel = page_->add<Group>();
    carousel.setName("carousel");
    carousel.setPosition(screen_.at(0.5, tour_.carouselLevel));
    // Dividing by 2.0 keeps the half for an even number of pages. Seven pages give 3, so with a
    // distance of 32 the dots run from -96 to 96.
    const double middle = (tour_.pages.size() - 1) / 2.0;
    for (std::size_t i = 0; i < tour_.pages.size(); ++i) {
        auto& dot = carousel.add<Rect>(Size{7, 7});
        dot.setRotation(45);
        dot.setX((i - middle) * tour_.carouselSep);
        dot.setAlpha(i == pageIndex_ ? 1 : 0.3);
    }
}

void HelpTour::addCloseButton() {
    // Measured to the button's centre: 0.5 of the side of 48 gives 24, which puts the button's
    // edge on the screen's.
    const double inset = tour_.closeInset * buttonSide;
    Image& button = addButton(*page_, "closeHelp", "images/closeButtonWBuffer.png",
                              {screen_.sW - inset - screen_.safeAreaHelper.rightInset, inset});
    button.setTint(colors::white.withAlpha(0.7));
    effects::onTap(button, *this, closeHelp_);
}

void HelpTour::addGotIt() {
    const TextStyle style{.font = Font::RobotoBold,
                          .size = std::max(22.0, 0.03 * screen_.sW),
                          .color = colors::white,
                          .wrapWidth = 0.3 * screen_.sW};
    effects::onTap(addText(*page_, "GOT IT!", style, screen_.at(0.5, tour_.gotItLevel)), *this,
                   closeHelp_);
}

} // namespace quibra
