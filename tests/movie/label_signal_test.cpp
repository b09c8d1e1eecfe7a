// The label notification: doubled connections, changes during a delivery, failing steps.
#include <gtest/gtest.h>

#include <stdexcept>

#include "movie/label_signal.h"

namespace bw::test {
namespace {

TEST(LabelSignal, DoubleConnectionsRunTwiceAndOneDisconnectRemovesBoth) {
    LabelSignal signal;
    std::vector<std::string> heard;
    auto step = LabelSignal::makeStep([&](const std::string& l) { heard.push_back(l); });
    signal.connect(step);
    signal.connect(step);
    signal.deliver("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a"}));
    // One disconnect drops both connections of the step, so "b" adds nothing and `heard` stays at
    // the two entries from "a".
    signal.disconnect(step);
    signal.deliver("b");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(signal.connections(step), 0);
}

TEST(LabelSignal, ChangesDuringADeliveryWaitForItsEnd) {
    LabelSignal signal;
    std::vector<std::string> heard;
    LabelSignal::StepPtr second =
        LabelSignal::makeStep([&](const std::string& l) { heard.push_back("second " + l); });
    LabelSignal::StepPtr late =
        LabelSignal::makeStep([&](const std::string& l) { heard.push_back("late " + l); });
    LabelSignal::StepPtr first;
    // `first` is declared before it is assigned because the step captures it by reference to
    // disconnect and reconnect itself.
    first = LabelSignal::makeStep([&](const std::string& l) {
        heard.push_back("first " + l);
        signal.disconnect(first);
        signal.disconnect(second);
        signal.connect(late);
        signal.connect(first);  // after the disconnect: first stays, once
    });
    signal.connect(first);
    signal.connect(second);
    signal.deliver("x");
    // `second` is still heard although `first` disconnected it earlier in this delivery, and
    // `late` is not heard yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"first x", "second x"}));
    heard.clear();
    signal.deliver("y");
    // The changes took effect in the order they were made: `late` was connected before `first` was
    // connected again, so it now runs ahead of it.
    EXPECT_EQ(heard, (std::vector<std::string>{"late y", "first y"}));
    EXPECT_EQ(signal.connections(first), 1);
}

TEST(LabelSignal, AFailingStepLetsTheOthersRunThenThrows) {
    LabelSignal signal;
    int ran = 0;
    // The failing step is connected first, so `ran` reaching 1 proves that delivery went on past
    // the exception before rethrowing it.
    signal.connect(LabelSignal::makeStep([](const std::string&) { throw std::runtime_error("boom"); }));
    signal.connect(LabelSignal::makeStep([&](const std::string&) { ++ran; }));
    EXPECT_THROW(signal.deliver("x"), std::runtime_error);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace bw::test
