#include "storm/Storm.h"

#include "player/Episodes.h"
#include "player/WishBooks.h"
#include "runtime/display/TextField.h"

namespace tovarin {

namespace {

/// How long the storm stays calm or wild, on average, in events.
constexpr double CALM_STRETCH = 600, WILD_STRETCH = 80;
/// How often a calm storm still does something wrong, and a wild one something right.
constexpr double SLIPS_WHEN_CALM = 0.1, RIGHT_WHEN_WILD = 0.05;
/// In the background, how often a calm and a wild storm come back, and how often they go away again.
constexpr double BACK_WHEN_CALM = 0.5, BACK_WHEN_WILD = 0.1, AWAY_AGAIN = 0.03;
constexpr std::uint32_t EPISODES = 4;
/// A level whose player finds nothing to do for longer than this, as the clock shows it, stands still.
constexpr std::string_view STANDSTILL = "01:30";
/// Long enough for a thing put down wrong to fly home.
constexpr int PUT_DOWN_TICKS = 25;
/// Right moves that may pass before the scripted player has a level in hand at the end.
constexpr int LONGEST_WAY_TO_A_LEVEL = 5000;

const std::vector<const WishBook*>& allBooks() {
    static const std::vector<const WishBook*> books = {&homeWishes(), &mallWishes(),     &roomWishes(),
                                                       &showWishes(), &dressingWishes(), &finaleWishes()};
    return books;
}

/// What the wild storm does, and how often, from the weights of the table.
enum class Wild {
    Tick,
    Ticks,
    Wait,
    PressAnywhere,
    PressSomething,
    PressTwice,
    Move,
    WrongDrop,
    Button,
    Back,
    Away
};
constexpr std::pair<Wild, double> WILD_WEIGHTS[] = {
    {Wild::Tick, 30},           {Wild::Ticks, 4},      {Wild::Wait, 0.3}, {Wild::PressAnywhere, 12},
    {Wild::PressSomething, 15}, {Wild::PressTwice, 7}, {Wild::Move, 6},   {Wild::WrongDrop, 10},
    {Wild::Button, 10},         {Wild::Back, 4},       {Wild::Away, 2},
};

/// The buttons that end the program or leave the level, and how often a storm sees them among the others:
/// one that pressed them as often as the rest would hardly get past the first level.
constexpr std::pair<std::string_view, double> RARE_BUTTONS[] = {
    {"btnClose", 0.05}, {"BtnClose", 0.05}, {"btnYes", 0.05}, {"BtnHome", 0.15}, {"btnHome", 0.15},
};

bool looksLikeButton(std::string_view name) {
    for (const std::string_view part : {"btn", "Btn", "sound", "Sound", "snap", "photo", "camera"})
        if (name.find(part) != std::string_view::npos)
            return true;
    return name.size() == 2 && name[0] == 's';
}

struct Targets {
    Rect area;
    bool buttonsOnly;
    double roll; ///< Rare buttons whose chance is below it are left out.
    std::vector<Rect> boxes;

    bool leftOut(std::string_view name) const {
        const auto rare = std::ranges::find(RARE_BUTTONS, name, &std::pair<std::string_view, double>::first);
        return rare != std::end(RARE_BUTTONS) && rare->second < roll;
    }

    /// Everything on the screen that a press can reach, by its box.
    void collect(const DisplayObject& object) {
        if (!object.visible)
            return;
        if (object.takesPresses && !object.name.empty() && (!buttonsOnly || looksLikeButton(object.name)) &&
            !leftOut(object.name))
            if (const Rect box = object.bounds().within(area); !box.empty())
                boxes.push_back(box);
        if (object.childrenTakePresses)
            for (const auto& child : object.children())
                collect(*child);
    }
};

} // namespace

struct Storm::Session {
    explicit Session(std::uint32_t seed, StormReport& report) : game({.seed = seed}), watch(game, report) {}

    PlayableGame game;
    Player player{game};
    Watch watch;
};

Storm::Storm(std::uint32_t seed) : _seed(seed), _random(seed) {}

Storm::~Storm() = default;

void Storm::newGame() {
    _session = std::make_unique<Session>(_seed + _report.games - 1, _report);
    _session->game.afterTick = [this] {
        ++_report.ticks;
        _session->watch.look();
    };
}

StormReport Storm::run(long events) {
    newGame();
    _session->game.passPreloader();
    // The seed also chooses the episode at which the storm begins, so that a short one can reach the last.
    if (!playEpisodesBefore(_session->player, 1 + static_cast<int>(_seed % EPISODES))) {
        _report.fault("the scripted player cannot win the episodes before the storm", 0, "");
        return _report;
    }
    while (_report.events < events) {
        ++_report.events;
        _session->watch.event = _report.events;
        try {
            event();
        } catch (const std::exception& error) {
            _report.fault(std::string("the game threw: ") + error.what(), _report.events, "");
            return _report;
        }
        _session->watch.look();
    }
    finish();
    return _report;
}

void Storm::event() {
    if (_session->game.platform().exited()) {
        ++_report.games;
        newGame();
        return;
    }
    if (unit() < 1 / (_calm ? CALM_STRETCH : WILD_STRETCH))
        _calm = !_calm;
    Watch& watch = _session->watch;
    if (!watch.active()) {
        // In the background the game gets no presses: it only ticks until it comes back.
        const double chance = unit();
        if (chance < (_calm ? BACK_WHEN_CALM : BACK_WHEN_WILD))
            rightMove();
        else if (chance > 1 - AWAY_AGAIN) {
            say("deactivate");
            _session->game.deactivate();
        } else
            _session->game.tick();
        return;
    }
    if (unit() < (_calm ? 1 - SLIPS_WHEN_CALM : RIGHT_WHEN_WILD))
        rightMove();
    else
        wildEvent();
}

void Storm::wildEvent() {
    double total = 0;
    for (const auto& [kind, weight] : WILD_WEIGHTS)
        total += weight;
    double chance = unit() * total;
    Wild kind = Wild::Tick;
    for (const auto& [each, weight] : WILD_WEIGHTS)
        if ((chance -= weight) < 0) {
            kind = each;
            break;
        }
    PlayableGame& game = _session->game;
    switch (kind) {
    case Wild::Tick:
        return game.tick();
    case Wild::Ticks:
        return ticks(2 + below(40));
    case Wild::Wait:
        return ticks(200 + below(2000));
    case Wild::PressAnywhere:
        return press(anywhere());
    case Wild::PressSomething:
        return press(within(onSomething()));
    case Wild::PressTwice: {
        const Point first = unit() < 0.5 ? within(onSomething()) : anywhere();
        press(first);
        return press(unit() < 0.5 ? first : within(onSomething()));
    }
    case Wild::Move: {
        const Point place = unit() < 0.5 ? anywhere() : within(onSomething());
        say("move " + std::to_string(int(place.x)) + "," + std::to_string(int(place.y)));
        return game.move(place);
    }
    case Wild::WrongDrop:
        press(within(onSomething()));
        ticks(below(7));
        return press(unit() < 0.5 ? anywhere() : within(onSomething()));
    case Wild::Button:
        return press(onSomething(true).centre());
    case Wild::Back:
        say("back");
        return game.back();
    case Wild::Away:
        say("deactivate");
        _session->watch.setActive(false);
        return game.deactivate();
    }
}

void Storm::press(Point place) {
    if (trace) {
        const DisplayObject* target = _session->game.hit(place);
        say("press " + std::to_string(int(place.x)) + "," + std::to_string(int(place.y)) + " on " +
            (target ? target->name : "nothing"));
    }
    _session->game.press(place);
}

void Storm::ticks(int count) {
    say("tick " + std::to_string(count));
    _session->game.tick(count);
}

void Storm::say(const std::string& what) {
    if (trace)
        *trace << _report.events << ": " << what << '\n';
}

Point Storm::anywhere() {
    return within(_session->game.stage().visibleArea());
}

Rect Storm::onSomething(bool buttonsOnly) {
    Stage& stage = _session->game.stage();
    Targets targets{stage.visibleArea(), buttonsOnly, unit()};
    targets.collect(stage.root());
    return targets.boxes.empty() ? stage.visibleArea()
                                 : targets.boxes[below(static_cast<int>(targets.boxes.size()))];
}

Point Storm::within(const Rect& box) {
    return {box.x + unit() * box.width, box.y + unit() * box.height};
}

const WishBook* Storm::bookInHand() const {
    for (const WishBook* book : allBooks())
        if (book->level == _session->watch.level())
            return book;
    return nullptr;
}

// A tap takes a tick, as a finger does: a screen that answers on its next frame must get one.
void Storm::tap(std::string_view path) {
    PlayableGame& game = _session->game;
    if (const std::optional<Point> place = game.placeToTap(path); place && game.visible(path))
        game.press(*place);
    game.tick();
}

void Storm::rightMove() {
    PlayableGame& game = _session->game;
    Watch& watch = _session->watch;
    if (!watch.active()) {
        say("activate");
        watch.setActive(true);
        return game.activate();
    }
    const std::string& screen = watch.screen();
    say("right move on " + screen + " " + watch.level());
    if (screen.empty())
        return tap("start2");
    if (screen == "pauseScreen")
        return tap("pauseScreen.btnPlay");
    if (const WishBook* book = bookInHand()) {
        try {
            _session->player.respond(*book);
        } catch (const std::runtime_error&) {
            ++_report.movesRefused;
        }
        return game.tick();
    }
    if (screen == "exitScreen")
        return tap("btnNo");
    if (screen == "instruction" || screen == "setting" || screen == "creditScreen")
        return game.back();
    if (screen == "welcome")
        return tap("BtnPlay");
    if (screen == "tutorial")
        return tap("btnStart");
    if (screen == "youWin" || screen == "youLose")
        return tap("BtnPlayAgain");
    game.tick();
}

// Whatever the storm left in hand goes down, so that the scripted player starts with free hands. While a
// thing is carried, the level's panel takes every press that nothing else takes: a press there sends a thing
// home, but a character only goes down where she was to go, one of the places of the level's wishes.
void Storm::putDown(const WishBook& book) {
    PlayableGame& game = _session->game;
    const auto carrying = [&] {
        const DisplayObject* panel = game.get("soundPannel");
        return panel && panel->takesPresses && game.visible("soundPannel");
    };
    // The level shows that it carries something from its next tick on.
    game.tick();
    if (!carrying())
        return;
    if (const std::optional<Point> place = game.placeToTap("soundPannel")) {
        game.press(*place);
        game.tick(PUT_DOWN_TICKS);
    }
    for (const Bubble& bubble : book.bubbles)
        for (const auto& [wish, answer] : bubble.answers)
            if (carrying() && !answer.drop.empty() && game.get(answer.drop)) {
                game.press(game.get(answer.drop)->bounds().centre());
                game.tick(PUT_DOWN_TICKS);
            }
}

void Storm::finish() {
    for (int moves = 0;
         moves < LONGEST_WAY_TO_A_LEVEL && !(bookInHand() && _session->watch.screen() == "container");
         ++moves) {
        if (_session->game.platform().exited()) {
            ++_report.games;
            newGame();
        }
        rightMove();
        _session->watch.look();
    }
    const WishBook* book = bookInHand();
    const auto fault = [&](const std::string& what) {
        _report.fault("after the storm the scripted player " + what, _report.events,
                      _session->watch.screen());
    };
    if (!book)
        return fault("finds no level to play");
    putDown(*book);
    // A level may run out of time after the storm, but not stand still: the player must find wishes until
    // then.
    const std::string from = book->level + " from " + clockText();
    std::string lastWish = clockText(), error;
    _session->player.onWish = [&](std::string_view) { lastWish = clockText(); };
    bool won = false;
    try {
        won = _session->player.playLevel(*book);
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    _session->player.onWish = nullptr;
    if (!error.empty())
        fault("cannot play " + from + ": " + error);
    else if (won)
        _report.ending = "won " + from;
    else if (_session->game.get("youLose") && lastWish < STANDSTILL)
        _report.ending = "ran out of time in " + from;
    else
        fault("cannot win " + from + ", and serves nothing after " + lastWish);
}

std::string Storm::clockText() {
    const auto* clock = dynamic_cast<const TextField*>(_session->game.get("txtTime"));
    return clock ? clock->text() : "";
}

} // namespace tovarin
