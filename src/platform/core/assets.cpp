/*
 * Both functions put the resource root before the given path, and listAssets takes it off again,
 * so its results can go straight into readAsset.
 */
#include "platform/core/assets.hpp"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace quibra {
namespace {

constexpr QLatin1StringView assetsRoot(":/assets/");

} // namespace

std::optional<std::string> readAsset(const std::string& path) {
    QFile file(assetsRoot + QString::fromStdString(path));
    // A folder gives nullopt, as a missing file does, while an empty file gives an empty string.
    if (QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::vector<std::string> listAssets(const std::string& folder) {
    std::vector<std::string> paths;
    QDirIterator files(assetsRoot + QString::fromStdString(folder), QDir::Files,
                       QDirIterator::Subdirectories);
    // The root has 9 characters, so ":/assets/a/b.txt" becomes "a/b.txt".
    while (files.hasNext())
        paths.push_back(QDir::cleanPath(files.next()).mid(assetsRoot.size()).toStdString());
    std::ranges::sort(paths);
    return paths;
}

} // namespace quibra
