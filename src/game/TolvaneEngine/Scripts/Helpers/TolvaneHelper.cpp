/*
 * Maps a slot number to a position, filling columns, then rows, then layers; a negative index
 * counts as slot 0.
 */
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"

#include <algorithm>

namespace TolvaneEngine {

eng::Vector3 TolvaneHelper::GetPoint(int currentIndex, const RowColumnHeight& layout) {
    const int n = std::max(0, currentIndex);
    const int rows = layout.Rows(), columns = layout.Columns();
    const float o = layout.RowColumnOffset;
    const int column = n % columns;
    // With 2 rows and 3 columns, slot 7 gives column 1, row 0 and layer 1.
    const int row = (n / columns) % rows;
    const int layer = n / (rows * columns);
    const float x = o * static_cast<float>(column) + (o * static_cast<float>(columns - 1)) * -0.5f;
    const float z = o * static_cast<float>(row) + (o * static_cast<float>(rows - 1)) * -0.5f;
    return {x, layout.HeightOffset * static_cast<float>(layer), z};
}

}  // namespace TolvaneEngine
