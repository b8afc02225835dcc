/*
 * Runs button handlers, turns a scroll position into a place for the content, and writes what
 * inspection shows of the UI components. A scroll position changes through setPosition(), which
 * also sets the linked bar, or through tick(), which picks up a bar moved from elsewhere; both end
 * in apply().
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/text/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine {

void Button::click() {
    // Handlers bound during the click wait for the next one; the second test in the loop covers a
    // list that shrinks meanwhile.
    size_t count = handlers.size();
    for (size_t i = 0; i < count && i < handlers.size(); ++i) {
        auto call = handlers[i].call;  // a handler may rebind the button
        world().invoke(this, handlers[i].text.c_str(), [&] { if (call) call(); });
    }
}

void Button::describe(nlohmann::json& out) const {
    auto list = nlohmann::json::array();
    for (auto& h : handlers) list.push_back(h.text);
    out["handlers"] = list;
    out["interactable"] = interactable;
}

void Image::describe(nlohmann::json& out) const {
    out["picture"] = picture;
    out["colour"] = {colour.r, colour.g, colour.b, colour.a};
}

void Label::describe(nlohmann::json& out) const {
    out["text"] = text;
    if (!values.empty()) out["values"] = values;
    out["shown"] = world().texts().shown(text, values);
}

void Slider::describe(nlohmann::json& out) const { out["value"] = value_; }

void Scrollbar::describe(nlohmann::json& out) const { out["value"] = value_; }


Scrollbar* ScrollView::bar() const {
    Node* n = world().resolve(scrollbar);
    return n ? n->get<Scrollbar>() : nullptr;
}

// Content 10 high in a viewport 6 high scrolls by 4; shorter content gives 0.
float ScrollView::scrollRange() const { return std::max(0.0f, contentHeight - halfExtents().y * 2); }

void ScrollView::setPosition(float normalised) {
    position_ = std::clamp(normalised, 0.0f, 1.0f);
    if (auto* b = bar()) {
        b->setValue(position_);
        // Remembered so that tick() does not take this write for a move of the bar by someone
        // else.
        lastBarValue_ = b->value();
    }
    apply();
}

void ScrollView::dragBy(Vec2 delta) {
    if (!vertical) return;
    float range = scrollRange();
    // Also keeps the division below from dividing by zero. With a range of 4, dragging up by 1
    // takes position 1 to 0.75.
    if (range <= 0) return;
    // Dragging up shows what is below: the position falls toward 0.
    setPosition(position_ - delta.y / range);
}

void ScrollView::apply() {
    Node* c = world().resolve(content);
    if (!c) return;
    // The place the content has at the first call counts as its top. Later calls offset from it
    // instead of adding up, so no error builds up: position 0.75 with a range of 4 is 1 unit above
    // rest.
    if (!haveRest_) {
        contentRest_ = c->localPosition();
        haveRest_ = true;
    }
    Vec3 p = contentRest_;
    p.y += (1 - position_) * scrollRange();
    c->setLocalPosition(p);
}

void ScrollView::tick(float) {
    if (!isActiveAndEnabled()) return;
    if (auto* b = bar(); b && b->value() != lastBarValue_) {
        lastBarValue_ = b->value();
        position_ = b->value();
        apply();
    }
}

void ScrollView::describe(nlohmann::json& out) const {
    out["vertical"] = vertical;
    out["position"] = position_;
}

}  // namespace engine
