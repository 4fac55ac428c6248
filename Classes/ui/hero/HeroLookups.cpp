// Small lookups that the line-up detail and the hero detail share.
#include "hero/HeroLookups.h"

#include <cstdint>

#include "DataPool.h"
#include "EquipBtn.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "ObjectHero.h"
#include "ItemEquip.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "hero/HeroRules.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "stage/Skeleton.h"
#include "stage/TextLabel.h"

namespace heroui {

// Reads the local player's data for the hero screens and fills in widgets they have in common.
// Most functions take what they need from the player singletons or the DataPool and give a neutral
// result when it is missing, such as null, 0 or false. The label and badge helpers write into
// nodes that the caller owns, so a screen can call them again on each refresh. LineupReady belongs
// before a line-up request, and SetNumber pairs with NumberOf through the node's user data.
ObjectSelf* Self() {
    return OwnSelf();
}

int PlayerLevel() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetLevel() : 0;
}

void Click(int effect) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(effect, false);
}

void MuteNextEnter() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
}

ItemEquip* UnwornPieceAt(int point) {
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    if (!bag) return nullptr;
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP);
    for (unsigned i = 0; i < size; ++i) {
        // The cast gives null for an entry that is not an ItemEquip, so such entries are skipped
        // like empty ones. Bag order decides which of several matching pieces is returned.
        auto* piece = dynamic_cast<ItemEquip*>(bag->getItem(i, EM_ITEM_CONTAINER_EQUIP));
        if (piece && !piece->isEquiped() && piece->getEquipPoint() == point) return piece;
    }
    return nullptr;
}

void SetNumber(stage::Node* node, int number) {
    // The number itself is stored in the pointer-sized user data, with no allocation behind it. A
    // node marked this way can't also carry an object pointer there, and nothing may dereference
    // the value.
    if (node) node->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(number)));
}

int NumberOf(const stage::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<std::intptr_t>(node->UserData())) : 0;
}

bool LineupReady(EN_HUMAN_MATRIX_TYPE matrix, int replaced, const char* who) {
    const PlayerData* player = OwnPlayer();
    if (!player) return false;
    const std::vector<ObjectHero*>& list =
        matrix == EN_HUMAN_MATRIX_FRIEND ? player->GetFriendTroopsList() : player->GetFightHero(matrix);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ObjectHero* hero = list[i];
        // Empty positions pass, since there is no hero to lose. `replaced` is a zero-based index:
        // with 2, an unready hero at index 2 is tolerated because the caller overwrites that
        // position, while one at index 3 stops the request.
        if (!hero || hero->IsDataReady() || static_cast<int>(i) == replaced) continue;
        GAME_LOG(0, "%s: position %d of line-up %d holds a hero whose data has not arrived; nothing is sent", who,
                 static_cast<int>(i), static_cast<int>(matrix));
        return false;
    }
    return true;
}

void SetFont(stage::TextLabel* label, float size) {
    if (!label) return;
    label->SetFontName(kFont);
    if (size > 0.0f) label->SetFontSize(size);
}

void ShowAwakeBadge(stage::MenuButton& badge, int heroKind, int awakeLevel) {
    constexpr int kBigCell = 12;
    constexpr int kSmallCell = 13;
    const AwakeLines lines = FindAwakeLines(heroKind, awakeLevel);
    badge.SetVisible(lines.any());
    if (!lines.any()) return;
    // Numbers from an earlier call are removed by tag first; otherwise a refresh would stack new
    // labels on the old ones.
    badge.RemoveChildByTag(kAwakeBigTag, true);
    badge.RemoveChildByTag(kAwakeSmallTag, true);
    const stage::Size size = badge.ContentSize();
    const int big = lines.current.GetInt(kBigCell, 0);
    const int small = lines.current.GetInt(kSmallCell, 0);
    if (big > 0) {
        stage::GlyphLabel* number = stage::GlyphLabel::Create(TextFormat::Format("%d", big), kBigAwakeFont);
        number->SetPosition(0.5f * size.width, 0.5f * size.height);
        badge.AddChild(number, 0, kAwakeBigTag);
    }
    if (small > 0) {
        stage::GlyphLabel* plus = stage::GlyphLabel::Create(TextFormat::Format("+%d", small), kSmallAwakeFont);
        plus->SetPosition(size.width, size.height);
        badge.AddChild(plus, 0, kAwakeSmallTag);
    }
}

void ShowHeroValues(ObjectHero& hero, const HeroValueLabels& labels) {
    constexpr stage::Color3 kGold{255, 215, 0};
    constexpr stage::Color3 kEquipBonusColour{50, 220, 50};
    constexpr stage::Color3 kCompanionColour{247, 206, 0};
    if (labels.fight) {
        labels.fight->SetText(TextFormat::Format(UiText(10500).c_str(), hero.getNewHeroFightValue()));
        labels.fight->SetColor(kGold);
    }
    if (labels.attackHp) {
        // The casts make the arguments match %lld whatever integer width the getters return.
        // Attack and HP share one label, split by the line break.
        labels.attackHp->SetText(TextFormat::Format("%s%lld\n%s%lld", UiText(10600),
                                                    static_cast<long long>(hero.GetPhysicAttack()), UiText(10601),
                                                    static_cast<long long>(hero.GetHP())));
        labels.attackHp->SetHAlign(stage::HAlign::Left);
    }
    if (labels.equipBonus) {
        labels.equipBonus->SetText(BonusLines(EquipBonusSum(hero)));
        labels.equipBonus->SetHAlign(stage::HAlign::Left);
        labels.equipBonus->SetColor(kEquipBonusColour);
    }
    if (labels.companionBonus) {
        // The bonus is kept in tenths, and dividing by 10.0 keeps the fraction: 125 becomes 12.5.
        labels.companionBonus->SetText(BonusLines(CompanionBonus() / 10.0));
        labels.companionBonus->SetHAlign(stage::HAlign::Left);
        labels.companionBonus->SetColor(kCompanionColour);
    }
}

EquipBtn* WornPieceCell(ItemEquip& worn, stage::TextLabel* name) {
    constexpr int kGradeCell = 37;  // Equip
    const int grade = worn.GetTableData().GetInt(kGradeCell, 0);
    EquipBtn* cell = EquipBtn::createInst(grade, worn.GetIcon(), worn.GetCompletionLvl());
    // The cell may be null, yet the name label is still filled below, so callers have to check the
    // result separately.
    if (cell) cell->addStrengLevel(worn.GetStart());
    if (name) {
        name->SetText(worn.GetEName(-1));
        GameHelper::setFontColor(name, grade);
    }
    return cell;
}

void AddSetRing(stage::Node& layer, stage::Point at) {
    stage::Skeleton* ring = stage::Skeleton::Create(kSetArmature);
    if (!ring) return;
    ring->SetScale(0.8f);
    ring->PlayIndex(0);
    ring->SetPosition(at);
    layer.AddChild(ring, kSetRingZ, kSetRingTag);
}

}  // namespace heroui
