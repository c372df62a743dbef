/*
 * Plays the game at random through made-up input, to bring it into states that no scripted test
 * would think of. While playing, it draws a mood and a frame rate for a spell, and in each frame
 * every habit may act with a chance that follows from its rate in that mood. Acts that last, such
 * as a held key or a lost focus, leave a Hold behind, which frame ends when its time is up.
 * Returning to the menu goes round this loop, so it lets go of everything first.
 */
#include "faults/monkey.h"

#include "flow/game_state.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"
#include "platform/widgets/controls/hit_area.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

constexpr float AN_INSTANT = 0.08f;

std::vector<Ref<HitArea>> reachableControls() {
    std::vector<Ref<HitArea>> controls;
    const Snapshot screen = widgets().snapshot();
    for (const Snapshot::Entry& entry : screen.entries()) {
        const Ref<HitArea> control = entry.element.as<HitArea>();
        if (control && control->isReachable()) controls.push_back(control);
    }
    return controls;
}

// Gives the first match, or an empty reference if there is none.
Ref<HitArea> controlNamed(const std::vector<Ref<HitArea>>& controls, std::string_view name) {
    const auto found = std::ranges::find(controls, name, [](const auto& control) { return control->object().name(); });
    return found == controls.end() ? Ref<HitArea>() : *found;
}

}  // namespace

void Monkey::play(Driver::Seconds duration) {
    // clang-format off
    static constexpr Habit HABITS[] = {
        {&Monkey::run,            {1.5f,  0,     2}},
        {&Monkey::jumpOrSwipe,    {3,     0,     3}},
        {&Monkey::strayToTrigger, {0.25f, 0,     0.2f}},
        {&Monkey::pressMenuKey,   {0.1f,  1,     5}},
        {&Monkey::pressAnyKey,    {0,     0,     5}},
        {&Monkey::typeText,       {0,     0.3f,  1}},
        {&Monkey::tapControl,     {0.02f, 2.5f,  12}},
        {&Monkey::tapAnywhere,    {0.1f,  0.3f,  4}},
        {&Monkey::drag,           {0.3f,  0.3f,  2}},
        {&Monkey::turnWheel,      {0,     0.2f,  1}},
        {&Monkey::tiltSticks,     {0.5f,  0.2f,  2}},
        {&Monkey::pressPadButton, {0.1f,  0.3f,  4}},
        {&Monkey::plugPad,        {0.05f, 0.05f, 0.4f}},
        {&Monkey::minimise,       {0.005f, 0.02f, 0.2f}},
        {&Monkey::loseFocus,      {0.01f, 0.02f, 0.2f}},
        {&Monkey::resize,         {0.01f, 0.05f, 0.4f}},
        {&Monkey::stall,          {0.02f, 0.02f, 0.2f}},
        {&Monkey::look,           {0.05f, 0.05f, 0.1f}},
    };
    // clang-format on
    using enum Mood;
    // A mood listed more often is drawn more often: Playing has six of the nine places here.
    static constexpr Mood IN_LEVELS[] = {Playing, Playing, Playing, Playing, Playing, Playing, Browsing, Frantic, Idle};
    static constexpr Mood ELSEWHERE[] = {Browsing, Browsing, Browsing, Frantic, Frantic, Idle};

    for (const double end = Time::real() + duration.count(); Time::real() < end;) {
        const bool isInLevel = static_cast<bool>(Object::findWithTag("Player"));
        const bool canPlay = isInLevel && !GameState::Instance()->pausedGame;
        Mood mood = canPlay ? anyOf(IN_LEVELS) : anyOf(ELSEWHERE);
        // A paused level is mostly answered with Return, and then left alone for a spell so that
        // other input does not get in the way.
        if (isInLevel && !canPlay && chance(0.7f)) {
            holdKey(Key::Return, AN_INSTANT);  // mostly it just plays on
            mood = Idle;
        }
        const float frameSeconds = 1 / anyOf(std::array{20.0f, 30.0f, 60.0f, 60.0f, 144.0f});
        const double moodEnd = std::min(end, Time::real() + random.range(0.2f, mood == Playing ? 15.0f : 2.5f));
        // The frame runs in the loop's own step, so an idle spell, which skips the body, still
        // moves time on. Without that it would never end.
        for (; Time::real() < moodEnd; frame(frameSeconds)) {
            if (mood == Idle) continue;
            for (const Habit& habit : HABITS) {
                // Multiplying by the frame's length keeps the rate the same at any frame rate: 1.5
                // times a second is a chance of 0.075 in a frame at 20 a second, and 0.025 at 60.
                // Habits are drawn separately, so several can act in one frame.
                if (chance(habit.timesASecond[static_cast<int>(mood)] * frameSeconds)) (this->*habit.act)();
            }
        }
    }
}

void Monkey::returnToMenu() {
    // The frames below are run by game and not by Monkey::frame, so nothing would end the holds
    // that are still open. The size is put back because resize may have left a window of one
    // pixel.
    letGoOfEverything();
    feed::resize(1280, 720);
    game.frames(2);
    const auto isAtMenu = [] {
        return runtime().sceneName() == "MainMenu" && controlNamed(reachableControls(), "SinglePlayer");
    };
    for (int attempt = 0; !isAtMenu(); ++attempt) {
        // By now at least 300 seconds have been waited, 600 times half a second.
        if (attempt == 600) game.waitUntil("a way to the main menu", isAtMenu, 0s);
        tryAWayOut();
        game.wait(0.5s);
    }
}

void Monkey::tryAWayOut() {
    const std::vector<Ref<HitArea>> controls = reachableControls();
    Ref<HitArea> choice;
    for (const char* name : {"Menu", "Leave", "Back", "Pause"}) {
        // Earlier names are preferred, but each may be passed over, so that a button which leads
        // nowhere is not chosen every time. With all four present, Menu is taken with a chance of
        // 0.8 and Leave with 0.2 × 0.8 = 0.16.
        if (!choice && chance(0.8f)) choice = controlNamed(controls, name);
    }
    if (!choice && !controls.empty() && chance(0.7f)) choice = anyOf(controls);
    if (!choice) return void(game.press(Key::Escape));

    const Vec2 place = choice->screenRect().center();
    feed::mouseMove(place);
    feed::mouseDown(place);
    // Keeps press and release in separate frames.
    game.frames();
    feed::mouseUp(place);
}

void Monkey::frame(double seconds) {
    game.runFrame(seconds);
    scenes.emplace(runtime().sceneName());
    // A hold's time is checked once a frame: either it is let go and removed, or its meanwhile
    // runs, if it has one. These callbacks must not call hold, which would change the list while
    // it is being walked.
    std::erase_if(holds, [](const Hold& held) {
        const bool isOver = Time::real() >= held.until;
        if (isOver) held.letGo();
        if (!isOver && held.meanwhile) held.meanwhile();
        return isOver;
    });
}

// The caller has already pressed or begun what letGo undoes. It ends after a random time of up to
// `longest` seconds; `meanwhile` may be left empty.
void Monkey::hold(float longest, std::function<void()> letGo, std::function<void()> meanwhile) {
    if (chance(0.05f)) return letGo();  // down and up within one frame
    holds.push_back({Time::real() + random.range(0.0f, longest), std::move(letGo), std::move(meanwhile)});
}

void Monkey::holdKey(Key key, float longest) {
    feed::keyDown(key);
    hold(longest, [key] { feed::keyUp(key); });
}

void Monkey::touch(Vec2 start, float longest, float wander) {
    // Shared by both callbacks, so that the release happens where the wandering has led and not at
    // the start.
    const auto place = std::make_shared<Vec2>(start);
    const Vec2 step = Vec2(random.insideUnitSphere()) * wander;
    // There is one mouse but any number of fingers, so a touch that comes while the button is down
    // is always a finger, with a number of its own.
    if (!mouseIsDown && chance(0.5f)) {
        mouseIsDown = true;
        feed::mouseMove(start);
        feed::mouseDown(start);
        const auto letGo = [this, place] {
            mouseIsDown = false;
            feed::mouseUp(*place);
        };
        return hold(longest, letGo, [=] { feed::mouseMove(*place += step); });
    }
    const int finger = ++lastFinger;
    feed::fingerDown(finger, start);
    hold(
        longest, [=] { feed::fingerUp(finger, *place); }, [=] { feed::fingerMove(finger, *place += step); });
}

void Monkey::letGoOfEverything() {
    // The list is emptied before the callbacks run. The pad goes last, so that its held buttons
    // can still be released.
    for (const Hold& held : std::exchange(holds, {})) held.letGo();
    pad.reset();
}

void Monkey::run() {
    holdKey(anyOf(std::array{Key::W, Key::W, Key::W, Key::A, Key::D, Key::S}), 1.5f);
}

void Monkey::jumpOrSwipe() {
    holdKey(anyOf(std::array{Key::Space, Key::F, Key::E}), 0.3f);
}

void Monkey::pressMenuKey() {
    using enum Key;
    holdKey(anyOf(std::array{Return, Return, Return, Escape, Tab, Up, Down, Left, Right, Backspace}), AN_INSTANT);
}

void Monkey::pressAnyKey() {
    holdKey(static_cast<Key>(random.range(0, static_cast<int>(Key::Joystick1Button0))), 1);
}

void Monkey::typeText() {
    // Includes format placeholders, colour markup, quotes and a path. The last is invalid UTF-8: a
    // byte that never occurs in it, then the start of a two-byte character without its end.
    static constexpr const char* TEXTS[] = {
        "a",         "den",         " ",        "rex@example.com", "sausages", "Żółć犬🐕",
        "{0}{}%s%n", "[ff0000][-]", "'\";--\\", "../..",           "\xff\xc3",
    };
    feed::text(anyOf(TEXTS));
}

void Monkey::tapControl() {
    const std::vector<Ref<HitArea>> controls = reachableControls();
    if (!controls.empty()) touch(anyOf(controls)->screenRect().center(), AN_INSTANT, 0);
}

void Monkey::tapAnywhere() {
    touch(anyPlace(), AN_INSTANT, 0);
}

void Monkey::drag() {
    touch(anyPlace(), 1.5f, 25);
}

void Monkey::turnWheel() {
    feed::wheel(Vec2(random.insideUnitSphere()) * 5.0f);
}

void Monkey::tiltSticks() {
    if (!pad) return;
    // Tilts are not held and then let go: a stick stays as it is until a later call, which centres
    // it half of the time.
    const auto tilt = [this] { return chance(0.5f) ? Vec2(random.onUnitSphere()) : Vec2(0); };
    pad->leftStick(tilt());
    pad->rightStick(tilt());
    pad->directionalPad(tilt());
}

void Monkey::pressPadButton() {
    if (!pad) return;
    const Key button = padButton(random.range(0, 12));
    pad->set(button, true);
    hold(0.3f, [this, button] {
        // The pad may have been unplugged while the button was down.
        if (pad) pad->set(button, false);
    });
}

void Monkey::plugPad() {
    if (pad) return pad.reset();
    pad.emplace();
}

void Monkey::minimise() {
    feed::minimise();
    hold(3, feed::restore);
}

void Monkey::loseFocus() {
    feed::focus(false);
    hold(1, [] { feed::focus(true); });
}

void Monkey::resize() {
    // A new size stays until the next one is drawn; no hold puts it back.
    static constexpr glm::ivec2 SIZES[] = {{1280, 720}, {1280, 720}, {1024, 768}, {1680, 720},
                                           {640, 360},  {400, 900},  {1, 1}};
    const glm::ivec2 size = anyOf(SIZES);
    feed::resize(size.x, size.y);
}

void Monkey::stall() {
    // Runs an extra frame in the middle of the habits, lasting no time at all or far longer than
    // usual, so holds may also end here.
    frame(anyOf(std::array{0.0, 0.3, 2.0}));
}

/// Running at random would seldom find a door, a ladder or a quest, so the dog is put there.
void Monkey::strayToTrigger() {
    const Ref<Object> dog = Object::findWithTag("Player");
    if (!dog) return;
    const GameState& state = *GameState::Instance();
    // The dog is moved only once the scene is set up, and not during a cinematic or a pause.
    if (!state.initializedScene || state.cinematicAcive || state.pausedGame) return;
    std::vector<Ref<Collider>> triggers = Object::findAll<Collider>();
    std::erase_if(triggers, [](const Ref<Collider>& collider) { return !collider->isTrigger(); });
    if (!triggers.empty()) dog->setPosition(anyOf(triggers)->object().position() + Vec3(0, 0.2f, 0));
}

void Monkey::look() {
    // The picture is thrown away; the point is to have it drawn.
    if (looks) graphics().capture();
}

Vec2 Monkey::anyPlace() {
    // Two random fractions of the current screen size: 0.5 and 0.25 on 1280 by 720 give the point
    // 640, 180.
    return Vec2{random.value(), random.value()} * input().screen().size();
}

}  // namespace qm
