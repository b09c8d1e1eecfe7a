// The game's one modal dialog: a dark veil over the stage and a panel with an icon, a message and
// yes and no buttons or a close button. It removes and disposes itself when answered or closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/container.h"

namespace bw {

class Movie;

class Popup : public Container {
public:
    // Kinds: "gold", "gem", "error", "question". The yes action is kept only when `yesno` is true.
    Popup(std::string status, std::function<void()> func = nullptr, std::string text = "", bool yesno = true);

    void on_close_bt();

    const std::string& status() const { return status_; }
    const std::string& message() const { return desc_text_; }

private:
    void build();
    void on_yes_bt();
    void on_no_bt();

    std::string status_;
    std::string desc_text_;
    bool yesno_;
    std::function<void()> func_;
    const std::string questionText_ = "Question?";
};

}  // namespace bw
