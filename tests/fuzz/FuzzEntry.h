#pragma once
#include <span>
#include <string>
#include <string_view>

// The entry points of the fuzz targets, shared with the test that replays their findings.
namespace fuzz {

// What one input did: `fault` is empty when the loader behaved soundly.
struct Verdict {
    bool loaded = false;  // a whole record came out; otherwise the input was refused
    std::string fault;
};

// The bytes as the text of a save file. What loads must save and load again to an equal record.
Verdict LoadSave(std::string_view text);

// The bytes as the text of "gamedata.json". What restores must save, restore again to equal
// variables and save to the same text; what is refused must say why.
Verdict LoadGameData(std::string_view text);

// The first byte picks a catalogue kind, the rest is the text of its JSON asset. What is refused
// must have been reported in the log.
Verdict LoadCatalogue(std::string_view bytes);
// The kind the first byte picks ("Material/Fuzz"), or empty for no bytes.
std::string_view CatalogueKind(std::string_view bytes);

// For the fuzz targets: the log captured but kept off stderr.
void SetUpLog();
// For the fuzz targets: aborts with the fault, so that libFuzzer keeps the input.
int Check(const Verdict& verdict);

inline std::string_view AsText(std::span<const unsigned char> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace fuzz
