#pragma once
// Skeleton: plays SkeletonData animations on numbered tracks and poses the bones for drawing.
// Each track plays one entry at a time and holds a queue of entries that follow it. Tracks
// advance in game time (the AnimationSystem steps them after routines); where two tracks key
// the same part of a bone's pose, the higher track number wins.
//
// Events: each event of an animation fires once each time playback passes its time — once for
// a one-shot entry, again on every loop of a looping one — in time order, whatever the frame
// length. Listeners are called at the end of the step, with the entry that played the event,
// and may set or queue animations from inside the call.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace qb {

class AnimationSystem;

class TrackEntry {
  public:
    bool loop = false;

    int trackIndex() const { return trackIndex_; }
    const SkeletonAnimation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    float trackTime() const { return trackTime_; }          // seconds played since it started
    float animationTime() const { return animationTime_; }  // seconds into the animation
    bool isComplete() const { return complete_; }           // a one-shot that reached its end

  private:
    friend class Skeleton;
    std::shared_ptr<const SkeletonAnimation> animation_;  // keeps its skeleton data alive
    int trackIndex_ = 0;
    float delay_ = 0.f;  // current entry: seconds still to wait before it plays
    // Queued entry: takes over when the one before completes, or at that one's track time
    // startAt_.
    bool afterCompletion_ = true;
    float startAt_ = 0.f;
    float trackTime_ = 0.f;
    float animationTime_ = 0.f;
    bool complete_ = false;
};

// A bone as posed now, in the skeleton's space (x right, y up, units of its object).
struct BonePose {
    glm::vec2 position{0.f};  // where the bone starts
    glm::vec2 tip{0.f};       // where it ends: its length along its own +x
    float rotation = 0.f;     // degrees, counter-clockwise
    glm::vec2 scale{1.f};
};

class Skeleton : public Behaviour<Skeleton> {
  public:
    std::shared_ptr<const SkeletonData> data;
    bool inInterface = false;  // drawn with the user interface rather than in the world
    float timeScale = 1.f;
    glm::vec4 colour{1.f};  // tint for drawing

    using EventListener = std::function<void(const TrackEntry&, const SkeletonEvent&)>;

    // The returned entries live until they are replaced or their track is cleared: use them at
    // once, keep no pointer. An unknown animation name gives null and one warning in the log.
    //
    // Replaces what the track plays and everything queued on it; starts at once.
    TrackEntry* setAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry. delay > 0: that many seconds of the previous
    // entry's play after it started; delay <= 0: when the previous entry completes (a looping
    // one at the end of a loop). On an idle track it starts at once, after delay > 0 seconds.
    TrackEntry* addAnimation(int track, std::string_view animation, bool loop, float delay = 0.f);
    TrackEntry* current(int track) const;  // null when the track is idle
    void clearTrack(int track);
    void clearTracks();

    int addEventListener(EventListener listener);  // returns an id for removeEventListener
    void removeEventListener(int id);

    // One step of `seconds` game time; the AnimationSystem calls it for enabled skeletons.
    void advance(float seconds);
    // One entry per bone of `data`, as of the last step (the setup pose where no track plays).
    const std::vector<BonePose>& pose() const { return run_.pose; }

    void onEnable() override;
    void onDisable() override;

  private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };
    // Run-time state: a copy (template copy) starts with idle tracks and no listeners.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        std::map<int, Track> tracks;
        std::vector<std::pair<int, EventListener>> listeners;
        int nextListenerId = 1;
        std::vector<std::pair<EntryPtr, SkeletonEvent>> fired;  // this step's, in order
        std::vector<BonePose> pose;
        std::set<std::string, std::less<>> reported;  // unknown names already logged
        AnimationSystem* system = nullptr;
    };

    EntryPtr makeEntry(int track, std::string_view animation, bool loop);
    void advanceTrack(Track& track, float seconds);
    float play(const EntryPtr& entry, float seconds, bool stopAtCompletion);
    void computePose();

    Run run_;
};

}  // namespace qb
