// Sections: the balls in the glass; the prizes and the chute; the reward window (with its coins
// going into the wallet); the screen's decorations, tabs and balance.
// A play costs kPlayCost coins from the wallet when there is one; a prize pays the number in
// its object's name.
#include "start/prize_machine_screen.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/layer_group.h"
#include "game/art/icons.h"
#include "game/popup/anmation_test.h"
#include "game/popup/coins_animation.h"
#include "game/progress/coin_balance.h"
#include "game/progress/coin_manager.h"
#include "game/rewards/ball_view.h"
#include "game/rewards/claw_crane_button.h"
#include "game/rewards/demo.h"
#include "game/rewards/flare.h"
#include "game/rewards/fortune_wheel.h"
#include "game/rewards/rotator.h"
#include "game/rewards/slot_machine.h"
#include "game/rewards/smoke.h"
#include "game/rewards/spawner.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/level_effects.h"
#include "kit/menu_binding.h"
#include "kit/wallet.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// The cost is written once and used three times: for the spend, on the lever's label and in the
// help text. A new price therefore shows everywhere as soon as it is charged.
constexpr int kPlayCost = 10;
constexpr float kGlassRadiusMetres = 1.4f;
constexpr float kBallRadiusMetres = 0.2f;
// The wall stands a little inside the glass's edge: resting balls sink into a wall a few
// hundredths of a metre, and would otherwise lie over the rim.
constexpr float kWallRadiusMetres = kGlassRadiusMetres - 0.08f;
constexpr float kGlassSize = 860.f;  // interface units across
// Scale from physics metres to canvas units: half the glass, 430 units, over 1.4 m gives about 307
// units per metre. A ball 0.4 m across is therefore drawn about 123 units wide. Pictures and
// bodies only line up while both use this one factor.
constexpr float kUnitsPerMetre = kGlassSize * 0.5f / kGlassRadiusMetres;
// Far from the backdrop's table: the 2D world has no look of its own.
const glm::vec3 kGlassInWorld{0.f, 60.f, 0.f};

// Handed out by ball number modulo five, so balls 0, 5, 10 and 15 are pink and each other tint
// appears three times among the sixteen.
constexpr std::array<glm::vec4, 5> kBallTints{colour::kPink, colour::kButter, colour::kMint,
                                              colour::kSky, colour::kCoral};
// Keep these in rising order: the help text quotes the first as the smallest prize and the last as
// the largest. Each value also becomes an object name, "Prize5" to "Prize50", and that name
// decides what is paid.
constexpr std::array<int, 4> kPrizes{5, 10, 20, 50};
// An odd count keeps the row centred, because the middle index is subtracted from each: five coins
// sit at -300, -150, 0, 150 and 300. Four would run from -300 to 150.
constexpr int kPrizeCoins = 5;  // pictures in the row that goes into the wallet

// ---- the balls in the glass

SlotMachine& glassOfBalls(qb::Scene& scene, qb::Transform& glass) {
    // Every ball exists twice: a body under this root in the 2D world, and a picture inside the
    // glass on the canvas, joined by a BallView. The machine returned is only partly set up;
    // prizesAndChute and rewardWindow supply its drop points, shadow, options and window.
    qb::GameObject& root = scene.createObject("PrizeMachine");
    root.transform().setPosition(kGlassInWorld);
    auto& machine = root.addComponent<SlotMachine>();
    auto& wall =
        scene.createObject("GlassWall", &root.transform()).addComponent<qb::EdgeCollider2D>();
    // Drops whatever points the collider starts with, so that the circle below is the whole wall.
    wall.points.clear();
    // The loop runs to 40 inclusive, making 41 points: the last, at a full turn, falls on the
    // first again. An edge collider is an open chain, so without that repeat there would be a gap
    // for balls to roll out of. Each of the 40 straight pieces spans 9 degrees.
    for (int i = 0; i <= 40; ++i) {
        const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / 40.f;
        wall.points.push_back(kWallRadiusMetres * glm::vec2(std::cos(a), std::sin(a)));
    }
    for (int i = 0; i < 16; ++i) {
        qb::GameObject& ball = scene.createObject("Ball" + std::to_string(i), &root.transform());
        // Rows of five, filled from the bottom. Ball 7 has column 2 and row 1, so it starts at (0,
        // -0.45). The 0.45 m step is wider than a ball's 0.4 m, so no two balls start overlapping.
        ball.transform().setLocalPosition({(static_cast<float>(i % 5) - 2.f) * 0.45f,
                                           -0.9f + static_cast<float>(i / 5) * 0.45f, 0.f});
        auto& body = ball.addComponent<qb::Rigidbody2D>();
        ball.addComponent<qb::CircleCollider2D>().radius = kBallRadiusMetres;
        qb::Image& picture = widgets::image(
            glass, "BallPicture",
            Place::centre({0.f, 0.f}, glm::vec2(2.f * kBallRadiusMetres * kUnitsPerMetre)),
            icon::kDisc, kBallTints[i % kBallTints.size()]);
        auto& view = picture.gameObject().addComponent<BallView>();
        // The view needs all three to turn a position in metres into one in the glass: the body to
        // follow, the root to measure from, since the world is 60 units up, and the scale.
        view.body = body;
        view.origin = root;
        view.unitsPerMetre = kUnitsPerMetre;
    }
    machine.minShuffleSpeed = 3.f;
    machine.maxShuffleSpeed = 6.f;
    // The power falls from full at the start of the curve to half at its end.
    machine.powerOverIteration = qb::AnimationCurve::linear(0.f, 1.f, 1.f, 0.5f);
    machine.dropAnimationCurve = qb::AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f);
    machine.dropSpeed = 1.4f;
    // The shadow starts clear and reaches 0.7 at the end of the drop; the curve gives 0.35
    // halfway.
    machine.shadowAlphaOverDrop = qb::AnimationCurve::linear(0.f, 0.f, 1.f, 0.7f);
    auto& rattle = root.addComponent<qb::AudioSource>();
    machine.shuffleSource = rattle;
    machine.hitSound = gameSound(GameSound::Rattle);
    return machine;
}

// ---- the prizes and the chute

void prizesAndChute(qb::Transform& body, SlotMachine& machine) {
    // Both points are empty elements that serve as markers: the drop runs from -160 to -560, 400
    // units down the body. A prize is 230 tall, so centred on the end point it reaches down to
    // -675, inside the tray, which spans -700 to -580.
    machine.startDropPosition =
        widgets::element(body, "DropStart", Place::centre({0.f, -160.f}, {10.f, 10.f}));
    machine.endDropPosition =
        widgets::element(body, "DropEnd", Place::centre({0.f, -560.f}, {10.f, 10.f}));
    widgets::image(body, "Tray", Place::centre({0.f, -640.f}, {520.f, 120.f}), icon::kPanelInset,
                   colour::kInk)
        .type = qb::ImageType::Sliced;
    machine.shadow = widgets::image(body, "PrizeShadow",
                                    Place::centre({0.f, -630.f}, {260.f, 80.f}), icon::kBlobShadow);
    // The prizes are made after the tray and the shadow because later siblings draw in front. Each
    // one begins at the drop's start point.
    for (int coins : kPrizes) {
        qb::GameObject& prize = widgets::element(body, "Prize" + std::to_string(coins),
                                                 Place::centre({0.f, -160.f}, {230.f, 230.f}));
        // The two larger prizes, 20 and 50, get a pink capsule; 5 and 10 get a blue one.
        widgets::image(prize.transform(), "Capsule", Place::fill(), icon::kDisc,
                       coins >= 20 ? colour::kPink : colour::kSky);
        widgets::image(prize.transform(), "Coin", Place::centre({0.f, 26.f}, {120.f, 120.f}),
                       icon::kCoin);
        widgets::caption(prize.transform(), "Amount", Place::centre({0.f, -64.f}, {220.f, 70.f}),
                         "+" + std::to_string(coins), 60.f, colour::kWhite);
        machine.options.push_back({prize});
    }
}

// ---- the reward window

RewardWindow& rewardWindow(qb::Transform& screen) {
    qb::GameObject& layer = widgets::element(screen, "RewardWindow", Place::fill());
    auto& window = layer.addComponent<RewardWindow>();
    window.group = layer.addComponent<qb::LayerGroup>();
    // The window covers the whole screen and its object stays active, so it starts both invisible
    // and open to taps. With the alpha alone at zero it would still catch the taps meant for the
    // lever and the close button.
    window.group->alpha = 0.f;
    window.group->blocksRaycasts = false;
    qb::Transform& w = layer.transform();
    widgets::dimLayer(w, "RewardDim");

    qb::GameObject& shine =
        widgets::element(w, "Shine", Place::centre({0.f, -420.f}, {1000.f, 1000.f}));
    window.shineGroup = shine.addComponent<qb::LayerGroup>();
    window.shineGroup->alpha = 0.f;
    // The rays have a parent of their own so that the Rotator turns them alone. The "You won!"
    // badge is its sibling under the shine and stays upright.
    qb::GameObject& rays = widgets::element(shine.transform(), "Rays", Place::fill());
    // Eight rays 45 degrees apart fill the circle: ray 3 stands at 135 degrees and ray 7 at 315.
    for (int i = 0; i < 8; ++i)
        widgets::image(rays.transform(), "Ray", Place::fill(), icon::kWheelSector,
                       {1.f, 0.9f, 0.5f, 0.45f})
            .gameObject()
            .transform()
            .setLocalEulerAngles({0.f, 0.f, i * 45.f});
    rays.addComponent<Rotator>().rotationSpeed = 20.f;
    // Placed relative to the shine, whose centre is at -420, so 760 here comes out at 340 in the
    // window.
    widgets::badge(shine.transform(), "YouWon", Place::centre({0.f, 760.f}, {800.f, 200.f}),
                   "You won!", 100.f, colour::kPink, false);

    qb::GameObject& flares =
        widgets::element(w, "Flares", Place::centre({0.f, -420.f}, {10.f, 10.f}));
    for (int i = 0; i < 6; ++i) {
        qb::Image& flare =
            widgets::image(flares.transform(), "Flare", Place::centre({0.f, 0.f}, {150.f, 150.f}),
                           icon::kParticle, {1.f, 0.95f, 0.7f, 1.f});
        auto& f = flare.gameObject().addComponent<Flare>();
        f.maxPositionRadiusVectorLength = 420.f;
        // Fades in and out over five seconds, each flare out of step with the others.
        f.alphaOverLifeTime = qb::AnimationCurve::easeInOut(0.f, 0.f, 2.5f, 1.f);
        // Past its last key the curve is read backwards: at 4 seconds it gives the value it had at
        // 1 second, and at 5 it is back to zero.
        f.alphaOverLifeTime.postWrap = qb::CurveWrap::PingPong;
    }
    window.flares = flares;
    // Behind the prize, the coin it pays turns over as it arrives, and the row of coins below
    // goes into the wallet.
    auto& coinsGo = layer.addComponent<CoinsAnimation>();
    coinsGo.coinBorder =
        widgets::image(w, "PrizeCoinBorder", Place::centre({0.f, -420.f}, {720.f, 720.f}),
                       icon::kCoin, {1.f, 1.f, 1.f, 0.55f})
            .gameObject();
    coinsGo.RoatationAngle = 180.f;
    qb::GameObject& coinRow =
        widgets::element(w, "PrizeCoins", Place::centre({0.f, -740.f}, {900.f, 120.f}));
    for (int i = 0; i < kPrizeCoins; ++i)
        coinsGo.coins.push_back(&widgets::image(
            coinRow.transform(), "PrizeCoin",
            Place::centre({(i - kPrizeCoins / 2) * 150.f, 0.f}, {110.f, 110.f}), icon::kCoin));
    window.rewardTargetPosition =
        widgets::element(w, "RewardTarget", Place::centre({0.f, -420.f}, {10.f, 10.f}));
    // Anything parented to the target with a scale of 1 shows at double size, so a 230-unit prize
    // would appear 460 across.
    window.rewardTargetPosition->transform().setLocalScale(glm::vec3(2.f));
    // Taking the flares' index puts the target just before them, so the flares draw over whatever
    // it holds. Left where it was made, it would come after them and hide them.
    window.rewardTargetPosition->transform().setSiblingIndex(flares.transform().siblingIndex());

    qb::Button& collect = widgets::candyButton(
        w, "CollectButton", Place::centre({0.f, -960.f}, {700.f, 230.f}),
        widgets::ButtonStyle::labelled(colour::kMint, icon::kCoin, "Collect", 96.f));
    // Collecting only closes the window. The coins are paid by the onRewardAnimation listener
    // below, so this button must not pay them again.
    widgets::bindClick(collect, window, &RewardWindow::Hide);

    // Each prize starts with its coins in place.
    window.onShown.addListener(callWith(coinsGo, [](CoinsAnimation& c) {
        // The window and its coins are used again for every prize, so the border's turn and the
        // row's coins are put back each time it shows, whatever state the last prize left them in.
        if (c.coinBorder) c.coinBorder->transform().setLocalEulerAngles(glm::vec3(0.f));
        for (const qb::Ref<qb::Image>& coin : c.coins)
            if (coin) coin->gameObject().setActive(true);
    }));
    // The prize pays the number in its name, with the coin popup.
    window.onRewardAnimation.addListener(
        [ref = qb::Ref<RewardWindow>(window), go = qb::Ref<CoinsAnimation>(coinsGo)] {
            // The listener holds Refs and checks them, as the objects may be gone by the time it
            // runs. With no reward object there is no name to read and nothing is paid.
            if (!ref || !ref->rewardObject) return;
            // The name must keep the form given in prizesAndChute, where "Prize20" stands for 20
            // coins. A name that yields no number ends here, with no payment and no animation.
            const std::optional<int> coins = FortuneWheel::prizeOf(ref->rewardObject->name());
            if (!coins) return;
            {
                // The braces end the transaction before the coin animation and the popup begin, so
                // it covers the payment and nothing else.
                const qb::Prefs::Transaction prize(qb::prefs());  // both counts or neither
                earnCoins(*coins);
            }
            // The coins are already earned here, so a missing animation or popup costs the player
            // only the show.
            if (go) go->CoinsTweening();
            if (AnmationTest::instance) {
                AnmationTest::instance->ShowCoinsAmount(std::to_string(*coins));
                AnmationTest::instance->FortuneWheelSound();
            }
        });
    return window;
}

// ---- the screen

void decorations(qb::Transform& body) {
    qb::GameObject& chimney =
        widgets::element(body, "Chimney", Place::centre({330.f, 760.f}, {10.f, 10.f}));
    qb::Image& puff =
        widgets::image(chimney.transform(), "Puff", Place::centre({0.f, 0.f}, {80.f, 80.f}),
                       icon::kDisc, colour::kWhite);
    auto& smoke = chimney.addComponent<Smoke>();
    smoke.smokePrototype = puff.gameObject();
    smoke.minHeight = 160.f;
    smoke.maxHeight = 260.f;
    smoke.minSize = 60.f;
    smoke.maxSize = 110.f;
    smoke.minSpeed = 0.4f;
    smoke.maxSpeed = 0.7f;
    smoke.spawnShift = 20.f;
    // Each puff thins from 0.8 to nothing while its size factor grows from 0.6 to 1.4, so it
    // spreads out as it fades.
    smoke.colorOverRatio = qb::Gradient::between({1.f, 1.f, 1.f, 0.8f}, {1.f, 1.f, 1.f, 0.f});
    smoke.sizeOverRatio = qb::AnimationCurve::linear(0.f, 0.6f, 1.f, 1.4f);

    // A welcome of sparkle bursts over the glass, one after another, each time the screen opens.
    qb::GameObject& bursts =
        widgets::element(body, "WelcomeBursts", Place::centre({0.f, 380.f}, {10.f, 10.f}));
    qb::ParticleSystem& burst = level_effects::interfaceBurst(
        bursts.transform(), "WelcomeBurst", Place::centre({0.f, 0.f}, {10.f, 10.f}), true);
    // Each spawned burst has to end by itself; looping, the four would go on sparkling over the
    // glass.
    burst.looping = false;
    auto& spawner = bursts.addComponent<Spawner>();
    spawner.spawnPrototype = burst.gameObject();
    spawner.spawnCount = 4;
    spawner.spawnDelay = 0.3f;
}

// ---- the tabs

// Two tabs over the body: the machine, and how it plays. The machine shows until a tab is tapped.
void tabs(qb::Transform& screen, qb::GameObject& body) {
    // Same place and size as the machine's body, so that the two tabs swap one panel for the other
    // in the same spot.
    qb::GameObject& help =
        widgets::panel(screen, "MachineHelp", Place::centre({0.f, -40.f}, {1080.f, 1900.f}));
    // The cost and the range of prizes come from the constants, so the text follows them: with the
    // present values it says 10 coins, and from 5 to 50.
    widgets::caption(help.transform(), "MachineHelpText", Place::fill(90.f),
                     "Pull the lever for " + std::to_string(kPlayCost) +
                         " coins: a ball rolls out of the glass and wins the coins it shows, " +
                         "from " + std::to_string(kPrizes.front()) + " to " +
                         std::to_string(kPrizes.back()) + ".",
                     76.f);
    help.setActive(false);
    auto& demo = screen.gameObject().addComponent<Demo>();
    const auto tab = [&](const std::string& name, float x, const std::string& label,
                         qb::GameObject& content) {
        qb::Button& button =
            widgets::candyButton(screen, name, Place::at({0.5f, 1.f}, {x, -300.f}, {310.f, 130.f}),
                                 widgets::ButtonStyle::labelled(colour::kSky, {}, label, 50.f));
        // Pairs each button with the content it stands for; a further tab needs only another call
        // with its own panel.
        demo.demoItems.push_back({&button, &content});
    };
    // The tabs are 340 apart and 310 wide, which leaves a gap of 30 between them.
    tab("MachineTab", 90.f, "Machine", body);
    tab("HelpTab", 430.f, "How to play", help);
}

}  // namespace

// The canvas must already hold "MainMenu", since the button that opens this screen is added to it.
// Most parts are built back to front, because the order of making is the order of drawing.
qb::GameObject& prizeMachineScreen(qb::Scene& scene, qb::Transform& canvas) {
    qb::GameObject& screen = widgets::element(canvas, "PrizeMachineScreen", Place::fill());
    qb::Transform& s = screen.transform();
    widgets::image(s, "MachineBackdrop", Place::fill(), "", {0.98f, 0.9f, 0.95f, 1.f}, true);
    widgets::badge(s, "MachineTitle", Place::at({0.5f, 1.f}, {0.f, -120.f}, {1000.f, 210.f}),
                   "Prize machine", 100.f, colour::kLavender, false);

    qb::GameObject& body = widgets::panel(
        s, "MachineBody", Place::centre({0.f, -40.f}, {1080.f, 1900.f}), colour::kLavender);
    qb::Transform& b = body.transform();
    qb::GameObject& glass =
        widgets::element(b, "Glass", Place::centre({0.f, 380.f}, glm::vec2(kGlassSize)));
    // The negative margin makes this disc 30 units larger than the glass on every side, which
    // leaves a cream rim around it.
    widgets::image(glass.transform(), "GlassBack", Place::fill(-30.f), icon::kDisc, colour::kCream);
    widgets::image(glass.transform(), "GlassInside", Place::fill(), icon::kDisc,
                   {0.8f, 0.92f, 1.f, 1.f});
    // Called between the inside of the glass and its shine, so the ball pictures lie over the one
    // and under the other.
    SlotMachine& machine = glassOfBalls(scene, glass.transform());
    widgets::image(glass.transform(), "GlassShine", Place::centre({-200.f, 220.f}, {160.f, 220.f}),
                   icon::kDisc, {1.f, 1.f, 1.f, 0.45f});
    prizesAndChute(b, machine);
    decorations(b);
    // What a play is paid from.
    wallet::addBalance(s, "MachineWallet", 290.f);

    qb::Image& lever =
        widgets::image(b, "Lever", Place::centre({0.f, -980.f + 200.f}, {760.f, 220.f}),
                       icon::kButton, colour::kPink, true);
    lever.type = qb::ImageType::Sliced;
    widgets::caption(lever.gameObject().transform(), "LeverLabel", Place::fill(10.f),
                     "PLAY  " + std::to_string(kPlayCost), 84.f, colour::kWhite);
    auto& press = lever.gameObject().addComponent<ClawCraneButton>();
    press.onClick.addListener([ref = qb::Ref<SlotMachine>(machine)] {
        // Checked before any coins are spent, so a press while the machine is busy costs nothing.
        if (!ref || ref->engaged()) return;
        // The spend comes before Engage, and a refused one stops the play. Without a CoinManager
        // the play is free.
        if (CoinManager::Instance && !CoinManager::Instance->SpendCoins(kPlayCost)) return;
        ref->Engage();
    });

    qb::Button& close = widgets::candyButton(
        s, "CloseMachine", Place::at({1.f, 1.f}, {-40.f, -60.f}, {170.f, 170.f}),
        widgets::ButtonStyle::roundIcon(colour::kCoral, icon::kClose));
    close.onClick.addListener(callWith(screen, [](qb::GameObject& o) { o.setActive(false); }));
    // Going back presses this button, so it closes the machine as a tap would.
    close.isCancel = true;
    tabs(s, body);
    // Made last, so its dim covers the close button too: a prize is collected before leaving.
    machine.rewardWindow = rewardWindow(s);
    // Hidden once everything is built. The SlotMachine and the balls' bodies belong to a separate
    // object in the scene, so hiding the screen does not switch them off.
    screen.setActive(false);

    qb::Transform& menu = *canvas.find("MainMenu");
    widgets::candyButton(
        menu, "PrizeMachineButton", Place::at({0.5f, 0.f}, {0.f, 200.f}, {840.f, 190.f}),
        widgets::ButtonStyle::labelled(colour::kCoral, icon::kStarFilled, "Prize machine", 70.f))
        .onClick.addListener(callWith(screen, [](qb::GameObject& o) { o.setActive(true); }));
    return screen;
}

}  // namespace quibbo::start_menu
