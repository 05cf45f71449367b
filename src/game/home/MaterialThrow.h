#pragma once
#include "engine/core/Math.h"

struct MaterialSO;

// A unit of material flying from one point to another: the material's splash piece in its own
// look, thrown so it rises `arcHeight` and tops out over `target`.
namespace MaterialThrow {

void Throw(const MaterialSO& material, eng::Vector3 start, eng::Vector3 target, float arcHeight);

}  // namespace MaterialThrow
