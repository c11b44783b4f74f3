/*
 * Runs the library screen: it fills the grid from the model manager, turns taps and holds on tiles
 * into opening or selecting, and applies the top bar's actions to the selection. selection_ and
 * fileSelectMode_ are the shared state, and changes to the selection end in showSelection, which
 * brings mode, tiles and buttons into line. Naming goes through an overlay, and the other ways out
 * go through the exits.
 */
#include "scenes/modelLibrary/modelLibrary.hpp"

#include "modules/appData.hpp"
#include "modules/effects.hpp"
#include "scenes/furniture.hpp"
#include "scenes/modelLibrary/sharing.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr auto fadeInTime = 500ms;

// Tiles pass under it, out of reach.
Rect& addBand(Group& parent, const ScaleManager& screen) {
    auto& band = parent.add<Rect>(Size{screen.sW, 0.06 * screen.sW}, colors::paper);
    band.setPosition({screen.sW / 2, 36});
    band.swallowInput(band);
    return band;
}

} // namespace

// The members add their objects to the view in declared order, which puts the band over the grid
// and the top bar over the band.
ModelLibrary::ModelLibrary(Group& view, const Ui& ui, SceneManager& scenes,
                           ModelManager& modelManager, AppData& appData, Exits exits)
    : Scene(view), ui_(ui), scenes_(scenes), modelManager_(modelManager), appData_(appData),
      exits_(std::move(exits)), background_(addBackdrop(view, colors::paper)), grid_(view, ui),
      band_(addBand(view, ui.screen)), topBar_(view, ui) {
    // Both papers start clear, for willShow to fade in.
    background_.setAlpha(0);
    band_.setAlpha(0);
    modelManager.listChanged.connect(*this, [this] { populateFileGrid(); });
    grid_.modelHeld.connect(*this, [this](const std::string& name) { modelHeld(name); });
    grid_.modelReleased.connect(*this, [this](const std::string& name) { modelReleased(name); });
    grid_.newModelReleased.connect(*this, [this] {
        if (fileSelectMode_ == SelectMode::Off)
            askForName({NamePurpose::NewModel});
    });
}

void ModelLibrary::willShow() {
    for (Rect* paper : {&background_, &band_})
        ui_.runtime.transitions.to(*paper, fadeInTime, {.alpha = 1});
    modelManager_.loadSavedModels();
    populateFileGrid();
    grid_.scrollToTop();

    // These taps are connected anew at each showing, so they belong to the owner from whileShown
    // and not to the scene.
    const Owner& shown = whileShown();
    effects::onTap(topBar_.title, shown, exits_.showMoreInfo);
    effects::onTap(topBar_.help, shown, [this] { showTour(); });
    effects::onTap(topBar_.exportButton, shown, [this] { shareSelected(); });
    effects::onTap(topBar_.cancel, shown, [this] { deselectAll(); });
    effects::onTap(topBar_.deleteButton, shown, [this] { deleteSelected(); });
    // Rename and duplicate show only while exactly one model is selected, so front() has a name to
    // give.
    effects::onTap(topBar_.rename, shown, [this] {
        askForName({NamePurpose::Rename, selection_.front()});
    });
    effects::onTap(topBar_.duplicate, shown, [this] {
        askForName({NamePurpose::Duplicate, selection_.front()});
    });
}

void ModelLibrary::didShow() {
    if (appData_.setOnce(AppFlag::ModelLibraryHelpShown))
        showTour();
}

void ModelLibrary::populateFileGrid() {
    const auto& models = modelManager_.currentModels();
    // Names that have left the list, through a deletion or a rename, must not stay selected, or
    // later actions would ask for models that no longer exist.
    std::erase_if(selection_, [&](const std::string& name) {
        return std::ranges::count(models, name, &ListedModel::name) == 0;
    });
    // The finger that made the selection, if it is still down, goes with its tile.
    if (fileSelectMode_ == SelectMode::JustBegan)
        fileSelectMode_ = SelectMode::On;
    grid_.populate(models);
    showSelection();
}

// A tile reports a hold only when its model isn't selected, so the toggle adds the name. The
// selection is then not empty, and showSelection leaves JustBegan in place.
void ModelLibrary::modelHeld(const std::string& name) {
    fileSelectMode_ = SelectMode::JustBegan;
    toggleSelection(name);
}

// Holding A selects it, and letting go only moves the mode to On. A tap on B then gives A and B, a
// tap on A leaves B, and another on B empties the selection and turns the mode Off, so that the
// next tap opens a model.
void ModelLibrary::modelReleased(const std::string& name) {
    if (fileSelectMode_ == SelectMode::JustBegan)
        fileSelectMode_ = SelectMode::On;
    else if (fileSelectMode_ == SelectMode::On)
        toggleSelection(name);
    else
        open(name);
}

void ModelLibrary::toggleSelection(const std::string& name) {
    if (std::erase(selection_, name) == 0)
        selection_.push_back(name);
    showSelection();
}

void ModelLibrary::deselectAll() {
    selection_.clear();
    showSelection();
}

void ModelLibrary::showSelection() {
    // An empty selection is what ends select mode, however it came about.
    if (selection_.empty())
        fileSelectMode_ = SelectMode::Off;
    grid_.showSelection(selection_);
    topBar_.showHideSelectedUI(selection_.size());
}

void ModelLibrary::open(const std::string& name) {
    if (const auto document = modelManager_.readModel(name)) {
        exits_.openModel(*document);
    } else {
        showStoreFailure(ui_.duvAlert, StoreResult::ReadFailed);
        // The list may be out of step with the files, so it is loaded again after a failed read.
        modelManager_.loadSavedModels();
    }
}

void ModelLibrary::askForName(NameRequest request) {
    auto& overlay = scenes_.showOverlay<ModelNameOverlay>({.isModal = true}, ui_, scenes_,
                                                          modelManager_, std::move(request));
    // An overlay that is left without an accepted name keeps the selection as it was.
    overlay.accepted.connect(*this, [this] { deselectAll(); });
}

void ModelLibrary::deleteSelected() {
    // A copy is needed because deselectAll empties selection_ before the first deletion. The order
    // is reversed: A, B, C are deleted as C, B, A.
    const std::vector<std::string> doomed(selection_.rbegin(), selection_.rend());
    deselectAll();
    // The &= still calls deleteModel after a failure, so one stubborn file doesn't spare the rest,
    // and several failures give one message.
    bool areAllGone = true;
    for (const std::string& name : doomed)
        areAllGone &= modelManager_.deleteModel(name);
    if (!areAllGone)
        ui_.duvAlert.showMessage("Couldn't delete the model.", ToastMode::Bad);
}

void ModelLibrary::shareSelected() {
    std::vector<Path> files;
    for (const std::string& name : selection_)
        files.push_back(modelManager_.pathOf(name));
    shareModelFiles(ui_.runtime.host, files, *this);
}

void ModelLibrary::showTour() {
    exits_.showTour(grid_.hostValues());
}

} // namespace quibra
