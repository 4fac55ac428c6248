// Item icons with their caption: the caption rules and the lit and unlit colours.
#include "CommonItemIcon.h"

#include "GameHelper.h"
#include "MenuEx.h"
#include "TextFormat.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

// Builds an item cell from a quality frame that serves as the button, an item picture beneath it
// and a caption below. creatItem passes its arguments to init, and a tap on the frame goes through
// ItemBtnCallBack to the handler given to setSelector.
CommonItemIcon::CommonItemIcon() {
    TrackAs("CommonItemIcon");
}

CommonItemIcon* CommonItemIcon::creatItem(int quality, std::string iconName, std::string name, int count,
                                          int unused1, bool lit, bool unused2, int maximum) {
    CommonItemIcon* icon = stage::Create<CommonItemIcon>();
    return icon->init(quality, std::move(iconName), std::move(name), count, unused1, lit, unused2, maximum)
               ? icon
               : nullptr;
}

bool CommonItemIcon::init(int quality, std::string iconName, std::string name, int count, int unused1,
                          bool lit, bool unused2, int maximum) {
    m_quality = quality;
    m_iconName = std::move(iconName);
    m_name = std::move(name);
    m_count = count;
    m_unusedNumber = unused1;
    m_unusedFlag = unused2;
    m_lit = lit;
    m_maximum = maximum;

    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    stage::MenuButton* face = CellButton(frameName);
    // The frame is the one required part; without it init stops before adding any child and
    // creatItem returns null.
    if (!face) return false;
    m_face = face;
    face->SetHandler([this](stage::Node* sender) { ItemBtnCallBack(sender); });
    face->SetScale(0.7f);
    m_menu = MountCellFace(this, face, 1);
    const stage::Size size = face->ContentSize();
    const stage::Point at = face->Position();

    // With a maximum, 5 of 10 reads "name", line break, "5/10"; with maximum 0 it reads "name*5".
    const std::string text = maximum != 0 ? TextFormat::Format("%s\n%d/%d", m_name, count, maximum)
                                          : TextFormat::Format("%s*%d", m_name, count);
    stage::TextLabel* caption = stage::TextLabel::Create(text, "Microsoft YaHei", 18);
    caption->SetAnchor(stage::Point{0.5f, 1.0f});
    // For a face 100 high the caption's top lies 40 below the centre, 5 under the edge of the
    // frame as scaled to 0.7.
    caption->SetPosition(at.x, at.y - 0.4f * size.height);
    // Hidden only if both numbers are 0; a count of 0 with a maximum still shows.
    caption->SetVisible(maximum != 0 || count != 0);
    AddChild(caption, 2);
    m_caption = caption;

    // A missing picture is tolerated: m_icon stays empty and the cell keeps its frame and caption.
    if (stage::Sprite* picture = CellSprite(m_iconName)) {
        picture->SetPosition(at);
        picture->SetScale(face->ScaleX(), face->ScaleY());
        AddChild(picture, 0);
        m_icon = picture;
    }

    const stage::Color3 unlit{kUnlit, kUnlit, kUnlit};
    face->SetColor(lit ? stage::Color3{} : unlit);
    if (m_icon) m_icon->SetColor(face->Color());
    if (lit)
        GameHelper::setFontColor(caption, quality);
    else
        caption->SetColor(unlit);
    return true;
}

// Replaces the quality colour of the caption too, and leaves m_lit as it was.
void CommonItemIcon::set3Color(stage::Color3 colour) {
    if (m_face) m_face->SetColor(colour);
    if (m_icon) m_icon->SetColor(colour);
    if (m_caption) m_caption->SetColor(colour);
}

void CommonItemIcon::ItemBtnCallBack(stage::Node* sender) {
    (void)sender;
    // The handler receives the cell, not the button that was tapped.
    if (m_tapEnabled) m_handler.Run(this);
}
