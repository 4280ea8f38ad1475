// Sections: helpers; one controller per prop.
#include "level/prop_animations.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/art/kitchen_meshes.h"

namespace quibbo::prop_animations {

namespace {
using qb::AnimatedProperty;

// Keys are (seconds, value) pairs, added in the order given; callers list them by rising time.
qb::AnimationChannel channel(std::string path, AnimatedProperty property,
                             std::initializer_list<std::pair<float, float>> keys) {
    qb::AnimationCurve curve;
    for (auto [t, v] : keys) curve.addKey({t, v});
    return {std::move(path), property, std::move(curve)};
}

// The length is passed apart from the keys and is not checked against them, so a clip with no
// channels still has a duration. Callers keep their last key at or before it.
std::shared_ptr<const qb::AnimationClip> clip(std::string name, float length, bool loop,
                                              std::vector<qb::AnimationChannel> channels) {
    auto c = std::make_shared<qb::AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->channels = std::move(channels);
    return c;
}

// Two states switched by one bool: `off` while it is false, `on` while it is true.
std::shared_ptr<const qb::AnimatorController> onOff(std::string parameter,
                                                    std::shared_ptr<const qb::AnimationClip> off,
                                                    std::shared_ptr<const qb::AnimationClip> on,
                                                    bool startOn = false) {
    auto c = std::make_shared<qb::AnimatorController>();
    c->parameters = {{parameter}};
    qb::AnimatorState offState{"Off", std::move(off)}, onState{"On", std::move(on)};
    // The order of the list picks the starting state, the first one. The transitions go by name,
    // so they hold for either order.
    if (startOn)
        c->states = {onState, offState};
    else
        c->states = {offState, onState};
    c->transitions = {{"Off", "On", {{parameter, qb::ConditionMode::If}}},
                      {"On", "Off", {{parameter, qb::ConditionMode::IfNot}}}};
    return c;
}
}  // namespace

std::shared_ptr<const qb::AnimatorController> kettle(float closeSeconds) {
    const float y = kKettleLidPosition.y;
    // The rattle fills the last 0.6 seconds: closed for 2 seconds, the lid lies still until 1.4. A
    // closed time under 0.6 rattles from the start instead of from a negative time.
    const float rattleFrom = std::max(0.f, closeSeconds - 0.6f);
    std::vector<qb::AnimationChannel> rattle{
        channel("Model/Lid", AnimatedProperty::PositionY, {{0.f, y}, {rattleFrom, y}}),
        channel("Model/Lid", AnimatedProperty::RotationZ, {{0.f, 0.f}, {rattleFrom, 0.f}})};
    // Each step lifts the lid by 0.05 and drops it again while the tilt swings from 8 to -8
    // degrees. Only whole steps are added, so no key passes the clip's end: with 0.25 seconds
    // closed, steps start at 0 and 0.1, and the one at 0.2 would end at 0.3 and is left out.
    for (float t = rattleFrom; t + 0.1f <= closeSeconds; t += 0.1f) {
        rattle[0].curve.addKey({t + 0.05f, y + 0.05f});
        rattle[0].curve.addKey({t + 0.1f, y});
        rattle[1].curve.addKey({t + 0.05f, 8.f});
        rattle[1].curve.addKey({t + 0.1f, -8.f});
    }
    auto closed = clip("Closed", closeSeconds, false, std::move(rattle));
    auto open =
        clip("Open", 0.25f, false,
             {channel("Model/Lid", AnimatedProperty::PositionY, {{0.f, y}, {0.25f, y + 0.2f}}),
              channel("Model/Lid", AnimatedProperty::RotationZ, {{0.f, 0.f}, {0.25f, 28.f}})});
    // "is_close" true is the closed state: Off = open.
    return onOff("is_close", open, closed);
}

std::shared_ptr<const qb::AnimatorController> mixer(float restSeconds) {
    // One full turn per loop: 360 degrees is the same pose as 0, so the whisk spins on without a
    // visible jump.
    auto spin =
        clip("Spin", 0.3f, true,
             {channel("Blades/Whisk", AnimatedProperty::RotationY, {{0.f, 0.f}, {0.3f, 360.f}})});
    const float shiverFrom = std::max(0.f, restSeconds - 1.f);
    qb::AnimationChannel shiver =
        channel("Blades/Whisk", AnimatedProperty::RotationY, {{0.f, 0.f}, {shiverFrom, 0.f}});
    // Whole steps only, as for the kettle's lid. A rest of 3 seconds shivers from 2 on and fits
    // eight steps of 0.12, the last ending at about 2.96.
    for (float t = shiverFrom; t + 0.12f <= restSeconds; t += 0.12f) {
        shiver.curve.addKey({t + 0.06f, 14.f});
        shiver.curve.addKey({t + 0.12f, -14.f});
    }
    auto rest = clip("Rest", restSeconds, false, {std::move(shiver)});
    // Starts in the spinning state, unlike the other controllers built with onOff.
    return onOff("rotate", rest, spin, true);
}

std::shared_ptr<const qb::AnimatorController> door() {
    auto c = std::make_shared<qb::AnimatorController>();
    c->parameters = {{"open"}, {"close"}};
    auto shut = clip("Closed", 0.4f, false,
                     {channel("Hinge", AnimatedProperty::RotationY, {{0.f, -110.f}, {0.4f, 0.f}})});
    auto open = clip("Open", 0.5f, false,
                     {channel("Hinge", AnimatedProperty::RotationY, {{0.f, 0.f}, {0.5f, -110.f}})});
    // Idle has no clip and comes first, so the hinge is left as placed until a parameter is set.
    // Starting in Closed would play a swing from -110 degrees, as if the door had stood open.
    c->states = {{"Idle"}, {"Open", open}, {"Closed", shut}};
    c->transitions = {{"", "Open", {{"open", qb::ConditionMode::If}}},
                      {"", "Closed", {{"close", qb::ConditionMode::If}}}};
    return c;
}

std::shared_ptr<const qb::AnimatorController> toggledDoor() {
    auto c = std::make_shared<qb::AnimatorController>();
    c->parameters = {{"open"}};
    // Holds the hinge at 0 for the starting state. The swing back is a separate clip because it
    // begins at -110 degrees and would show a shut door as open if it played first.
    auto shut = clip("Closed", 0.4f, false,
                     {channel("Hinge", AnimatedProperty::RotationY, {{0.f, 0.f}, {0.4f, 0.f}})});
    auto open = clip("Open", 0.5f, false,
                     {channel("Hinge", AnimatedProperty::RotationY, {{0.f, 0.f}, {0.5f, -110.f}})});
    auto closing =
        clip("Closing", 0.4f, false,
             {channel("Hinge", AnimatedProperty::RotationY, {{0.f, -110.f}, {0.4f, 0.f}})});
    c->states = {{"Closed", shut}, {"Open", open}, {"Closing", closing}};
    // Nothing leads back to Closed: after the first opening the door rests at the end of Closing,
    // which is also 0 degrees. That is why Closing needs its own way to Open.
    c->transitions = {{"Closed", "Open", {{"open", qb::ConditionMode::If}}},
                      {"Closing", "Open", {{"open", qb::ConditionMode::If}}},
                      {"Open", "Closing", {{"open", qb::ConditionMode::IfNot}}}};
    return c;
}

std::shared_ptr<const qb::AnimatorController> knife(float chopSeconds) {
    const float up = kCleaverHigh, down = kCleaverLow;
    auto raised =
        clip("Raised", 0.08f, false,
             {channel("Cleaver", AnimatedProperty::PositionY, {{0.f, down}, {0.08f, up}})});
    // The fall takes 0.05 seconds and the rest of the clip holds the blade low: a chop of 0.5
    // seconds leaves it down for 0.45. chopSeconds must be above 0.05 to keep the keys in order.
    auto chop = clip("Chop", chopSeconds, false,
                     {channel("Cleaver", AnimatedProperty::PositionY,
                              {{0.f, up}, {0.05f, down}, {chopSeconds, down}})});
    return onOff("hit", raised, chop);
}

std::shared_ptr<const qb::AnimatorController> teapot(float puffSeconds) {
    // Rest has no channels and sets no scale, so Puff itself returns to 1 with its last key.
    // puffSeconds must be above 0.1, the time of the peak.
    auto rest = clip("Rest", 1.f, false, {});
    auto puff = clip("Puff", puffSeconds, false,
                     {channel("Model", AnimatedProperty::ScaleY,
                              {{0.f, 1.f}, {0.1f, 1.12f}, {puffSeconds, 1.f}})});
    return onOff("Steam", rest, puff);
}

std::shared_ptr<const qb::AnimatorController> spatulas(int count) {
    std::vector<qb::AnimationChannel> sway;
    for (int i = 0; i < count; ++i) {
        // Out of step with each other, so the row ripples.
        const float lag = 0.3f * float(i % 4);
        // The lag moves only the middle key, to 0.4, 0.7, 1.0 or 1.3 seconds, and the fifth
        // spatula repeats the first. It has to stay below 1.2 so that this key comes before the
        // last one. All begin and end at -90 degrees, so the loop closes smoothly.
        sway.push_back(channel("Spatula" + std::to_string(i) + "/Model",
                               AnimatedProperty::RotationY,
                               {{0.f, -90.f}, {0.4f + lag, -75.f}, {1.6f, -90.f}}));
    }
    auto c = std::make_shared<qb::AnimatorController>();
    c->states = {{"Wave", clip("Wave", 1.6f, true, std::move(sway))}};
    return c;
}

std::shared_ptr<const qb::AnimatorController> button() {
    // Mirrors the press: Up begins at the depth where Down ends, so a finished press and its
    // release join without a jump.
    auto up = clip("Up", 0.15f, false,
                   {channel("Cap", AnimatedProperty::PositionY, {{0.f, -0.05f}, {0.15f, 0.f}})});
    auto down = clip("Down", 0.15f, false,
                     {channel("Cap", AnimatedProperty::PositionY, {{0.f, 0.f}, {0.15f, -0.05f}})});
    return onOff("RunAnimation", up, down);
}

std::shared_ptr<const qb::AnimatorController> toastSlice() {
    auto rest = clip("Rest", 1.f, false, {});
    // The slice overshoots to 0.55, then settles at 0.3, where the clip ends still raised. Rest
    // has no channel to lower it.
    auto pop = clip("Pop", 0.5f, false,
                    {channel("", AnimatedProperty::PositionY,
                             {{0.f, 0.f}, {0.18f, 0.55f}, {0.35f, 0.4f}, {0.5f, 0.3f}})});
    return onOff("Jumb", rest, pop);
}

std::shared_ptr<const qb::AnimatorController> cakeCover() {
    auto down = clip("Down", 1.f, false, {});
    // Lift and tilt share the same 0.8 seconds, so the dome reaches 2.5 up and 30 degrees
    // together.
    auto up = clip("Up", 0.8f, false,
                   {channel("", AnimatedProperty::PositionY, {{0.f, 0.f}, {0.8f, 2.5f}}),
                    channel("", AnimatedProperty::RotationZ, {{0.f, 0.f}, {0.8f, 30.f}})});
    return onOff("GoUp", down, up);
}

std::shared_ptr<const qb::AnimatorController> cakeIdle() {
    auto c = std::make_shared<qb::AnimatorController>();
    // A swing of 10 degrees out and back, with equal first and last keys so the loop has no seam.
    // The controller has no parameters or transitions, so stopping the sway has to come from
    // outside it.
    auto sway = clip("Idle", 2.4f, true,
                     {channel("Model", AnimatedProperty::RotationY,
                              {{0.f, -90.f}, {1.2f, -80.f}, {2.4f, -90.f}})});
    c->states = {{"Idle", sway}};
    return c;
}

}  // namespace quibbo::prop_animations
