// Small helpers the model handlers share: the pool, the event push and the tips of table texts.
#pragma once

#include <string>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "UtilTools.h"

namespace handlers {

inline DataPool* Pool() {
    return Singleton<DataPool>::GetSingleton();
}

inline void Push(int id) {
    Singleton<EventSystem>::GetSingleton()->PushEvent(id);
}

inline void PushText(int id, const std::string& text) {
    Singleton<EventSystem>::GetSingleton()->PushEvent(id, {text});
}

// A tip with the text as its only argument.
inline void Tip(const std::string& text) {
    PushText(GAME_EVENT_TIP_UPDATA, text);
}

// Kind 1 reads the UI text table, any other kind the general language table.
inline std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}
inline std::string LangText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

inline void UiTip(int id) {
    Tip(UiText(id));
}
inline void LangTip(int id) {
    Tip(LangText(id));
}

// Patterns from the tables are filled into at most this many bytes.
constexpr std::size_t kTipTextMax = 1024;

inline std::string Bounded(std::string text) {
    if (text.size() > kTipTextMax) text.resize(kTipTextMax);
    return text;
}

}  // namespace handlers
