#pragma once

#include "game/Tovarin.h"
#include "game/hud/Hud.h"
#include "runtime/Stage.h"
#include "support/ArtBench.h"
#include "player/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace tovarin {

/// A level with the HUD and nothing else, which does only what its test tells it, on the ticks that it names.
class ScriptedLevel final : public Step_Tovarin {
public:
    using Script = std::map<int, std::function<void(ScriptedLevel&)>>;

    ScriptedLevel(const Game& game, const Script& script)
        : Step_Tovarin(game, "step", "bench/level"), hud(*this), _script(script) {}

    Hud hud;

    void onEnter(const Event&) override {
        if (const auto due = _script.find(++_ticks); due != _script.end())
            due->second(*this);
    }

private:
    const Script& _script;
    int _ticks = 0;
};

/// The game's root on the headless platform, in the test's own hands: a host that records its views, and
/// levels that follow a script unless the test builds its own. Photos go to a folder of its own.
class RootBench : public testing::Test, private Host {
protected:
    RootBench() {
        // A level's scene ends with the HUD, as every level's does.
        platform.files["bench/level.svg"] =
            R"(<svg><use href="../hud/hud.svg#under"/><g id="hand1"/><use href="../hud/hud.svg#over"/></svg>)";
        root.setPortal("GP");
        root.Main();
    }
    ~RootBench() override { EXPECT_THAT(platform.faults(), testing::IsEmpty()); }

    void tick(int count = 1) {
        while (count-- > 0)
            platform.tick(stage);
    }
    /// Presses the middle of the shallowest object of that name.
    void tap(std::string_view name);
    DisplayObject* find(std::string_view name);
    GlobalState& state() { return const_cast<GlobalState&>(root.state()); }
    /// Starts a level from the menu, through the card's start button; its frame loop follows the script.
    void playLevel(int level, ScriptedLevel::Script levelScript);

    TempFolder documents;
    PlatformWithArt platform{{.documents = documents.path}};
    Stage stage{platform};
    std::vector<std::string> views;
    ScriptedLevel::Script script;
    /// Builds the level in place of the scripted one.
    std::function<std::unique_ptr<Step_Tovarin>(const Game& game)> ownLevel;
    Tovarin& root =
        stage.root().addChild(std::make_unique<Tovarin>(stage, asHost(), [this](const Game& game, int) {
            if (ownLevel)
                return ownLevel(game);
            return std::unique_ptr<Step_Tovarin>(std::make_unique<ScriptedLevel>(game, script));
        }));

private:
    Host& asHost() { return *this; }
    State GameState() const override { return State::Play; }
    void trackScreen(const std::string& screen) override { views.push_back("Tovarin" + screen); }
};

} // namespace tovarin
