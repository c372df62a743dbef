#pragma once

#include "app/game.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace qm {

/// How a playthrough starts the game.
struct Launch {
    /// By default a temporary one. Give two launches the same to play on after a restart (see `separateRun`).
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Lets pictures be taken. Frames are only drawn for those, unless `drawEveryFrame` is set too.
    bool pictures = false;
    bool drawEveryFrame = false;
    int width = 1280;
    int height = 720;
    NetworkOptions network;
    /// Whether `inLevel` and `inChallenge` leave the first launch's tutorial to come.
    bool tutorial = false;
    /// Whether they leave the prompts to buy a better dog to come.
    bool upgradePrompts = false;
    /// Runs at the main menu, to set up the stored state that the test starts from.
    std::function<void()> prepare;
};

/// The real game with its shipped scenes, on a stepped clock. One to a process, since the game keeps static state.
class Playthrough final : public Driver {
public:
    /// Before the first frame.
    explicit Playthrough(const Launch& launch = {});
    ~Playthrough() override;

    static Playthrough atMenu(const Launch& launch = {});
    /// In free play, once the dog may move. The level, such as "House_0_0", need not be unlocked.
    static Playthrough inLevel(std::string_view level, const Launch& launch = {});
    /// As the challenge's clock starts.
    static Playthrough inChallenge(std::string_view level, const Launch& launch = {});

    /// Runs until a level has started and its dog may move.
    Playthrough& waitForPlay();
    /// One frame of any length.
    void runFrame(double realSeconds) override { game.frame(realSeconds); }
    Object& dog() const;
    const std::filesystem::path& dataPath() const { return options.dataFolder; }

private:
    Playthrough(const Launch& launch, const std::function<void(Playthrough&)>& fromMenu);

    TemporaryFolder scratch;
    EngineOptions options;
    Game game;
};

}  // namespace qm
