// The message box: building it, its touch handling and its two buttons.
#include "ModalDialogView.h"

#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "UtilTools.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// The size of the empty node that stands in for a missing button picture.
constexpr stage::Size kButtonFallback{160.0f, 60.0f};

const char* UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

}  // namespace

// Passes customTexts as false, so the two empty strings are not shown and the buttons take their
// stock texts.
ModalDialogView* ModalDialogView::createDialog(const std::string& content, const std::string& title,
                                               ModalDialogDelegate* delegate, DialogModel model,
                                               bool noButtons) {
    return createDialog(content, title, delegate, std::string(), std::string(), false, model, noButtons);
}

// The fields must be filled before initDialog(), which reads the texts and the model while it
// builds. The caller still has to add the box to the scene.
ModalDialogView* ModalDialogView::createDialog(const std::string& content, const std::string& title,
                                               ModalDialogDelegate* delegate, const std::string& confirmText,
                                               const std::string& cancelText, bool customTexts,
                                               DialogModel model, bool noButtons) {
    ModalDialogView* dialog = stage::Create<ModalDialogView>();
    dialog->m_content = content;
    dialog->m_title = title;
    dialog->m_delegate = delegate;
    dialog->m_model = model;
    dialog->m_confirmText = confirmText;
    dialog->m_cancelText = cancelText;
    dialog->m_userValue = 0;
    return dialog->initDialog(noButtons, customTexts) ? dialog : nullptr;
}

ModalDialogView::ModalDialogView() {
    TrackAs("ModalDialogView");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// `size` counts only for a stretched picture; a plain one keeps its own. Null means the picture is
// missing and was logged, so callers that go on to change the node test for it first.
stage::Node* ModalDialogView::addPicture(const char* file, const char* piece, bool stretched, stage::Point at,
                                         stage::Size size, int z) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Node* picture = nullptr;
    if (stretched) {
        if (stage::NineSlice* nine = loader->CreatScale9Sprite(file)) {
            nine->SetPreferredSize(size);
            picture = nine;
        }
    } else {
        picture = loader->CreateSprite(file);
    }
    if (!picture) {
        GAME_LOG(0, "%s is missing (%s)", piece, file);
        return nullptr;
    }
    picture->SetAnchor(stage::Point{0.5f, 0.5f});
    picture->SetPosition(at);
    AddChild(picture, z);
    return picture;
}

// Callers chain SetName() onto the result without a test, so this must not start returning null.
stage::Node* ModalDialogView::addLabel(const std::string& text, float fontSize, stage::Point at, int z) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, fontSize);
    label->SetAnchor(stage::Point{0.5f, 0.5f});
    label->SetPosition(at);
    AddChild(label, z);
    return label;
}

// The button comes back without a parent: the caller has to add it to a menu before it can be seen
// or pressed.
stage::MenuButton* ModalDialogView::makeButton(const char* normal, const char* selected, stage::Size fallback,
                                               void (ModalDialogView::*handler)(stage::Node*)) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    stage::Node* normalImage = loader->CreateSprite(normal);
    if (!normalImage) {
        GAME_LOG(0, "button picture %s is missing", normal);
        normalImage = stage::Node::Create();
        normalImage->SetContentSize(fallback);
    }
    stage::Node* selectedImage = loader->CreateSprite(selected);
    if (!selectedImage) GAME_LOG(0, "button picture %s is missing", selected);
    stage::MenuButton* button = stage::MenuButton::Create(normalImage, selectedImage);
    // Holds a plain `this`: the button ends up in a menu that is a child of the dialog, and a
    // counted pointer here would make the two keep each other alive.
    button->SetHandler([this, handler](stage::Node* sender) { (this->*handler)(sender); });
    return button;
}

bool ModalDialogView::initDialog(bool noButtons, bool customTexts) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width;
    const float h = window.height;

    // The geometry comes from the numbers, so a missing picture moves nothing else.
    const stage::Point panelAt{0.5f * w, 0.5f * h};
    const stage::Size panel{0.9f * w, 0.35f * h};
    addPicture("ZV_Dialog_Bg.png", "pSpriteBg", true, panelAt, panel, 0);

    const stage::Point titleAt{panelAt.x, panelAt.y + panel.height / 2.0f};
    if (stage::Node* plate = addPicture("ZV_Public_Pop_Tit.png", "titleBg", false, titleAt, stage::Size{}, 1))
        plate->SetScale(1.5f);
    addLabel(m_title, kFontSize, titleAt, 2)->SetName("title");

    const stage::Point plateAt{0.5f * w, panelAt.y + 0.1f * panel.height};
    const stage::Size plate{0.9f * panel.width, 0.6f * panel.height};
    addPicture("ZV_Heroinfo_WordBg.png", "pConnetBg", true, plateAt, plate, 1);
    stage::TextLabel* content = stage::TextLabel::Create(m_content, kFont, kFontSize,
                                                         stage::Size{0.9f * plate.width, 0.9f * plate.height},
                                                         stage::HAlign::Left, stage::VAlign::Top);
    content->SetName("content");
    content->SetAnchor(stage::Point{0.5f, 0.5f});
    content->SetPosition(plateAt);
    AddChild(content, 2);

    // Without buttons m_buttonMenu stays null and offerTouch() finds no taker. The box still
    // claims the touches, so whoever opened it has to close it.
    if (noButtons) return true;
    MenuEx* menu = MenuEx::create(kMenuPriority);
    menu->setTouchPriority(menu->getTouchPriority() + 1);
    menu->SetPosition(0.0f, 0.0f);
    m_buttonMenu = menu;
    AddChild(menu, 3);

    // At 640 x 960 the panel is 336 high, the plate 201.6 high around y = 513.6. The buttons then
    // sit at 513.6 - 141.12 = 372.48, or at 352.32 in the low model.
    const float y0 = plateAt.y;
    const float hp = plate.height;
    // The label is a child of the dialog, not of the button, and lies one layer above the menu.
    // Moving a button later therefore does not move its text.
    auto place = [&](stage::MenuButton* button, stage::Point at, const std::string& text, const char* name) {
        button->SetPosition(at);
        button->SetName(name);
        menu->AddChild(button);
        addLabel(text, kFontSize, at, 4)->SetName(std::string(name) + "Label");
    };
    const char* normal = "ZV_Public_Btn_Common.png";
    const char* pressed = "ZV_Public_Btn_Common_Sel.png";
    switch (m_model) {
        case DIALOG_MODEL_CONFIRM_CANCEL:
            place(makeButton(normal, pressed, kButtonFallback, &ModalDialogView::comfireMenuItemCallback),
                  stage::Point{0.25f * w, y0 - 0.7f * hp}, customTexts ? m_confirmText : UiText(13102),
                  "confirm");
            place(makeButton(normal, pressed, kButtonFallback, &ModalDialogView::cancelMenuItemCallback),
                  stage::Point{0.75f * w, y0 - 0.7f * hp}, customTexts ? m_cancelText : UiText(13107),
                  "cancel");
            break;
        // The custom texts count only in the two-button model; both one-button models show the
        // stock confirm text.
        case DIALOG_MODEL_CONFIRM:
            place(makeButton(normal, pressed, kButtonFallback, &ModalDialogView::comfireMenuItemCallback),
                  stage::Point{0.5f * w, y0 - 0.7f * hp}, UiText(13102), "confirm");
            break;
        case DIALOG_MODEL_CONFIRM_LOW:
            place(makeButton(normal, pressed, kButtonFallback, &ModalDialogView::comfireMenuItemCallback),
                  stage::Point{0.5f * w, y0 - 0.8f * hp}, UiText(13102), "confirm");
            break;
        default:
            break;
    }
    return true;
}

void ModalDialogView::closeDialogView() {
    RemoveFromParent(true);
}

void ModalDialogView::playClick() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

// Of the models, only DIALOG_MODEL_CONFIRM closes itself here; in the others a delegate has to
// call closeDialogView() on confirm. The tag is looked at only when there is no delegate.
void ModalDialogView::comfireMenuItemCallback(stage::Node*) {
    stage::Ptr<ModalDialogView> keep(this);  // the delegate may close the dialog
    playClick();
    if (m_delegate) {
        m_delegate->dialogDidClick(0, this);
    } else if (Tag() == kActionPointTag) {
        SendLogicPacket::BuyActionPoint();
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_MODAL_DIALOG_CLOSE);
        // Skips the closing below, so in this case it is left to whoever takes the close event,
        // whatever the model.
        return;
    }
    if (m_model == DIALOG_MODEL_CONFIRM) closeDialogView();
}

// Closes in every model. The delegate is told first, while the dialog is still whole, and `keep`
// holds the object alive for the close that follows even if the delegate has already removed it.
void ModalDialogView::cancelMenuItemCallback(stage::Node*) {
    stage::Ptr<ModalDialogView> keep(this);
    playClick();
    if (m_delegate) m_delegate->dialogDidClick(1, this);
    closeDialogView();
}

// Offers the start of a touch to the button menu and names the menu that took it; null when none
// did. A subclass with further menus overrides this and falls back to it.
stage::Menu* ModalDialogView::offerTouch(const stage::TouchEvent& touch) {
    if (m_buttonMenu && m_buttonMenu->OnTouch(touch)) return m_buttonMenu.Get();
    return nullptr;
}

// The start of a touch decides who gets the whole gesture: later phases go to the menu stored
// then, without asking offerTouch() again. A gesture that began beside the buttons is swallowed to
// its end, even if it slides onto one.
bool ModalDialogView::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    if (touch.phase == TouchPhase::Began) {
        m_touchMenu = offerTouch(touch);
        m_menuClaimed = static_cast<bool>(m_touchMenu);
        return true;  // claimed in every case: nothing beneath is touched
    }
    if (!m_menuClaimed) return true;
    // The local pointer keeps the menu alive during the call below, where a button's handler may
    // close the dialog. The members are cleared before that call, as the dialog may be gone when
    // it returns; nothing after it touches them.
    stage::Ptr<stage::Menu> menu = m_touchMenu;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        m_menuClaimed = false;
        m_touchMenu.Reset();
    }
    if (menu) menu->OnTouch(touch);
    return true;
}
