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

// {"rows": 2, "columns": 2, "height": 4, "heightOffset": 0.3, "offset": 0.5}
inline void from_json(const eng::Json& json, RowColumnHeight& layout) {
    layout.RowCount = json.value("rows", 1);
    layout.ColumnCount = json.value("columns", 1);
    layout.HeightCount = json.value("height", 1);
    layout.HeightOffset = json.value("heightOffset", 0.0f);
    layout.RowColumnOffset = json.value("offset", 0.0f);
}

}  // namespace TolvaneEngine
