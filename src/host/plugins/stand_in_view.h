// The stand-ins' own screens: plain cards and dialogs laid over the whole stage, each marked as a
// stand-in, as the native plug-ins of a phone would lay their views over the game. A card swallows
// every touch below it until it is closed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace bw::host {

struct CardButton {
    std::string name;   // display name, for the driver's taps
    std::string label;  // what the button reads
    std::function<void()> action;
};

class StandInView {
public:
    // The stage exists only once the game's entry has made it.
    void attach(Stage& stage) { stage_ = &stage; }
    bool attached() const { return stage_ != nullptr; }

    // A card named `name` with a title, lines of text and a row of buttons; shown until close().
    std::shared_ptr<Container> show(const std::string& name, const std::string& title,
                                    const std::string& body, std::vector<CardButton> buttons);
    void close(const std::shared_ptr<Container>& card);
    // The body text of a shown card, for counters that change.
    static void setBody(const std::shared_ptr<Container>& card, const std::string& body);

private:
    Stage* stage_ = nullptr;
};

}  // namespace bw::host
