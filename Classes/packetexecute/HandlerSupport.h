// Small helpers the packet handlers share: the pool, the own player, events and tips.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "UtilTools.h"

namespace handlers {

// Made with its constructor when it does not exist yet; handlers never run Initial.
inline DataPool& Pool() {
    return *DataPool::GetSingleton();
}

inline ObjectManager* Objects() {
    return Pool().getObjectManager();
}

// The own player object; null before the role is known or on a pool that was not initialised.
inline ObjectSelf* Self() {
    ObjectManager* objects = Objects();
    return objects ? objects->getSelf() : nullptr;
}

inline void Push(int id, const std::vector<std::string>& args = {}) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id, args);
}

inline void Push(std::initializer_list<int> ids) {
    for (int id : ids) Push(id);
}

// A tip of a text already looked up (empty texts are pushed as well).
inline void TipText(const std::string& text) {
    Push(GAME_EVENT_TIP_UPDATA, {text});
}

// Language text `id` of the general table (kind 0) or of the UI table (kind 1); "" when missing.
inline std::string Text(int id, int kind) {
    const char* text = UtilTools::GET_TEXT_FROM_LANG(id, kind);
    return text ? std::string(text) : std::string();
}

// An event with one text argument, and a tip with the text as its only argument.
inline void PushText(int id, const std::string& text) {
    Push(id, {text});
}
inline void Tip(const std::string& text) {
    TipText(text);
}

// Kind 1 reads the UI text table, any other kind the general language table.
inline std::string UiText(int id) {
    return Text(id, 1);
}
inline std::string LangText(int id) {
    return Text(id, 0);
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

// The two arena-unlock flags the player detail keeps for the whole process: 1 while the unlock at the
// NewSystem levels is still to come.
struct ArenaUnlock {
    static inline int pendingArena = 1;
    static inline int pendingSecond = 1;
    static void Reset() {
        pendingArena = 1;
        pendingSecond = 1;
    }
};

}  // namespace handlers
