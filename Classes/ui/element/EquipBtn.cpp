// Equipment cells: face, quality frame, completion label and strengthening label.
#include "EquipBtn.h"

#include "GameHelper.h"
#include "GameLog.h"
#include "MenuEx.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/GlyphLabel.h"
#include "stage/Menu.h"
#include "system/Console.h"

namespace {
constexpr int kCompletionText = 741;
}

EquipBtn::EquipBtn() {
    TrackAs("EquipBtn");
}

// The picture is the one thing a cell cannot do without; a missing frame or label still yields a
// usable cell.
EquipBtn* EquipBtn::createInst(int quality, std::string image, int completionLevel) {
    EquipBtn* cell = stage::Create<EquipBtn>();
    return cell->init(quality, std::move(image), completionLevel) ? cell : nullptr;
}

// Builds the cell around its face: frame and labels are children of the face and placed by its
// size, so the face has to come first.
bool EquipBtn::init(int quality, std::string image, int completionLevel) {
    m_quality = quality;
    m_image = std::move(image);
    m_completionLevel = completionLevel;
    SetAnchor(stage::Point{0.5f, 0.5f});
    SetScale(0.8f);

    stage::MenuButton* face = CellButton(m_image);
    if (!face) return false;
    m_face = face;
    face->SetHandler([this](stage::Node* sender) { equipBtnCallBack(sender); });
    m_menu = MountCellFace(this, face, 0);
    const stage::Size size = face->ContentSize();

    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    if (stage::Sprite* frame = CellSprite(frameName)) {
        frame->SetPosition(size.width / 2, size.height / 2);
        face->AddChild(frame, 1);
        m_frame = frame;
    } else {
        GAME_LOG(0, "m_pEquipImg");
    }

    if (completionLevel > 0) {
        // The label is anchored at its right edge, so more digits grow to the left and stay on the
        // face. On a 100 by 100 face it ends at x 95, at height 85. Level 0 or less gets no label.
        const std::string text =
            TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kCompletionText, 0), completionLevel);
        if (stage::GlyphLabel* label = stage::GlyphLabel::Create(text, "n_jingliandengji.fnt")) {
            label->SetAnchor(stage::Point{1.0f, 0.5f});
            label->SetPosition(0.95f * size.width, size.height - 15);
            face->AddChild(label);
        }
    }
    return true;
}

void EquipBtn::setViewRect(stage::Rect rect) {
    if (m_menu) m_menu->setClipRect(rect);
}

// The first positive level creates the label in the lower left corner; later calls only change its
// text, so labels do not stack up.
void EquipBtn::addStrengLevel(int n) {
    if (n <= 0 || !m_face) return;
    const std::string text = std::to_string(n);
    if (m_strengLabel) {
        m_strengLabel->SetText(text);
        return;
    }
    stage::GlyphLabel* label = stage::GlyphLabel::Create(text, "n_qianghuadengji.fnt");
    if (!label) return;
    label->SetAnchor(stage::Point{0.0f, 0.5f});
    label->SetPosition(15, 15);
    m_face->AddChild(label);
    m_strengLabel = label;
}

void EquipBtn::equipBtnCallBack(stage::Node* sender) {
    (void)sender;
    sys::ConsoleLog("EquipBtn::equipBtnCallBack");
    // The handler receives the cell itself, not the button that was pressed, so it can read the
    // quality and levels from its argument.
    m_handler.Run(this);
}
