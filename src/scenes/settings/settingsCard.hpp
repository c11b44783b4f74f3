// The card of the model's settings and its seven rows. Each writes the model the moment it is used.
#pragma once

#include "modules/placing.hpp"
#include "modules/ui.hpp"

#include <array>

namespace quibra {

class Model;
class QuibraEngine;
class RadioGroup;
class ToggleSwitch;
struct ModelSettings;

// It is centred on its origin, and made for the model that is open. Its listeners name that model
// as their owner.
class SettingsCard : public Group {
public:
    SettingsCard(Stage& stage, const Ui& ui, QuibraEngine& engine,
                 std::function<void()> bkgColourChanged);

private:
    using TimeRule = double (*)(const ModelSettings&, double entered);

    // A row is centred on x = 0, with its top at y = 0.
    Group& makeTimeModule(Model& model, const std::string& label, double ModelSettings::*time,
                          TimeRule rule);
    Group& makeDTModule();
    Group& makeSizeModule(Model& model);
    Group& makeBkgColourModule(Model& model);
    std::array<Group*, 2> makePolarityModules(Model& model);

    Group& addRow(std::string label, Align align, double width);
    RadioGroup& addRadios(Group& row, const std::array<const char*, 3>& ids);
    ToggleSwitch& addSwitchRow(const std::string& label, double width, bool on);

    const Ui& ui_;
    QuibraEngine& engine_;
    std::function<void()> bkgColourChanged_;
    double panelWidth_;
    double moduleWidth_;
    double yBuffer_;
    double fontSize_;
};

} // namespace quibra
