// A reward's icon from (id, count): its picture, name, quality and "%s*%d" caption. The screens
// that list rewards (activities, the daily login award, the mail box) share it; each passes the
// currencies its own rows name, since each keeps its own id rule for them.
#pragma once

#include <string>
#include <vector>

namespace stage {
class Node;
}  // namespace stage

namespace rewardicon {

// A currency a reward row may name: its id in that row, picture and UI text of its name.
struct Currency {
    int id;
    const char* picture;
    int nameText;
};

struct Reward {
    bool found = false;
    std::string picture;
    std::string name;
    int quality = 0;
    std::string caption;  // "%s*%d" of the name and the count
};

// Currencies carry this quality.
constexpr int kCurrencyQuality = 5;

// A currency of `currencies` by id; else a common item's preview, else an equipment preview, else the
// rune template of the id (made once and kept by the object manager). Not found when none has it.
Reward Resolve(int id, int count, const std::vector<Currency>& currencies);

// The picture with its quality frame over it at `scale`, centred on one node; null when nothing was
// found or the picture cannot be made.
stage::Node* Draw(const Reward& reward, float scale);

}  // namespace rewardicon
