#pragma once

// The king's request board on the mining worlds' canvas ("Request Board"), with the card
// ("Request Card") and item row ("Request Item") templates it fills itself from.
struct RequestBoardPrefab {
    static void Register();
};
