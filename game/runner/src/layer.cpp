// Layer: filling (counts, sides and spots, the middle row), the hero's entry, removal.
#include "game/runner/layer.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/level/linear_move_manager.h"
#include "game/runner/layer_generator.h"
#include "game/runner/layer_schedule.h"
#include "game/runner_track/generated_path.h"

namespace quibbo {

namespace {
// Index of the ant in the shared kind order: kMost, the counts and templateOf all use the same
// numbering.
constexpr int kAnt = 4;
// The redraw of the counts can only end while the maximum lies here (the counts sum to 11 at
// most, and the lower bound must not pass that).
constexpr int kLeastMax = 1;
constexpr int kMostMax = 16;
constexpr int kSideFull = 7;  // past this many objects on either side, every side is flipped
}  // namespace

// ---- filling

void Layer::awake() {
    // Waking also fills the layer, so MaxObjectsPerLayer and calm must already be set by then.
    layerGenerator = engine().findObjectOfType<LayerGenerator>();
    fill();
}

void Layer::fill() {
    Counts counts = getAvailableNumbers();
    // Ants are struck out after the draw has met its bounds, so a calm layer can hold fewer
    // objects than the lower bound.
    if (calm) counts[kAnt] = 0;
    for (int kind = 0; kind < kKinds; ++kind)
        for (int i = 0; i < counts[kind]; ++i) placeObject(kind);
    // The limit is drawn afresh at every check, yet the result stays one or two stars: 0 is below
    // both limits, 1 only below 2, and 2 below neither.
    for (int placed = 0; placed < engine().random().rangeInclusive(1, 2); ++placed)
        placeObject(kStar);
    const int stars = engine().random().rangeInclusive(2, 4);
    const int jamDrops = engine().random().rangeInclusive(0, 1);
    // The count comes with its bounds reversed (1, 0); both ends are kept, like every other
    // integer draw here, so a coffee cup has its chance.
    const int coffeNum = engine().random().rangeInclusive(1, 0);
    palceMiddleObjs(stars, jamDrops, calm ? 0 : coffeNum);
}

// Draws each kind separately, from 0 up to its entry in kMost, and rounds to the nearest whole.
// With a most of 2, values between 0.5 and 1.5 give 1, a span twice as wide as that for 0 or for
// 2.
Layer::Counts Layer::getNumberOfObjects() {
    static constexpr std::array<float, kKinds> kMost{2.f, 2.f, 1.f, 2.f, 3.f, 1.f};
    Counts counts{};
    for (int kind = 0; kind < kKinds; ++kind)
        counts[kind] =
            static_cast<std::int32_t>(std::nearbyint(engine().random().range(0.f, kMost[kind])));
    return counts;
}

std::int32_t Layer::calculateTotalGeneratedNumber(const Counts& arr) {
    return std::accumulate(arr.begin(), arr.end(), 0);
}

// Draws whole sets of counts again until their sum fits the bounds, which keeps the mix of kinds
// random instead of trimming one of them. A maximum of 5 has the lower bound 4, so a sum of 3 or 6
// is thrown away and 4 or 5 is kept.
Layer::Counts Layer::getAvailableNumbers() {
    if (MaxObjectsPerLayer < kLeastMax || MaxObjectsPerLayer > kMostMax) {
        qb::log::warning("Layer: MaxObjectsPerLayer " + std::to_string(MaxObjectsPerLayer) +
                         " is outside 1 to 16; using " +
                         std::to_string(std::clamp(MaxObjectsPerLayer, kLeastMax, kMostMax)));
        MaxObjectsPerLayer = std::clamp(MaxObjectsPerLayer, kLeastMax, kMostMax);
    }
    const int lower = lowerObjectBound(MaxObjectsPerLayer);
    Counts counts;
    int sum;
    do {
        counts = getNumberOfObjects();
        sum = calculateTotalGeneratedNumber(counts);
    } while (sum < lower || sum > MaxObjectsPerLayer);
    return counts;
}

// ---- side objects

const qb::Ref<qb::GameObject>& Layer::templateOf(int kind) const {
    // The order here is the kind number. Moving an entry would also change what kMost, kAnt and
    // the literal 3 and 5 in palceMiddleObjs refer to.
    const std::array<const qb::Ref<qb::GameObject>*, kKinds + 1> kinds{
        &spatula, &mixer, &bilingpot, &coffe, &ant, &jamDrop, &star};
    return *kinds.at(static_cast<std::size_t>(kind));
}

// The template must be set, as it is dereferenced unchecked; callers test templateOf first. The
// copy goes below this layer, so its place and scale are relative to the layer's own.
qb::GameObject& Layer::copyOf(int kind) {
    return engine().instantiate(*templateOf(kind), transform());
}

// x and z cross because of the quarter turn.
void Layer::counterScale(qb::GameObject& copy) const {
    const glm::vec3 layer = transform().localScale();
    const glm::vec3 own = copy.transform().localScale();
    copy.transform().setLocalScale({own.x / layer.z, own.y / layer.y, own.z / layer.x});
}

void Layer::placeObject(int idx) {
    if (idx < 0 || idx > kStar || !templateOf(idx)) return;
    qb::GameObject& copy = copyOf(idx);
    // Set before locateObject runs, which reads the copy's height from obj.
    obj = copy;
    if (idx == kAnt)
        if (auto* mover = copy.getComponent<LinearMoveManager>()) {
            const float s = transform().localScale().z;
            // The ant's range ends at 0.3 of the layer's z scale on either side of the middle: a
            // scale of 10 gives -3 to 3.
            mover->_MaxZ = 0.5f * s - 0.2f * s;
            mover->_MinZ = -mover->_MaxZ;
        }
    const int side = getSide();
    const std::optional<glm::vec3> at = locateObject(side);
    if (!at) {
        // The copy is made before its spot is known, so it has to go again when the side has no
        // free spot.
        engine().destroy(copy);
        return;
    }
    copy.transform().setLocalPosition(*at);
    // The turn follows the side drawn, also when the spot was taken on the other side.
    copy.transform().rotate(copy.transform().up(), side == -1 ? 90.f : -90.f);
    counterScale(copy);
}

int Layer::getSide() {
    // Two of the five values, 0 and 1, mean left (-1); the other three mean right (1).
    return engine().random().rangeInclusive(0, 4) <= 1 ? -1 : 1;
}

// Claims a spot on the side and returns its place in the layer's space, or nothing when the side
// is full. The side counter rises in both cases.
std::optional<glm::vec3> Layer::locateObject(int side) {
    if (numberOfLeftObjects > kSideFull || numberOfRightObjects > kSideFull) side = -side;
    int index;
    if (side == -1) {
        ++numberOfLeftObjects;
        // Draws cover the first eight spots of each half; the ninth is reached only through
        // getRandomPoint.
        index = engine().random().rangeInclusive(0, 7);
    } else {
        ++numberOfRightObjects;
        index = engine().random().rangeInclusive(9, 16);
    }
    Rigon* spot = &_Rigions[static_cast<std::size_t>(index)];
    if (spot->isSelected)
        spot = getRandomPoint(side);
    else
        spot->isSelected = true;
    if (!spot) return std::nullopt;
    const float y = obj ? obj->transform().localPosition().y : 0.f;
    return glm::vec3(spot->position.x, y, spot->position.y);
}

// Takes the first free spot of the side's half in index order and marks it, so no two objects
// share one. Null means the whole half is taken.
Rigon* Layer::getRandomPoint(int side) {
    const int first = side == -1 ? 0 : kSpots / 2;
    for (int i = first; i < first + kSpots / 2; ++i)
        if (Rigon& spot = _Rigions[static_cast<std::size_t>(i)]; !spot.isSelected) {
            spot.isSelected = true;
            return &spot;
        }
    return nullptr;
}

// ---- the middle row

void Layer::palceMiddleObjs(int stars, int jamDrops, int coffeNum) {
    float x = kMiddleStart;
    // The end is inclusive, so 2 stars alone fill three places. With 4, 1 and 1 there are seven: a
    // jam drop at 3, a coffee cup at 6 and stars elsewhere. Place 6 exists only for that largest
    // draw.
    for (int b = 0; b <= stars + jamDrops + coffeNum; ++b) {
        qb::log::debug(std::to_string(b) + "****");
        int kind = kStar;
        if (jamDrops >= 1 && b == 3) {
            kind = 5;
            qb::log::debug("A****");
        } else if (coffeNum >= 1 && b == 6) {
            kind = 3;
            qb::log::debug("B****");
        } else {
            qb::log::debug("C****");
        }
        if (templateOf(kind)) {
            qb::GameObject& copy = copyOf(kind);
            obj = copy;
            copy.transform().setLocalPosition({x, copy.transform().localPosition().y, 0.f});
            copy.transform().rotate(copy.transform().up(), 90.f);
            counterScale(copy);
        }
        // Steps on even when the template is unset, which leaves a gap and keeps the later places
        // where they were.
        x -= kMiddleStep;
    }
}

// ---- the hero, and leaving the view

void Layer::onTriggerEnter(qb::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (auto* path = engine().findObjectOfType<GeneratedPath>()) path->increaseSpeed();
    // One new layer for each entry by the hero keeps the track growing ahead.
    if (layerGenerator) layerGenerator->generateLayer();
}

void Layer::onBecameInvisible() {
    engine().destroy(gameObject());
}

}  // namespace quibbo
