// A display object with children, drawn in order (the last on top).
#pragma once

#include "engine/display_object.h"

namespace bw {

class Container : public DisplayObject {
public:
    ~Container() override;

    // Touches on any child count as touches on this container itself.
    bool touchGroup = false;

    void addChild(DisplayPtr child);
    void addChildAt(DisplayPtr child, int index);
    void removeChild(const DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeChildren();
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayPtr getChildAt(int index) const;
    // The first child of that name, or nullptr.
    DisplayPtr getChildByName(std::string_view childName) const;
    // A path of names, "a/b/c", through nested containers.
    DisplayPtr getChildByPath(std::string_view path) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    bool contains(const DisplayObject* object) const;
    const std::vector<DisplayPtr>& children() const { return children_; }
    // Keeps the order given by `less`; stable, so equal keys keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);

    Rect getBounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const RenderState& state) override;
    void dispose() override;

protected:
    void setStage(Stage* stage) override;

private:
    std::vector<DisplayPtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace bw
