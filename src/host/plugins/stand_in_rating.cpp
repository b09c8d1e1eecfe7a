/*
 * Shows the rating prompt or, in the scripted modes, skips the dialog and answers at once. Each
 * path ends in answer(), which closes the dialog, notes a rating in the shared behaviour and tells
 * the listener through a timer.
 */
#include "host/plugins/stand_in_rating.h"

namespace bw::host {

void StandInRating::show(const platform::RateTexts& texts) {
    ++shown;
    switch (behaviour_.rate) {
        case RateMode::Dialog: break;
        case RateMode::Rate: return answer(platform::RateAnswer::Rate);
        case RateMode::Later: return answer(platform::RateAnswer::Later);
        case RateMode::Never: return answer(platform::RateAnswer::Never);
    }
    // A dialog still open is closed first; once dialog_ is overwritten nothing here could close
    // it.
    if (dialog_) view_.close(dialog_);
    dialog_ =
        view_.show("standin_rate", texts.title, texts.question,
                   {{"standin_rate_yes", texts.rate, [this] { answer(platform::RateAnswer::Rate); }},
                    {"standin_rate_later", texts.later, [this] { answer(platform::RateAnswer::Later); }},
                    {"standin_rate_no", texts.never, [this] { answer(platform::RateAnswer::Never); }}});
}

void StandInRating::answer(platform::RateAnswer a) {
    view_.close(dialog_);
    dialog_.reset();
    // A rating leaves the store page for this version rated.
    if (a == platform::RateAnswer::Rate) behaviour_.ratedThisVersion = true;
    later_.after(20, [this, a] {
        // The listener is looked up when the timer fires, and run from a copy so that it may
        // replace listener_ meanwhile.
        if (auto f = listener_) f(a);
    });
}

}  // namespace bw::host
