// The guild-name box.
#include "guild/GuildNameBox.h"

#include "LoadPvrCczImage.h"
#include "guild/GuildRules.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"

namespace guildui {

namespace {

// Builds one preset text input for a guild name and returns it without adding it to a view. The
// place sprite is only read, for its size, scale and position, and the listener is handed to the
// box unchanged.
constexpr const char* kFont = "Microsoft YaHei";
constexpr const char* kInputBackground = "n_op_0.png";
constexpr float kFontSize = 22.0f;
constexpr stage::Color3 kWhite{255, 255, 255};

}  // namespace

stage::TextInput* CreateNameBox(const stage::Sprite& place, const std::string& placeholder,
                                stage::Color3 placeholderColour, stage::TextInputListener* listener) {
    const stage::Size size = place.ContentSize();
    // The content size is multiplied by the sprite's scale on each axis: a 100 by 20 sprite scaled
    // by 2 and 1.5 gives a 200 by 30 box.
    stage::TextInput* box =
        stage::TextInput::Create(stage::Size{size.width * place.ScaleX(), size.height * place.ScaleY()},
                                 LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kInputBackground));
    box->SetPosition(place.Position());
    box->SetPlaceholder(placeholder);
    box->SetPlaceholderColor(placeholderColour);
    box->SetPlaceholderFont(kFont, kFontSize);
    box->SetFont(kFont, kFontSize);
    box->SetFontColor(kWhite);
    box->SetMaxLength(guildrules::kNameInputLength);
    box->SetReturnKey(stage::ReturnKey::Send);
    box->SetInputFlag(stage::InputFlag::CapitalSentences);
    box->SetListener(listener);
    return box;
}

}  // namespace guildui
