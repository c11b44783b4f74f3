/*
 * Reads single pixels back as colors without premultiplication, and saves the whole bitmap as a
 * PNG through Qt.
 */
#include "platform/display/bitmap.hpp"

#include <QImage>

#include <stdexcept>

namespace quibra {

Color Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("The pixel lies outside the bitmap");
    // Widening y first keeps the product from overflowing an int.
    const QRgb pixel = qUnpremultiply(pixels[static_cast<std::size_t>(y) * width + x]);
    return Color::hex(pixel).withAlpha(qAlpha(pixel) / 255.0);
}

bool Bitmap::savePng(const std::filesystem::path& path) const {
    // The image borrows the pixels without copying them, so they must outlive it.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height,
                       QImage::Format_ARGB32_Premultiplied);
    return image.save(QString::fromStdString(path.string()), "PNG");
}

} // namespace quibra
