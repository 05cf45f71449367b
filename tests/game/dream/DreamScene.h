#pragma once
#include <string>
#include <string_view>

#include "engine/assets/Json.h"
#include "engine/testing/Driver.h"

// Opens `scene` on the record `save` with the record keeper and the sound player the boot leaves.
void StartScene(eng::testing::Driver& driver, const std::string& save, std::string_view scene);
// The record as last saved.
eng::Json SavedRecord();
// How often the clip at `path` ("SFX/Clips/victory") was played.
long Plays(std::string_view path);
