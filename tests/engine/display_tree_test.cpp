/*
 * Builds small display trees on a stage and checks hit testing, bounds, touch bubbling, stage
 * membership events and the frame event. Nothing is drawn: input enters through touch and
 * advanceFrame, and results come back as hit objects, rectangles, or strings and counters that
 * listeners fill in. Each test makes its own stage, so none relies on another's order. Child
 * positions are relative to the parent, while touch points are in stage coordinates.
 */
#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/stage.h"

namespace bw {

namespace {

std::shared_ptr<Quad> box(float x, float y, float w, float h, const char* name) {
    auto q = std::make_shared<Quad>(w, h);
    q->x = x;
    q->y = y;
    q->name = name;
    return q;
}

}  // namespace

TEST(DisplayTree, HitTestFindsTheTopmostTouchableAndTouchGroupsAnswerForTheirChildren) {
    Stage stage(960, 640);
    auto group = std::make_shared<Container>();
    group->name = "group";
    group->x = 100;
    group->addChild(box(0, 0, 50, 50, "under"));
    group->addChild(box(10, 10, 50, 50, "over"));
    stage.addChild(group);

    // The group's x of 100 turns {120, 20} into (20, 20), which lies in both boxes, so the later
    // child wins; {105, 5} becomes (5, 5), which only the first box covers.
    EXPECT_EQ(stage.objectAt({120, 20})->name, "over");
    EXPECT_EQ(stage.objectAt({105, 5})->name, "under");
    EXPECT_EQ(stage.objectAt({500, 500}), &stage);  // nothing there: the stage itself

    group->getChildByName("over")->touchable = false;
    EXPECT_EQ(stage.objectAt({120, 20})->name, "under");
    group->touchGroup = true;
    EXPECT_EQ(stage.objectAt({120, 20})->name, "group");
    group->visible = false;
    EXPECT_EQ(stage.objectAt({120, 20}), &stage);
}

TEST(DisplayTree, BoundsFollowScaleRotationAndPivot) {
    Stage stage(960, 640);
    auto parent = std::make_shared<Container>();
    parent->x = 100;
    parent->y = 50;
    parent->scaleX = parent->scaleY = 2;
    auto q = box(0, 0, 10, 20, "q");
    q->pivotX = 5;
    q->pivotY = 20;
    parent->addChild(q);
    stage.addChild(parent);
    // With null the parent's transform counts: left is 100 + 2 * (0 - 5) = 90, top is 50 + 2 * (0
    // - 20) = 10, and 10 by 20 doubles to 20 by 40.
    Rect b = q->getBounds(nullptr);
    EXPECT_FLOAT_EQ(b.x, 90);
    EXPECT_FLOAT_EQ(b.y, 10);
    EXPECT_FLOAT_EQ(b.width, 20);
    EXPECT_FLOAT_EQ(b.height, 40);
    q->setRotation(3.14159265f / 2);
    // In the parent's own space its scale drops out, so the quarter turn just swaps 10 by 20 into
    // 20 by 10.
    b = q->getBounds(parent.get());
    EXPECT_NEAR(b.width, 20, 1e-3);
    EXPECT_NEAR(b.height, 10, 1e-3);
    Point local = q->globalToLocal(q->localToGlobal({3, 4}));
    EXPECT_NEAR(local.x, 3, 1e-3);
    EXPECT_NEAR(local.y, 4, 1e-3);
}

TEST(DisplayTree, TouchesBubbleWithTheirPhasesAndKeepThePressedTarget) {
    Stage stage(960, 640);
    auto button = box(0, 0, 100, 100, "button");
    auto panel = std::make_shared<Container>();
    panel->addChild(button);
    stage.addChild(panel);
    std::vector<std::string> seen;
    auto record = [&](const char* who) {
        return [&seen, who](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (auto& t : te.touches())
                if (t.phase != TouchPhase::Stationary)
                    seen.push_back(std::string(who) + ":" + std::to_string(int(t.phase)) + ":" +
                                   std::to_string(t.id));
        };
    };
    button->addEventListener(EventType::Touch, record("button"));
    panel->addEventListener(EventType::Touch, record("panel"));

    stage.touch(0, TouchPhase::Began, {50, 50});
    stage.touch(0, TouchPhase::Moved, {500, 500});  // moves stay with the pressed object
    stage.touch(2, TouchPhase::Began, {10, 10});    // a second finger
    stage.touch(0, TouchPhase::Ended, {500, 500});
    stage.touch(2, TouchPhase::Ended, {10, 10});
    // Entries read listener:phase:touch id, where 1 is Began, 2 Moved and 4 Ended. The button
    // precedes the panel because the event bubbles upwards. Stationary touches are left out, so
    // each step adds exactly one entry per listener.
    std::vector<std::string> want = {"button:1:0", "panel:1:0",  "button:2:0", "panel:2:0",  "button:1:2",
                                     "panel:1:2",  "button:4:0", "panel:4:0",  "button:4:2", "panel:4:2"};
    EXPECT_EQ(seen, want);
}

TEST(DisplayTree, AnObjectRemovedDuringItsOwnDispatchStaysValidAndStageEventsFollowTheTree) {
    Stage stage(960, 640);
    auto panel = std::make_shared<Container>();
    int added = 0, removed = 0;
    auto child = box(0, 0, 100, 100, "child");
    child->addEventListener(EventType::AddedToStage, [&](Event&) { ++added; });
    child->addEventListener(EventType::RemovedFromStage, [&](Event&) { ++removed; });
    panel->addChild(child);
    EXPECT_EQ(added, 0);
    stage.addChild(panel);
    EXPECT_EQ(added, 1);

    bool ran = false;
    child->addEventListener(EventType::Touch, [&](Event& e) {
        // Drop the last owner while the listener runs: the dispatch keeps the object alive.
        panel->removeChildren();
        EXPECT_EQ(e.currentTarget()->name, "child");
        ran = true;
    });
    std::weak_ptr<DisplayObject> weak = child;
    // Leaves the panel as the only owner. If this reference were kept, the removal inside the
    // listener would not drop the last one, and the weak pointer could not expire.
    child.reset();
    stage.touch(0, TouchPhase::Began, {10, 10});
    EXPECT_TRUE(ran);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(weak.expired());
}

TEST(DisplayTree, EnterFrameReachesOnlyListenersOnTheStage) {
    Stage stage(960, 640);
    auto on = std::make_shared<Container>();
    auto off = std::make_shared<Container>();
    int onCount = 0, offCount = 0;
    on->addEventListener(EventType::EnterFrame, [&](Event&) {
        ++onCount;
        stage.addChild(off);  // added during the event: first called next frame
    });
    off->addEventListener(EventType::EnterFrame, [&](Event&) { ++offCount; });
    stage.addChild(on);
    stage.advanceFrame(1.0 / 60);
    EXPECT_EQ(onCount, 1);
    EXPECT_EQ(offCount, 0);
    // The first listener runs again here and adds an object that is already a child; that must not
    // make its listener run twice.
    stage.advanceFrame(1.0 / 60);
    EXPECT_EQ(offCount, 1);
}

}  // namespace bw
