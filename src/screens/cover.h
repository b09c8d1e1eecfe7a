// The title screen: the title animation with its music, then the play button, the options overlay, a
// language picker, the studio's social page and an about window.
#pragma once

#include <memory>

#include "engine/container.h"

namespace bw {

class Movie;

class Cover : public Container {
public:
    Cover();

    // The languages of the picker, in grid order; each is also its flag's frame label.
    static constexpr const char* kLanguages[] = {"en", "uk", "ru", "fr", "de", "es", "it",
                                                 "nl", "pt", "pl", "th", "id", "cn"};

private:
    void init();
    void buildButtons();
    void on_play();
    void on_lang();
    void on_fb();
    void on_about();
    void on_opt();
    void showLanguages();
    void pickLanguage(const std::string& code);
    void showAbout();
    void openLink(const std::string& url);

    std::shared_ptr<Movie> movie;
    std::shared_ptr<Movie> lang_;
    bool built_ = false;
};

}  // namespace bw
