#pragma once
#include <algorithm>

#include "engine/assets/Json.h"

namespace TolvaneEngine {

// The grid a pile of items rests in: rows along forward, columns along right, layers upwards.
// Rows or columns below 1 read as 1 and a negative height count as 0.
struct RowColumnHeight {
    int RowCount = 1;
    int ColumnCount = 1;
    int HeightCount = 1;
    float HeightOffset = 0;
    float RowColumnOffset = 0;

    int Rows() const { return std::max(1, RowCount); }
    int Columns() const { return std::max(1, ColumnCount); }
    int GetCapacity() const { return Rows() * Columns() * std::max(0, HeightCount); }
};

}  // namespace TolvaneEngine
