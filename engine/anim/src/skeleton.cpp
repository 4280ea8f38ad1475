// Skeleton: tracks and their queues, event firing, the bone pose, lifecycle.
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

// ---- tracks

Skeleton::EntryPtr Skeleton::makeEntry(int track, std::string_view animation, bool loop) {
    const SkeletonAnimation* found = data ? data->findAnimation(animation) : nullptr;
    if (!found) {
        const std::string what = data ? "no animation named '" + std::string(animation) + "'"
                                      : std::string("no skeleton data");
        // The message itself is the key, so each unknown name, and missing data, is logged once
        // per skeleton.
        if (run_.reported.insert(what).second)
            log::warning("Skeleton on '" + gameObject().name() + "': " + what);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    // Aliasing pointer: it points at the animation but shares ownership of the whole data, so the
    // entry stays valid after `data` is replaced.
    entry->animation_ = std::shared_ptr<const SkeletonAnimation>(data, found);
    entry->trackIndex_ = track;
    entry->loop = loop;
    return entry;
}

TrackEntry* Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
    EntryPtr entry = makeEntry(track, animation, loop);
    // Checked before the track is touched, so an unknown name leaves what is playing and queued as
    // it was.
    if (!entry) return nullptr;
    Track& t = run_.tracks[track];
    t.queue.clear();
    t.current = entry;
    return entry.get();
}

TrackEntry* Skeleton::addAnimation(int track, std::string_view animation, bool loop, float delay) {
    EntryPtr entry = makeEntry(track, animation, loop);
    if (!entry) return nullptr;
    Track& t = run_.tracks[track];
    // A finished one-shot remains `current`, so the track is idle only if nothing was set or it
    // was cleared. An entry queued behind a finished one-shot with no delay takes over at the next
    // step.
    if (!t.current) {
        entry->delay_ = std::max(delay, 0.f);
        t.current = entry;
    } else {
        entry->afterCompletion_ = delay <= 0.f;
        // Measured on the previous entry's trackTime, which runs on across loops: a delay of 2.5
        // behind a looping 1-second animation switches halfway through its third pass.
        entry->startAt_ = delay;
        t.queue.push_back(entry);
    }
    return entry.get();
}

TrackEntry* Skeleton::current(int track) const {
    auto it = run_.tracks.find(track);
    return it == run_.tracks.end() ? nullptr : it->second.current.get();
}

void Skeleton::clearTrack(int track) {
    run_.tracks.erase(track);
}
void Skeleton::clearTracks() {
    run_.tracks.clear();
}

int Skeleton::addEventListener(EventListener listener) {
    // Ids are never reused, so a stale id cannot remove someone else's listener.
    run_.listeners.emplace_back(run_.nextListenerId, std::move(listener));
    return run_.nextListenerId++;
}

void Skeleton::removeEventListener(int id) {
    std::erase_if(run_.listeners, [id](const auto& l) { return l.first == id; });
}

// ---- playback

void Skeleton::advance(float seconds) {
    const float dt = seconds * timeScale;
    // Playback only collects events in run_.fired. Calling listeners from inside this loop would
    // let them change the map being walked.
    for (auto& [index, track] : run_.tracks) advanceTrack(track, dt);
    // Computed before delivery, so animations that listeners set show from the next step.
    computePose();

    // Listeners may change tracks and listeners: deliver from copies, skipping any listener
    // removed meanwhile.
    const auto fired = std::exchange(run_.fired, {});
    // The fired entries are shared pointers, so the TrackEntry handed to a listener outlives a
    // replacement of its track. A listener added during delivery gets none of this step's events.
    const auto listeners = run_.listeners;
    for (const auto& [entry, event] : fired)
        for (const auto& [id, listener] : listeners) {
            const bool stillThere = std::any_of(run_.listeners.begin(), run_.listeners.end(),
                                                [id = id](const auto& l) { return l.first == id; });
            if (stillThere) listener(*entry, event);
        }
}

void Skeleton::advanceTrack(Track& track, float seconds) {
    // A shared copy, not a reference: it keeps the entry alive while track.current is reassigned
    // below.
    EntryPtr entry = track.current;
    if (!entry) return;
    float dt = seconds;
    if (entry->delay_ > 0.f) {
        entry->delay_ -= dt;
        if (entry->delay_ > 0.f) return;
        // Time beyond the delay is played at once: 0.1 s of waiting and a step of 0.25 s leave
        // 0.15 s to play.
        dt = -entry->delay_;
        entry->delay_ = 0.f;
    }
    // Each pass hands the time left after a switch to the entry that takes over.
    while (true) {
        if (track.queue.empty()) {
            play(entry, dt, false);
            return;
        }
        const EntryPtr next = track.queue.front();
        float left;
        if (next->afterCompletion_) {
            left = play(entry, dt, true);
        } else {
            // Zero when the start time has already passed, as when an entry is queued late; the
            // switch is then immediate. With startAt_ 1, trackTime 0.9 and a step of 0.25, the old
            // entry plays 0.1 s and the next gets 0.15 s.
            const float until = std::max(0.f, next->startAt_ - entry->trackTime_);
            if (dt < until) {
                play(entry, dt, false);
                return;
            }
            play(entry, until, false);
            left = dt - until;
        }
        // Only −1 means "not complete yet". Zero is a completion exactly at the end of the step
        // and must still switch.
        if (left < 0.f) return;
        track.queue.pop_front();
        track.current = next;
        entry = next;
        dt = left;
    }
}

// Plays `seconds` of the entry, firing the events passed. With stopAtCompletion it stops where
// the entry completes (a one-shot's end, a loop's end) and returns the time left over;
// otherwise, or when it does not get that far, it returns −1.
float Skeleton::play(const EntryPtr& entry, float seconds, bool stopAtCompletion) {
    TrackEntry& e = *entry;
    const SkeletonAnimation& animation = *e.animation_;
    const float duration = animation.duration;
    // A zero-length animation is treated as a one-shot even when set to loop; the loop below would
    // otherwise repeat without using up any time.
    const bool loops = e.loop && duration > 0.f;
    auto fire = [&](float from, float to, bool toIncluded) {
        // Only the events added by this call are sorted. Those of earlier loops, entries and
        // tracks stay in front, so the whole list runs track by track, not by time across tracks.
        const std::size_t first = run_.fired.size();
        for (const SkeletonEvent& event : animation.events)
            if (event.time >= from && (event.time < to || (toIncluded && event.time <= to)))
                run_.fired.emplace_back(entry, event);
        std::stable_sort(
            run_.fired.begin() + static_cast<std::ptrdiff_t>(first), run_.fired.end(),
            [](const auto& a, const auto& b) { return a.second.time < b.second.time; });
    };

    float remaining = seconds;
    while (true) {
        if (e.complete_) {  // a finished one-shot holds its last pose
            // trackTime_ keeps running after the end, so a queued entry with a later startAt_
            // still gets its turn.
            e.trackTime_ += remaining;
            return stopAtCompletion ? remaining : -1.f;
        }
        const float from = e.animationTime_;
        const float to = from + remaining;
        if (to < duration) {
            // The upper bound is left out because the next stretch starts there; including it
            // would fire an event on the boundary twice.
            fire(from, to, false);
            e.animationTime_ = to;
            e.trackTime_ += remaining;
            return -1.f;
        }
        // The end is included here, as the next stretch starts at 0 or does not come at all.
        // Looping over 1 s from 0.8 with 0.5 s to play fires 0.8 to 1, then 0 to 0.3.
        fire(from, duration, true);
        e.trackTime_ += duration - from;
        remaining = std::max(0.f, to - duration);
        if (!loops) {
            e.animationTime_ = duration;
            e.complete_ = true;
            // Goes round once more so that the complete_ branch accounts for the time left over.
            continue;
        }
        e.animationTime_ = 0.f;
        if (stopAtCompletion) return remaining;
        if (remaining <= 0.f) return -1.f;
    }
}

// ---- pose

void Skeleton::computePose() {
    run_.pose.clear();
    if (!data) return;
    const std::size_t count = data->bones.size();
    struct Local {
        glm::vec2 position;
        float rotation;
        glm::vec2 scale;
    };
    std::vector<Local> local(count);
    // Rebuilt from the setup pose each time, so nothing accumulates and parts that no track keys
    // return to it.
    for (std::size_t i = 0; i < count; ++i) {
        const BoneData& b = data->bones[i];
        local[i] = {b.position, b.rotation, b.scale};
    }
    // Lower tracks first, so that a higher one overrides what both key.
    for (const auto& [index, track] : run_.tracks) {
        const TrackEntry* e = track.current.get();
        // An entry still waiting out its delay does not pose, so lower tracks or the setup pose
        // show through.
        if (!e || e->delay_ > 0.f) continue;
        const float t = e->animationTime_;
        for (const BoneTimeline& timeline : e->animation_->timelines) {
            // Looked up by name in the current `data`, which may not be the data the entry came
            // from; bones it lacks are skipped.
            const int bone = data->findBone(timeline.bone);
            if (bone < 0) continue;
            const BoneData& setup = data->bones[bone];
            Local& l = local[bone];
            // Computed from the setup value, not from what a lower track wrote, so tracks replace
            // each other part by part and never add up.
            if (!timeline.x.empty()) l.position.x = setup.position.x + timeline.x.evaluate(t);
            if (!timeline.y.empty()) l.position.y = setup.position.y + timeline.y.evaluate(t);
            if (!timeline.rotation.empty())
                l.rotation = setup.rotation + timeline.rotation.evaluate(t);
            if (!timeline.scaleX.empty()) l.scale.x = setup.scale.x * timeline.scaleX.evaluate(t);
            if (!timeline.scaleY.empty()) l.scale.y = setup.scale.y * timeline.scaleY.evaluate(t);
        }
    }

    std::vector<glm::mat2> basis(count);
    run_.pose.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Local& l = local[i];
        const float r = glm::radians(l.rotation);
        // Column-major: the bone's x axis, then its y axis.
        const glm::mat2 own(std::cos(r) * l.scale.x, std::sin(r) * l.scale.x,
                            -std::sin(r) * l.scale.y, std::cos(r) * l.scale.y);
        const int parent = data->bones[i].parent;
        BonePose& pose = run_.pose[i];
        // A parent must come earlier in the list, because its pose and basis are read here. A bone
        // whose parent index does not is posed as a root.
        if (parent >= 0 && static_cast<std::size_t>(parent) < i) {
            const BonePose& up = run_.pose[parent];
            basis[i] = basis[parent] * own;
            // The child's offset goes through the parent's full matrix, so it turns and stretches
            // with all its ancestors, while angles are summed and scales multiplied separately.
            pose.position = up.position + basis[parent] * l.position;
            pose.rotation = up.rotation + l.rotation;
            pose.scale = up.scale * l.scale;
        } else {
            basis[i] = own;
            pose.position = l.position;
            pose.rotation = l.rotation;
            pose.scale = l.scale;
        }
        // Length is scaled too: a root turned by 90 degrees with scale.x 2 and length 3 has its
        // tip 6 above its start.
        pose.tip = pose.position + basis[i] * glm::vec2(data->bones[i].length, 0.f);
    }
}

// ---- lifecycle

void Skeleton::onEnable() {
    run_.system = AnimationSystem::of(engine());
    if (run_.system) run_.system->add(*this);
    computePose();  // drawable at once, before its first step
}

void Skeleton::onDisable() {
    // Tracks, queues and listeners are kept, so an enabled-again skeleton goes on from where it
    // stopped.
    if (run_.system) run_.system->remove(*this);
    run_.system = nullptr;
}

}  // namespace qb
