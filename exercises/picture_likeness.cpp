#include "exercises/picture_likeness.h"

#include "exercises/flag_pictures.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstddef>

namespace vexlore {

PictureLikeness::PictureLikeness(FlagPictures& pictures)
    : m_pictures(pictures)
{
}

double PictureLikeness::Distance(const std::string& a, const std::string& b) const
{
    if (a == b)
        return 0;
    const std::vector<double>& first = Cells(a);
    const std::vector<double>& second = Cells(b);
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += (first[i] - second[i]) * (first[i] - second[i]);
    return std::sqrt(sum / (Columns * Rows));
}

const std::vector<double>& PictureLikeness::Cells(const std::string& name) const
{
    const auto found = m_cells.find(name);
    if (found != m_cells.end())
        return found->second;
    // Every flag on the same grid whatever its proportions, averaged over each cell's pixels.
    const QImage small = m_pictures.Picture(name)
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(Columns, Rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<double> cells;
    cells.reserve(Columns * Rows * 3);
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            const QColor colour = small.pixelColor(x, y);
            cells.insert(cells.end(), {colour.redF(), colour.greenF(), colour.blueF()});
        }
    }
    return m_cells.emplace(name, std::move(cells)).first->second;
}

} // namespace vexlore
