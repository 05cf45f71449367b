#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/RequestKingSO.h"
#include "game/core/RequestData.h"

// The king's request board: keeps up to `requestTotalCount` open requests in the player record,
// draws new ones from the "RequestKing" catalogue scaled to the player's level and world, shows a
// card per request with the stock held against each need, and pays out a claimed card.
class RequestManager : public eng::Component {
public:
    static inline eng::Ref<RequestManager> instance;

    std::vector<std::shared_ptr<RequestKingSO>> requests;  // the catalogue, refilled at start
    eng::Ref<eng::GameObject> contentRequest;              // holds the cards
    std::string prefabsRequest;                            // one card
    std::string prefabsStorage;                            // one item row of a card
    int requestTotalCount = 4;
    int indexRequestYangDiremove = 0;  // cards from this board position on slide in when rebuilt

    void Awake() override;
    void Start() override;

    // The open requests the board shows, in board order: the record's, but for those it holds that
    // the catalogue cannot resolve (empty without a record).
    std::vector<RequestData> CurrentRequest() const;
    // Whether the board shows and plays a saved request: its definition is in the catalogue and it
    // asks for products that exist. One that is not stays in the record as it is, for an install
    // whose catalogue has it again.
    bool Shows(const RequestData& request) const;

    // Draws four requests (count 2 or more) or one, never past `requestTotalCount`, and saves;
    // a full board draws and saves nothing.
    void GetRequest(int count);
    void Init(bool playAnimateAll);
    void UpdateRequest() { Init(false); }
    eng::Task CreateRequest(RequestData requestKing, int index, bool playAnimateAll);
    // `tf` is the card's "Parent".
    eng::Task FinishRequest(RequestData requestKing, eng::GameObject& tf);

    // The coins a claim pays: each item's sell price times its amount.
    int GetRewardValue(const RequestData& request) const;
    // Screen point just below the coin reward of the definition's card.
    eng::Vector3 GetUIPositionCurrentRequest(const RequestKingSO& definition) const;
    bool CheckRequestData(const RequestData& request) const;
    bool CheckIsThereAnyRequestLikeThis(const RequestData& request) const;
    eng::Transform* GetTransformByID(const RequestData& request) const;

    // True when no open request is of the current request level.
    bool ChooseCurrenctLevelRequest() const;
    void GetRequestCurrentLevel();
    void GetRequestUnderLevelWithScaling(int level);
    // Definitions of the current request level / of at most the lower threshold, shuffled.
    std::vector<std::shared_ptr<RequestKingSO>> GetCurrentRequest() const;
    std::vector<std::shared_ptr<RequestKingSO>> GetLowerRequest() const;
    static void Shuffle(std::vector<std::shared_ptr<RequestKingSO>>& list);

    // The request level the board asks at now (negative early in a later world).
    int CurrentRequestLevel() const;
    // The highest definition level the equipped pickaxe allows in this world.
    int LowerThreshold() const;
    // An open request from a definition, every base amount scaled for level argument `n`.
    RequestData BuildRequest(const RequestKingSO& definition, int n) const;
    // 1.27^n * a + a + ((w - 1) * a) div 3 in single precision, rounded halves to even.
    static int ScaledAmount(int baseAmount, int n, int world);

    std::shared_ptr<RequestKingSO> FindDefinition(std::string_view ID) const;

private:
    int World() const;
    // The record's requests the board shows, in board order; valid until the record's list changes.
    std::vector<const RequestData*> Shown() const;
    bool IsProduct(const Storage& item) const;
    // Says which saved requests the catalogue cannot resolve; they stay in the record unchanged.
    void ReportUnresolvedRequests() const;
    // Drops saved requests asking for a product whose raw material this world's field never
    // places (saved under an older catalogue); the start's draw replaces them.
    void DropUnmakeableRequests();
    // The candidates whose id is not open yet and whose products all exist.
    std::vector<std::shared_ptr<RequestKingSO>> Free(std::vector<std::shared_ptr<RequestKingSO>> list) const;
    std::shared_ptr<RequestKingSO> PickFree(std::vector<std::shared_ptr<RequestKingSO>> candidates) const;
    eng::GameObject* CreateCard(const RequestData& request, int index);
    // Redraws the card's item rows; true when the stock covers every need.
    bool FillItemRows(eng::GameObject& parent, const RequestData& request);
    void SetButtonsInteractable(bool interactable);
    bool NeedsMet(const RequestData& request) const;
    void TakeProducts(const RequestData& request);
    void PayRewards(const RequestKingSO& definition, const RequestData& request);
    void ShowSold(eng::GameObject& tf);

    std::set<std::string, std::less<>> products;  // the product catalogue's names, read at start
};
