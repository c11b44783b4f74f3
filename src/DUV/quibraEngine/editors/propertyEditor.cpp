/*
 * Slides the side panel in when the canvas enters AdvanceSelect and out when it leaves that mode.
 * The frame, the list and the close button are built once and reused, while the header and the
 * rows are made anew for each opened element. The close button only asks the session to close;
 * hiding hangs on the mode change. Two scopes hold what may happen while the panel is open and
 * while it slides out, and each is reset when the other state begins.
 */
#include "DUV/quibraEngine/editors/propertyEditor.hpp"

#include "DUV/quibraEngine/canvas.hpp"
#include "DUV/quibraEngine/editors/propertyRows.hpp"
#include "DUV/quibraEngine/editors/renaming.hpp"
#include "modules/effects.hpp"
#include "platform/controls/scrollView.hpp"
#include "platform/display/image.hpp"

namespace quibra {
namespace {

constexpr auto slideTime = 300ms;

// Controls and connectors show no title on the canvas.
constexpr bool isRenameable(Kind kind) {
    return kind == Kind::Container || kind == Kind::Pipe || kind == Kind::Auxiliary ||
           isOperator(kind);
}

EntryLook headerLook(const PanelMetrics& metrics) {
    return {.style = {.size = metrics.titleFontSize + 2, .wrapWidth = 0.95 * metrics.panelWidth},
            .heightLimit = 0.25 * metrics.panelHeight,
            .anchor = anchors::top,
            .editor = {.size = {metrics.separatorWidth, 1.5 * metrics.inputFontSize},
                       .fontSize = metrics.inputFontSize,
                       .align = Align::Centre,
                       .keyboard = Keyboard::NoEmoji}};
}

} // namespace

PropertyEditor::PropertyEditor(Canvas& canvas)
    : canvas_(canvas), ui_(canvas.ui()), metrics_(ui_.screen) {
    canvas.session().modeChanged.connect(*this, [this](CanvasMode from, CanvasMode to) {
        // Tested first, so a change from AdvanceSelect to itself would count as an opening. The
        // session must already have its opened element when it announces this mode, since the
        // pointer is used unchecked.
        if (to == CanvasMode::AdvanceSelect)
            showPanel(*canvas_.session().opened());
        else if (from == CanvasMode::AdvanceSelect)
            hidePanel();
    });
}

void PropertyEditor::showPanel(QuibraElement& element) {
    Runtime& runtime = ui_.runtime;
    // Comes before the header and rows are replaced, so that no field is removed while it has the
    // focus.
    runtime.input.dropKeyboardFocus();
    if (!panel_)
        createPanel();
    element_ = element;
    showHeader(element);
    showRows(element);

    // Drops the end of a slide out that may still be running; otherwise it would hide the panel
    // that has just been reopened.
    whileClosing_.reset();
    panel_->setVisible(true);
    // The panel's origin is its middle, so on a screen 1000 wide a panel of 300 rests at 850, with
    // its right edge at 1000.
    runtime.transitions.to(*panel_, slideTime, {.x = metrics_.sW - metrics_.panelWidth / 2});

    // A second showing without a hiding in between would otherwise leave two tap listeners on the
    // button.
    whileOpen_.reset();
    effects::onTap(*rightChevron_, whileOpen_, [this] { canvas_.session().close(); });
}

void PropertyEditor::hidePanel() {
    if (!panel_)
        return;
    ui_.runtime.input.dropKeyboardFocus();
    whileOpen_.reset();
    // Cleared at once, so element() is already null while the panel still slides out.
    element_ = {};
    // The title stays in view during the slide and is only locked, while the rows go at once.
    // There is a header whenever there is a panel, because showPanel makes both.
    titleLabel_->setEditable(false);
    scrollView_->content().removeChildren();
    ui_.runtime.transitions.to(*panel_, slideTime, {.x = passiveX()}).then(whileClosing_, [this] {
        panel_->setVisible(false);
    });
}

void PropertyEditor::createPanel() {
    const double width = metrics_.panelWidth;
    panel_ = ui_.layers.sidePanels.add<Group>();
    panel_->setName("property editor");
    panel_->setX(metrics_.sW + width);

    Rect& bkg = addRect(*panel_, {-width / 2, 0, width / 2, metrics_.panelHeight}, colors::white);
    bkg.setStroke({0.002 * metrics_.sW, colors::black.withAlpha(0.5)});
    effects::block(bkg, ui_.runtime.input, *this);

    titleSeparator_ =
        &panel_->add<Rect>(Size{metrics_.separatorWidth, metrics_.separatorHeight}, separatorColor);
    titleSeparator_->setAnchor(anchors::bottom);
    // Has no size yet; fitListUnderHeader sets it once the title's height is known.
    scrollView_ = &panel_->add<ScrollView>(ui_.runtime, Size{}, Axis::Vertical);
    scrollView_->setName("property list");

    rightChevron_ = &panel_->add<Image>("images/rightChevron.png");
    rightChevron_->setName("close editor");
    rightChevron_->fitWidth(30 * ui_.screen.duvARCorrection);
    rightChevron_->setAnchor(anchors::right);
    rightChevron_->setPosition({-width / 2, 0.05 * metrics_.panelHeight});
    effects::click(*rightChevron_, ui_.runtime.input, *this);
}

void PropertyEditor::showHeader(QuibraElement& element) {
    titleLabel_ = panel_->add<EntryField>(ui_.runtime, headerLook(metrics_));
    titleLabel_->setY(0.03 * metrics_.panelHeight);
    titleLabel_->setEditable(isRenameable(element.kind()));
    bindTitle(*titleLabel_, element);
    // A new title may wrap into more or fewer lines, which moves the top of the list.
    titleLabel_->entered.connect(*this, [this](const std::string&) { fitListUnderHeader(); });
    fitListUnderHeader();
}

void PropertyEditor::showRows(QuibraElement& element) {
    Group& content = scrollView_->content();
    content.removeChildren();
    auto& rows = content.add<PropertyRows>(ui_, element, *scrollView_);
    // Rows are centred on x = 0, but the list starts at its left edge, hence the shift by half a
    // panel.
    rows.setPosition({metrics_.panelWidth / 2, 0.03 * metrics_.sW});
    scrollView_->setContentLength(rows.bounds().bottom);
    scrollView_->scrollTo(0);
}

void PropertyEditor::fitListUnderHeader() {
    // The title starts 0.03 of the panel's height down and has as much space below. With a height
    // of 800 and a title of 40, the bar takes 88 and leaves 712 for the list.
    const double titleBarHeight = titleLabel_->bounds().height() + 0.06 * metrics_.panelHeight;
    titleSeparator_->setY(titleBarHeight);
    scrollView_->setPosition({-metrics_.panelWidth / 2, titleBarHeight});
    scrollView_->setSize({metrics_.panelWidth, metrics_.panelHeight - titleBarHeight});
}

// The button juts out to the left of the panel, so its width is added. With a screen of 1000, a
// panel of 300 and a button of 30, the middle goes to 1330 and the button's left edge to 1150,
// well off the screen.
double PropertyEditor::passiveX() const {
    return metrics_.sW + metrics_.panelWidth + rightChevron_->size().width;
}

} // namespace quibra
