// The tutorial overlay: building it from the step's Guide.tab row, its touches and its endings.
#include "guidelinesLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "DataPool.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "GuideData.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "UI.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/ClipNode.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/ShapeNode.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// Turns one table row into an overlay and handles its touches until the step ends. The factories
// meet in createLayer, which refuses a step without a row; initGuideLayer then stores the state,
// and initLayer builds the mask, the tap menu, the skip button, the portrait and the arrow in that
// order, because later parts take their z order from earlier ones. OnTouch passes touches on to
// the menu by hand. The hole and the skip button lead to guideMenuItemCallback and breakGuide,
// which share leave, and m_finished lets only the first ending through.
constexpr float kAngleStep = 0.06283186f;  // 2 pi / 100

GuideData* Guide() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getGuideData() : nullptr;
}

DBRecord StepRow(int step) {
    const GuideData* guide = Guide();
    return guide ? guide->getTableData(step) : DBRecord();
}

int OwnRole() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetHeroTableId() : -1;
}

// The controller of a view, when the view's user data names one that the registry knows.
UI* ControllerOf(stage::Object* target) {
    // The target may be any object, so the cast filters out those that are not nodes; leave then
    // has no controller to reset and carries on.
    const auto* node = dynamic_cast<stage::Node*>(target);
    const UISystem* registry = UISystem::GetSingletonPtr();
    return node && registry ? registry->findController(node->UserData()) : nullptr;
}

}  // namespace

guidelinesLayer* guidelinesLayer::createLayer(int step, CellHandler handler, stage::Node* sender,
                                              bool animateArrow) {
    if (step == -1 || !StepRow(step)) return nullptr;
    guidelinesLayer* layer = stage::Create<guidelinesLayer>();
    return layer->initGuideLayer(step, std::move(handler), sender, animateArrow) ? layer : nullptr;
}

guidelinesLayer* guidelinesLayer::createLayer(int step, stage::Object* target, bool animateArrow) {
    CellHandler handler;
    // The target matters even without a method to run: leave finds the controller through it to
    // clear the held step.
    handler.SetTarget(target);
    return createLayer(step, std::move(handler), nullptr, animateArrow);
}

guidelinesLayer* guidelinesLayer::hostedBy(const BaseView* view, const stage::Node* kept) {
    // The kept pointer is only compared, never read through: the result comes from the child found
    // by tag. With a null argument hosted stays null, so the result is null as well.
    stage::Node* hosted = view && kept ? view->ChildByTag(kHostTag) : nullptr;
    return hosted == kept ? dynamic_cast<guidelinesLayer*>(hosted) : nullptr;
}

guidelinesLayer* guidelinesLayer::hostOn(BaseView* view, int step, CellHandler handler, stage::Node* sender) {
    if (!view) return nullptr;
    // Removing the old overlay this way is not an ending: leave does not run, so the controller
    // keeps its step and the old handler is not called.
    view->RemoveChildByTag(kHostTag, true);
    if (step == -1) return nullptr;
    return addTo(view, step, std::move(handler), sender, false);
}

int guidelinesLayer::heldStep(const BaseView* view) {
    // The user data is cast without asking the registry, unlike in ControllerOf, so a view passed
    // here must carry either null or a UI pointer.
    const UI* controller = view ? static_cast<const UI*>(view->UserData()) : nullptr;
    return controller ? controller->getGuideStep() : -1;
}

guidelinesLayer* guidelinesLayer::addTo(BaseView* view, int step, CellHandler hole, stage::Node* sender,
                                        bool atView) {
    // The view replaces whatever target the handler came with, so that leave resets the controller
    // of the view that really hosts the overlay.
    hole.SetTarget(view);
    guidelinesLayer* layer = createLayer(step, std::move(hole), sender, true);
    if (!layer) return nullptr;
    if (atView) layer->SetPosition(view->Position().x, view->Position().y);
    view->AddChild(layer, kHostZ, kHostTag);
    return layer;
}

// Until initGuideLayer has run, the member defaults mark the overlay as finished with a touch
// counter of -1, so neither ending does anything.
guidelinesLayer::guidelinesLayer() {
    TrackAs("guidelinesLayer");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

bool guidelinesLayer::initGuideLayer(int step, CellHandler handler, stage::Node* sender, bool animateArrow) {
    m_stepId = step;
    m_handler = std::move(handler);
    m_sender = sender;
    m_animateArrow = animateArrow;
    m_unused = 0;
    // OnTouch raises the counter before comparing it, so starting from 1 the 65535th ended touch
    // reaches kTouchFallback.
    m_touchCounter = 1;
    m_finished = false;
    const DBRecord row = StepRow(step);
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // The row holds fractions of the window: 0.5 and 0.25 in a 960 by 640 window give (480, 160).
    // This must be set before initLayer, which places the mask, the hole button and the arrow by
    // it.
    m_holePosition = stage::Point{row.GetFloat(kColHoleX, 0.0f) * window.width,
                                  row.GetFloat(kColHoleY, 0.0f) * window.height};
    initLayer(static_cast<GUIDEDIRECTION>(row.GetInt(kColDirection, GUIDEDIRECTION_NONE)));
    return true;
}

void guidelinesLayer::initLayer(GUIDEDIRECTION direction) {
    GAME_LOG(1, "guid id = %d----------------start", m_stepId);
    m_scale = GlobalData::Scale();
    const DBRecord row = StepRow(m_stepId);
    if (row) {
        addMasked(row.GetFloat(kColSizeA, 0.0f), row.GetFloat(kColSizeB, 0.0f), m_holePosition,
                  row.GetInt(kColShape, 0));
    }

    m_holeMenu = MenuEx::create(kHoleMenuPriority);
    m_holeMenu->SetName("guideMenu");
    m_holeMenu->SetPosition(0.0f, 0.0f);
    if (m_mask)
        AddChild(m_holeMenu.Get(), m_mask->LocalZ() + 1);
    else
        AddChild(m_holeMenu.Get());

    // Only -1 means a step without a hole. A direction outside the enum still gets a button here,
    // and its arrow falls to the default case of glDirection.
    if (direction == GUIDEDIRECTION_NONE) {
        m_noHole = true;
    } else {
        // The tap area is this button's box, not the drawn hole.
        stage::MenuButton* hole = stage::MenuButton::CreateFromFrames("m_guide_mask.png", "m_guide_mask.png");
        if (!hole) {
            GAME_LOG(0, "guide hole picture m_guide_mask.png is missing");
            hole = stage::MenuButton::Create(stage::Node::Create());
        }
        hole->SetName("guideHole");
        hole->SetHandler([this](stage::Node* sender) { guideMenuItemCallback(sender); });
        hole->SetPosition(m_holePosition);
        hole->SetScale(m_scale);
        m_holeMenu->AddChild(hole);
    }

    if (row.GetInt(kColSkip, 0) == 1) addSkipButton();
    // A portrait text of -1 leaves out the hint box and its text too, not just the picture.
    if (std::string(row.GetText(kColPortrait, "-1")) != "-1") addPortraitAndHint(row);
    if (direction != GUIDEDIRECTION_NONE) glDirection(direction);
    GAME_LOG(1, "guid id = %d----------------end", m_stepId);
}

void guidelinesLayer::addMasked(float a, float b, stage::Point hole, int shape) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    if (m_mask) {
        m_mask->RemoveFromParent(true);
        m_mask.Reset();
    }
    stage::Node* stencil = stage::Node::Create();
    m_mask = stage::ClipNode::Create(stencil);
    m_mask->SetName("guideMask");
    // Inverted clipping draws the dark layer everywhere except inside the stencil, so the shape
    // added to the stencil below becomes the hole.
    m_mask->SetInverted(true);
    m_mask->SetAlphaThreshold(1.0f);
    AddChild(m_mask.Get(), kMaskZ);
    m_darkLayer = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 128}, window.width, window.height);
    m_mask->AddChild(m_darkLayer.Get());

    std::vector<stage::Point> outline;
    if (shape == 1) {
        // The ellipse is not scaled: its radii are fractions of the window.
        outline.reserve(kEllipsePoints);
        // The points start on the right and go round once: index 0 is at (b * height, 0), index 25
        // at (0, a * width), and index 99 stops one step short of the start, so no point is
        // repeated.
        for (int i = 0; i < kEllipsePoints; ++i) {
            const float angle = static_cast<float>(i) * kAngleStep;
            outline.push_back(
                stage::Point{b * window.height * std::cos(angle), a * window.width * std::sin(angle)});
        }
        addRing(hole);
    } else {
        // Here the row gives full sides, hence the half: a = 0.2 in a 960 wide window at scale 1
        // gives 96, a hole 192 wide. The corners lie around the origin because the shape node
        // itself is moved to the hole.
        const float halfW = a * window.width * m_scale * 0.5f;
        const float halfH = b * window.height * m_scale * 0.5f;
        outline = {{-halfW, -halfH}, {-halfW, halfH}, {halfW, halfH}, {halfW, -halfH}};
    }
    stage::ShapeNode* shapeNode = stage::ShapeNode::Create();
    shapeNode->SetName("guideHoleShape");
    const stage::Color4 white{255, 255, 255, 255};
    shapeNode->DrawPolygon(outline, white, 1.0f, white);
    shapeNode->SetPosition(hole);
    stencil->AddChild(shapeNode);
}

void guidelinesLayer::addRing(stage::Point hole) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Sprite* ring = loader->CreateSprite("ZV_guide_kuang1.png");
    if (!ring) {
        GAME_LOG(0, "guide ring picture ZV_guide_kuang1.png is missing");
        return;
    }
    ring->SetName("guideRing");
    ring->SetPosition(hole);
    AddChild(ring, kRingZ);
    // Each frame is a whole picture, cut to the ring's own size.
    std::vector<stage::SpriteFrame*> frames;
    for (int i = 1; i <= 2; ++i) {
        const std::string name = "ZV_guide_kuang" + std::to_string(i) + ".png";
        // A picture that does not load is left out, and the animation is made from the frames that
        // remain.
        if (stage::Texture* texture = loader->getTexture2D(name.c_str()))
            frames.push_back(
                stage::SpriteFrame::Create(texture, stage::Rect{stage::Point{}, ring->ContentSize()}, name));
    }
    if (stage::Animation* animation = stage::Animation::Create(frames, 0.5f))
        ring->RunAction(stage::act::Forever(stage::act::Animate(animation)));
}

void guidelinesLayer::addSkipButton() {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const char* normal = "ZV_Public_Btn_Com_Yellow.png";
    const char* selected = "ZV_Public_Btn_Com_Yellow_Sel.png";
    const stage::FrameCache& frames = stage::Stage::Shared().SpriteFrames();
    // Both pictures must be in the frame cache to be taken from it; if either is absent, both are
    // loaded as files.
    stage::MenuButton* skip = frames.Find(normal) && frames.Find(selected)
                                  ? stage::MenuButton::CreateFromFrames(normal, selected)
                                  : stage::MenuButton::CreateFromFiles(normal, selected);
    if (!skip) {
        GAME_LOG(0, "guide skip picture %s is missing", normal);
        return;
    }
    skip->SetName("guideSkip");
    skip->SetHandler([this](stage::Node* sender) { breakGuide(sender); });
    const stage::Size size = skip->ContentSize();
    // One unscaled button size in from the top right corner: a 150 by 60 button in a 960 by 640
    // window goes to (810, 580).
    skip->SetPosition(window.width - size.width, window.height - size.height);
    skip->SetScale(m_scale);
    m_holeMenu->AddChild(skip);
    stage::TextLabel* label =
        stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(kSkipText, 1), "Microsoft YaHei", 22.0f);
    label->SetName("guideSkipLabel");
    label->SetAnchor(stage::Point{0.5f, 0.5f});
    // The label is a child of the overlay, not of the button. It can use the button's position
    // unchanged because the menu between them sits at (0, 0).
    label->SetPosition(skip->Position());
    AddChild(label, m_holeMenu->LocalZ() + 1);
}

void guidelinesLayer::addPortraitAndHint(const DBRecord& row) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const int maskZ = m_mask ? m_mask->LocalZ() : 0;
    std::string portraitName;
    float fx = 0.0f;
    float fy = 0.0f;
    // Kind 2 takes the picture named in the row. Kind 1 chooses by the player's role and ignores
    // that name, which then only has to differ from -1 for this method to be called.
    switch (row.GetInt(kColPortraitKind, 0)) {
        case 2:
            portraitName = row.GetText(kColPortrait, "");
            fx = 0.73f;
            fy = 0.3f;
            break;
        case 1: {
            const int role = OwnRole();
            // The default for roles not listed below, and for a missing player, where OwnRole
            // gives -1.
            portraitName = "zhp_magenashou.png";
            fy = 0.42f;
            if (role == 50060) {
                portraitName = "zhp_aomijiashou.png";
                fy = 0.48f;
            } else if (role == 50070) {
                portraitName = "zhp_qishilingzhushou.png";
                fy = 0.5f;
            }
            fx = m_stepId == 92 ? 0.23f : 0.26f;
            break;
        }
        default:
            break;
    }

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Sprite* portrait = loader->CreateSprite(portraitName.c_str());
    if (portrait) {
        portrait->SetName("guidePortrait");
        portrait->SetAnchor(stage::Point{0.5f, 0.0f});
        portrait->SetPosition(fx * window.width, fy * window.height);
        portrait->SetScale(m_scale);
        AddChild(portrait, maskZ + 1);
    } else {
        GAME_LOG(0, "humanSprite");
    }

    // With the mask at 100 the portrait is at 101 and the box and hint at 102, or at 101 without a
    // portrait. Box and hint share a z order, so the hint has to be added after the box.
    auto addAbove = [&](stage::Node* node) {
        if (portrait)
            AddChild(node, portrait->LocalZ() + 1);
        else if (m_mask)
            AddChild(node, maskZ + 1);
        else
            AddChild(node);
    };
    const stage::Size boxSize{0.9f * window.width, window.height / 7.0f};
    const stage::Point boxAt{0.5f * window.width, 0.3f * window.height};
    if (stage::NineSlice* box = loader->CreatScale9Sprite("ZV_Dialog_Bg.png")) {
        box->SetName("guideHintBox");
        box->SetPreferredSize(boxSize);
        box->SetAnchor(stage::Point{0.5f, 1.0f});
        box->SetPosition(boxAt);
        addAbove(box);
    }
    stage::TextLabel* hint = stage::TextLabel::Create(
        row.GetText(kColHint, ""), "Microsoft YaHei", 24.0f,
        stage::Size{0.9f * boxSize.width, 0.9f * boxSize.height}, stage::HAlign::Left, stage::VAlign::Top);
    hint->SetName("guideHint");
    hint->SetAnchor(stage::Point{0.5f, 1.0f});
    // In a 960 by 700 window the box is 864 by 100 with its top at 210. The hint starts a tenth
    // lower, at 200, and is 90 high, so both end at 110.
    hint->SetPosition(boxAt.x, boxAt.y - 0.1f * boxSize.height);
    addAbove(hint);
}

void guidelinesLayer::glDirection(int direction) {
    stage::Sprite* arrow = LoadPvrCczImage::GetSingleton()->CreateSprite("ZV_guide_direction.png");
    if (!arrow) {
        GAME_LOG(0, "guide arrow picture ZV_guide_direction.png is missing");
        return;
    }
    arrow->SetName("guideArrow");
    const float w = arrow->ContentSize().width * m_scale;
    const float h = arrow->ContentSize().height * m_scale;
    const stage::Point hole = m_holePosition;
    stage::Point a;
    stage::Point b;
    float rotation = 0.0f;
    // Point a is the far end of the bounce and b the near one, both measured from the hole's
    // centre, not its edge. For an arrow 100 wide and 80 high after scaling, the sideways cases
    // move between 120 and 100 away, the vertical ones between 80 and 68.
    switch (direction) {
        case GUIDEDIRECTION_LEFT:
            rotation = 90.0f;
            a = hole + stage::Point{-1.2f * w, -0.005f * h};
            b = hole + stage::Point{-w, -0.005f * h};
            break;
        case GUIDEDIRECTION_ABOVE:
            rotation = 180.0f;
            a = hole + stage::Point{0.0f, h};
            b = hole + stage::Point{0.0f, 0.85f * h};
            break;
        case GUIDEDIRECTION_RIGHT:
            rotation = -90.0f;
            a = hole + stage::Point{1.2f * w, -0.005f * h};
            b = hole + stage::Point{w, -0.005f * h};
            break;
        case GUIDEDIRECTION_BELOW:
            a = hole + stage::Point{0.0f, -h};
            b = hole + stage::Point{0.0f, -0.85f * h};
            break;
        default:
            break;  // both points at the origin, not rotated
    }
    arrow->SetRotation(rotation);
    arrow->SetScale(m_scale);
    AddChild(arrow, m_mask ? m_mask->LocalZ() + 10 : 10);
    if (m_animateArrow) {
        arrow->SetPosition(a);
        arrow->RunAction(stage::act::Forever(
            stage::act::Sequence({stage::act::MoveTo(kArrowLeg, b), stage::act::MoveTo(kArrowLeg, a)})));
    } else {
        // A still arrow rests at the near end.
        arrow->SetPosition(b);
    }
}

// Callers must hold a counted reference, since removal from the parent may drop the last other one
// while their own code still has members to read. The counter of -1 also stops the fallback count
// in OnTouch.
void guidelinesLayer::leave() {
    if (UI* controller = ControllerOf(m_handler.Target())) controller->setGuideStep(-1);
    m_touchCounter = -1;
    m_finished = true;
    StopAllActions();
    RemoveFromParent(true);
}

void guidelinesLayer::guideMenuItemCallback(stage::Node*) {
    if (m_finished) return;  // a step ends once, however many ways lead there in one touch
    stage::Ptr<guidelinesLayer> keep(this);
    // The overlay is gone before the screen's handler runs: a handler that rebuilds its view must
    // not find the finished step still held by the controller, nor this overlay still attached.
    leave();
    // The handler receives the sender stored at creation, not the button that was tapped.
    m_handler.Run(m_sender);
    if (GuideData* guide = Guide()) guide->HandleTip(-1);
}

void guidelinesLayer::breakGuide(stage::Node*) {
    if (m_finished) return;
    stage::Ptr<guidelinesLayer> keep(this);
    leave();
    if (GuideData* guide = Guide()) guide->breakGuideLayer();
}

bool guidelinesLayer::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    // The menu or an ending called below may remove the overlay, and members are still read after
    // those calls.
    stage::Ptr<guidelinesLayer> keep(this);
    switch (touch.phase) {
        case TouchPhase::Began:
            // Remembers whether the menu claimed the touch; the later phases are passed to it only
            // in that case.
            m_menuOwnsTouch = m_holeMenu && m_holeMenu->OnTouch(touch);
            return true;  // every touch: nothing beneath the overlay is touched
        case TouchPhase::Moved:
            if (m_menuOwnsTouch && m_holeMenu) m_holeMenu->OnTouch(touch);
            return true;
        case TouchPhase::Ended:
            // The last counted touch ends the step without reaching the menu. After leave the
            // counter is negative, so counting does not resume.
            if (m_touchCounter > 0 && ++m_touchCounter >= kTouchFallback) {
                guideMenuItemCallback(nullptr);
                return true;
            }
            if (m_menuOwnsTouch && m_holeMenu) {
                m_menuOwnsTouch = false;
                m_holeMenu->OnTouch(touch);  // fires the hole or the skip button under the finger
            }
            // On a step without a hole, a tap on the skip button gets here too; breakGuide has
            // then already finished the step, so the callback returns at once and no handler runs.
            if (m_noHole) {
                m_noHole = false;
                guideMenuItemCallback(nullptr);
            }
            return true;
        case TouchPhase::Cancelled:
            if (m_menuOwnsTouch && m_holeMenu) {
                m_menuOwnsTouch = false;
                m_holeMenu->OnTouch(touch);
            }
            // A cancelled touch ends a step without a hole just as a lifted one does, but it does
            // not count towards the fallback.
            if (m_noHole) {
                m_noHole = false;
                guideMenuItemCallback(nullptr);
            }
            return true;
    }
    return true;
}
