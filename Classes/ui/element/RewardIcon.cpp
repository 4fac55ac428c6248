// Reward icons: resolving an id to what a reward row shows, and drawing it.
#include "RewardIcon.h"

#include "GameHelper.h"
#include "GoodsSlots.h"
#include "Item.h"
#include "ItemStone.h"
#include "ObjectManager.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "stage/Node.h"
#include "stage/Sprite.h"

namespace rewardicon {

namespace {

// Turns an id and a count into the data of a reward, and that data into a node. Resolve searches
// the caller's currencies first and then the object manager; a hit ends in Fill, which sets found
// and the caption. Draw relies on that flag and returns null for a reward that was not resolved.
constexpr int kUiText = 1;

// Called after the name is set, because the caption is built from it: "Gold" with 50 becomes
// "Gold*50".
void Fill(Reward& reward, int count) {
    reward.found = true;
    reward.caption = TextFormat::Format("%s*%d", reward.name.c_str(), count);
}

}  // namespace

Reward Resolve(int id, int count, const std::vector<Currency>& currencies) {
    Reward reward;
    for (const Currency& currency : currencies) {
        if (currency.id != id) continue;
        reward.picture = currency.picture ? currency.picture : "";
        const char* text = UtilTools::GET_TEXT_FROM_LANG(currency.nameText, kUiText);
        reward.name = text ? text : "";
        reward.quality = kCurrencyQuality;
        Fill(reward, count);
        return reward;
    }
    ObjectManager* objects = campaignui::Objects();
    // The id's sign is checked only here, so a currency may use zero or a negative id. The cast
    // below would turn -1 into a huge table id.
    if (!objects || id <= 0) return reward;
    const auto tableId = static_cast<unsigned>(id);
    Item* item = objects->FindFakeItem(tableId, ObjectManager::common);
    if (!item) item = objects->FindFakeItem(tableId, ObjectManager::equipment);
    // A rune has no item preview: its template is made on first use and kept, so redraws add nothing.
    if (!item) item = objects->CreateRuneTemplate(id);
    if (!item || !item->GetTableData()) return reward;
    reward.picture = item->GetIcon();
    reward.name = item->GetName();
    reward.quality = GameHelper::getItemQuality(*item);
    Fill(reward, count);
    return reward;
}

stage::Node* Draw(const Reward& reward, float scale) {
    if (!reward.found) return nullptr;
    stage::Sprite* icon = campaignui::SpriteFrom(reward.picture);
    if (!icon) return nullptr;
    icon->SetScale(scale);
    if (stage::Sprite* frame = campaignui::SpriteFrom(GoodsSlots::FrameOf(reward.quality))) {
        // The frame is a child of the icon, so it is placed in unscaled points and follows the
        // icon's scale.
        const stage::Size size = icon->ContentSize();
        frame->SetPosition({0.5f * size.width, 0.5f * size.height});
        icon->AddChild(frame, 1);
    }
    return icon;
}

}  // namespace rewardicon
