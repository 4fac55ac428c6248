// Table lookups with their defaults, number and quality texts, the player questions and the node builders of
// GameHelper.
#include "GameHelper.h"

#include <algorithm>
#include <array>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Item.h"
#include "ItemCommon.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "LoadPvrCczImage.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

// Answers small questions for screens and the model by reading one cell of a rule table, the
// player's record or the bag, and builds the badge, pedestal and star nodes those screens show.
// Nothing is cached here: a call fetches its row or singleton afresh, so a result reflects the
// tables and player at that moment. The helpers in the unnamed namespace turn a missing pool or
// player into null, which the public methods turn into a default such as 0, null or an untouched
// list. Node builders attach to a parent given by the caller and skip pictures that fail to load.
constexpr int kHeroAttrTable = 1;
constexpr int kCommonItemTable = 4;
constexpr int kSkillTable = 10;
constexpr int kHeroExpTable = 11;
constexpr int kHumanLevelTable = 12;
constexpr int kBagFullText = 1250;
constexpr int kMostOfOneGoods = 254;
constexpr int kLineupPlaces = 6;
constexpr int kFightMonsterTable = 15;
constexpr int kConfigTable = 33;
constexpr int kHeroColorCostTable = 37;
constexpr int kHeroStarUpTable = 53;
constexpr int kTenThousandText = 1100;
constexpr int kHundredMillionText = 1101;

const ObjectSelf* Self() {
    return OwnSelf();
}

const PlayerData* Player() {
    const ObjectSelf* self = Self();
    return self ? self->GetPlayerData() : nullptr;
}

SelfBagData* Bag() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getSelfBagData() : nullptr;
}

// Compares by GUID, so two separate objects describing one hero match; a null on either side
// matches nothing, not even another null.
bool SameHero(const ObjectHero* a, const ObjectHero* b) {
    return a && b && a->GetGUID() == b->GetGUID();
}

stage::Sprite* FilePicture(const char* file) {
    return stage::Sprite::CreateFromFile(file);
}

}  // namespace

int GameHelper::getConfigValue(enum_config key) {
    return TableRowByKey(kConfigTable, key).GetInt(2, -1);
}

int GameHelper::getVectorInt(int id, int k) {
    // Cells outside 0 to 8 are answered here without a table lookup, so a caller may pass a
    // computed index.
    if (k < 0 || k > 8) return 0;
    return TableRowByKey(kHeroStarUpTable, id).GetInt(k, 0);
}

DBRecord GameHelper::getHeroAttrTable(int id) {
    return TableRowByKey(kHeroAttrTable, id);
}

DBRecord GameHelper::getHeroColorCostTable(int id) {
    return TableRowByKey(kHeroColorCostTable, id);
}

int GameHelper::GetFightMonsterIsBossById(int id) {
    const DBRecord row = TableRowByKey(kFightMonsterTable, id);
    // A missing row gives -1, which is also non-zero, so a caller has to test for a value above 0
    // rather than for truth.
    if (!row) return -1;
    return row.GetInt(30, 0);  // a table without the column has no bosses
}

// Division drops the remainder, so nothing is rounded up: 1,999,999 becomes 199 plus text 1100,
// and 250,000,000 becomes 2 plus text 1101.
void GameHelper::getNumber(std::string& out, unsigned n) {
    if (n < 1000000) {
        out = UtilTools::IntToString(static_cast<long long>(n));
    } else if (n < 100000000) {
        out = UtilTools::IntToString(static_cast<long long>(n / 10000));
        out += UtilTools::GET_TEXT_FROM_LANG(kTenThousandText, 0);
    } else {
        out = UtilTools::IntToString(static_cast<long long>(n / 100000000));
        out += UtilTools::GET_TEXT_FROM_LANG(kHundredMillionText, 0);
    }
}

// Qualities 5, 6 and 7 share one badge. Any value without a case, 1 and 8 included, keeps the D
// badge set at the start, so the output is a complete file name for every input.
void GameHelper::GetQualityString(int quality, std::string& out) {
    const char* badge = "D1.png";
    switch (quality) {
        case 2:
            badge = "C1.png";
            break;
        case 3:
            badge = "B1.png";
            break;
        case 4:
            badge = "A1.png";
            break;
        case 5:
        case 6:
        case 7:
            badge = "S1.png";
            break;
        default:
            break;
    }
    out = std::string("HR_hero_ABCDS_") + badge;
}

void GameHelper::getItemFrameColor(int quality, std::string& out) {
    // Frames are numbered one below the quality: 2 gives frame 1 and 8 gives frame 7. Quality 1
    // and everything outside 2 to 8 fall back to frame 0.
    const int frame = quality >= 2 && quality <= 8 ? quality - 1 : 0;
    out = "ZV_Public_HeroIcon_" + std::to_string(frame) + ".png";
}

int GameHelper::getItemQuality(const Item& item) {
    constexpr int kEquipQualityCell = 37;
    constexpr int kCommonQualityCell = 21;
    constexpr int kStoneQualityCell = 4;
    const DBRecord row = item.GetTableData();
    // The object's class decides the column because the tables behind the classes keep quality in
    // different cells. An item that is neither equipment nor stone is read as a common one, so a
    // new class with its own table layout needs a test before that last line.
    if (dynamic_cast<const ItemEquip*>(&item)) return row.GetInt(kEquipQualityCell, 0);
    if (dynamic_cast<const ItemStone*>(&item)) return row.GetInt(kStoneQualityCell, 0);
    return row.GetInt(kCommonQualityCell, 0);
}

int GameHelper::GetHeroExpByLevel(int level, const ObjectHero* hero) {
    if (!hero) return 0;
    // The quality serves as the column number: a quality 3 hero at level 10 reads cell 3 of row
    // 10.
    return TableRowByKey(kHeroExpTable, level).GetInt(hero->GetQuality(), 0);
}

int GameHelper::getCurrentBattleMaxNum() {
    const PlayerData* player = Player();
    if (!player) return 0;
    return TableRowByKey(kHumanLevelTable, player->GetLevel()).GetInt(4, 0);
}

int GameHelper::getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& items) {
    if (!skill || items.empty()) return 0;
    int rate = 0;
    // Skill ids carry the group in front of the last two digits, so id 305 belongs to group 3 and
    // its next level is row 306. For that skill, an item of rate 10 with double group 3 and
    // another of rate 5 without it sum to 25; with a divisor of 200 the result is 12, the half
    // being cut off by the cast.
    const int group = skill->GetTableId() / 100;
    for (const ItemCommon* item : items) {
        if (!item) continue;
        const int one = item->getSkillRate();
        rate += item->getSkillDoubleGroup() == group ? 2 * one : one;
    }
    // A divisor of 0 or less in the table would divide by zero or turn the chance negative: such a row
    // counts as missing.
    int divisor = TableRowByKey(kSkillTable, skill->GetTableId() + 1).GetInt(31, 100);
    if (divisor <= 0) divisor = 100;
    return static_cast<int>(static_cast<float>(rate) * (100.0f / static_cast<float>(divisor)));
}

bool GameHelper::havePlayerData() {
    return Player() != nullptr;
}

Item* GameHelper::findItemCommonWithTableID(int tableId) {
    const SelfBagData* bag = Bag();
    if (!bag) return nullptr;
    // The search covers the goods container alone, so an item in another container is not found
    // even when its table id matches. Empty slots come back null and are passed over.
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_GOODS);
    for (unsigned i = 0; i < size; ++i) {
        Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
        if (item && item->GetTableId() == tableId) return item;
    }
    return nullptr;
}

int GameHelper::ItemCapiom(int tableId) {
    const SelfBagData* bag = Bag();
    const DBRecord row = TableRowByKey(kCommonItemTable, tableId);
    if (!Self() || !bag || !row) return 0;
    // The limit is tested on what the bag holds now: 254 pieces still give 0, and the 255th makes
    // this give 1.
    if (bag->getItemNumByTableId(tableId) <= kMostOfOneGoods) return 0;
    const std::string tip =
        TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kBagFullText, 0), row.GetText(1, ""));
    // The tip is a side effect of asking, so calling this repeatedly for a full bag pushes a tip
    // each time. Without an event system the answer is still 1.
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(GAME_EVENT_TIP_UPDATA, {tip});
    return 1;
}

int GameHelper::getMasterSchoolHero(std::vector<ObjectHero*>& out) {
    // Cleared before the player is looked up, so a caller reusing its vector sees no old heroes
    // when there is no player. The return value is 1 either way; whether something was found shows
    // in the vector's size.
    out.clear();
    const ObjectSelf* self = Self();
    if (!self) return 1;
    const int size = self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
    for (int i = 0; i < size; ++i) {
        ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        if (hero && hero->IsSkillMasterSchool()) out.push_back(hero);
    }
    return 1;
}

void GameHelper::sortAskTeam(std::vector<const ObjectHero*>& heroes) {
    const PlayerData* player = Player();
    if (heroes.empty() || !player) return;
    // A shorter list is padded with null places and a longer one loses its heroes from the seventh
    // on. The fixed size keeps the indexes within the settled array below.
    heroes.resize(kLineupPlaces, nullptr);
    const std::vector<ObjectHero*>& lineup = player->GetFightHero(0);
    // The line-up may be shorter than six places, hence the bounds test. A line-up hero whose data
    // is not ready matches nobody, so its place counts as free.
    auto standsAt = [&lineup](std::size_t place, const ObjectHero* hero) {
        return place < lineup.size() && lineup[place] && lineup[place]->IsDataReady() &&
               SameHero(lineup[place], hero);
    };
    // A place once filled with its line-up hero is never taken again, so a GUID twice in the list or in
    // the line-up (server data) cannot make two places trade one hero back and forth for ever.
    std::array<bool, kLineupPlaces> settled{};
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // Swaps until place i holds its own hero, a null, or a hero with no open line-up place.
        // With the list A, B, C and the line-up B, C, A, place 0 first sends A to place 2 and
        // receives C, then sends C to place 1 and receives B, which belongs there.
        while (heroes[i]) {
            if (standsAt(i, heroes[i])) {
                settled[i] = true;
                break;
            }
            std::size_t target = heroes.size();
            for (std::size_t j = 0; j < heroes.size(); ++j) {
                if (j != i && !settled[j] && standsAt(j, heroes[i])) {
                    target = j;
                    break;
                }
            }
            // A hero outside the line-up stays where the swaps have left it, which need not be its
            // place in the incoming list.
            if (target == heroes.size()) break;
            std::swap(heroes[i], heroes[target]);
            settled[target] = true;
        }
    }
}

stage::Color3 GameHelper::qualityColor(int quality) {
    switch (quality) {
        case 2:
            return {50, 220, 50};
        case 3:
            return {30, 144, 255};
        case 4:
            return {225, 0, 225};
        case 5:
            return {255, 215, 0};
        case 6:
            return {0, 255, 255};
        case 7:
            return {225, 0, 0};
        case 8:
            return {255, 255, 0};
        default:
            return {255, 255, 255};
    }
}

void GameHelper::setFontColor(stage::Node* label, int quality) {
    if (label) label->SetColor(qualityColor(quality));
}

stage::Sprite* GameHelper::getSpriteLevel(int kind) {
    switch (kind) {
        case 2:
            return FilePicture("zb_level2.png");
        case 3:
            return FilePicture("zb_level3.png");
        case 4:
            return FilePicture("zb_level4.png");
        case 5:
            return FilePicture("zb_level5.png");
        case -3:
            return FilePicture("zb_juanzhou.png");
        case -2:
            return FilePicture("zb_suipian.png");
        default:
            return nullptr;
    }
}

stage::Sprite* GameHelper::getSpriteLevel(int level, int pins) {
    // Must come before the range test, which would reject these negative levels.
    if (level == -3 || level == -2) return getSpriteLevel(level);
    // The pin count decides whether there is a badge but not which one: level 3 with 1 pin and
    // level 3 with 6 pins use the same frame.
    if (level < 1 || level > 9 || pins < 1 || pins > 6) return nullptr;
    const std::string frame = "HR_EquipJie_" + std::to_string(level) + ".png";
    return LoadPvrCczImage::GetSingleton()->CreateSprite(frame.c_str());
}

stage::Sprite* GameHelper::getSpriteLevel(const Item* item) {
    if (!item) return nullptr;
    const auto* equip = dynamic_cast<const ItemEquip*>(item);
    // Items that are not equipment pass 0 pins, which fails the range test, so they get a picture
    // only at level -3 or -2.
    return getSpriteLevel(item->GetLevel(), equip ? equip->GetstrengPinNum() : 0);
}

void GameHelper::addHeroSubbase(stage::Node* node, stage::Point point, int a, int b, int level,
                                stage::Point anchor, float scale) {
    if (!node) return;
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();
    // Shared by the ground, body and form parts, which take the caller's anchor, point and scale.
    // The tag lets a part be found on the node later, and the z value, not the order of adding,
    // puts the form (11) between ground (10) and body (12).
    auto place = [&](stage::Sprite* sprite, int tag, int z) {
        if (!sprite) return;
        sprite->SetAnchor(anchor);
        sprite->SetPosition(point);
        sprite->SetScale(scale);
        node->AddChild(sprite, z, tag);
    };
    stage::Sprite* ground = pictures->CreateSprite("ZV_Down_Di.png");
    place(ground, kSubbaseGroundTag, 10);
    place(pictures->CreateSprite(("ZV_Herobadydown_" + std::to_string(b) + ".png").c_str()), kSubbaseBodyTag,
          12);
    place(pictures->CreateSprite(("ZV_Down_" + std::to_string(a - 1) + ".png").c_str()), kSubbaseFormTag, 11);
    // The level disc depends on the ground: if that picture is missing, no level is shown,
    // although body and form may already have been added.
    if (!ground || level <= 0) return;
    stage::Sprite* disc = pictures->CreateSprite("ZV_Team_RoundLVBg.png");
    if (!disc) return;
    // The disc and label bypass the shared placing step, so the caller's anchor and scale do not
    // apply to them. The disc moves up by half its height: at point y 50 with a height of 40 it
    // sits at y 70.
    const stage::Point discAt{point.x, point.y + disc->ContentSize().height / 2};
    disc->SetPosition(discAt);
    node->AddChild(disc, 13, kSubbaseLevelBgTag);
    stage::TextLabel* label = stage::TextLabel::Create(std::to_string(level), "Microsoft YaHei", 22);
    label->SetPosition(discAt);
    node->AddChild(label, 15, kSubbaseLevelLabelTag);
}

void GameHelper::addStarToHeroOrItem(stage::Node* node, stage::Point point, int count, int kind) {
    if (!node || count <= 0) return;
    stage::SpriteBatch* batch = stage::SpriteBatch::CreateFromFile("ZV_star.png");
    if (!batch) return;
    node->AddChild(batch);
    for (int i = 0; i < count; ++i) {
        stage::Sprite* star = stage::Sprite::CreateFromFile("ZV_star.png");
        // Stops at the first star that cannot be made; the batch, with the stars added so far,
        // stays on the node.
        if (!star) return;
        // Spacing uses the scaled width, so neighbouring stars touch without overlapping.
        const float width = star->ContentSize().width * star->ScaleX();
        float offset = 0;  // in star widths from the point
        // Five stars get the offsets 0, -1, 1, -2, 2. Four stars get -0.5, 0.5, -1.5, 1.5, the
        // half step keeping an even row symmetric about the point.
        if (kind == 1) {
            // Odd rows put the middle star on the point, even rows meet there; then outward by turns.
            const int step = (i + (count % 2 == 0 ? 2 : 1)) / 2;
            const float side = i % 2 == (count % 2 == 0 ? 0 : 1) ? -1.0f : 1.0f;
            offset =
                count % 2 == 0 ? side * (static_cast<float>(step) - 0.5f) : side * static_cast<float>(step);
        } else {
            offset = kind == 2 ? -static_cast<float>(i) : static_cast<float>(i);
        }
        star->SetPosition(point.x + offset * width, point.y);
        batch->AddChild(star);
    }
}
