// The scene-graph node: tree, z order, identity, look, transform, lifecycle, actions and timers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Object.h"
#include "Scheduler.h"

namespace stage {

class Action;
struct TouchEvent;

// Lifecycle, written down once. A subtree that joins a running tree (AddChild to a running
// parent, a scene taking the stage, the notification node being set) goes through two passes,
// each parent before its children, children in draw order:
//   1. enter:          the node becomes running, its paused actions and timers resume, then
//                      OnEnter() runs, then its children enter;
//   2. enter finished: OnEnterFinished(), then the children's.
// A subtree that leaves (RemoveChild, a scene replaced, the stage reset) goes through:
//   3. exit start:     OnExitStart(), then the children's;
//   4. exit:           the node stops running, its actions and timers pause, OnExit() runs,
//                      then its children exit;
//   5. cleanup (when asked, the default): every action and timer of the subtree is removed;
//   6. release:        the parent's reference goes to the release pool, so the node is deleted
//                      at the end of the frame unless someone retained it.
// Callbacks may change the tree: each pass walks a snapshot of the children and skips those that
// left in the meantime or already took the step. A child added to a node that is entered
// (pass 1 or later, not leaving) takes passes 1 and 2 at once, before the add returns; a child
// added to a node that is not running waits until that node enters. Actions run and timers
// scheduled while a node is not running wait until it enters.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    // A new node owned by the release pool.
    static Node* Create();
    Node();

    // --- Tree -------------------------------------------------------------------------------
    // Adds and retains `child`. Refused (false, console line) for null, for a child that has a
    // parent, for this node or one of its ancestors, and for children this kind of node does not
    // take. The one-argument form keeps the child's own z and tag.
    bool AddChild(Node* child);
    bool AddChild(Node* child, int z);
    bool AddChild(Node* child, int z, int tag);
    // Takes `child` out (lifecycle steps 3 to 6). A node that is not a child is ignored.
    void RemoveChild(Node* child, bool cleanup = true);
    void RemoveFromParent(bool cleanup = true);
    void RemoveChildByTag(int tag, bool cleanup = true);
    void RemoveAllChildren(bool cleanup = true);

    Node* Parent() const { return m_parent; }
    // Children in draw order: local z ascending, equal z in the order they arrived.
    const std::vector<Ptr<Node>>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    Node* ChildByTag(int tag) const;
    Node* ChildByName(const std::string& name) const;
    // First descendant (depth first, draw order) with that name or tag; null when none.
    Node* FindByName(const std::string& name) const;
    Node* FindByTag(int tag) const;

    int LocalZ() const { return m_localZ; }
    // Moves the node behind every sibling of the same z (it counts as arriving now).
    void SetLocalZ(int z);
    void ReorderChild(Node* child, int z);

    // The subtree as indented lines: class, name, tag, z, position, size, hidden mark, details.
    std::string Dump() const;

    // --- Identity ---------------------------------------------------------------------------
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // Not owned; whoever stores it keeps it alive.
    void* UserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }

    // --- Look -------------------------------------------------------------------------------
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // True when the node is visible and, unless `stop` or the node has no parent, its parent's
    // isVisibleTransfer(false) is true: the node and all its ancestors are visible.
    virtual bool isVisibleTransfer(bool stop) const;
    // True when `node` is this node's parent or a farther ancestor.
    virtual bool isChildTransfer(const Node* node) const;

    Color3 Color() const { return m_color; }
    void SetColor(Color3 color) { m_color = color; }
    std::uint8_t Opacity() const { return m_opacity; }
    void SetOpacity(std::uint8_t opacity) { m_opacity = opacity; }

    // --- Geometry (y up, rotation in degrees clockwise) --------------------------------------
    Point Position() const { return m_position; }
    void SetPosition(Point position) { m_position = position; }
    void SetPosition(float x, float y) { m_position = Point{x, y}; }
    // Fraction of the content size that sits on the position; (0, 0) is the lower left corner.
    Point Anchor() const { return m_anchor; }
    void SetAnchor(Point anchor) { m_anchor = anchor; }
    Size ContentSize() const { return m_contentSize; }
    void SetContentSize(Size size) { m_contentSize = size; }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void SetScale(float scale) { m_scaleX = m_scaleY = scale; }
    void SetScale(float scaleX, float scaleY) { m_scaleX = scaleX, m_scaleY = scaleY; }
    void SetScaleX(float scale) { m_scaleX = scale; }
    void SetScaleY(float scale) { m_scaleY = scale; }
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }

    Affine NodeToParent() const;
    // Up to the root of the tree (the scene, for a node on stage).
    Affine NodeToWorld() const;
    // World points map to NaN when some transform on the way collapses (scale 0).
    Point ToNodeSpace(Point world) const;
    Point ToWorldSpace(Point local) const;
    // The same, measured from the anchor point instead of the lower left corner.
    Point ToNodeSpaceAR(Point world) const;
    Point ToWorldSpaceAR(Point local) const;
    // The content rectangle in the parent's space.
    Rect BoundingBox() const;
    // Whether a world point lies on the content rectangle (edges included).
    bool ContainsWorldPoint(Point world) const;

    // --- Touches ----------------------------------------------------------------------------
    // Called by the touch router while the node is registered there (see TouchRouter). For a
    // Began, true claims the touch; the answer to other phases is not used. Public, so an overlay
    // can hand a touch on to a menu it holds. The base takes nothing.
    virtual bool OnTouch(const TouchEvent& touch);

    // --- Lifecycle --------------------------------------------------------------------------
    bool IsRunning() const { return m_phase != Phase::Off; }
    // Removes every action and timer of the subtree (lifecycle step 5).
    void Cleanup();

    // --- Actions ----------------------------------------------------------------------------
    // Starts `action` on this node (start values are taken now); it advances once the node runs.
    // Refused (null) for null or for an action that already runs somewhere.
    Action* RunAction(Action* action);
    void StopAction(Action* action);
    void StopActionByTag(int tag);
    void StopAllActions();
    Action* ActionByTag(int tag) const;
    std::size_t RunningActionCount() const;

    // --- Timers bound to this node (see Scheduler for the timing rules) ---------------------
    void Schedule(const std::string& key, TimerCallback callback, float interval,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0.0f);
    void ScheduleOnce(const std::string& key, TimerCallback callback, float delay);
    void Unschedule(const std::string& key);
    bool IsScheduled(const std::string& key) const;
    void ScheduleUpdate(TimerCallback callback, int priority = 0);
    void UnscheduleUpdate();
    void UnscheduleAll();

    // Nodes alive now, of every class.
    static int LiveNodes();

protected:
    ~Node() override;

    // Lifecycle hooks for subclasses (order above); the base versions do nothing.
    virtual void OnEnter() {}
    virtual void OnEnterFinished() {}
    virtual void OnExitStart() {}
    virtual void OnExit() {}
    // Stand-in bookkeeping around the hooks: runs right before OnEnter and right after OnExit.
    // Subclasses that override them call the base version.
    virtual void EnteringStage() {}
    virtual void LeavingStage() {}
    // Whether this kind of node takes `child` (a batch takes only sprites of its texture).
    virtual bool Accepts(const Node& child) const;
    // Extra words for Dump (a label's text, a sprite's frame).
    virtual std::string Describe() const { return std::string(); }

private:
    friend class Stage;
    friend class ActionManager;
    enum class Phase { Off, Entered, Active, Leaving };

    void RunEnter();
    void RunEnterFinished();
    void RunExitStart();
    void RunExit();
    void Insert(Ptr<Node> child);
    void Detach(Node* child);
    void DumpInto(std::string& out, int depth) const;

    Node* m_parent = nullptr;  // not owned: the parent owns this node
    std::vector<Ptr<Node>> m_children;
    int m_localZ = 0;
    std::uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    std::string m_name;
    void* m_userData = nullptr;
    bool m_visible = true;
    Color3 m_color;
    std::uint8_t m_opacity = 255;
    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    Phase m_phase = Phase::Off;
    // The node's running actions, linked through the actions in start order; kept by the action
    // manager, which owns the actions' entries. Empty whenever no manager runs one of them.
    Action* m_firstAction = nullptr;
    Action* m_lastAction = nullptr;
    std::size_t m_actionCount = 0;
};

}  // namespace stage
