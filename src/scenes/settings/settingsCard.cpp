#include "scenes/settings/settingsCard.hpp"

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "DUV/quibraEngine/editors/row.hpp"
#include "DUV/quibraEngine/quibraEngine.hpp"
#include "DUV/widgets.hpp"
#include "modules/effects.hpp"
#include "platform/controls/radioGroup.hpp"
#include "platform/core/numbers.hpp"
#include "platform/core/strings.hpp"
#include "scenes/settings/swatchLine.hpp"

namespace quibra {
namespace {

// The particle radii of "S", "M" and "L", in thousandths of the screen width.
constexpr std::array particleSizes{4.0, 6.0, 8.0};

// A run always spans at least one time unit.
double startTimeFor(const ModelSettings& settings, double entered) {
    return std::min(entered, settings.stopTime - 1);
}

double stopTimeFor(const ModelSettings& settings, double entered) {
    return std::max(entered, settings.startTime + 1);
}

// Puts two rows side by side, this far from the centre line, and gives the bottom of the first.
double placePair(const std::array<Group*, 2>& rows, double offset, double top) {
    rows[0]->setPosition({-offset, top});
    rows[1]->setPosition({offset, top});
    return rows[0]->bounds().bottom;
}

} // namespace

SettingsCard::SettingsCard(Stage& stage, const Ui& ui, QuibraEngine& engine,
                           std::function<void()> bkgColourChanged)
    : Group(stage), ui_(ui), engine_(engine), bkgColourChanged_(std::move(bkgColourChanged)),
      panelWidth_(std::min(500.0, 0.98 * ui.screen.sH)), moduleWidth_(0.35 * panelWidth_),
      yBuffer_(0.04 * panelWidth_), fontSize_(0.035 * panelWidth_) {
    Model& model = *engine.model();
    setName("settings card");
    auto& card = add<Rect>(Size{panelWidth_, panelWidth_}, colors::white, 0.05 * ui.screen.sW);
    effects::block(card, ui.runtime.input, *this);
    const Text& title = addText(*this, "Model Settings", {.size = fontSize_ + 2},
                                {0, -0.47 * panelWidth_}, anchors::top);

    const double column = 0.05 * panelWidth_ + moduleWidth_ / 2;
    double bottom =
        placePair({&makeTimeModule(model, "Start time:", &ModelSettings::startTime, startTimeFor),
                   &makeTimeModule(model, "Stop time:", &ModelSettings::stopTime, stopTimeFor)},
                  column, title.bounds().bottom + yBuffer_);
    bottom = placePair({&makeDTModule(), &makeSizeModule(model)}, column, bottom + yBuffer_);
    Group& colours = makeBkgColourModule(model);
    colours.setY(bottom + yBuffer_);
    placePair(makePolarityModules(model), 0.25 * panelWidth_,
              colours.bounds().bottom + 1.5 * yBuffer_);
}

Group& SettingsCard::makeTimeModule(Model& model, const std::string& label,
                                    double ModelSettings::*time, TimeRule rule) {
    Group& row = addRow(label, Align::Left, moduleWidth_);
    const double lineHeight = row.localBounds().height();
    const double top = lineHeight + 0.25 * yBuffer_;
    const Box box{-moduleWidth_ / 2, top, moduleWidth_ / 2, top + lineHeight + yBuffer_};
    Rect& valueBkg = addRect(row, box, colors::paper);
    addRect(row, Box::around({0, box.bottom + yBuffer_ / 2}, {0.9 * moduleWidth_, 2}),
            separatorColor);

    const double inset = 0.05 * moduleWidth_;
    const EntryLook look{
        .style = {.size = fontSize_, .align = Align::Left, .wrapWidth = moduleWidth_ - 2 * inset},
        .leastScale = 0.7,
        .editor = {.size = box.size(),
                   .fontSize = fontSize_,
                   .keyboard = Keyboard::Decimal,
                   .inset = inset}};
    auto& field = row.add<EntryField>(ui_.runtime, look);
    field.setName(label + " field");
    field.setPosition(box.centre());
    field.setValue(numberText(model.settings.*time));
    effects::onTap(valueBkg, field, [&field] { field.beginEdit(); });
    field.entered.connect(model, [&field, &model, time, rule](const std::string& entry) {
        double& stored = model.settings.*time;
        stored = rule(model.settings, parseNumber(trimmed(entry)).value_or(stored));
        field.setValue(numberText(stored));
    });
    return row;
}

// The time step is shown, but is always 1.
Group& SettingsCard::makeDTModule() {
    static constexpr std::size_t wholeStep = 2;
    // Dimmed, since it can't be chosen, but left readable.
    constexpr double fixedAlpha = 0.4;
    Group& row = addRow("Time Step:", Align::Left, moduleWidth_);
    row.setAlpha(fixedAlpha);
    RadioGroup& radios = addRadios(row, {"1/4", "1/2", "1"});
    radios.select(wholeStep);
    radios.pressed.connect(radios, [&radios](std::size_t) { radios.select(wholeStep); });
    return row;
}

Group& SettingsCard::makeSizeModule(Model& model) {
    Group& row = addRow("Particle size :", Align::Left, moduleWidth_);
    RadioGroup& radios = addRadios(row, {"S", "M", "L"});
    const auto size =
        std::ranges::find(particleSizes, roundHalfUp(model.settings.particleSize * 1000));
    if (size != particleSizes.end())
        radios.select(size - particleSizes.begin());
    radios.pressed.connect(model, [this, &model](std::size_t id) {
        model.settings.particleSize = particleSizes.at(id) / 1000;
        engine_.fluidInfra().makeParticleSystem(model.settings.particleSize);
    });
    return row;
}

Group& SettingsCard::makeBkgColourModule(Model& model) {
    Group& row = addRow("Background Color", Align::Centre, 2 * moduleWidth_);
    const double top = row.localBounds().bottom + yBuffer_;
    auto& swatches = row.add<SwatchLine>(0.9 * panelWidth_);
    swatches.place(anchors::top, {0, top});
    swatches.picked.connect(model, [this, &model](Color colour) {
        model.settings.bkgColour = colour;
        bkgColourChanged_();
    });
    swatches.highlightThisColour(model.settings.bkgColour);
    return row;
}

std::array<Group*, 2> SettingsCard::makePolarityModules(Model& model) {
    auto& visibility = addSwitchRow("Show Polarity:", moduleWidth_, model.showPolarity);
    auto& linkColor =
        addSwitchRow("Color links by polarity:", 1.2 * moduleWidth_, model.colorByPolarity);
    const auto dimUnlessShown = [&model, &linkColor] {
        linkColor.parent()->setAlpha(model.showPolarity ? 1 : dimmedAlpha);
    };
    dimUnlessShown();

    effects::onTap(*visibility.parent(), model, [this, &model, &visibility, dimUnlessShown] {
        visibility.flip();
        model.showPolarity = visibility.isOn();
        dimUnlessShown();
        engine_.refreshConnectorPolarity();
    });
    effects::onTap(*linkColor.parent(), model, [this, &model, &linkColor] {
        if (!model.showPolarity)
            return;
        linkColor.flip();
        model.colorByPolarity = linkColor.isOn();
        engine_.refreshConnectorPolarity();
    });
    return {visibility.parent(), linkColor.parent()};
}

Group& SettingsCard::addRow(std::string label, Align align, double width) {
    auto& row = add<Group>();
    addText(row, std::move(label), {Font::Roboto, fontSize_, labelColor, align, width}, {},
            anchors::top);
    return row;
}

RadioGroup& SettingsCard::addRadios(Group& row, const std::array<const char*, 3>& ids) {
    const double side = 0.05 * panelWidth_;
    Point centre{-0.4 * moduleWidth_, row.localBounds().bottom + 0.75 * yBuffer_ + side / 2};
    auto& radios = row.add<RadioGroup>();
    for (const std::string id : ids) {
        radios.addButton(centre, side).setName(id + " radio");
        addText(row, id, {.size = fontSize_}, centre + Point{0, 0.7 * side}, anchors::top);
        centre.x += 0.4 * moduleWidth_;
    }
    return radios;
}

ToggleSwitch& SettingsCard::addSwitchRow(const std::string& label, double width, bool on) {
    Group& row = addRow(label, Align::Centre, width);
    const double y = row.localBounds().centre().y + 2 * yBuffer_;
    auto& toggle = row.add<ToggleSwitch>(ui_.runtime.transitions, 0.3 * moduleWidth_, on);
    toggle.setName(label + " switch");
    toggle.setY(y);
    addRect(row, row.localBounds(), colors::transparent);
    return toggle;
}

} // namespace quibra
