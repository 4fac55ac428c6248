// Small pieces the player's own screens share.
#include "PlayerScreenKit.h"

#include "DBRecord.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace playerscreen {

// Gives the player's screens their shared helpers for events, click sounds, texts, switches and
// the head icon. Events and sounds are dropped silently when their system doesn't exist. The text
// helpers build on each other: ToggleSetting stores a value, SwitchText turns it into a text and
// SetCaption shows it. DrawHeadIcon works on the caller's nodes and finds its earlier sprites by
// tag, so the tags must stay unique within the parent.
void Push(GAME_EVENT_ID id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

void Click(int effect) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(effect, false);
}

std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

std::string LangText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

void SetCaption(stage::TextLabel* label, const std::string& text) {
    if (!label) return;
    label->SetFontName(kFont);
    label->SetText(text);
}

std::string SwitchText(const std::string& key) {
    return UiText(SettingData::Get(key) ? kOnText : kOffText);
}

void ToggleSetting(const std::string& key, stage::TextLabel* caption) {
    SettingData::Set(key, !SettingData::Get(key));
    // The caption is read back from the store, so it shows what was really stored.
    SetCaption(caption, SwitchText(key));
}

bool DrawHeadIcon(PlayerData& player, stage::Sprite& placeholder, stage::Node& parent, int portraitTag) {
    // Removal comes before the row check, so a false result leaves neither old sprite behind.
    parent.RemoveChildByTag(kFrameTag);
    parent.RemoveChildByTag(portraitTag);
    const DBRecord row = player.getHeadIconTable();
    if (!row) return false;
    placeholder.SetVisible(false);
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    const int quality = row.GetInt(kHeadQualityCell, 0);
    // File numbers start one below the quality: quality 3 loads ZV_Public_HeroIcon_2.png.
    stage::Sprite* frame =
        loader->CreateSprite(TextFormat::Format("ZV_Public_HeroIcon_%d.png", quality - 1).c_str());
    if (frame) {
        frame->SetScale(kHeadScale);
        frame->SetPosition(placeholder.Position());
        parent.AddChild(frame, frame->LocalZ(), kFrameTag);
    } else {
        GAME_LOG(0, "head icon: no frame for quality %d", quality);
    }
    const std::string art = TextFormat::Format("zhfx_%s", row.GetText(kHeadArtCell, ""));
    stage::Sprite* portrait = loader->CreateSprite(art.c_str());
    if (!portrait) {
        GAME_LOG(0, "head icon: no portrait %s", art.c_str());
        // True says that a row was found, not that both sprites were drawn.
        return true;
    }
    portrait->SetScale(kHeadScale);
    portrait->SetPosition(placeholder.Position());
    parent.AddChild(portrait, portrait->LocalZ(), portraitTag);
    // The frame covers the portrait's edge.
    placeholder.SetLocalZ(portrait->LocalZ() + 1);
    // The frame was added before the portrait's order was known, so it's raised here: a portrait
    // at 0 puts the frame at 1.
    if (frame) frame->SetLocalZ(portrait->LocalZ() + 1);
    return true;
}

}  // namespace playerscreen
