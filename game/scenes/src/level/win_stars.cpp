#include "level/win_stars.h"

#include <memory>

#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "game/level/bonaro_events.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/level_effects.h"

namespace quibbo {

namespace {
// Animation "2" lands two stars, "3" all three; the star events carry the numbers the
// BonaroEvents listens for. The one bone is invisible: the stars are interface images.
std::shared_ptr<const qb::SkeletonData> winStarsAnimations() {
    static const auto data = [] {
        auto d = std::make_shared<qb::SkeletonData>();
        d->bones.push_back({.name = "root"});
        for (int stars : {2, 3}) {
            qb::SkeletonAnimation animation{.name = std::to_string(stars),
                                            .duration = kWinStarTimes[stars - 1] + 0.3f};
            for (int k = 0; k < stars; ++k)
                animation.events.push_back({std::to_string(k + 1), kWinStarTimes[k]});
            d->animations.push_back(std::move(animation));
        }
        return d;
    }();
    return data;
}
}  // namespace

widgets::Place winStarPlace(int k) {
    // The middle star sits a little higher and larger, as on a podium.
    const float side = k == 1 ? 300.f : 240.f;
    return widgets::Place::centre({(k - 1) * 300.f, k == 1 ? 40.f : 0.f}, {side, side});
}

qb::GameObject& buildWinStars(qb::Transform& parent, std::string name,
                              const widgets::Place& place) {
    qb::GameObject& root = widgets::element(parent, std::move(name), place);
    for (int k = 0; k < 3; ++k)
        widgets::star(root.transform(), "Slot" + std::to_string(k + 1), winStarPlace(k), false);

    qb::Ref<qb::GameObject> lit[3];
    for (int k = 0; k < 3; ++k) {
        qb::GameObject& star =
            widgets::element(root.transform(), "WinStar" + std::to_string(k + 1), winStarPlace(k));
        widgets::star(star.transform(), "Picture", widgets::Place::fill(), true);
        level_effects::interfaceBurst(star.transform(), "Sparkle", widgets::Place::fill(), true);
        star.setActive(false);
        lit[k] = star;
    }

    qb::GameObject& bonaro = widgets::element(root.transform(), "Bonaro", widgets::Place::fill());
    auto& skeleton = bonaro.addComponent<qb::Skeleton>();
    skeleton.data = winStarsAnimations();
    skeleton.inInterface = true;
    skeleton.colour = glm::vec4(0.f);
    auto& player = bonaro.addComponent<qb::AudioSource>();
    auto& events = bonaro.addComponent<BonaroEvents>();
    events.audioPlayer = player;
    // One chime: the events raise its pitch star by star.
    events.star1SFX = events.star2SFX = events.star3SFX = gameSound(GameSound::StarChime);
    events.greatJobSFX = gameSound(GameSound::GreatJob);
    events.star1Particles = lit[0];
    events.star2Particles = lit[1];
    events.star3Particles = lit[2];
    return root;
}

}  // namespace quibbo
