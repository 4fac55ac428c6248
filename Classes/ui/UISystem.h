// The screen registry: the 87 controllers, the show list, the input handler, the mutual-exclusion
// rules of "UIMutexTable.tab", and the rebuild of the screen that comes back on top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Singleton.h"

class UI;
struct tGameEventData;

namespace stage {
class Node;
}

class UISystem : public Singleton<UISystem> {
public:
    static constexpr int kControllerCount = 87;
    static constexpr int kMutexTable = 13;  // "UIMutexTable.tab"
    static constexpr int kMutexGroups = 10;

    UISystem();
    virtual ~UISystem();

    // Creates the controllers in their fixed order, each registered for its events.
    void Initial();
    void Tick(unsigned) {}
    // Unregisters and deletes every controller. Views still on stage afterwards no longer reach them.
    void Release();

    // The event trampoline: the user value is the controller.
    static void OnGameEvent(const tGameEventData* event, std::uint64_t userValue);

    void onUIShowHide(UI* ui, int show);
    // 1 when the screen may open (after hiding what its row says), 0 when it is refused.
    int CheckMutex(const UI* ui);
    // The topmost shown controller with the front flag, else the bottom-most shown one; null when
    // nothing is shown.
    UI* getCurrentHanlerUi() const;
    // Only the input handler (or anyone while nothing is shown) refreshes its view.
    bool isCanUpdate(const UI* ui) const;
    // A view left the scene: forget its controller and rebuild the new handler when it changed.
    void CleanShowList(const UI* ui);
    // A scene change: every shown controller forgets its view; the views go with the old scene.
    void clearShowLayout();
    // The main page is on top.
    bool isMain() const;

    void onFrontUI(UI* ui);
    UI* getWndControl(const std::string& name) const;
    void adjustLayerZ(stage::Node* node);

    // The controller that a view's user data names, when the registry holds it; null otherwise.
    UI* findController(const void* userData) const;
    const std::vector<std::unique_ptr<UI>>& getAllUI() const { return m_allUI; }
    const std::vector<UI*>& getShowList() const { return m_showList; }
    UI* getLastShown() const { return m_lastShown; }
    bool isSwitching() const { return m_switching; }

    // The layout name that marks the main page.
    static constexpr const char* kMainLayout = "MainPage";

private:
    friend class UI;

    // Whether the controller's view stands in a scene.
    bool isPlaced(const UI* ui) const;
    // Undoes a refused show: the view leaves, the controller leaves the show list, the handler is
    // recomputed and touches go back to the handler's view.
    void refuse(UI* ui);
    bool mutexRow(int group, int cells[kMutexGroups]) const;
    void removeFromShowList(const UI* ui);

    std::vector<std::unique_ptr<UI>> m_allUI;  // creation order
    std::vector<UI*> m_showList;               // not owned; the back is the top
    bool m_switching = false;                  // a shown screen is being rebuilt
    UI* m_currentHandler = nullptr;            // not owned; as last computed
    UI* m_lastShown = nullptr;                 // not owned; its view was added last
};
