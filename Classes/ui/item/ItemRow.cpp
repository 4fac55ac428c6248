// The standard item row: the pieces every item list draws the same way.
#include "item/ItemRow.h"

#include "GameHelper.h"
#include "Item.h"
#include "ItemBtn.h"
#include "ItemStone.h"
#include "MenuEx.h"
#include "TableViewExDelegate.h"
#include "campaign/CampaignLookups.h"
#include "item/RuneRules.h"
#include "stage/NineSlice.h"
#include "stage/TextLabel.h"

namespace itemui {

// Builds the pieces of an item list: the table, the row backdrop, labels and the rows themselves.
// BuildItemRow lays out icon, texts, stars and buttons by the row's size and returns pointers to
// the parts, through which BuildRuneRow then replaces the name and description with the rune's
// own. The places depend on one another: the icon sets where the name starts, the name sets where
// the description starts, and a built button can set where the next one stands.
BuiltRow BuildRuneRow(stage::Node& row, ItemStone& rune, stage::Size size, const std::vector<RowButton>& buttons) {
    const stage::Size window = campaignui::Window();
    const RowLook look{size, true, 24.0f, {0.45f * window.width, 0.05f * window.height}, 0.5f};
    const BuiltRow built = BuildItemRow(row, rune, look, buttons);
    if (built.name) built.name->SetText(rune.getname());
    if (built.description) {
        built.description->SetText(runerules::ValueText(rune, runerules::ShownValue(rune)));
        built.description->SetColor({0, 255, 0});
    }
    return built;
}

stage::Node* RowBackground(stage::Size size) {
    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName(kRowBackground);
    if (!background) background = stage::NineSlice::CreateFromFile(kRowBackground);
    if (background) background->SetPreferredSize(size);
    return background;
}

stage::TablePane* AddTable(TableViewExDelegate& owner, stage::Node& parent, stage::Rect frame) {
    const stage::Size window = campaignui::Window();
    stage::TablePane* table =
        stage::TablePane::Create(&owner, {frame.size.width * window.width, frame.size.height * window.height});
    // Axis, listener and fill order are set before Reload, so the first load already runs with
    // them.
    table->SetAxis(stage::ScrollAxis::Vertical);
    table->SetPosition(frame.origin.x * window.width, frame.origin.y * window.height);
    table->SetTableListener(&owner);
    table->SetFillOrder(stage::FillOrder::TopDown);
    parent.AddChild(table);
    table->Reload();
    return table;
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Point anchor) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetPosition(at);
    label->SetAnchor(anchor);
    return label;
}

BuiltRow BuildItemRow(stage::Node& row, Item& item, const RowLook& look, const std::vector<RowButton>& buttons) {
    BuiltRow built;
    const float w = look.size.width, h = look.size.height;
    built.menu = MenuEx::create(kMenuPriority);
    built.menu->SetPosition(0, 0);
    if (look.background) {
        if (stage::Node* background = RowBackground(look.size)) {
            background->SetPosition(0.5f * w, 0.5f * h);
            row.AddChild(background);
        }
    }

    const int quality = GameHelper::getItemQuality(item);
    // This place holds only when no icon can be made; the name then starts where the icon would
    // have stood.
    stage::Point nameAt{0.1f * w, 0.5f * h};
    ItemBtn* icon = ItemBtn::createInst(quality, item.GetIcon(), item.GetCount(), item.GetTableId(), 1, -1, false,
                                        true);
    if (icon) {
        icon->SetPosition(0.1f * w, 0.5f * h);
        icon->SetScale(kIconScale);
        icon->SetUserData(&item);
        row.AddChild(icon, 1);
        const stage::Size face = icon->ContentSize();
        // The name starts at 0.8 of the icon's scaled width from its position: a face 100 wide
        // gives 100 * 0.7 * 0.8 = 56.
        nameAt = {icon->Position().x + face.width * kIconScale * 0.8f, icon->Position().y + face.height * 0.25f};
    }

    built.name = Label(item.GetName(), 20, nameAt, {0.0f, 0.5f});
    GameHelper::setFontColor(built.name, quality);
    row.AddChild(built.name, kNameZ);

    built.description = stage::TextLabel::Create(item.GetInfo(), kFont, look.descFontSize, look.descBox);
    built.description->SetAnchor({0.0f, 0.5f});
    built.description->SetPosition(nameAt.x - 5.0f, 0.3f * h);
    row.AddChild(built.description);

    GameHelper::addStarToHeroOrItem(&row, {0.7f * w, look.starsY * h}, quality, 0);

    stage::MenuButton* previous = nullptr;
    for (const RowButton& wanted : buttons) {
        stage::MenuButton* button = campaignui::ButtonFrom(wanted.normal, wanted.selected);
        // A skipped button leaves `previous` alone, so the next one stands beside the last button
        // that was built. The returned lists close up too: an index in them can be lower than the
        // one in `buttons`.
        if (!button) continue;
        stage::Point at = wanted.at;
        // With the previous button at x 100, 80 wide and scaled by 0.5, this one stands at x 140.
        // The first built button has no neighbour and falls back to its own `at`.
        if (wanted.besidePrevious && previous)
            at = {previous->Position().x + previous->ContentSize().width * previous->ScaleX(),
                  previous->Position().y};
        button->SetPosition(at);
        button->SetScale(wanted.scale);
        button->SetUserData(&item);
        button->SetTag(wanted.tag);
        button->SetSelectorName(wanted.selector);
        button->SetHandler(wanted.handler);
        button->SetVisible(wanted.visible);
        built.menu->AddChild(button);
        stage::TextLabel* caption = Label(wanted.caption, 24, at);
        caption->SetVisible(wanted.visible);
        row.AddChild(caption, kCaptionZ);
        // Button and caption are pushed together, so the same index in both lists names one pair.
        // The caption is a child of the row, not of the button; a screen that later moves or hides
        // one must do the same to the other.
        built.buttons.push_back(button);
        built.captions.push_back(caption);
        previous = button;
    }
    row.AddChild(built.menu);
    return built;
}

}  // namespace itemui
