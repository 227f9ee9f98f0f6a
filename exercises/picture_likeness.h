#pragma once

#include "quiz_data/flag_likeness.h"

#include <map>
#include <string>
#include <vector>

namespace vexlore {

class FlagPictures;

// How alike two flags look, measured from their pictures: each made as small as a glance sees it
// (its colours and where they lie on a grid of Columns x Rows), then compared cell by cell.
class PictureLikeness : public FlagLikeness {
public:
    static constexpr int Columns = 16;
    static constexpr int Rows = 8;

    // Reads the pictures through `pictures`, each once, when a distance first needs it.
    explicit PictureLikeness(FlagPictures& pictures);

    // The root of the mean squared difference of the two pictures' cells, their red, green and
    // blue from 0 to 1: 0 for pictures alike at that size, at most the square root of 3. Throws
    // Failure as FlagPictures::Picture does.
    double Distance(const std::string& a, const std::string& b) const override;

private:
    // The cells of the flag of `name`, row by row, three numbers each.
    const std::vector<double>& Cells(const std::string& name) const;

    FlagPictures& m_pictures;
    mutable std::map<std::string, std::vector<double>> m_cells;
};

} // namespace vexlore
