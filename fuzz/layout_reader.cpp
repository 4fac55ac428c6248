// Layout files over arbitrary bytes (layouts can come with downloaded resources), read from files as
// a screen reads them: sub-layouts nested, self-including or missing, and the named nodes and button
// selectors bound through each file's root. No crash, no hang, a tree only for a file that starts
// with its root and within the node limit, and every node a view took still lives in that view's
// tree, bound before the view heard that its file was loaded.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Object.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// Input: up to kFiles layout files separated by zero bytes, "L0.lay" first; the read starts at
// "L0.ccbi", and "sub file=L1.ccbi" and so on nest the others (a file may name any, itself included).
constexpr int kFiles = 4;

std::string g_folder;

std::string FileName(int i) {
    return "L" + std::to_string(i) + ".lay";
}

void RemoveFolder() {
    for (int i = 0; i < kFiles; ++i) std::remove((g_folder + "/" + FileName(i)).c_str());
    ::rmdir(g_folder.c_str());
}

// A screen's view: takes members whose names start with 'm' and selectors that start with "on".
class View : public stage::Layer, public stage::LayoutBinder {
public:
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override {
        if (loaded) std::abort();  // its file was complete already
        if (selector.rfind("on", 0) != 0) return {};
        return [](stage::Node*) {};
    }
    bool BindMember(const std::string& name, stage::Node* node) override {
        if (loaded || !node) std::abort();
        if (name.empty() || name[0] != 'm') return false;
        members.push_back(node);  // held as a screen holds its members: not retained
        return true;
    }
    void LayoutLoaded() override { ++loaded; }

    std::vector<stage::Node*> members;
    int loaded = 0;
};

bool SetUp() {
    sys::SetConsoleEcho(false);
    std::string pattern =
        (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : "/tmp") + "/fuzz-layout-XXXXXX";
    if (!::mkdtemp(pattern.data())) return false;
    g_folder = pattern;
    std::atexit(RemoveFolder);
    sys::FileUtils::Shared().SetSearchPaths({g_folder + "/"});
    stage::Stage& stage = stage::Stage::Shared();
    stage.SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
    // The pictures the seeds name, so that sprites, nines and buttons get made.
    stage.Assets().AddImage("ui.png", stage::Size{256, 256});
    stage.Assets().AddImage("add.png", stage::Size{40, 40});
    stage.Assets().AddSheet("ui.plist", {{"icon.png", stage::Rect{{0, 0}, {64, 64}}},
                                         {"tab.png", stage::Rect{{64, 0}, {120, 50}}},
                                         {"tab_sel.png", stage::Rect{{64, 50}, {120, 50}}}});
    stage.SpriteFrames().AddSheet("ui.plist", "ui.png");
    // The stage and its pictures go before the statics they were made after (the live counts).
    std::atexit([] { stage::Stage::ResetShared(); });
    return true;
}

void Collect(stage::Node& node, std::set<const stage::Node*>& nodes) {
    nodes.insert(&node);
    for (const auto& child : node.Children()) Collect(*child, nodes);
}

bool Within(const stage::Node* node, const stage::Node* ancestor) {
    for (const stage::Node* up = node->Parent(); up; up = up->Parent()) {
        if (up == ancestor) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    if (!ready) std::abort();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> files;
    for (std::size_t start = 0; static_cast<int>(files.size()) < kFiles;) {
        const std::size_t zero = input.find('\0', start);
        files.push_back(input.substr(start, zero == std::string::npos ? std::string::npos : zero - start));
        if (zero == std::string::npos) break;
        start = zero + 1;
    }
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = g_folder + "/" + FileName(i);
        std::remove(path.c_str());
        if (i >= static_cast<int>(files.size())) continue;  // a sub-layout naming it finds no file
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::abort();
        const bool written = std::fwrite(files[i].data(), 1, files[i].size(), f) == files[i].size();
        if (std::fclose(f) != 0 || !written) std::abort();
    }
    sys::FileUtils::Shared().PurgeCache();

    stage::LayoutReader reader;
    reader.Register("View", [] { return stage::Create<View>(); });
    reader.Register("Plain", [] { return stage::Layer::Create(); });
    reader.Register("Nothing", []() -> stage::Node* { return nullptr; });
    if (stage::Node* root = reader.Read("L0.ccbi")) {
        if (files[0].find("root") == std::string::npos) std::abort();
        std::set<const stage::Node*> nodes;
        Collect(*root, nodes);
        if (nodes.size() > stage::LayoutReader::kMaxNodes) std::abort();
        for (const stage::Node* node : nodes) {
            const auto* view = dynamic_cast<const View*>(node);
            if (!view) continue;
            if (view->loaded > 1 || (!view->members.empty() && view->loaded != 1)) std::abort();
            for (const stage::Node* member : view->members) {
                // Compared, never followed, until known to be in the tree.
                if (!nodes.count(member) || !Within(member, view)) std::abort();
            }
        }
        if (const auto* view = dynamic_cast<const View*>(root); view && view->loaded != 1) std::abort();
    }
    stage::ReleasePool::Shared().Drain();
    return 0;
}
